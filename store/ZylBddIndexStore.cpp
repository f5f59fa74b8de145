#include "ZylBddIndexStore.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddMapBatch.h"
#include "ZylBddSql.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace {
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kIndex = QStringLiteral("index");
const QString kPosition = QStringLiteral("position");
const QString kAnalyseId = QStringLiteral("analyse_id");
const QString kTij = QStringLiteral("tij");
const QString kRevision = QStringLiteral("revision");
} // namespace

const ZylBddIndexStore::Side &ZylBddIndexStore::danger()
{
    static const Side side{QStringLiteral("zylbddindexdanger"), QStringLiteral("indexDanger"),
                           QStringLiteral("zylbddperteeffortdanger"), QStringLiteral("danger_id"), false};
    return side;
}

const ZylBddIndexStore::Side &ZylBddIndexStore::systeme()
{
    static const Side side{QStringLiteral("zylbddindexsysteme"), QStringLiteral("indexSysteme"),
                           QStringLiteral("zylbddperteeffortsysteme"), QStringLiteral("systeme_id"), true};
    return side;
}

QString ZylBddIndexStore::codeFor(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("_");
    return text.left(3).toUpper() + QLatin1Char('_') + text.right(1).toUpper();
}

bool ZylBddIndexStore::insertRow(const Side &side, int idAnalyse, const QString &name, const QString &code,
                                 int position)
{
    QStringList columns = {kIndex, kName, kPosition, kAnalyseId};
    QVariantList values = {code, name, position, idAnalyse};
    if (side.withTij) {
        columns << kTij;
        values << 1;
    }
    return ZylBddSql::run(ZylBddSql::insertStatement(side.table, columns), values);
}

ZylGrid ZylBddIndexStore::load(const Side &side, int idAnalyse)
{
    ZylGrid grid;
    if (idAnalyse < 0)
        return grid;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(side.table, {kId, kName, kIndex}, {kAnalyseId}, {kPosition, kId}), {idAnalyse},
        &ok);
    while (ok && query.next()) {
        const int row = grid.size();
        grid.append({ZylCell(query.value(0).toInt(), row, 0), ZylCell(query.value(1).toString(), row, 1),
                     ZylCell(query.value(2).toString(), row, 2)});
    }
    return grid;
}

QStringList ZylBddIndexStore::codes(const Side &side, int idAnalyse)
{
    QStringList result;
    if (idAnalyse < 0)
        return result;
    bool ok = false;
    QSqlQuery query =
        ZylBddSql::select(ZylBddSql::selectStatement(side.table, {kIndex}, {kAnalyseId}, {kPosition, kId}), {idAnalyse}, &ok);
    while (ok && query.next())
        result.append(query.value(0).toString());
    return result;
}

QVector<ZylBddIndexStore::Row> ZylBddIndexStore::rows(const Side &side, int idAnalyse, bool *ok)
{
    QVector<Row> result;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(side.table, {kId, kName, kIndex, kPosition}, {kAnalyseId}, {kPosition, kId}),
        {idAnalyse}, ok);
    while (*ok && query.next())
        result.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(), query.value(3)});
    return result;
}

// Rebuilds the list from the header texts of the map, in map order. A text
// already in the list keeps its row; a header renamed in place (a new text
// where the list held a name that is gone, at the same rank) keeps its row
// and code too, so its loss and effort values and the scenarios that use
// the code stay attached. Other new texts get a new row, and rows whose
// name is gone are deleted with their loss and effort rows. Only the rows
// that change are written.
bool ZylBddIndexStore::rebuild(const Side &side, const QStringList &texts)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    bool ok = false;
    QVector<Row> old = rows(side, idAnalyse, &ok);
    if (!ok)
        return transaction.finish(false);

    QStringList pairs; // texts in map order, each once, empties skipped
    QHash<QString, int> rank;
    for (const QString &text : texts) {
        if (!text.isEmpty() && !rank.contains(text)) {
            rank.insert(text, pairs.size());
            pairs << text;
        }
    }
    QSet<QString> present;
    for (const Row &row : old)
        present.insert(row.name);

    const QString rename = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ?")
                               .arg(ZylBddSql::table(side.table), ZylBddSql::name(kName), ZylBddSql::name(kRevision),
                                    ZylBddSql::name(kId));
    QSet<int> renamed;
    for (int i = 0; i < pairs.size() && ok; ++i) {
        const QString &text = pairs.at(i);
        if (present.contains(text))
            continue;
        if (i < old.size() && !rank.contains(old.at(i).name) && !renamed.contains(old.at(i).id)) {
            ok = ZylBddSql::run(rename, {text, old.at(i).id});
            renamed.insert(old.at(i).id);
            old[i].name = text;
        } else {
            // Placed where the ordering below puts every row.
            ok = insertRow(side, idAnalyse, text, codeFor(text), i + 1);
        }
        present.insert(text);
    }
    return transaction.finish(ok && placeRows(side, old, rank));
}

