#include "ZylBddScenariosManager.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRowsUpdate.h"
#include "ZylCriticite.h"
#include "ZylBddSql.h"
#include "ZylGridValue.h"
#include "ZylScenarioColumn.h"
#include "ZylStoreLog.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <memory>

namespace {

const QString kScenarios = QStringLiteral("zylbddscenario");
const QString kWidths = QStringLiteral("zylbddscenarioshheader");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kId = QStringLiteral("id");
const QString kPosition = QStringLiteral("position");

// Stored columns of a grid row, in grid order (Ci and Cr left out).
const QVector<int> &storedColumns()
{
    static const QVector<int> columns = [] {
        QVector<int> result;
        for (int c = ZylScenarioColumn::IndexDanger; c < ZylScenarioColumn::Count; ++c)
            if (!ZylScenarioColumn::isDerived(c))
                result << c;
        return result;
    }();
    return columns;
}

QStringList storedFields()
{
    QStringList fields;
    for (int c : storedColumns())
        fields << ZylScenarioColumn::field(c);
    return fields;
}

// Descriptions of the gravity lines of an analysis by sub-index.
QHash<int, QStringList> gravityLines(int idAnalyse)
{
    QHash<int, QStringList> lines;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddechellegravite"),
                                   {QStringLiteral("subIndex"), QStringLiteral("description")}, {kAnalyseId}),
        {idAnalyse}, &ok);
    while (ok && query.next())
        lines[query.value(0).toInt()].append(query.value(1).toString());
    return lines;
}

// The consequence as shown: its sub-index, "-" and the description of its
// single gravity line. A text that matches no single line is shown (and so
// saved back) as it was typed.
QVariant consequenceText(const QString &stored, const QHash<int, QStringList> &lines)
{
    if (stored.isEmpty())
        return QStringLiteral("");
    const QString prefix = stored.left(2);
    bool isNumber = false;
    int subIndex = prefix.toInt(&isNumber, 10);
    if (!isNumber)
        subIndex = 0;
    const auto found = lines.constFind(subIndex);
    if (found != lines.constEnd() && found->size() == 1)
        return prefix + QLatin1Char('-') + found->first();
    return stored;
}

// Where a row read unsorted belongs: scenarios go by position, then by id.
struct ScenarioOrder
{
    int position;
    int id;
    int read;

    bool operator<(const ScenarioOrder &other) const
    {
        return position != other.position ? position < other.position : id < other.id;
    }
};

// Sorts the places read into scenario order; false when they came in order
// (the usual case), so that nothing needs moving.
bool sortPlaces(QVector<ScenarioOrder> &order)
{
    if (std::is_sorted(order.cbegin(), order.cend()))
        return false;
    std::sort(order.begin(), order.end());
    return true;
}

// The items read, moved into the sorted places' order.
template <typename T>
QVector<T> inPlaceOrder(QVector<T> &items, const QVector<ScenarioOrder> &order)
{
    QVector<T> sorted;
    sorted.reserve(items.size());
    for (const ScenarioOrder &place : order)
        sorted.append(std::move(items[place.read]));
    return sorted;
}

// Puts the rows of the grid in scenario order and numbers their cells again.
void putInOrder(ZylGrid &grid, QVector<ScenarioOrder> &order)
{
    if (!sortPlaces(order))
        return;
    grid = inPlaceOrder(grid, order);
    for (int row = 0; row < grid.size(); ++row) {
        ZylGridRow &line = grid[row];
        // Only the filled cells carry their row; the others stay blank.
        for (int c = 0; c < line.size(); ++c)
            if (line.at(c).column() == c)
                line[c].setRow(row);
    }
}

// How many scenarios the analysis has, to size a read once; 0 when unknown.
int scenarioCount(int idAnalyse)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                            .arg(ZylBddSql::table(kScenarios), ZylBddSql::name(kAnalyseId)),
                                        {idAnalyse}, &ok);
    return ok && query.next() ? query.value(0).toInt() : 0;
}

// The place of each distinct text of a numbers read in its list of texts,
// the text added on its first sight.
class TextPlaces
{
public:
    explicit TextPlaces(QStringList &texts) : m_texts(texts) {}

    int of(const QString &text)
    {
        auto found = m_places.constFind(text);
        if (found == m_places.constEnd()) {
            found = m_places.insert(text, m_texts.size());
            m_texts.append(text);
        }
        return found.value();
    }

private:
    QStringList &m_texts;
    QHash<QString, int> m_places;
};

