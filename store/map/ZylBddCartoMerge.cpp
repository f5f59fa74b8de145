#include "ZylBddCartoMerge.h"

#include "ZylBddAnalyseStamp.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddCartoShift.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddMapBatch.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

const QString kCells = QStringLiteral("zylbddcartocell");
const QString kSpans = QStringLiteral("zylbddcartospan");
const QString kHheaders = QStringLiteral("zylbddcartohheader");
const QString kVheaders = QStringLiteral("zylbddcartovheader");
const QString kRevision = QStringLiteral("revision");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QStringList kSizeColumns = {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("position")};
const QStringList kSpanColumns = {QStringLiteral("topLeftX"), QStringLiteral("topLeftY"),
                                  QStringLiteral("bottomRightX"), QStringLiteral("bottomRightY")};
ZylPlaceKey placeKey(qint64 row, qint64 column)
{
    return ZylPlaceKey(row, column);
}

bool overlap(const ZylCartoSpanRect &a, const ZylCartoSpanRect &b)
{
    return a.topLeftX() <= b.bottomRightX() && b.topLeftX() <= a.bottomRightX() && a.topLeftY() <= b.bottomRightY()
           && b.topLeftY() <= a.bottomRightY();
}

// A block left with one cell is none, as on the page.
bool placed(const ZylCartoSpanRect &span)
{
    return span.topLeftX() >= 0 && span.topLeftY() >= 0 && span.bottomRightX() >= 0 && span.bottomRightY() >= 0
           && (span.topLeftX() != span.bottomRightX() || span.topLeftY() != span.bottomRightY());
}

ZylCartoSpanRect blockOver(const QPair<int, int> &rows, const QPair<int, int> &columns)
{
    return ZylCartoSpanRect(columns.first, rows.first, columns.second, rows.second);
}

// InnoDB reads a transaction's snapshot, taken before this save waited for
// the analysis's row: a locking read sees what another session wrote since.
QString latest()
{
    return ZylBddCartoLines::latestLock();
}

// Neither text nor note: what a line deleted leaves of its cells.
bool holdsNothing(const ZylCartoCell &cell)
{
    return cell.value().toString().isEmpty() && cell.remarque().isEmpty() && cell.sousSysteme().isEmpty()
           && cell.itemRisque().isEmpty() && cell.situationRisque().isEmpty();
}

// The cell where the page's new line crosses another session's: what a new
// cell of the map holds, on a page as in the default map. An empty font and
// colour would show the application's own, and a cut or clear of the cell,
// making it a new one, would then be a change for every session.
ZylCartoCell newCell()
{
    ZylCartoCell cell;
    cell.setFontText(ZylBddCartoManager::defaultFontText());
    cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
    return cell;
}

QVariantList spanValues(const ZylCartoSpanRect &span, int idAnalyse, qint64 revision)
{
    return {span.topLeftX(), span.topLeftY(), span.bottomRightX(), span.bottomRightY(), idAnalyse, revision};
}

} // namespace

uint qHash(const ZylBddCartoMerge::BlockKey &key, uint seed)
{
    return qHash(qMakePair(qMakePair(key.top, key.left), qMakePair(key.bottom, key.right)), seed);
}

qint64 ZylBddCartoMerge::StoredCells::idAt(int row, int column) const
{
    return row >= 0 && row < rows && column >= 0 && column < columns ? ids.at(row * columns + column) : 0;
}

qint64 ZylBddCartoMerge::StoredCells::revisionAt(int row, int column) const
{
    return row >= 0 && row < rows && column >= 0 && column < columns ? revisions.at(row * columns + column) : -1;
}

// A row is known by the record of its line at its place: the cells and the
// records read in two states would give a row another's line.
bool ZylBddCartoMerge::read(int idAnalyse, Map *map, ZylBddCartoTies::Counts *counts)
{
    ZylBddReadTransaction oneState;
    bool cells = false;
    bool widths = false;
    bool heights = false;
    bool spans = false;
    map->cells = ZylBddCartoManager::getCartoCells(idAnalyse, &cells);
    map->widths = ZylBddCartoManager::getCartoHheaders(idAnalyse, &widths);
    map->heights = ZylBddCartoManager::getCartoVheaders(idAnalyse, &heights);
    map->spans = ZylBddCartoManager::getCartoSpans(idAnalyse, &spans);
    return cells && widths && heights && spans && ZylBddCartoTies::onLines(idAnalyse, &map->ties, counts)
           && oneState.end();
}

// The lines are read as far as the cells and the ties reach, as a save reads them.
bool ZylBddCartoMerge::tiesOnLinesRead(int idAnalyse, const Map &read, QVector<ZylCartoLineTie> *out)
{
    out->clear();
    ZylBddCartoMerge merge(idAnalyse, read, read);
    ZylBddReadTransaction transaction;
    StoredCells cells;
    QVector<ZylCartoTie> ties;
    if (!merge.readCells(&cells) || !ZylBddCartoTies::all(idAnalyse, &ties))
        return false;
    int rows = cells.rows;
    int columns = cells.columns;
    for (const ZylCartoTie &tie : qAsConst(ties)) {
        if (ZylCartoExtent::isLine(tie.row) && ZylCartoExtent::isLine(tie.column)) {
            rows = qMax(rows, tie.row + 1);
            columns = qMax(columns, tie.column + 1);
        }
    }
    const auto rowNow = [&](int place) { return merge.storedPlaceOfRead(cells, true, place); };
    const auto columnNow = [&](int place) { return merge.storedPlaceOfRead(cells, false, place); };
    if (!merge.m_rows.readStored(idAnalyse, rows, QString(), rowNow)
        || !merge.m_columns.readStored(idAnalyse, columns, QString(), columnNow) || !transaction.end())
        return false;
    for (const ZylCartoTie &tie : qAsConst(ties)) {
        const qint64 row = tie.row >= 0 ? merge.m_rows.storedId(tie.row) : 0;
        const qint64 column = tie.column >= 0 ? merge.m_columns.storedId(tie.column) : 0;
        if (row != 0 && column != 0)
            out->append({tie.id, row, column});
    }
    return true;
}