// Rows named in the map take their rank from one; the others are deleted
// with their loss and effort rows (the cascade needs foreign keys on).
bool ZylBddIndexStore::placeRows(const Side &side, const QVector<Row> &rows, const QHash<QString, int> &rank)
{
    QVector<qint64> moved;
    QVector<QVector<qint64>> places;
    QVector<qint64> gone;
    for (const Row &row : rows) {
        const int pair = rank.value(row.name, -1);
        if (pair < 0) {
            gone.append(row.id);
            continue;
        }
        bool isInteger = false;
        const qint64 stored = row.position.isNull() ? -1 : row.position.toLongLong(&isInteger);
        if (!isInteger || stored != pair + 1) {
            moved.append(row.id);
            places.append(QVector<qint64>{pair + 1});
        }
    }
    return ZylBddMapBatch::updateIntegers(side.table, {kPosition}, moved, places)
           && ZylBddMapBatch::remove(side.lossTable, gone, side.lossKey) && ZylBddMapBatch::remove(side.table, gone);
}

bool ZylBddIndexStore::save(const Side &side, const ZylGrid &grid)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddRevisedRows held = heldRows(side);
    if (!held.read(idAnalyse, {kPosition}))
        return false;
    ZylGrid edited = grid;
    return saveChanged(side, edited, held, false) == ZylBddRevisedSave::Outcome::Written;
}

ZylBddRevisedRows ZylBddIndexStore::heldRows(const Side &side)
{
    QStringList columns = {kIndex, kName, kPosition};
    if (side.withTij)
        columns << kTij;
    return ZylBddRevisedRows(side.table, columns);
}

ZylGrid ZylBddIndexStore::read(const Side &side, int idAnalyse, ZylBddRevisedRows &held, bool *ok)
{
    ZylGrid grid;
    held = heldRows(side);
    held.reset(idAnalyse);
    *ok = idAnalyse >= 0 && held.read(idAnalyse, {kPosition});
    if (!*ok)
        return grid;
    grid.reserve(held.ids().size());
    for (int id : held.ids()) {
        const QVariantList values = held.values(id);
        const int row = grid.size();
        grid.append({ZylCell(id, row, 0), ZylCell(ZylBddSql::text(values.value(1)), row, 1),
                     ZylCell(ZylBddSql::text(values.value(0)), row, 2)});
    }
    return grid;
}

QVector<int> ZylBddIndexStore::heldIdsInGrid(const ZylGrid &grid, const ZylBddRevisedRows &held)
{
    QVector<int> ids;
    QSet<int> seen;
    for (const ZylGridRow &line : grid) {
        bool isId = false;
        const int id = line.value(0).value().toInt(&isId);
        if (isId && line.size() >= 3 && held.contains(id) && !seen.contains(id)) {
            ids << id;
            seen.insert(id);
        }
    }
    return ids;
}

// Codes of rows written together: swapped or chained codes stay apart, all
// renames of the save applied at once.
ZylBddRevisedSave::Outcome ZylBddIndexStore::saveChanged(const Side &side, ZylGrid &grid, ZylBddRevisedRows &held,
                                                         bool keepMine, QString *takenCode,
                                                         ZylBddRevisedSave::Conflicts *clashed)
{
    using Outcome = ZylBddRevisedSave::Outcome;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return Outcome::Failed;
    // Read for another analysis: never written into the open one.
    if (idAnalyse != held.owner())
        return Outcome::Written;
    ZylBddRevisedSave save(held);
    const QHash<int, QString> newCodes = offerGrid(grid, held, save);
    if (!save.hasChanges())
        return Outcome::Written;

    const ZylBddRevisedRows before = held;
    ZylBddGridTransaction transaction;
    // Two sessions giving codes at once come one after the other on a
    // server: the later one's check reads the other's codes.
    bool ok = newCodes.isEmpty() || lockAnalyse(idAnalyse);
    const QVector<Row> stored = newCodes.isEmpty() || !ok ? QVector<Row>() : rows(side, idAnalyse, &ok);
    if (!ok) {
        transaction.rollback();
        return Outcome::Failed;
    }
    // Two rows with one code: the scenarios could not tell them apart. Asked
    // first; "keep mine" is refused as well, being no answer to it.
    const QString taken = codeTaken(stored, newCodes);
    if (!taken.isNull()) {
        transaction.rollback();
        if (clashed)
            *clashed = {newCodes.keys(taken).toVector(), {}};
        if (!keepMine)
            return Outcome::OthersChanged;
        if (takenCode)
            *takenCode = taken;
        return Outcome::Failed;
    }
    const QHash<QString, QString> renames = scenarioRenames(stored, newCodes, held);
    const Outcome outcome = save.write(idAnalyse, keepMine);
    if (clashed)
        *clashed = save.conflicts();
    if (outcome != Outcome::Written) {
        transaction.rollback();
        held = before;
        return outcome;
    }
    if (!transaction.finish(renameCodes(side, idAnalyse, renames))) {
        held = before;
        return Outcome::Failed;
    }
    for (ZylGridRow &line : grid) {
        const auto found = save.recreated().constFind(line.value(0).value().toInt());
        if (!line.isEmpty() && found != save.recreated().constEnd())
            line[0] = ZylCell(found.value(), line.at(0).row(), 0);
    }
    held.arrange(heldIdsInGrid(grid, held));
    return Outcome::Written;
}