int cellInteger(const ZylCell &cell)
{
    if (cell.value().toString().isEmpty())
        return 0;
    return ZylBddSql::integer(cell.value());
}

// Reads the wanted grid columns of an analysis's scenarios as stored, in no
// particular order: startRow(id, position) for each scenario, then
// setValue(column, value) for each wanted column, consequences as shown and Ci
// and Cr derived. False when the scenarios could not be read.
template <typename StartRow, typename SetValue>
bool readScenarioValues(int idAnalyse, const QVector<int> &wanted, StartRow startRow, SetValue setValue)
{
    if (idAnalyse < 0)
        return true;
    QVector<int> columns;
    for (int c : storedColumns())
        if (wanted.contains(c))
            columns << c;
    const bool ci = wanted.contains(ZylScenarioColumn::Ci);
    const bool cr = wanted.contains(ZylScenarioColumn::Cr);
    // The derived classes need the levels they come from, read but not set.
    QVector<int> read = columns;
    for (int c : {ci ? ZylScenarioColumn::Gi : -1, ci ? ZylScenarioColumn::Vi : -1, cr ? ZylScenarioColumn::Gr : -1,
                  cr ? ZylScenarioColumn::Vr : -1})
        if (c >= 0 && !read.contains(c))
            read << c;
    // Read once per load, so the derived columns follow the current scales;
    // read first, as PostgreSQL drops the rows of a streaming query when
    // another statement runs.
    const QHash<int, QStringList> lines =
        columns.contains(ZylScenarioColumn::Consequences) ? gravityLines(idAnalyse) : QHash<int, QStringList>();
    const QVector<QVector<int>> matrix = ci || cr ? ZylBddScenariosManager::acceptabilite(idAnalyse)
                                                  : QVector<QVector<int>>();
    QStringList fields = {kId, kPosition};
    for (int c : read)
        fields << ZylScenarioColumn::field(c);
    bool ok = false;
    // Unsorted: the database would sort whole records, the callers put the
    // rows in order on two integers.
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kScenarios, fields, {kAnalyseId}), {idAnalyse}, &ok);
    if (!ok)
        return false;
    int levels[ZylScenarioColumn::Count] = {};
    while (query.next()) {
        startRow(query.value(0).toInt(), query.value(1).toInt());
        for (int i = 0; i < read.size(); ++i) {
            const int c = read.at(i);
            const QVariant stored = query.value(i + 2);
            if (i >= columns.size()) {
                levels[c] = stored.toInt();
                continue;
            }
            if (c == ZylScenarioColumn::Consequences)
                setValue(c, consequenceText(stored.toString(), lines));
            else if (ZylScenarioColumn::isInteger(c))
                setValue(c, levels[c] = stored.toInt());
            else
                setValue(c, ZylBddSql::text(stored));
        }
        if (ci)
            setValue(ZylScenarioColumn::Ci, zylCriticiteFromAcceptabilite(matrix, levels[ZylScenarioColumn::Gi],
                                                                          levels[ZylScenarioColumn::Vi]));
        if (cr)
            setValue(ZylScenarioColumn::Cr, zylCriticiteFromAcceptabilite(matrix, levels[ZylScenarioColumn::Gr],
                                                                          levels[ZylScenarioColumn::Vr]));
    }
    return true;
}

} // namespace

QVector<QVector<int>> ZylBddScenariosManager::acceptabilite(int idAnalyse)
{
    QVector<QVector<int>> matrix;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddrefaccessibilite"),
                                   {QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3"),
                                    QStringLiteral("g4"), QStringLiteral("g5")},
                                   {kAnalyseId})
            + QStringLiteral(" ORDER BY %1").arg(ZylBddSql::name(kId)),
        {idAnalyse}, &ok);
    while (ok && query.next()) {
        QVector<int> line;
        for (int g = 0; g < 5; ++g)
            line << query.value(g).toInt();
        matrix.append(line);
    }
    return matrix;
}

ZylGrid ZylBddScenariosManager::getScenarios(int idAnalyse)
{
    QVector<int> columns = storedColumns();
    columns << ZylScenarioColumn::Ci << ZylScenarioColumn::Cr;
    return getScenarios(idAnalyse, columns);
}

ZylGrid ZylBddScenariosManager::getScenarios(int idAnalyse, const QVector<int> &wanted)
{
    ZylGrid grid;
    QVector<ScenarioOrder> order;
    ZylGridRow *line = nullptr;
    const bool ok = readScenarioValues(
        idAnalyse, wanted,
        [&](int id, int position) {
            const int row = grid.size();
            order.append({position, id, row});
            grid.append(ZylGridRow(ZylScenarioColumn::Count));
            line = &grid.last();
            (*line)[0] = ZylCell(id, row, 0);
        },
        [&](int column, const QVariant &value) { (*line)[column] = ZylCell(value, grid.size() - 1, column); });
    if (!ok)
        return ZylGrid();
    putInOrder(grid, order);
    return grid;
}