ZylBddCartoMerge::ZylBddCartoMerge(int idAnalyse, const Map &read, const Map &mine)
    : m_idAnalyse(idAnalyse)
    , m_read(read)
    , m_mine(mine)
    , m_written(mine)
    , m_rows(kVheaders, false)
    , m_columns(kHheaders, true)
{
    int rows = 0;
    int columns = 0;
    ZylBddCartoManager::extent(read.cells, &rows, &columns);
    m_rows.setRead(read.heights, rows);
    m_columns.setRead(read.widths, columns);
    m_rows.setMine(mine.heights);
    m_columns.setMine(mine.widths);
    compareCells(read.shownCells.isEmpty() ? read.cells : read.shownCells);
    compareSpans(read.spans);
    for (const ZylCartoLineTie &tie : read.ties)
        m_knownTies.insert(TieKey(tie.id, CellKey(tie.row, tie.column)));
}

void ZylBddCartoMerge::markDerived(int row, int column)
{
    m_derived.insert(qMakePair(row, column));
}

// A cell is looked for at its place in the grid first: cells are read by
// row and column, and a map read whole has each place once. The index by
// place is made only for a grid with holes.
const ZylCartoCell *ZylBddCartoMerge::cellAt(const ZylBddCartoManager::CartoGrid &grid, int row, int column,
                                             QHash<ZylPlaceKey, const ZylCartoCell *> *index)
{
    if (row < 0 || column < 0)
        return nullptr;
    if (row < grid.size() && column < grid.at(row).size()) {
        const ZylCartoCell &cell = grid.at(row).at(column);
        if (cell.row() == row && cell.column() == column)
            return &cell;
    }
    if (index->isEmpty()) {
        for (const QVector<ZylCartoCell> &line : grid)
            for (const ZylCartoCell &cell : line)
                index->insert(placeKey(cell.row(), cell.column()), &cell);
    }
    return index->value(placeKey(row, column), nullptr);
}

// A cell of two lines the page kept is compared with the cell read on the
// same lines; the cells of the page's new lines are all written.
void ZylBddCartoMerge::compareCells(const ZylBddCartoManager::CartoGrid &read)
{
    QHash<ZylPlaceKey, const ZylCartoCell *> index;
    for (int r = 0; r < m_mine.cells.size(); ++r) {
        const qint64 row = m_rows.mineId(r);
        if (row == 0)
            continue;
        const QVector<ZylCartoCell> &line = m_mine.cells.at(r);
        for (int c = 0; c < line.size(); ++c) {
            const qint64 column = m_columns.mineId(c);
            if (column == 0)
                continue;
            const ZylCartoCell *old = cellAt(read, m_rows.readPlace(row), m_columns.readPlace(column), &index);
            if (old && ZylBddCartoManager::sameCell(*old, line.at(c)))
                continue;
            m_edits.insert(CellKey(row, column), Edit{r, c, old ? old->revision() : -1});
        }
    }
}

void ZylBddCartoMerge::compareSpans(const QVector<ZylCartoSpanRect> &read)
{
    for (const ZylCartoSpanRect &span : read) {
        const BlockKey key{m_rows.readId(span.topLeftY()), m_columns.readId(span.topLeftX()),
                           m_rows.readId(span.bottomRightY()), m_columns.readId(span.bottomRightX())};
        if (key.top != 0 && key.left != 0 && key.bottom != 0 && key.right != 0)
            m_readBlocks.insert(key, span.revision());
    }
    QSet<BlockKey> kept;
    for (const ZylCartoSpanRect &span : qAsConst(m_mine.spans)) {
        const BlockKey key{m_rows.mineId(span.topLeftY()), m_columns.mineId(span.topLeftX()),
                           m_rows.mineId(span.bottomRightY()), m_columns.mineId(span.bottomRightX())};
        if (m_readBlocks.contains(key) && !kept.contains(key))
            kept.insert(key);
        else
            m_addedBlocks << span;
    }
    for (auto it = m_readBlocks.cbegin(); it != m_readBlocks.cend(); ++it)
        if (!kept.contains(it.key()))
            m_removedBlocks.insert(it.key());
}

bool ZylBddCartoMerge::sizeEdited(const ZylBddCartoLines &lines, int place) const
{
    const qint64 id = lines.mineId(place);
    return id != 0 && lines.readSize(id) != lines.mineSize(place);
}

bool ZylBddCartoMerge::hasChanges() const
{
    if (!m_cellSteps.isEmpty() || !m_edits.isEmpty() || !m_addedBlocks.isEmpty() || !m_removedBlocks.isEmpty() || m_rows.mineMoved()
        || m_columns.mineMoved())
        return true;
    for (const ZylBddCartoLines *lines : {&m_rows, &m_columns})
        for (int i = 0; i < lines->mineCount(); ++i)
            if (sizeEdited(*lines, i))
                return true;
    return false;
}

