#include "ZylBddScenarioRecords.h"

#include "ZylBddAnalyse.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddScenario.h"
#include "ZylBddSql.h"
#include "ZylBddSqliteStatement.h"

#include <QHash>
#include <QPair>
#include <QSqlField>
#include <QSqlQuery>

#include <algorithm>

namespace {

const QString kScenarios = QStringLiteral("zylbddscenario");
const QString kRiskLinks = QStringLiteral("zylbddrisquescenarioasso");
const QString kSecuLinks = QStringLiteral("zylbddsecuscenarioasso");
// Ids go into IN lists in slices. They are written into the statement as
// integer literals, never bound one by one: a statement with hundreds of bound
// values costs SQLite time that grows with the square of their number, and an
// integer formatted from an int cannot change the statement.
const int kSlice = 1000;

QString idList(const QList<int> &ids, int from)
{
    QString list;
    for (int i = from; i < ids.size() && i < from + kSlice; ++i) {
        if (i > from)
            list += QLatin1Char(',');
        list += QString::number(ids.at(i));
    }
    return list;
}

// Every row of a table whose `column` is one of the ids (and, for scenarios,
// of the analysis), in id order.
bool readRows(const QString &table, const QString &column, const QList<int> &ids, int idAnalyse,
              QVector<QSqlRecord> *out)
{
    for (int from = 0; from < ids.size(); from += kSlice) {
        QVariantList values;
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                          .arg(ZylBddSql::table(table), ZylBddSql::name(column), idList(ids, from));
        if (table == kScenarios) {
            sql += QStringLiteral(" AND %1 = ?").arg(ZylBddSql::name(QStringLiteral("analyse_id")));
            values << idAnalyse;
        }
        sql += QStringLiteral(" ORDER BY %1").arg(ZylBddSql::name(QStringLiteral("id")));
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(sql, values, &ok);
        if (!ok)
            return false;
        while (query.next())
            out->append(query.record());
    }
    return true;
}

// The ids that are scenarios of the analysis.
bool ownedIds(const QList<int> &ids, int idAnalyse, QList<int> *out)
{
    for (int from = 0; from < ids.size(); from += kSlice) {
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3) AND %4 = ?")
                                                .arg(ZylBddSql::name(QStringLiteral("id")), ZylBddSql::table(kScenarios),
                                                     idList(ids, from), ZylBddSql::name(QStringLiteral("analyse_id"))),
                                            {idAnalyse}, &ok);
        if (!ok)
            return false;
        while (query.next())
            out->append(query.value(0).toInt());
    }
    return true;
}

bool deleteRows(const QString &table, const QString &column, const QList<int> &ids, int idAnalyse)
{
    for (int from = 0; from < ids.size(); from += kSlice) {
        QVariantList values;
        QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                          .arg(ZylBddSql::table(table), ZylBddSql::name(column), idList(ids, from));
        if (table == kScenarios) {
            sql += QStringLiteral(" AND %1 = ?").arg(ZylBddSql::name(QStringLiteral("analyse_id")));
            values << idAnalyse;
        }
        if (!ZylBddSql::run(sql, values))
            return false;
    }
    return true;
}

bool insertRows(const QString &table, const QVector<QSqlRecord> &rows)
{
    if (rows.isEmpty())
        return true;
    QStringList columns;
    const QSqlRecord &first = rows.first();
    for (int i = 0; i < first.count(); ++i)
        columns << first.fieldName(i);
    ZylBddMultiInsert insert(table, columns);
    // The rows come from one query and share its field order.
    for (const QSqlRecord &row : rows) {
        QVariantList values;
        values.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            values.append(row.value(i));
        insert.add(values);
    }
    return insert.write();
}

const QString kRevision = QStringLiteral("revision");

// SQLite has no round trips to save: one statement prepared once, a row at a
// time, is quicker there than a CASE of a thousand branches for every row.
bool deleteEachAt(const QList<int> &ids, const QVector<int> &revisions, int idAnalyse, bool *othersChanged)
{
    ZylBddSqliteStatement query(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ? AND COALESCE(%4, 0) = ?")
                                    .arg(ZylBddSql::table(kScenarios), ZylBddSql::name(QStringLiteral("id")),
                                         ZylBddSql::name(QStringLiteral("analyse_id")), ZylBddSql::name(kRevision)));
    if (!query.isPrepared())
        return false;
    for (int i = 0; i < ids.size(); ++i) {
        int changed = 0;
        if (!query.run({ids.at(i), idAnalyse, revisions.at(i)}, &changed))
            return false;
        if (changed != 1) {
            *othersChanged = true;
            return false;
        }
    }
    return true;
}