ZylScenarioColumns ZylBddScenariosManager::getScenarioColumns(int idAnalyse, const QVector<int> &wanted)
{
    ZylScenarioColumns read;
    read.values.resize(ZylScenarioColumn::Count);
    QVector<ScenarioOrder> order;
    const bool ok = readScenarioValues(
        idAnalyse, wanted,
        [&](int id, int position) {
            order.append({position, id, read.ids.size()});
            read.ids.append(id);
        },
        [&](int column, const QVariant &value) { read.values[column].append(value); });
    if (!ok)
        return ZylScenarioColumns();
    if (!sortPlaces(order))
        return read;
    read.ids = inPlaceOrder(read.ids, order);
    for (QVector<QVariant> &column : read.values)
        if (!column.isEmpty())
            column = inPlaceOrder(column, order);
    return read;
}

std::optional<ZylScenarioNumbers> ZylBddScenariosManager::getScenarioNumbers(int idAnalyse,
                                                                            const QVector<int> &wanted)
{
    ZylScenarioNumbers read;
    read.columns = wanted;
    const int width = wanted.size();
    // Where each grid column goes in a scenario's values; -1 when not wanted.
    QVector<int> place(ZylScenarioColumn::Count, -1);
    for (int k = width - 1; k >= 0; --k)
        if (wanted.at(k) >= 0 && wanted.at(k) < ZylScenarioColumn::Count)
            place[wanted.at(k)] = k;
    TextPlaces textPlaces(read.texts);
    QVector<ScenarioOrder> order;
    // Sized once: grown a row at a time, the block would be copied and
    // handed back to the system again and again.
    const int expected = idAnalyse < 0 ? 0 : scenarioCount(idAnalyse);
    order.reserve(expected);
    read.values.reserve(expected * width);
    int start = 0;
    const bool ok = readScenarioValues(
        idAnalyse, wanted,
        [&](int id, int position) {
            order.append({position, id, order.size()});
            start = read.values.size();
            read.values.resize(start + width);
        },
        [&](int column, const QVariant &value) {
            const int k = place.at(column);
            if (k < 0)
                return;
            read.values[start + k] =
                ZylScenarioColumn::isInteger(column) ? value.toInt() : textPlaces.of(value.toString());
        });
    if (!ok) {
        qCWarning(lcStore) << "the scenarios of analysis" << idAnalyse << "could not be read";
        return std::nullopt;
    }
    if (!sortPlaces(order))
        return read;
    QVector<int> sorted(read.values.size());
    int *to = sorted.data();
    for (const ScenarioOrder &scenario : qAsConst(order))
        to = std::copy_n(read.values.constData() + scenario.read * width, width, to);
    read.values = std::move(sorted);
    return read;
}

QStringList ZylBddScenariosManager::getConsequenceTexts(int idAnalyse)
{
    QStringList texts;
    if (idAnalyse < 0)
        return texts;
    const QHash<int, QStringList> lines = gravityLines(idAnalyse);
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kScenarios, {ZylScenarioColumn::field(ZylScenarioColumn::Consequences)},
                                   {kAnalyseId}, {kPosition, kId}),
        {idAnalyse}, &ok);
    // Each stored text is shown once; two stored texts may show alike.
    QSet<QString> stored;
    QSet<QString> shown;
    while (ok && query.next()) {
        const QString text = query.value(0).toString();
        if (stored.contains(text))
            continue;
        stored.insert(text);
        const QString display = consequenceText(text, lines).toString();
        if (!shown.contains(display)) {
            shown.insert(display);
            texts << display;
        }
    }
    return texts;
}

ZylGrid ZylBddScenariosManager::getScenarios()
{
    return getScenarios(ZylBddSql::currentAnalyseId());
}

QVector<int> ZylBddScenariosManager::getScenariosHheader()
{
    return getScenariosHheader(ZylBddSql::currentAnalyseId());
}

QVector<int> ZylBddScenariosManager::getScenariosHheader(int idAnalyse)
{
    QVector<int> widths;
    if (idAnalyse < 0)
        return widths;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kWidths, {QStringLiteral("width")}, {kAnalyseId}, {kPosition, kId}), {idAnalyse},
        &ok);
    while (ok && query.next())
        widths << query.value(0).toInt();
    return widths;
}