// The analysis is stamped first: a save of the same analysis by another
// session waits for this one's end, and what is read next is what stands.
ZylBddCartoMerge::Outcome ZylBddCartoMerge::write(bool keepMine)
{
    m_othersChanged = false;
    m_dropped = 0;
    m_shrunk = 0;
    m_clashes.clear();
    m_untied.clear();
    m_stepsUntied.clear();
    m_contentRead = false;
    m_storedContent.clear();
    m_storedIndex.clear();
    m_storedCellPlaces.clear();
    if (!hasChanges()) {
        // The page's map is the one read, row for row.
        m_written = m_read;
        return Outcome::Written;
    }
    ZylBddGridTransaction transaction;
    qint64 revision = 0;
    StoredCells cells;
    QVector<StoredBlock> blocks;
    QVector<ZylCartoTie> ties;
    const auto rowNow = [&](int place) { return storedPlaceOfRead(cells, true, place); };
    const auto columnNow = [&](int place) { return storedPlaceOfRead(cells, false, place); };
    if (!ZylBddAnalyseStamp::stamp(m_idAnalyse, &revision) || !readCells(&cells)
        || !m_rows.readStored(m_idAnalyse, cells.rows, latest(), rowNow)
        || !m_columns.readStored(m_idAnalyse, cells.columns, latest(), columnNow) || !readBlocks(&blocks)
        || !readTiesToCheck(&ties)) {
        transaction.rollback();
        return Outcome::Failed;
    }
    const bool clash = findClashes(cells, blocks, ties);
    if (m_contentRead && m_storedContent.isEmpty() && cells.count > 0) {
        transaction.rollback(); // the contents to compare were not read
        return Outcome::Failed;
    }
    if (clash && !keepMine) {
        transaction.rollback();
        m_dropped = 0;
        m_shrunk = 0;
        return Outcome::OthersChanged;
    }
    const bool ok = writeLines(m_rows, revision) && writeLines(m_columns, revision) && writeCells(cells, revision)
                    && writeBlocks(blocks, revision)
                    && ZylBddCartoTies::tiesOnRemovedLines(m_idAnalyse, m_rows, m_columns, &m_untied)
                    && ZylBddCartoTies::followLines(m_idAnalyse, m_rows, m_columns)
                    && ZylBddCartoTies::retieOnLines(m_idAnalyse, m_untiedBefore, m_rows, m_columns)
                    && learnWritten(revision) && writeCellSteps() && learnTies();
    if (!transaction.finish(ok)) {
        m_stepsUntied.clear();
        return Outcome::Failed;
    }
    m_othersChanged = othersDiffer(cells, blocks);
    return Outcome::Written;
}

bool ZylBddCartoMerge::readCells(StoredCells *stored) const
{
    const QStringList names = {ZylBddSql::name(QStringLiteral("id")), ZylBddSql::name(kRevision),
                               ZylBddSql::name(QStringLiteral("row")), ZylBddSql::name(QStringLiteral("column"))};
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                                .arg(names.join(QStringLiteral(", ")), ZylBddSql::table(kCells),
                                                     ZylBddSql::name(kAnalyseId), names.at(0))
                                            + latest(),
                                        {m_idAnalyse}, &ok);
    QVector<qint64> rows;
    while (ok && query.next()) {
        const qint64 row = query.value(2).toLongLong();
        const qint64 column = query.value(3).toLongLong();
        if (!ZylCartoExtent::isLine(row) || !ZylCartoExtent::isLine(column))
            continue;
        rows << query.value(0).toLongLong() << query.value(1).toLongLong() << row << column;
        stored->rows = qMax(stored->rows, int(row) + 1);
        stored->columns = qMax(stored->columns, int(column) + 1);
    }
    if (!ok || !ZylBddSql::fetched(query) || !ZylCartoExtent::fits(stored->rows, stored->columns))
        return false;
    stored->ids.fill(0, stored->rows * stored->columns);
    stored->revisions.fill(-1, stored->rows * stored->columns);
    for (int i = 0; i < rows.size(); i += 4) {
        const int place = int(rows.at(i + 2)) * stored->columns + int(rows.at(i + 3));
        if (stored->ids.at(place) != 0) {
            stored->more[place] << rows.at(i);
            continue;
        }
        stored->ids[place] = rows.at(i);
        stored->revisions[place] = rows.at(i + 1);
        ++stored->count;
    }
    return true;
}

// Where the line read at this place (a row, else a column) is stored now:
// where the cells it held are, known by their ids (a save moves a cell
// with its id, and gives the cells it writes new ones); -1 where none is
// left, or they went apart.
int ZylBddCartoMerge::storedPlaceOfRead(const StoredCells &cells, bool row, int place)
{
    if (m_storedCellPlaces.isEmpty()) {
        for (int i = 0; i < cells.ids.size(); ++i)
            if (cells.ids.at(i) != 0)
                m_storedCellPlaces.insert(cells.ids.at(i), i);
    }
    int now = -1;
    const int across = row ? m_columns.readCount() : m_rows.readCount();
    for (int q = 0; q < across; ++q) {
        const ZylCartoCell *read = row ? cellAt(m_read.cells, place, q, &m_readIndex)
                                       : cellAt(m_read.cells, q, place, &m_readIndex);
        const int at = read && read->id() != 0 ? m_storedCellPlaces.value(read->id(), -1) : -1;
        if (at < 0)
            continue;
        const int line = row ? at / cells.columns : at % cells.columns;
        if (now >= 0 && line != now)
            return -1;
        now = line;
    }
    return now;
}

