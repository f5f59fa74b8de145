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
        columns << QStringLiteral("tij");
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

    const QString rename = ZylBddSql::updateStatement(side.table, {kName}, {kId});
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

// Writes an edited index grid back. Codes are renamed in the scenarios of
// the current analysis from the stored code to the new one, all renames of
// the grid applied together, so swapped or chained codes stay apart.
bool ZylBddIndexStore::save(const Side &side, const ZylGrid &grid)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    if (!ZylBddSql::stampAnalyse(idAnalyse))
        return transaction.finish(false);

    bool ok = false;
    QHash<int, QString> stored;
    for (const Row &row : rows(side, idAnalyse, &ok))
        stored.insert(row.id, row.code);
    if (!ok)
        return transaction.finish(false);

    QHash<QString, QString> renames;
    QSet<QString> kept;
    const QString update = ZylBddSql::updateStatement(side.table, {kIndex, kName, kPosition}, {kId});
    int position = 0;
    for (const ZylGridRow &line : grid) {
        if (line.size() < 3)
            continue;
        bool isId = false;
        const int id = line.at(0).value().toInt(&isId);
        // Only rows of the current analysis are written.
        if (!isId || !stored.contains(id))
            continue;
        const QString code = ZylBddSql::text(line.at(2).value());
        if (stored.value(id) == code)
            kept.insert(code);
        else if (!renames.contains(stored.value(id)))
            renames.insert(stored.value(id), code);
        if (!ZylBddSql::run(update, {code, ZylBddSql::text(line.at(1).value()), position, id}))
            return transaction.finish(false);
        ++position;
    }
    // A code that another row keeps still names that row: its scenarios stay
    // with it, and only the renamed duplicate row changes.
    for (const QString &code : qAsConst(kept))
        renames.remove(code);
    return transaction.finish(renameCodes(side, idAnalyse, renames));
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