QVector<int> ZylBddScenariosManager::getScenariosHeights()
{
    return getScenariosHeights(ZylBddSql::currentAnalyseId());
}

QVector<int> ZylBddScenariosManager::getScenariosHeights(int idAnalyse)
{
    QVector<int> heights;
    if (idAnalyse < 0)
        return heights;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kScenarios, {QStringLiteral("height")}, {kAnalyseId}, {kPosition, kId}),
        {idAnalyse}, &ok);
    while (ok && query.next())
        heights << query.value(0).toInt();
    return heights;
}

int ZylBddScenariosManager::countCriticite(bool initial, int level)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return 0;
    const QVector<QVector<int>> matrix = acceptabilite(idAnalyse);
    const QStringList fields = initial ? QStringList{QStringLiteral("vi"), QStringLiteral("gi")}
                                       : QStringList{QStringLiteral("vr"), QStringLiteral("gr")};
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(ZylBddSql::selectStatement(kScenarios, fields, {kAnalyseId}), {idAnalyse}, &ok);
    int count = 0;
    while (ok && query.next())
        if (zylCriticiteFromAcceptabilite(matrix, query.value(1).toInt(), query.value(0).toInt()) == level)
            ++count;
    return count;
}

int ZylBddScenariosManager::countCriticiteInitiale2()
{
    return countCriticite(true, 2);
}

int ZylBddScenariosManager::countCriticiteResiduelle2()
{
    return countCriticite(false, 2);
}

int ZylBddScenariosManager::countCriticiteInitiale3()
{
    return countCriticite(true, 3);
}

bool ZylBddScenariosManager::createDefaultScenariosHheader()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    static const int widths[ZylScenarioColumn::Count] = {0,   70,  70,  130, 130, 140, 140, 24, 24, 24, 24, 24, 140,
                                                         180, 30,  30,  30,  30,  220, 30,  30, 30, 30, 220, 220};
    QSqlQuery insert(ZylBddSql::database());
    if (!insert.prepare(ZylBddSql::insertStatement(
            kWidths, {QStringLiteral("width"), QStringLiteral("height"), kPosition, kAnalyseId})))
        return false;
    for (int c = 0; c < ZylScenarioColumn::Count; ++c) {
        insert.bindValue(0, widths[c]);
        insert.bindValue(1, 80);
        insert.bindValue(2, c);
        insert.bindValue(3, idAnalyse);
        if (!insert.exec())
            return false;
    }
    return true;
}

bool ZylBddScenariosManager::prepareUpdate(QSqlQuery &update)
{
    QStringList fields = storedFields();
    fields << kPosition << QStringLiteral("height");
    // The whole row is written: its revision rises, from none at all too.
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    QString sql = ZylBddSql::updateStatement(kScenarios, fields, {kId, kAnalyseId});
    sql.replace(QStringLiteral(" WHERE "), QStringLiteral(", %1 = COALESCE(%1, 0) + 1 WHERE ").arg(revision));
    return update.prepare(sql);
}

bool ZylBddScenariosManager::writeRow(QSqlQuery &update, int idAnalyse, const ZylGridRow &row, int position,
                                      int height)
{
    if (row.size() < ZylScenarioColumn::Count)
        return false;
    bool isId = false;
    const int id = row.at(0).value().toInt(&isId);
    if (!isId)
        return false;
    int i = 0;
    for (int c : storedColumns()) {
        const ZylCell &cell = row.at(c);
        if (ZylScenarioColumn::isInteger(c))
            update.bindValue(i++, cellInteger(cell));
        else
            update.bindValue(i++, ZylBddSql::text(cell.value()));
    }
    update.bindValue(i++, position);
    update.bindValue(i++, height);
    update.bindValue(i++, id);
    update.bindValue(i++, idAnalyse);
    return update.exec();
}

bool ZylBddScenariosManager::saveScenarios(const ZylGridRow &row, int position, int height)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    if (!ZylBddSql::stampAnalyse(idAnalyse))
        return false;
    QSqlQuery update(ZylBddSql::database());
    // A row of another analysis matches nothing here: no row updated is no save.
    return prepareUpdate(update) && writeRow(update, idAnalyse, row, position, height)
           && update.numRowsAffected() > 0;
}