// Blocks beyond the stored lines are none of the page's.
bool ZylBddCartoMerge::readBlocks(QVector<StoredBlock> *blocks) const
{
    QStringList names = {ZylBddSql::name(QStringLiteral("id")), ZylBddSql::name(kRevision)};
    for (const QString &column : kSpanColumns)
        names << ZylBddSql::name(column);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                                .arg(names.join(QStringLiteral(", ")), ZylBddSql::table(kSpans),
                                                     ZylBddSql::name(kAnalyseId), names.at(0))
                                            + latest(),
                                        {m_idAnalyse}, &ok);
    while (ok && query.next()) {
        qint64 corners[4];
        bool inMap = true;
        for (int i = 0; i < 4; ++i) {
            corners[i] = query.value(2 + i).toLongLong();
            inMap = inMap && ZylCartoExtent::isLine(corners[i]);
        }
        if (!inMap)
            continue;
        const ZylCartoSpanRect place{int(corners[0]), int(corners[1]), int(corners[2]), int(corners[3])};
        const BlockKey key{m_rows.storedId(place.topLeftY()), m_columns.storedId(place.topLeftX()),
                           m_rows.storedId(place.bottomRightY()), m_columns.storedId(place.bottomRightX())};
        if (key.top == 0 || key.left == 0 || key.bottom == 0 || key.right == 0)
            continue;
        blocks->append(StoredBlock{query.value(0).toLongLong(), query.value(1).toLongLong(), place, key});
    }
    return ok && ZylBddSql::fetched(query);
}

// The stored contents are read once, and only when a revision differs.
const ZylCartoCell *ZylBddCartoMerge::storedCell(const CellKey &key)
{
    if (!m_contentRead) {
        bool ok = false;
        m_storedContent = ZylBddCartoManager::getCartoCells(m_idAnalyse, &ok, latest());
        if (!ok)
            m_storedContent.clear();
        m_contentRead = true;
    }
    return cellAt(m_storedContent, m_rows.storedPlace(key.first), m_columns.storedPlace(key.second), &m_storedIndex);
}

// The ties are read only where the page deletes lines still stored, or
// cuts or clears cells.
bool ZylBddCartoMerge::readTiesToCheck(QVector<ZylCartoTie> *ties) const
{
    bool emptiesCells = false;
    for (const CellStep &step : m_cellSteps)
        emptiesCells = emptiesCells || !step.untie.isEmpty();
    return !(emptiesCells || m_rows.mineDeletesStored() || m_columns.mineDeletesStored())
           || ZylBddCartoTies::all(m_idAnalyse, ties);
}

// Another program may rewrite a cell it only moved, with a new revision:
// what tells a change is the content against the one read.
bool ZylBddCartoMerge::changedThere(const CellKey &key)
{
    const ZylCartoCell *stored = storedCell(key);
    const ZylCartoCell *read = cellAt(m_read.cells, m_rows.readPlace(key.first), m_columns.readPlace(key.second),
                                      &m_readIndex);
    if (!stored || !read)
        return stored != read;
    return !ZylBddCartoManager::sameCell(*stored, *read);
}

// Another session's change that a deletion of the cell's line would lose:
// a cell it cleared wants what the deletion does.
bool ZylBddCartoMerge::filledThere(const CellKey &key)
{
    const ZylCartoCell *stored = storedCell(key);
    return changedThere(key) && stored && !holdsNothing(*stored);
}

// Both sessions gave the cell the same content: nothing clashed.
bool ZylBddCartoMerge::storedAsMine(const CellKey &key, const Edit &edit)
{
    const ZylCartoCell *stored = storedCell(key);
    return stored && ZylBddCartoManager::sameCell(*stored, m_mine.cells.at(edit.row).at(edit.column));
}

bool ZylBddCartoMerge::isDropped(const CellKey &key) const
{
    return m_rows.deletedByOther(key.first) || m_columns.deletedByOther(key.second);
}