QHash<int, QString> ZylBddIndexStore::offerGrid(const ZylGrid &grid, const ZylBddRevisedRows &held,
                                                ZylBddRevisedSave &save)
{
    const QVector<int> order = heldIdsInGrid(grid, held);
    const QSet<int> inGrid(order.cbegin(), order.cend());
    QVector<int> readOrder;
    for (int id : held.ids()) {
        if (inGrid.contains(id))
            readOrder << id;
    }
    // Places only order the list: written when the grid's order is not the one read.
    const bool moved = order != readOrder;
    QHash<int, QString> newCodes;
    int position = 0;
    QSet<int> offered;
    for (const ZylGridRow &line : grid) {
        bool isId = false;
        const int id = line.value(0).value().toInt(&isId);
        if (!isId || line.size() < 3 || !held.contains(id) || offered.contains(id))
            continue;
        offered.insert(id);
        const QVariantList read = held.values(id);
        QVariantList values = read;
        values[0] = ZylBddSql::text(line.at(2).value());
        values[1] = ZylBddSql::text(line.at(1).value());
        if (moved)
            values[2] = position;
        ++position;
        if (!ZylBddRevisedRows::same(values.at(0), read.at(0)))
            newCodes.insert(id, values.at(0).toString());
        save.offer(id, values);
    }
    return newCodes;
}

// The stored code is the one to follow: after "keep mine" over another
// session's rename, the scenarios hold that session's code.
QHash<QString, QString> ZylBddIndexStore::scenarioRenames(const QVector<Row> &stored,
                                                          const QHash<int, QString> &newCodes,
                                                          const ZylBddRevisedRows &held)
{
    QHash<QString, QString> renames;
    QSet<QString> kept;
    QSet<int> storedIds;
    for (const Row &row : stored) {
        storedIds.insert(row.id);
        const auto found = newCodes.constFind(row.id);
        if (found == newCodes.constEnd() || *found == row.code)
            kept.insert(row.code);
        else if (!renames.contains(row.code))
            renames.insert(row.code, *found);
    }
    // A row that another session deleted and this save writes again: its
    // scenarios still hold the code read.
    for (auto it = newCodes.constBegin(); it != newCodes.constEnd(); ++it) {
        const QString read = held.values(it.key()).value(0).toString();
        if (!storedIds.contains(it.key()) && !renames.contains(read))
            renames.insert(read, it.value());
    }
    // A code that another row keeps still names that row: its scenarios stay
    // with it, and only the renamed duplicate row changes.
    for (const QString &code : qAsConst(kept))
        renames.remove(code);
    return renames;
}

bool ZylBddIndexStore::lockAnalyse(int idAnalyse)
{
    if (ZylBddSql::database().driverName() == QLatin1String("QSQLITE"))
        return true; // a write transaction holds the whole file
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? FOR UPDATE")
            .arg(ZylBddSql::name(kId), ZylBddSql::table(QStringLiteral("zylbddanalyse"))),
        {idAnalyse}, &ok);
    return ok;
}

QString ZylBddIndexStore::codeTaken(const QVector<Row> &stored, const QHash<int, QString> &newCodes)
{
    QSet<QString> wanted;
    for (const QString &code : newCodes)
        wanted.insert(code);
    for (const Row &row : stored) {
        if (!newCodes.contains(row.id) && wanted.contains(row.code))
            return row.code.isNull() ? QString(QLatin1String("")) : row.code;
    }
    return QString();
}

bool ZylBddIndexStore::renameCodes(const Side &side, int idAnalyse, const QHash<QString, QString> &renames)
{
    if (renames.isEmpty())
        return true;
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"), {kId, side.scenarioField}, {kAnalyseId}),
        {idAnalyse}, &ok);
    QVector<QPair<int, QString>> changes;
    while (ok && query.next()) {
        const auto found = renames.constFind(query.value(1).toString());
        if (found != renames.constEnd())
            changes.append({query.value(0).toInt(), found.value()});
    }
    if (!ok)
        return false;
    const QString update = ZylBddSql::updateStatement(QStringLiteral("zylbddscenario"), {side.scenarioField}, {kId});
    for (const auto &change : changes)
        if (!ZylBddSql::run(update, {change.second, change.first}))
            return false;
    return true;
}