bool ZylBddScenariosManager::saveScenarios(const ZylGrid &rows, const QVector<int> &heights)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    QSqlQuery update(ZylBddSql::database());
    if (!ZylBddSql::stampAnalyse(idAnalyse) || !prepareUpdate(update))
        return transaction.finish(false);
    for (int i = 0; i < rows.size(); ++i)
        if (!writeRow(update, idAnalyse, rows.at(i), i, heights.value(i, 30)))
            return transaction.finish(false);
    return transaction.finish(true);
}

bool ZylBddScenariosManager::saveScenariosHheader(const QVector<int> &widths)
{
    return saveScenariosHheader(widths, QVector<int>());
}

bool ZylBddScenariosManager::saveScenariosHheader(const QVector<int> &widths, const QVector<int> &before)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0 || widths.size() < ZylScenarioColumn::Count)
        return false;
    bool ok = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(kWidths, {kId}, {kAnalyseId}, {kId}), {idAnalyse}, &ok);
    QVector<int> ids;
    while (ok && query.next())
        ids << query.value(0).toInt();
    if (!ok || ids.size() != ZylScenarioColumn::Count)
        return false;
    ZylBddGridTransaction transaction;
    const QString revision = ZylBddSql::name(QStringLiteral("revision"));
    const QString update = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = COALESCE(%4, 0) + 1 WHERE %5 = ?")
                               .arg(ZylBddSql::table(kWidths), ZylBddSql::name(QStringLiteral("width")),
                                    ZylBddSql::name(kPosition), revision, ZylBddSql::name(kId));
    for (int i = 0; i < ids.size(); ++i) {
        if (i < before.size() && before.at(i) == widths.at(i))
            continue;
        if (!ZylBddSql::run(update, {widths.at(i), i, ids.at(i)}))
            return transaction.finish(false);
    }
    return transaction.finish(true);
}

namespace {

// Updates of one scenario given more than once become one, the later values
// over the earlier: the batches below write each row once.
QVector<ZylScenarioUpdate> mergedById(const QVector<ZylScenarioUpdate> &updates)
{
    QVector<ZylScenarioUpdate> merged;
    QHash<int, int> placeOfId;
    for (const ZylScenarioUpdate &update : updates) {
        const auto found = placeOfId.constFind(update.id);
        if (found == placeOfId.constEnd()) {
            placeOfId.insert(update.id, merged.size());
            merged << update;
            continue;
        }
        ZylScenarioUpdate &into = merged[*found];
        for (auto it = update.cells.constBegin(); it != update.cells.constEnd(); ++it)
            into.cells.insert(it.key(), it.value());
        if (update.position >= 0)
            into.position = update.position;
        if (update.height >= 0)
            into.height = update.height;
    }
    return merged;
}

const int kPositionBit = ZylScenarioColumn::Count;
const int kHeightBit = ZylScenarioColumn::Count + 1;
static_assert(ZylScenarioColumn::Count + 1 < 64, "one bit per field");

// The fields an update writes, one bit each: stored grid columns, then position and height.
quint64 fieldBits(const ZylScenarioUpdate &update)
{
    quint64 bits = 0;
    for (auto it = update.cells.constBegin(); it != update.cells.constEnd(); ++it) {
        const int c = it.key();
        if (c > ZylScenarioColumn::Id && c < ZylScenarioColumn::Count && !ZylScenarioColumn::isDerived(c))
            bits |= quint64(1) << c;
    }
    if (update.position >= 0)
        bits |= quint64(1) << kPositionBit;
    if (update.height >= 0)
        bits |= quint64(1) << kHeightBit;
    return bits;
}

QStringList fieldsOf(quint64 bits)
{
    QStringList fields;
    for (int c = 0; c < ZylScenarioColumn::Count; ++c)
        if (bits & (quint64(1) << c))
            fields << ZylScenarioColumn::field(c);
    if (bits & (quint64(1) << kPositionBit))
        fields << kPosition;
    if (bits & (quint64(1) << kHeightBit))
        fields << QStringLiteral("height");
    return fields;
}

// A cell's value as the table stores it.
QVariant writtenForm(int column, const QVariant &value)
{
    const ZylCell cell(value, 0, column);
    return ZylScenarioColumn::isInteger(column) ? QVariant(cellInteger(cell)) : QVariant(ZylBddSql::text(cell.value()));
}

// The values in the order of fieldsOf: columns ascending, then position and height.
QVariantList valuesOf(const ZylScenarioUpdate &update, quint64 bits)
{
    QVariantList values;
    for (int c = 0; c < ZylScenarioColumn::Count; ++c) {
        if (!(bits & (quint64(1) << c)))
            continue;
        values << writtenForm(c, update.cells.value(c));
    }
    if (update.position >= 0)
        values << update.position;
    if (update.height >= 0)
        values << update.height;
    return values;
}

} // namespace