bool ZylBddCartoMerge::findClashes(const StoredCells &cells, const QVector<StoredBlock> &blocks,
                                   const QVector<ZylCartoTie> &ties)
{
    QVector<Clash> found;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        const Edit &edit = it.value();
        const bool derived = m_derived.contains(qMakePair(edit.row, edit.column));
        if (isDropped(it.key())) {
            // A cell cleared on a line another session deleted: both want it gone.
            if (!derived && !holdsNothing(m_mine.cells.at(edit.row).at(edit.column))) {
                ++m_dropped;
                found << Clash{Clash::Cell, edit.row, edit.column, false, true};
            }
            continue;
        }
        if (derived)
            continue;
        const int row = m_rows.storedPlace(it.key().first);
        const int column = m_columns.storedPlace(it.key().second);
        const qint64 revision = cells.revisionAt(row, column);
        const bool changed = cells.idAt(row, column) == 0 ? edit.revision >= 0
                                                           : edit.revision < 0
                                                                 || (revision != edit.revision && changedThere(it.key()));
        if (changed && !storedAsMine(it.key(), edit))
            found << Clash{Clash::Cell, edit.row, edit.column, false, false};
    }
    for (const ZylBddCartoLines *lines : {&m_rows, &m_columns}) {
        const bool rows = lines == &m_rows;
        for (int i = 0; i < lines->mineCount(); ++i) {
            if (!sizeEdited(*lines, i))
                continue;
            const qint64 id = lines->mineId(i);
            const Clash::Kind kind = rows ? Clash::Row : Clash::Column;
            if (lines->deletedByOther(id)) {
                ++m_dropped;
                found << Clash{kind, rows ? i : -1, rows ? -1 : i, false, true};
            } else if (lines->storedSize(id) != lines->readSize(id) && lines->storedSize(id) != lines->mineSize(i)) {
                found << Clash{kind, rows ? i : -1, rows ? -1 : i, false, false};
            }
        }
    }
    dropOnLinesDeletedThere(&found);
    clashOnLinesDeletedHere(cells, m_rows, m_columns);
    clashOnLinesDeletedHere(cells, m_columns, m_rows);
    clashOnTiesDeletedHere(ties);
    clashOnTiesOfEmptiedCells(ties);
    for (const ZylCartoSpanRect &added : qAsConst(m_addedBlocks)) {
        const ZylCartoSpanRect place = finalOfMine(added);
        if (!placed(place)) {
            ++m_dropped;
            found << Clash{Clash::Block, added.topLeftY(), added.topLeftX(), false, true};
            continue;
        }
        if (m_rows.deletedByOtherIn(added.topLeftY(), added.bottomRightY())
            || m_columns.deletedByOtherIn(added.topLeftX(), added.bottomRightX()))
            ++m_shrunk;
        // Another session's new block over it clashes, unless both made the same.
        for (const StoredBlock &block : blocks) {
            const ZylCartoSpanRect stored = finalOfStored(block.place);
            if (m_readBlocks.contains(block.key) || !placed(stored) || stored == place || !overlap(place, stored))
                continue;
            found << Clash{Clash::Block, added.topLeftY(), added.topLeftX(), false, false};
            break;
        }
    }
    std::sort(found.begin(), found.end(), [](const Clash &a, const Clash &b) {
        return qMakePair(a.row, a.column) < qMakePair(b.row, b.column);
    });
    m_clashes = found + m_clashes;
    return !m_clashes.isEmpty();
}

void ZylBddCartoMerge::dropOnLinesDeletedThere(QVector<Clash> *found)
{
    // The page's places of its new lines and of those another session
    // deleted. A line an undo brought back holds what was stored: no typing.
    const auto split = [](const ZylBddCartoLines &lines, QVector<int> *added, QVector<int> *gone) {
        for (int i = 0; i < lines.mineCount(); ++i) {
            if (lines.mineId(i) == 0 && !lines.broughtBack(i))
                *added << i;
            else if (lines.deletedByOther(lines.mineId(i)))
                *gone << i;
        }
    };
    QVector<int> newRows;
    QVector<int> goneRows;
    QVector<int> newColumns;
    QVector<int> goneColumns;
    split(m_rows, &newRows, &goneRows);
    split(m_columns, &newColumns, &goneColumns);
    const auto drop = [&](int r, int c) {
        if (r >= m_mine.cells.size() || c >= m_mine.cells.at(r).size() || m_derived.contains(qMakePair(r, c))
            || holdsNothing(m_mine.cells.at(r).at(c)))
            return;
        ++m_dropped;
        *found << Clash{Clash::Cell, r, c, false, true};
    };
    for (int r : qAsConst(newRows))
        for (int c : qAsConst(goneColumns))
            drop(r, c);
    for (int r : qAsConst(goneRows))
        for (int c : qAsConst(newColumns))
            drop(r, c);
}

// A line the page deleted that another session changed since the read: its
// size, or one of its cells, those of its new lines included.
void ZylBddCartoMerge::clashOnLinesDeletedHere(const StoredCells &cells, const ZylBddCartoLines &lines,
                                               const ZylBddCartoLines &across)
{
    const bool rows = &lines == &m_rows;
    for (int p = 0; p < lines.readCount(); ++p) {
        const qint64 id = lines.readId(p);
        if (!lines.deletedByMine(id) || lines.storedPlace(id) < 0)
            continue;
        bool changed = lines.readSize(id) >= 0 && lines.storedSize(id) != lines.readSize(id);
        const int place = lines.storedPlace(id);
        for (int q = 0; !changed && q < across.storedCount(); ++q) {
            const qint64 other = across.storedId(q);
            const CellKey key = rows ? CellKey(id, other) : CellKey(other, id);
            if (across.readPlace(other) < 0) {
                const ZylCartoCell *theirs = storedCell(key);
                changed = theirs && !holdsNothing(*theirs);
                continue;
            }
            const qint64 revision = rows ? cells.revisionAt(place, q) : cells.revisionAt(q, place);
            const ZylCartoCell *read = rows ? cellAt(m_read.cells, p, across.readPlace(other), &m_readIndex)
                                            : cellAt(m_read.cells, across.readPlace(other), p, &m_readIndex);
            changed = revision != (read ? read->revision() : -1) && filledThere(key);
        }
        if (changed)
            m_clashes << Clash{rows ? Clash::Row : Clash::Column, rows ? p : -1, rows ? -1 : p, true, false};
    }
}

// A tie another session made since the read, on a line the page deleted,
// is a change of that line.
void ZylBddCartoMerge::clashOnTiesDeletedHere(const QVector<ZylCartoTie> &ties)
{
    for (const ZylCartoTie &tie : ties) {
        const qint64 row = tie.row >= 0 ? m_rows.storedId(tie.row) : 0;
        const qint64 column = tie.column >= 0 ? m_columns.storedId(tie.column) : 0;
        if (row == 0 || column == 0 || !(m_rows.deletedByMine(row) || m_columns.deletedByMine(column))
            || m_knownTies.contains(TieKey(tie.id, CellKey(row, column))))
            continue;
        m_clashes << Clash{Clash::Tie, m_rows.readPlace(row), m_columns.readPlace(column), true, false, tie.id};
    }
}

