/*
 * Counts the cells reading 1, 2 or 10 under each header block of the map and turns the results
 * into lists for display or export. The four list methods walk the header spans to find the
 * blocks, have the cells counted, and put the labels before the three counts. Header names are
 * replaced by codes from the danger or system index where one is found. The export methods build
 * the same lists, convert them to a grid and hand it to a job that this controller owns.
 */
#include "ZylDenombrementController.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylDenombrementExport.h"
#include "ZylExport.h"
#include "ZylPageHost.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcCounting, "quorvane.map.counting", QtInfoMsg)

namespace {

// First row and first column of the counted cells; rows and columns 0 to 2 hold the headers.
constexpr int kFirst = 3;

struct Counts
{
    int sd1 = 0;
    int sd2 = 0;
    int sd10 = 0;
};

// A cell without an item reads as empty text.
QString textAt(const ZylBaseTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

// The type codes of the cells of rows [top, bottom) and columns [left, right).
Counts countBlock(const ZylBaseTableWidget *grid, int top, int bottom, int left, int right)
{
    Counts counts;
    // The ends are clamped because a header span may reach past the last row or column.
    bottom = qMin(bottom, grid->rowCount());
    right = qMin(right, grid->columnCount());
    for (int r = top; r < bottom; ++r) {
        for (int c = left; c < right; ++c) {
            const QTableWidgetItem *item = grid->item(r, c);
            if (!item)
                continue;
            // The whole text must match: "10" adds to sd10 only, never to sd1, and any other text
            // is not counted.
            const QString text = item->text();
            if (text == QLatin1String("1"))
                ++counts.sd1;
            else if (text == QLatin1String("2"))
                ++counts.sd2;
            else if (text == QLatin1String("10"))
                ++counts.sd10;
        }
    }
    return counts;
}

// The type codes per block of columns, each block [start, end) of the list,
// over rows [top, rowCount): one pass along the rows, as the cells lie.
QVector<Counts> countColumnBlocks(const ZylBaseTableWidget *grid, const QVector<QPair<int, int>> &blocks, int top)
{
    QVector<Counts> counts(blocks.size());
    const int columns = grid->columnCount();
    // Maps each column to its block, with -1 for columns in none. On 6 columns, the blocks [3, 5)
    // and [5, 6) give -1, -1, -1, 0, 0, 1.
    QVector<int> blockOf(columns, -1);
    for (int b = 0; b < blocks.size(); ++b)
        for (int c = blocks[b].first; c < qMin(blocks[b].second, columns); ++c)
            blockOf[c] = b;
    for (int r = top; r < grid->rowCount(); ++r) {
        for (int c = kFirst; c < columns; ++c) {
            const int b = blockOf.at(c);
            // A column outside the blocks is skipped without looking up its item.
            const QTableWidgetItem *item = b < 0 ? nullptr : grid->item(r, c);
            if (!item)
                continue;
            const QString text = item->text();
            if (text == QLatin1String("1"))
                ++counts[b].sd1;
            else if (text == QLatin1String("2"))
                ++counts[b].sd2;
            else if (text == QLatin1String("10"))
                ++counts[b].sd10;
        }
    }
    return counts;
}

// Header name -> code of the first index row [id, name, index] of that name.
QHash<QString, QString> codes(const ZylGrid &index)
{
    // Rows with fewer than three cells are passed over, and a name already present keeps its first
    // code.
    QHash<QString, QString> byName;
    for (const ZylGridRow &row : index) {
        if (row.size() < 3)
            continue;
        const QString name = row.at(1).value().toString();
        if (!byName.contains(name))
            byName.insert(name, row.at(2).value().toString());
    }
    return byName;
}

// A header with no code in the index is shown by its own text.
QString label(const QHash<QString, QString> &byName, const QString &text)
{
    const auto found = byName.constFind(text);
    return found == byName.constEnd() ? text : found.value();
}

// The counts always follow the labels in the order 1, 2, 10, so a one-label entry has four strings
// and a two-label entry five.
QStringList entry(const QStringList &labels, const Counts &counts)
{
    return QStringList(labels) << QString::number(counts.sd1) << QString::number(counts.sd2)
                               << QString::number(counts.sd10);
}

} // namespace

ZylDenombrementController::ZylDenombrementController(QObject *parent)
    : QObject(parent)
{
}

ZylDenombrementController::~ZylDenombrementController()
{
    // A rendering may still be writing its file: its exporter outlives the
    // page and goes once the file is written; earlier ones are done.
    for (ZylDenombrementExport *job : findChildren<ZylDenombrementExport *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (job->isPending()) {
            // Reparenting must come before the end of this destructor, since QObject then deletes
            // the children still attached. The loop runs over a list returned by findChildren, so
            // moving a child does not disturb it.
            job->setParent(QCoreApplication::instance());
            ZylDenombrementExport::discard(job);
        }
    }
}

const ZylBaseTableWidget *ZylDenombrementController::grid() const
{
    // A grid given to setGrid wins; otherwise the host is asked on each call. The result may be
    // null, and the list methods then return an empty list.
    if (m_grid)
        return m_grid;
    ZylPageHost *host = ZylPageHost::instance();
    return host ? host->cartoGrid() : nullptr;
}

QVariantList ZylDenombrementController::dangersGeneriques() const
{
    QVariantList list;
    const ZylBaseTableWidget *map = grid();
    if (!map)
        return list;
    const QHash<QString, QString> byName = codes(ZylBddIndexDangerManager::getIndexDanger());
    const int rows = map->rowCount();
    const int columns = map->columnCount();
    for (int r = kFirst; r < rows;) {
        // The span of column 0 gives the block's height: a header at row 3 spanning 4 rows covers
        // rows 3 to 6, and the next block starts at 7. The minimum of 1 keeps the loop moving
        // forward.
        const int height = qMax(1, map->rowSpan(r, 0));
        list.append(entry({label(byName, textAt(map, r, 0))}, countBlock(map, r, r + height, kFirst, columns)));
        r += height;
    }
    return list;
}

QVariantList ZylDenombrementController::fctPhSys() const
{
    QVariantList list;
    const ZylBaseTableWidget *map = grid();
    if (!map)
        return list;
    const QHash<QString, QString> byName = codes(ZylBddIndexSystemeManager::getIndexSysteme());
    const int columns = map->columnCount();
    QVector<QPair<int, int>> blocks;
    QStringList labels;
    for (int c = kFirst; c < columns;) {
        // Same walk as for the rows, along row 0. The blocks are gathered first so that
        // countColumnBlocks can count them all in a single pass.
        const int width = qMax(1, map->columnSpan(0, c));
        blocks.append({c, c + width});
        labels.append(label(byName, textAt(map, 0, c)));
        c += width;
    }
    const QVector<Counts> counts = countColumnBlocks(map, blocks, kFirst);
    for (int b = 0; b < blocks.size(); ++b)
        list.append(entry({labels.at(b)}, counts.at(b)));
    return list;
}

QVariantList ZylDenombrementController::dangersSpecifiques() const
{
    QVariantList list;
    const ZylBaseTableWidget *map = grid();
    if (!map)
        return list;
    const QHash<QString, QString> byName = codes(ZylBddIndexDangerManager::getIndexDanger());
    const int rows = map->rowCount();
    const int columns = map->columnCount();
    // First rows of the generic blocks, in ascending order, which lets the search below only move
    // forward.
    QVector<int> starts;
    for (int r = kFirst; r < rows; r += qMax(1, map->rowSpan(r, 0)))
        starts.append(r);
    int block = 0;
    for (int r = kFirst; r < rows;) {
        // The specific danger is read in the first column after the generic header: if that header
        // spans 2 columns, the text and its row span come from column 2.
        const int k = qMax(1, map->columnSpan(r, 0));
        const int height = qMax(1, map->rowSpan(r, k));
        // The generic block is the last one starting at or above this row.
        while (block + 1 < starts.size() && starts.at(block + 1) <= r)
            ++block;
        // With generic blocks starting at rows 3 and 7, a specific danger at row 5 takes its label
        // from row 3, and one at row 7 from row 7.
        const int start = starts.isEmpty() || starts.at(block) > r ? kFirst : starts.at(block);
        list.append(entry({label(byName, textAt(map, start, 0)), textAt(map, r, k)},
                          countBlock(map, r, r + height, kFirst, columns)));
        r += height;
    }
    return list;
}

QVariantList ZylDenombrementController::fctNiv2() const
{
    QVariantList list;
    const ZylBaseTableWidget *map = grid();
    if (!map)
        return list;
    const QHash<QString, QString> byName = codes(ZylBddIndexSystemeManager::getIndexSysteme());
    const int columns = map->columnCount();
    // First columns of the function blocks, ascending as in dangersSpecifiques.
    QVector<int> starts;
    for (int c = kFirst; c < columns; c += qMax(1, map->columnSpan(0, c)))
        starts.append(c);
    QVector<QPair<int, int>> blocks;
    QList<QStringList> labels;
    int block = 0;
    for (int c = kFirst; c < columns;) {
        // The second level sits just below the first: if the header in row 0 spans 2 rows, the
        // lower text and its width are read in row 2.
        const int k = qMax(1, map->rowSpan(0, c));
        const int width = qMax(1, map->columnSpan(k, c));
        // The function block is the last one starting at or left of this column.
        while (block + 1 < starts.size() && starts.at(block + 1) <= c)
            ++block;
        const int start = starts.isEmpty() || starts.at(block) > c ? kFirst : starts.at(block);
        blocks.append({c, c + width});
        // Blocks and labels are filled together, so the same index serves both when the counts
        // come back.
        labels.append({label(byName, textAt(map, 0, start)), textAt(map, k, c)});
        c += width;
    }
    const QVector<Counts> counts = countColumnBlocks(map, blocks, kFirst);
    for (int b = 0; b < blocks.size(); ++b)
        list.append(entry(labels.at(b), counts.at(b)));
    return list;
}

ZylGrid ZylDenombrementController::toGrid(const QVariantList &entries)
{
    ZylGrid table;
    table.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        // An entry that does not convert to a string list gives an empty row, which keeps grid row
        // i matched to entry i.
        const QStringList strings = entries.at(i).toStringList();
        ZylGridRow row;
        row.reserve(strings.size());
        for (int j = 0; j < strings.size(); ++j)
            row.append(ZylCell(strings.at(j), i, j));
        table.append(row);
    }
    return table;
}