bool ZylBddScenariosManager::saveScenarioUpdates(const QVector<ZylScenarioUpdate> &updates)
{
    return saveScenarioUpdates(updates, true) == SaveOutcome::Written;
}

namespace {
// Ids per read of the check: within every driver's limit of bound values.
const int kIdsPerCheck = 500;

// A cell changed elsewhere: the stored value, as the page is given it, is
// neither the one read nor the page's.
bool cellChanged(const ZylScenarioUpdate &update, int column, QVariant stored, const QHash<int, QStringList> &lines)
{
    if (column == ZylScenarioColumn::Consequences)
        stored = consequenceText(stored.toString(), lines);
    const auto before = update.before.constFind(column);
    if (before == update.before.constEnd())
        return false;
    return !ZylBddRevisedRows::same(writtenForm(column, *before), stored)
           && !ZylBddRevisedRows::same(writtenForm(column, update.cells.value(column)), stored);
}
} // namespace

// One read per batch of rows of the revisions and of the cells the page
// changed, locked on the servers until the save ends so that nobody writes
// between look and write: the current revision of each row still there, and
// the rows that are conflicts.
bool ZylBddScenariosManager::lookAgain(int idAnalyse, const QVector<ZylScenarioUpdate> &updates,
                                       QHash<int, int> *revisions, ZylScenarioSaveReport *report)
{
    QList<int> *conflicts = &report->conflicts;
    QVector<int> columns;
    QHash<int, const ZylScenarioUpdate *> byId;
    for (const ZylScenarioUpdate &update : updates) {
        for (auto it = update.before.constBegin(); it != update.before.constEnd(); ++it)
            if (!columns.contains(it.key()) && update.cells.contains(it.key()) && !ZylScenarioColumn::isDerived(it.key()))
                columns << it.key();
        byId.insert(update.id, &update);
    }
    std::sort(columns.begin(), columns.end());
    QStringList fields = {ZylBddSql::name(kId), ZylBddSql::name(QStringLiteral("revision"))};
    for (int c : qAsConst(columns))
        fields << ZylBddSql::name(ZylScenarioColumn::field(c));
    const QString driver = ZylBddSql::database().driverName();
    const QString lock = driver == QLatin1String("QSQLITE") ? QString() : QStringLiteral(" FOR UPDATE");
    const QVector<int> ids = byId.keys().toVector();
    const QHash<int, QStringList> lines =
        columns.contains(ZylScenarioColumn::Consequences) ? gravityLines(idAnalyse) : QHash<int, QStringList>();
    for (int first = 0; first < ids.size(); first += kIdsPerCheck) {
        const QVector<int> part = ids.mid(first, kIdsPerCheck);
        QStringList marks;
        QVariantList values = {idAnalyse};
        for (int id : part) {
            marks << QStringLiteral("?");
            values << id;
        }
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 IN (%5)%6")
                                                .arg(fields.join(QStringLiteral(", ")), ZylBddSql::table(kScenarios),
                                                     ZylBddSql::name(kAnalyseId), ZylBddSql::name(kId),
                                                     marks.join(QLatin1Char(',')), lock),
                                            values, &ok);
        while (ok && query.next()) {
            const int id = query.value(0).toInt();
            const ZylScenarioUpdate *update = byId.value(id);
            if (!update)
                continue;
            const int revision = query.value(1).toInt();
            revisions->insert(id, revision);
            if (revision == update->revision)
                continue;
            for (int k = 0; k < columns.size(); ++k) {
                if (cellChanged(*update, columns.at(k), query.value(k + 2), lines)) {
                    conflicts->append(id);
                    break;
                }
            }
        }
        if (!ok || !ZylBddSql::fetched(query))
            return false;
    }
    // A row not read is gone: deleted by another session.
    for (int id : ids) {
        if (!revisions->contains(id)) {
            conflicts->append(id);
            report->gone.append(id);
        }
    }
    return true;
}