// A tie another session made since the read, on a cell the page cuts or
// clears, is a change of that cell. The cell is found by its lines where
// they are stored now; the ties the page read there, and those this save
// ties back before, are the page's own to undo.
void ZylBddCartoMerge::clashOnTiesOfEmptiedCells(const QVector<ZylCartoTie> &ties)
{
    QHash<QPair<int, int>, QPoint> emptied; // stored (row, column) -> the page's place
    QSet<TieKey> tiedBack;
    const auto tieBack = [&](const QVector<ZylCartoLineTie> &again) {
        for (const ZylCartoLineTie &tie : again)
            tiedBack.insert(TieKey(tie.id, CellKey(tie.row, tie.column)));
    };
    tieBack(m_untiedBefore);
    for (const CellStep &step : qAsConst(m_cellSteps)) {
        tieBack(step.retie);
        for (const QPoint &cell : step.untie) {
            const int row = m_rows.storedPlace(m_rows.mineId(cell.y()));
            const int column = m_columns.storedPlace(m_columns.mineId(cell.x()));
            if (row >= 0 && column >= 0)
                emptied.insert(qMakePair(row, column), cell);
        }
    }
    if (emptied.isEmpty())
        return;
    QSet<TieKey> asked;
    for (const ZylCartoTie &tie : ties) {
        const auto cell = emptied.constFind(qMakePair(tie.row, tie.column));
        if (cell == emptied.cend())
            continue;
        const TieKey key(tie.id, CellKey(m_rows.storedId(tie.row), m_columns.storedId(tie.column)));
        if (m_knownTies.contains(key) || tiedBack.contains(key) || asked.contains(key))
            continue;
        asked.insert(key);
        m_clashes << Clash{Clash::Tie, cell->y(), cell->x(), false, false, tie.id};
    }
}

// A block covers what is left of its lines, whichever session deleted
// them: it shrinks with a line deleted inside it or at its edge, and goes
// with the last of its rows or columns.
ZylCartoSpanRect ZylBddCartoMerge::finalOfMine(const ZylCartoSpanRect &span) const
{
    return blockOver(m_rows.finalRangeOfMine(span.topLeftY(), span.bottomRightY()),
                     m_columns.finalRangeOfMine(span.topLeftX(), span.bottomRightX()));
}

ZylCartoSpanRect ZylBddCartoMerge::finalOfStored(const ZylCartoSpanRect &span) const
{
    return blockOver(m_rows.finalRangeOfStored(span.topLeftY(), span.bottomRightY()),
                     m_columns.finalRangeOfStored(span.topLeftX(), span.bottomRightX()));
}

// A line keeps its record, its id: moved, it takes its new position and
// keeps its revision; its size changed, it takes the new revision.
bool ZylBddCartoMerge::writeLines(const ZylBddCartoLines &lines, qint64 revision) const
{
    QVector<qint64> gone;
    for (int p = 0; p < lines.storedCount(); ++p)
        if (lines.finalOfStored(p) < 0 && lines.storedRecord(lines.storedId(p)) > 0)
            gone << lines.storedRecord(lines.storedId(p));
    QVector<qint64> resized;
    QVector<QVector<qint64>> sizes;
    QVector<qint64> moved;
    QVector<QVector<qint64>> places;
    QVector<QVariantList> added;
    for (int k = 0; k < lines.finalCount(); ++k) {
        const qint64 id = lines.finalId(k);
        const int mine = lines.mineOfFinal(k);
        if (lines.storedRecord(id) > 0 && lines.storedPosition(id) >= 0) {
            if (mine >= 0 && sizeEdited(lines, mine)) {
                resized << lines.storedRecord(id);
                sizes << QVector<qint64>{lines.mineSize(mine), lines.mineSize(mine), k, revision};
            } else if (lines.storedPosition(id) != k) {
                moved << lines.storedRecord(id);
                places << QVector<qint64>{k, lines.storedRevision(id)};
            }
            continue;
        }
        const int size = mine >= 0 ? lines.mineSize(mine) : lines.unrecordedSize();
        added << QVariantList{size, size, k, m_idAnalyse, revision};
    }
    return ZylBddMapBatch::remove(lines.table(), gone)
           && ZylBddMapBatch::updateIntegers(lines.table(), QStringList(kSizeColumns) << kRevision, resized, sizes)
           && ZylBddMapBatch::updateIntegers(lines.table(), {QStringLiteral("position"), kRevision}, moved, places)
           && ZylBddMapBatch::insert(lines.table(), QStringList(kSizeColumns) << kAnalyseId << kRevision, added);
}