// On a server, a statement per slice: the revision each row was archived at
// in a CASE, written in as integers like the ids.
bool deleteSlicesAt(const QList<int> &ids, const QVector<int> &revisions, int idAnalyse, bool *othersChanged)
{
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    for (int from = 0; from < ids.size(); from += kSlice) {
        QString cases;
        for (int i = from; i < ids.size() && i < from + kSlice; ++i)
            cases += QStringLiteral(" WHEN %1 THEN %2").arg(ids.at(i)).arg(revisions.at(i));
        QSqlQuery query(ZylBddSql::database());
        const QString sql =
            QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3) AND %4 = ? AND COALESCE(%5, 0) = CASE %2%6 ELSE -1 END")
                .arg(ZylBddSql::table(kScenarios), id, idList(ids, from), ZylBddSql::name(QStringLiteral("analyse_id")),
                     ZylBddSql::name(kRevision), cases);
        if (!query.prepare(sql))
            return false;
        query.addBindValue(idAnalyse);
        if (!query.exec())
            return false;
        if (query.numRowsAffected() != std::min(kSlice, int(ids.size()) - from)) {
            *othersChanged = true;
            return false;
        }
    }
    return true;
}

// A link as what it joins: its scenario and its sheet entry. A link made
// again between the same two is the same link to the user.
using Joined = QPair<int, int>;

// The scenario and sheet each link record joins, sorted.
QVector<Joined> joined(const QVector<QSqlRecord> &links)
{
    QVector<Joined> pairs;
    pairs.reserve(links.size());
    const int scenario = links.isEmpty() ? -1 : links.first().indexOf(QStringLiteral("scenario_id"));
    const int sheet = links.isEmpty() ? -1 : links.first().indexOf(QStringLiteral("fiche_id"));
    for (const QSqlRecord &link : links)
        pairs.append({link.value(scenario).toInt(), link.value(sheet).toInt()});
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// Runs a read to its end, keeping the first two columns' integers when asked.
bool readAll(const QString &sql, const QVariantList &values, QVector<Joined> *out = nullptr)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    while (ok && query.next()) {
        if (out)
            out->append({query.value(0).toInt(), query.value(1).toInt()});
    }
    return ok && ZylBddSql::fetched(query);
}

// On a server, the scenarios locked until the deletion ends: a session that
// links one of them holds it shared until it commits, and is waited for.
bool lockScenarios(const QList<int> &ids, int idAnalyse)
{
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    for (int from = 0; from < ids.size(); from += kSlice) {
        if (!readAll(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3) AND %4 = ? ORDER BY %1 FOR UPDATE")
                         .arg(id, ZylBddSql::table(kScenarios), idList(ids, from),
                              ZylBddSql::name(QStringLiteral("analyse_id"))),
                     {idAnalyse}))
            return false;
    }
    return true;
}

// The links of the scenarios as stored once they are locked, sorted: a
// statement of its own, which on PostgreSQL sees what committed while the
// lock waited, and a locking read on MySQL, whose plain reads keep the
// transaction's first state.
bool storedLinks(const QString &table, const QList<int> &ids, QVector<Joined> *out)
{
    const bool mysql = ZylBddSql::database().driverName() == QLatin1String("QMYSQL");
    for (int from = 0; from < ids.size(); from += kSlice) {
        if (!readAll(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4)%5")
                         .arg(ZylBddSql::name(QStringLiteral("scenario_id")), ZylBddSql::name(QStringLiteral("fiche_id")),
                              ZylBddSql::table(table), idList(ids, from),
                              mysql ? QStringLiteral(" LOCK IN SHARE MODE") : QString()),
                     {}, out))
            return false;
    }
    std::sort(out->begin(), out->end());
    return true;
}