// The whole rows given that are gone, inserted again under their ids, one
// revision past the one read so that a page holding the deleted row asks.
bool ZylBddScenariosManager::writeAgain(int idAnalyse, const QVector<ZylScenarioUpdate> &updates,
                                        const QHash<int, int> &revisions, QHash<int, int> *written)
{
    QStringList columns = {kId, kAnalyseId};
    for (int c : storedColumns())
        columns << ZylScenarioColumn::field(c);
    columns << kPosition << QStringLiteral("height") << QStringLiteral("assoCartoRow")
            << QStringLiteral("assoCartoColumn") << QStringLiteral("uuid") << QStringLiteral("revision");
    ZylBddMultiInsert insert(kScenarios, columns);
    for (const ZylScenarioUpdate &update : updates) {
        if (!update.whole || revisions.contains(update.id))
            continue;
        QVariantList values = {update.id, idAnalyse};
        for (int c : storedColumns())
            values << writtenForm(c, update.cells.value(c));
        const int revision = qMax(0, update.revision) + 1;
        values << qMax(0, update.position) << (update.height >= 0 ? update.height : 30) << -1 << -1
               << QUuid::createUuid().toString() << revision;
        insert.add(values);
        written->insert(update.id, revision);
    }
    return insert.pending() == 0 || insert.write();
}

namespace {
// A stored value against the page's, first as plain text, then as the page
// was given it (the text a load makes of it, the consequence with its line).
using GravityLines = std::function<const QHash<int, QStringList> &()>;

bool sameAsRead(int column, const QVariant &stored, const QVariant &read, const GravityLines &lines)
{
    if (ZylScenarioColumn::isInteger(column))
        return stored.toInt() == read.toInt();
    // Most cells are texts on both sides, compared without a copy.
    if (stored.userType() == QMetaType::QString && read.userType() == QMetaType::QString
        && *static_cast<const QString *>(stored.constData()) == *static_cast<const QString *>(read.constData()))
        return true;
    const QString text = stored.toString();
    if (text == read.toString())
        return true;
    if (column == ZylScenarioColumn::Consequences)
        return consequenceText(text, lines()).toString() == read.toString();
    return ZylBddSql::text(stored) == read.toString();
}
} // namespace