// The cells of removed lines go and the others move with their lines; then
// the page's edits replace what stands on their lines, and the page's new
// lines get their cells, with empty ones where they cross another
// session's new lines.
bool ZylBddCartoMerge::writeCells(const StoredCells &stored, qint64 revision) const
{
    const QString row = QStringLiteral("row");
    const QString column = QStringLiteral("column");
    if (!ZylBddCartoShift::remove(kCells, row, m_idAnalyse, m_rows.removedRuns())
        || !ZylBddCartoShift::remove(kCells, column, m_idAnalyse, m_columns.removedRuns())
        || !ZylBddCartoShift::move(kCells, row, m_idAnalyse, m_rows.movedRuns(), revision)
        || !ZylBddCartoShift::move(kCells, column, m_idAnalyse, m_columns.movedRuns(), revision)
        || (!m_rows.movedRuns().isEmpty() && !m_columns.movedRuns().isEmpty()
            && !ZylBddCartoShift::settleRevision(kCells, m_idAnalyse, revision)))
        return false;
    QVector<qint64> gone;
    QVector<QVariantList> added;
    const auto add = [&](ZylCartoCell cell, int r, int c) {
        cell.setRow(r);
        cell.setColumn(c);
        added << (ZylBddCartoManager::cellValues(m_idAnalyse, cell) << revision);
    };
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        if (isDropped(it.key()))
            continue;
        const int r = m_rows.storedPlace(it.key().first);
        const int c = m_columns.storedPlace(it.key().second);
        if (const qint64 id = stored.idAt(r, c))
            gone << id;
        if (r >= 0 && c >= 0)
            gone << stored.more.value(r * stored.columns + c);
        add(m_mine.cells.at(it->row).at(it->column), m_rows.finalPlace(it.key().first),
            m_columns.finalPlace(it.key().second));
    }
    for (int r = 0; r < m_mine.cells.size(); ++r) {
        const int finalRow = m_rows.finalOfMine(r);
        const bool newRow = m_rows.mineId(r) == 0;
        const QVector<ZylCartoCell> &line = m_mine.cells.at(r);
        for (int c = 0; finalRow >= 0 && c < line.size(); ++c) {
            const int finalColumn = m_columns.finalOfMine(c);
            if (finalColumn >= 0 && (newRow || m_columns.mineId(c) == 0))
                add(line.at(c), finalRow, finalColumn);
        }
    }
    for (int r = 0; r < m_rows.finalCount(); ++r) {
        for (int c = 0; c < m_columns.finalCount(); ++c) {
            const bool mineRow = m_rows.mineOfFinal(r) >= 0;
            const bool mineColumn = m_columns.mineOfFinal(c) >= 0;
            const bool crossing = mineRow ? !mineColumn && m_rows.finalId(r) == 0
                                          : mineColumn && m_columns.finalId(c) == 0;
            if (crossing)
                add(newCell(), r, c);
        }
    }
    return ZylBddMapBatch::remove(kCells, gone)
           && ZylBddMapBatch::insert(kCells, QStringList(ZylBddCartoManager::cellColumns()) << kRevision, added);
}

// Stored blocks follow their lines (another session's among them); those
// the page removed, or whose lines all went, go; so do those the page's new
// blocks cover: the page's user chose his own. A stored block where the
// page made the same one stays as it is.
bool ZylBddCartoMerge::writeBlocks(const QVector<StoredBlock> &blocks, qint64 revision) const
{
    QVector<ZylCartoSpanRect> addedPlaces;
    for (const ZylCartoSpanRect &span : m_addedBlocks) {
        const ZylCartoSpanRect place = finalOfMine(span);
        if (placed(place))
            addedPlaces << place;
    }
    QVector<bool> stored(addedPlaces.size(), false);
    QVector<qint64> gone;
    QVector<QVariantList> added;
    for (const StoredBlock &block : blocks) {
        const ZylCartoSpanRect place = finalOfStored(block.place);
        bool goes = m_removedBlocks.contains(block.key) || !placed(place);
        int same = goes ? -1 : addedPlaces.indexOf(place);
        if (same >= 0 && stored.at(same))
            same = -1;
        if (same >= 0)
            stored[same] = true;
        for (int i = 0; !goes && same < 0 && i < addedPlaces.size(); ++i)
            goes = overlap(place, addedPlaces.at(i));
        if (goes) {
            gone << block.id;
        } else if (!(place == block.place)) {
            gone << block.id;
            added << spanValues(place, m_idAnalyse, block.revision);
        }
    }
    for (int i = 0; i < addedPlaces.size(); ++i)
        if (!stored.at(i))
            added << spanValues(addedPlaces.at(i), m_idAnalyse, revision);
    return ZylBddMapBatch::remove(kSpans, gone)
           && ZylBddMapBatch::insert(kSpans, QStringList(kSpanColumns) << kAnalyseId << kRevision, added);
}

// The page's map as now stored: its lines take the ids the database gave
// them, what this save wrote the new revision, the rest the one read.
// Once the lines are written: the cells are found at their final places,
// and what they untie is kept by the ids their lines now have.
bool ZylBddCartoMerge::writeCellSteps()
{
    for (const CellStep &step : qAsConst(m_cellSteps)) {
        if (!ZylBddCartoTies::retieOnLines(m_idAnalyse, step.retie, m_rows, m_columns))
            return false;
        QVector<QPoint> finals;
        QHash<QPair<int, int>, QPoint> mineOf; // final (row, column) -> the page's place
        for (const QPoint &cell : step.untie) {
            const int row = m_rows.finalOfMine(cell.y());
            const int column = m_columns.finalOfMine(cell.x());
            if (row < 0 || column < 0)
                continue;
            finals << QPoint(column, row);
            mineOf.insert(qMakePair(row, column), cell);
        }
        QVector<ZylCartoTie> ties;
        if (!ZylBddCartoTies::untieCells(m_idAnalyse, finals, &ties))
            return false;
        QVector<ZylCartoLineTie> untied;
        for (const ZylCartoTie &tie : qAsConst(ties)) {
            const QPoint cell = mineOf.value(qMakePair(tie.row, tie.column));
            untied.append({tie.id, m_written.heights.value(cell.y()).id(), m_written.widths.value(cell.x()).id()});
        }
        m_stepsUntied << untied;
    }
    return true;
}