// Whether the scenarios are linked to the sheets archived and no other: a
// link made, removed or moved to another sheet since the archive was read is
// another session's change.
bool sameLinksAsArchived(const ZylBddScenarioRecords::Archive &archive, const QList<int> &ids, int idAnalyse,
                         bool *othersChanged)
{
    if (!ZylBddSql::sqliteHandle() && !lockScenarios(ids, idAnalyse))
        return false;
    QVector<Joined> risk, secu;
    if (!storedLinks(kRiskLinks, ids, &risk) || !storedLinks(kSecuLinks, ids, &secu))
        return false;
    if (risk != joined(archive.riskLinks) || secu != joined(archive.secuLinks)) {
        *othersChanged = true;
        return false;
    }
    return true;
}

} // namespace

int ZylBddScenarioRecords::insertScenario(int position)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return -1;
    ZylBddScenario record;
    auto *analyse = new ZylBddAnalyse(&record);
    analyse->setPk(idAnalyse);
    record.setAnalyse(analyse);
    record.setPosition(position);
    record.setHeight(30);
    return record.save() ? record.pk().toInt() : -1;
}

bool ZylBddScenarioRecords::archive(const QList<int> &ids, Archive *out)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0 || !out)
        return false;
    *out = Archive();
    if (!readRows(kScenarios, QStringLiteral("id"), ids, idAnalyse, &out->scenarios))
        return false;
    // Only the links of scenarios that really belong to the analysis.
    QList<int> owned;
    for (const QSqlRecord &row : qAsConst(out->scenarios))
        owned << row.value(QStringLiteral("id")).toInt();
    return readRows(kRiskLinks, QStringLiteral("scenario_id"), owned, idAnalyse, &out->riskLinks)
           && readRows(kSecuLinks, QStringLiteral("scenario_id"), owned, idAnalyse, &out->secuLinks);
}

bool ZylBddScenarioRecords::remove(const QList<int> &ids)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    QList<int> own;
    if (!ownedIds(ids, idAnalyse, &own))
        return false;
    // The links first: a database without enforced foreign keys keeps them otherwise.
    return deleteRows(kRiskLinks, QStringLiteral("scenario_id"), own, idAnalyse)
           && deleteRows(kSecuLinks, QStringLiteral("scenario_id"), own, idAnalyse)
           && deleteRows(kScenarios, QStringLiteral("id"), own, idAnalyse);
}

bool ZylBddScenarioRecords::removeArchived(const Archive &archive, bool *othersChanged)
{
    *othersChanged = false;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    QList<int> ids;
    QVector<int> revisions;
    int idField = -1;
    int revisionField = -1;
    for (const QSqlRecord &row : archive.scenarios) {
        if (idField < 0) {
            idField = row.indexOf(QStringLiteral("id"));
            revisionField = row.indexOf(QStringLiteral("revision"));
        }
        ids << row.value(idField).toInt();
        revisions << (revisionField < 0 ? 0 : row.value(revisionField).toInt());
    }
    if (!sameLinksAsArchived(archive, ids, idAnalyse, othersChanged)
        || !deleteRows(kRiskLinks, QStringLiteral("scenario_id"), ids, idAnalyse)
        || !deleteRows(kSecuLinks, QStringLiteral("scenario_id"), ids, idAnalyse))
        return false;
    return ZylBddSql::sqliteHandle() ? deleteEachAt(ids, revisions, idAnalyse, othersChanged)
                                     : deleteSlicesAt(ids, revisions, idAnalyse, othersChanged);
}

QList<int> ZylBddScenarioRecords::linksChangedSinceRead(const Archive &archive, const ShownLinks &shown)
{
    QHash<int, QVector<int>> stored[2];
    const QVector<QSqlRecord> *links[2] = {&archive.riskLinks, &archive.secuLinks};
    for (int kind = 0; kind < 2; ++kind)
        for (const Joined &link : joined(*links[kind]))
            stored[kind][link.first].append(link.second);
    QList<int> changed;
    const int idField = archive.scenarios.isEmpty() ? -1 : archive.scenarios.first().indexOf(QStringLiteral("id"));
    for (const QSqlRecord &scenario : archive.scenarios) {
        const int id = scenario.value(idField).toInt();
        for (int kind = 0; kind < 2; ++kind) {
            QVector<int> sheets = shown(id, kind);
            std::sort(sheets.begin(), sheets.end());
            if (stored[kind].value(id) != sheets) {
                changed << id;
                break;
            }
        }
    }
    return changed;
}

bool ZylBddScenarioRecords::restore(const Archive &archive)
{
    return insertRows(kScenarios, archive.scenarios) && insertRows(kRiskLinks, archive.riskLinks)
           && insertRows(kSecuLinks, archive.secuLinks);
}