bool ZylDenombrementController::exportTo(int type, const QVariantList &entries, const QString &url)
{
    // Only a local file can be written.
    const QString path = ZylExport::localPathOf(url);
    if (path.isEmpty()) {
        qCInfo(lcCounting) << "not a local file:" << url;
        return false;
    }
    // The previous job is given up before its pointer is overwritten, as m_job remembers only the
    // latest one.
    ZylDenombrementExport::discard(m_job);
    m_job = new ZylDenombrementExport(type, toGrid(entries), this);
    // Connected before the export starts because a spreadsheet emits finished before exportTo
    // returns.
    connect(m_job, &ZylDenombrementExport::finished, this, &ZylDenombrementController::exportFinished);
    const bool started = m_job->exportTo(path);
    if (!started)
        qCInfo(lcCounting) << "no export of table type" << type << "to" << path;
    return started;
}

bool ZylDenombrementController::exportDanger1To(const QString &url)
{
    // The entries are counted before exportTo looks at the URL, so they show the map as it is at
    // this call. Type 18 serves both one-label tables.
    return exportTo(18, dangersGeneriques(), url);
}

bool ZylDenombrementController::exportSysteme1To(const QString &url)
{
    return exportTo(18, fctPhSys(), url);
}

bool ZylDenombrementController::exportDanger2To(const QString &url)
{
    return exportTo(20, dangersSpecifiques(), url);
}

bool ZylDenombrementController::exportSysteme2To(const QString &url)
{
    return exportTo(19, fctNiv2(), url);
}