bool ZylBddCartoMerge::learnWritten(qint64 revision)
{
    for (const ZylBddCartoLines *lines : {&m_rows, &m_columns}) {
        ZylBddCartoLines now(lines->table(), lines->widths());
        if (!now.readStored(m_idAnalyse, 0, QString()))
            return false;
        QVector<qint64> &ids = lines->widths() ? m_writtenColumns : m_writtenRows;
        ids.clear();
        for (int k = 0; k < now.storedCount(); ++k)
            ids << now.storedId(k);
        QVector<ZylCartoHeaderSize> &sizes = lines->widths() ? m_written.widths : m_written.heights;
        for (int i = 0; i < sizes.size(); ++i) {
            const qint64 id = now.storedId(lines->finalOfMine(i));
            sizes[i].setId(id > 0 ? id : 0);
            sizes[i].setRevision(now.storedRevision(id));
        }
    }
    // The cells this save moved took its revision: they are read again, or
    // the next save would take them for another session's.
    StoredCells after;
    const bool moved = !m_rows.movedRuns().isEmpty() || !m_columns.movedRuns().isEmpty();
    if (moved && !readCells(&after))
        return false;
    QHash<ZylPlaceKey, const ZylCartoCell *> index;
    for (int r = 0; r < m_written.cells.size(); ++r) {
        const qint64 row = m_rows.mineId(r);
        QVector<ZylCartoCell> &line = m_written.cells[r];
        for (int c = 0; c < line.size(); ++c) {
            const qint64 column = m_columns.mineId(c);
            const ZylCartoCell *read = row != 0 && column != 0 && !m_edits.contains(CellKey(row, column))
                                           ? cellAt(m_read.cells, m_rows.readPlace(row), m_columns.readPlace(column),
                                                    &index)
                                           : nullptr;
            const qint64 stored = moved ? after.revisionAt(m_rows.finalOfMine(r), m_columns.finalOfMine(c)) : -1;
            line[c].setRevision(stored >= 0 ? stored : read ? read->revision() : revision);
        }
    }
    for (ZylCartoSpanRect &span : m_written.spans) {
        const BlockKey key{m_rows.mineId(span.topLeftY()), m_columns.mineId(span.topLeftX()),
                           m_rows.mineId(span.bottomRightY()), m_columns.mineId(span.bottomRightX())};
        span.setRevision(m_readBlocks.value(key, revision));
    }
    return true;
}

// The ties the page knows once written: those it knew, on the lines they
// still stand on, and those this save tied again; another session's new
// ones stay unknown to it. A tie another session undid since the read is
// no longer known, even where the page moved nothing: tied back there, it
// is that session's.
bool ZylBddCartoMerge::learnTies()
{
    // Nothing known and nothing tied back: nothing to read.
    if (m_knownTies.isEmpty() && m_cellSteps.isEmpty() && m_untiedBefore.isEmpty()) {
        m_written.ties.clear();
        return true;
    }
    QVector<ZylCartoTie> ties;
    if (!ZylBddCartoTies::all(m_idAnalyse, &ties))
        return false;
    QSet<TieKey> known;
    const auto expect = [&](const QVector<ZylCartoLineTie> &again) {
        for (const ZylCartoLineTie &tie : again)
            known.insert(TieKey(tie.id, writtenCell(tie.row, tie.column)));
    };
    expect(m_untiedBefore);
    for (const CellStep &step : qAsConst(m_cellSteps))
        expect(step.retie);
    for (const TieKey &tie : qAsConst(m_knownTies))
        known.insert(TieKey(tie.first, writtenCell(tie.second.first, tie.second.second)));
    m_written.ties.clear();
    for (const ZylCartoTie &tie : qAsConst(ties)) {
        const TieKey key(tie.id, CellKey(m_writtenRows.value(tie.row), m_writtenColumns.value(tie.column)));
        if (key.second.first != 0 && key.second.second != 0 && known.contains(key))
            m_written.ties.append({tie.id, key.second.first, key.second.second});
    }
    return true;
}

ZylBddCartoMerge::CellKey ZylBddCartoMerge::writtenCell(qint64 row, qint64 column) const
{
    return CellKey(m_writtenRows.value(m_rows.finalOfLine(row)), m_writtenColumns.value(m_columns.finalOfLine(column)));
}

// Whether the store holds another session's change beside this save's.
bool ZylBddCartoMerge::othersDiffer(const StoredCells &cells, const QVector<StoredBlock> &blocks) const
{
    if (m_rows.othersMoved() || m_columns.othersMoved())
        return true;
    int readCount = 0;
    for (const QVector<ZylCartoCell> &line : m_read.cells)
        readCount += line.size();
    if (readCount != cells.count)
        return true;
    QHash<ZylPlaceKey, const ZylCartoCell *> index;
    for (int r = 0; r < cells.rows; ++r) {
        for (int c = 0; c < cells.columns; ++c) {
            if (cells.idAt(r, c) == 0)
                continue;
            const CellKey key(m_rows.storedId(r), m_columns.storedId(c));
            if (m_edits.contains(key))
                continue;
            const ZylCartoCell *read = cellAt(m_read.cells, r, c, &index);
            if (!read || read->revision() != cells.revisionAt(r, c))
                return true;
        }
    }
    for (const ZylBddCartoLines *lines : {&m_rows, &m_columns})
        for (int p = 0; p < lines->storedCount(); ++p)
            if (lines->storedRevision(lines->storedId(p)) != lines->readRevision(lines->storedId(p)))
                return true;
    int kept = 0;
    for (const StoredBlock &block : blocks) {
        if (!m_readBlocks.contains(block.key))
            return true;
        ++kept;
    }
    return kept != m_readBlocks.size();
}