QList<int> ZylBddScenariosManager::changedSinceRead(const QVector<QSqlRecord> &records, const ReadCells &read)
{
    QList<int> changed;
    if (records.isEmpty())
        return changed;
    // The records share their field order: each field is found once.
    const QSqlRecord &first = records.first();
    QVector<QPair<int, int>> fields; // grid column, field
    for (int c = ZylScenarioColumn::Id + 1; c < ZylScenarioColumn::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            fields.append({c, first.indexOf(ZylScenarioColumn::field(c))});
    const int idField = first.indexOf(kId);
    bool linesRead = false;
    QHash<int, QStringList> lines;
    const auto gravity = [&]() -> const QHash<int, QStringList> & {
        if (!linesRead)
            lines = gravityLines(ZylBddSql::currentAnalyseId());
        linesRead = true;
        return lines;
    };
    for (const QSqlRecord &record : records) {
        const int id = record.value(idField).toInt();
        const QVector<QVariant> *cells = read(id);
        if (!cells)
            continue;
        for (const QPair<int, int> &field : qAsConst(fields)) {
            if (field.second < 0)
                continue;
            static const QVariant none;
            const QVariant &held = field.first < cells->size() ? cells->at(field.first) : none;
            if (!sameAsRead(field.first, record.value(field.second), held, gravity)) {
                changed << id;
                break;
            }
        }
    }
    return changed;
}

// The rows that changed the same fields go together, a few statements for
// many rows: a save after editing one column of many rows is one batch. Each
// row is written at the revision given (without revisions, whatever its
// revision); `complete` says whether every row given was written. A row of
// another analysis matches nothing.
namespace {
bool writeBatches(int idAnalyse, const QVector<ZylScenarioUpdate> &updates, const QHash<int, int> *revisions,
                  bool *complete)
{
    QVector<quint64> order;
    QHash<quint64, std::shared_ptr<ZylBddRowsUpdate>> batches;
    for (const ZylScenarioUpdate &update : updates) {
        const quint64 bits = fieldBits(update);
        if (bits == 0 || (revisions && !revisions->contains(update.id)))
            continue;
        std::shared_ptr<ZylBddRowsUpdate> &batch = batches[bits];
        if (!batch) {
            batch = std::make_shared<ZylBddRowsUpdate>(kScenarios, fieldsOf(bits), kAnalyseId, idAnalyse);
            order << bits;
        }
        if (revisions)
            batch->add(update.id, valuesOf(update, bits), revisions->value(update.id));
        else
            batch->add(update.id, valuesOf(update, bits));
    }
    *complete = true;
    for (quint64 bits : order) {
        const ZylBddRowsUpdate &batch = *batches.value(bits);
        int changed = 0;
        if (!batch.run(&changed))
            return false;
        if (changed != batch.rowCount())
            *complete = false;
    }
    return true;
}
} // namespace

bool ZylBddScenariosManager::writeGuarded(int idAnalyse, const QVector<ZylScenarioUpdate> &updates,
                                          const QHash<int, int> &revisions, bool *complete)
{
    return writeBatches(idAnalyse, updates, &revisions, complete);
}

ZylBddScenariosManager::SaveOutcome ZylBddScenariosManager::saveScenarioUpdates(const QVector<ZylScenarioUpdate> &updates,
                                                                                bool keepMine,
                                                                                ZylScenarioSaveReport *report)
{
    ZylScenarioSaveReport unused;
    ZylScenarioSaveReport &said = report ? *report : unused;
    said = {};
    // A gone analysis fails the stamp each write makes first.
    const int idAnalyse = ZylBddSql::openAnalyseId();
    if (idAnalyse < 0)
        return SaveOutcome::Failed;
    if (updates.isEmpty())
        return SaveOutcome::Written;
    const QVector<ZylScenarioUpdate> merged = mergedById(updates);
    QHash<int, int> read;
    bool allKnown = true;
    bool anyWhole = false; // a whole row needs to know whether it is gone
    for (const ZylScenarioUpdate &update : merged) {
        allKnown = allKnown && update.revision >= 0;
        anyWhole = anyWhole || update.whole;
        read.insert(update.id, update.revision);
    }
    const auto finished = [&](ZylBddGridTransaction &transaction, const QHash<int, int> &at) {
        if (!transaction.finish(true))
            return SaveOutcome::Failed;
        for (auto it = at.constBegin(); it != at.constEnd(); ++it)
            said.revisions.insert(it.key(), it.value() + 1);
        return SaveOutcome::Written;
    };
    // Usually every row still has the revision read: one statement per batch.
    if (allKnown) {
        ZylBddGridTransaction transaction;
        bool complete = false;
        if (!ZylBddSql::stampAnalyse(idAnalyse) || !writeGuarded(idAnalyse, merged, read, &complete)) {
            transaction.rollback();
            return SaveOutcome::Failed;
        }
        if (complete)
            return finished(transaction, read);
        transaction.rollback();
    } else if (keepMine && !anyWhole) {
        // Nothing to compare with: written over whatever is stored, as asked.
        ZylBddGridTransaction transaction;
        bool complete = false;
        if (!ZylBddSql::stampAnalyse(idAnalyse) || !writeBatches(idAnalyse, merged, nullptr, &complete)
            || !transaction.finish(true))
            return SaveOutcome::Failed;
        return SaveOutcome::Written;
    }
    // Some row moved on: look at each again, locked, and write at the revisions found.
    ZylBddGridTransaction transaction;
    QHash<int, int> current;
    if (!ZylBddSql::stampAnalyse(idAnalyse) || !lookAgain(idAnalyse, merged, &current, &said)) {
        transaction.rollback();
        return SaveOutcome::Failed;
    }
    if (!said.conflicts.isEmpty() && !keepMine) {
        transaction.rollback();
        return SaveOutcome::OthersChanged;
    }
    bool complete = false;
    QHash<int, int> again; // id -> revision written
    if (!writeGuarded(idAnalyse, merged, current, &complete) || !complete
        || (keepMine && !writeAgain(idAnalyse, merged, current, &again))) {
        transaction.rollback();
        return SaveOutcome::Failed;
    }
    const SaveOutcome outcome = finished(transaction, current);
    if (outcome == SaveOutcome::Written) {
        for (auto it = again.constBegin(); it != again.constEnd(); ++it) {
            said.writtenAgain << it.key();
            said.revisions.insert(it.key(), it.value());
        }
    }
    return outcome;
}

QHash<int, int> ZylBddScenariosManager::getScenarioRevisions(int idAnalyse)
{
    QHash<int, int> revisions;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(kScenarios, {kId, QStringLiteral("revision")}, {kAnalyseId}), {idAnalyse}, &ok);
    while (ok && query.next())
        revisions.insert(query.value(0).toInt(), query.value(1).toInt());
    return revisions;
}

ZylScenarioNumbers ZylScenarioNumbers::fromGrid(const ZylGrid &scenarios, const QVector<int> &columns)
{
    ZylScenarioNumbers read;
    read.columns = columns;
    read.values.reserve(scenarios.size() * columns.size());
    TextPlaces textPlaces(read.texts);
    for (const ZylGridRow &scenario : scenarios) {
        for (int column : columns) {
            const QVariant value = zylGridValue(scenario, column);
            read.values.append(ZylScenarioColumn::isInteger(column) ? value.toInt() : textPlaces.of(value.toString()));
        }
    }
    return read;
}
