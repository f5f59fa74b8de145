#include "ZylBddIndexStore.h"

#include "ZylBddGridTransaction.h"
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
        ZylBddSql::selectStatement(side.table, {kId, kName, kIndex}, {kAnalyseId}, {kPosition, kId}), {idAnalyse},
        ok);
    while (*ok && query.next())
        result.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return result;
}

// Rebuilds the list from the header texts of the map, in map order. A text
// already in the list keeps its row; a header renamed in place (a new text
// where the list held a name that is gone, at the same rank) keeps its row
// and code too, so its loss and effort values and the scenarios that use
// the code stay attached. Other new texts get a new row, and rows whose
// name is gone are deleted with their loss and effort rows.
bool ZylBddIndexStore::rebuild(const Side &side, const QStringList &texts)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    bool ok = false;
    const QVector<Row> old = rows(side, idAnalyse, &ok);
    if (!ok)
        return transaction.finish(false);

    QStringList pairs; // texts in map order, each once, empties skipped
    for (const QString &text : texts)
        if (!text.isEmpty() && !pairs.contains(text))
            pairs << text;
    const QSet<QString> wanted(pairs.begin(), pairs.end());
    QSet<QString> present;
    for (const Row &row : old)
        present.insert(row.name);

    const QString rename = ZylBddSql::updateStatement(side.table, {kName}, {kId});
    QSet<int> renamed;
    for (int i = 0; i < pairs.size() && ok; ++i) {
        const QString &text = pairs.at(i);
        if (present.contains(text))
            continue;
        if (i < old.size() && !wanted.contains(old.at(i).name) && !renamed.contains(old.at(i).id)) {
            ok = ZylBddSql::run(rename, {text, old.at(i).id});
            renamed.insert(old.at(i).id);
        } else {
            ok = insertRow(side, idAnalyse, text, codeFor(text), i);
        }
        present.insert(text);
    }

    // Ordering pass over every row of the analysis, the new ones included.
    const QVector<Row> now = ok ? rows(side, idAnalyse, &ok) : QVector<Row>();
    const QString place = ZylBddSql::updateStatement(side.table, {kPosition}, {kId});
    const QString remove = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                               .arg(ZylBddSql::table(side.table), ZylBddSql::name(kId));
    const QString removeLoss = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                   .arg(ZylBddSql::table(side.lossTable), ZylBddSql::name(side.lossKey));
    for (const Row &row : now) {
        if (!ok)
            break;
        const int pair = pairs.indexOf(row.name);
        if (pair >= 0) {
            ok = ZylBddSql::run(place, {pair + 1, row.id});
        } else {
            // The cascade needs foreign keys on; delete the loss rows explicitly too.
            ok = ZylBddSql::run(removeLoss, {row.id}) && ZylBddSql::run(remove, {row.id});
        }
    }
    return transaction.finish(ok);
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
