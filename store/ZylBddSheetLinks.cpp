/*
 * Reads and writes the links between scenarios and sheet entries, for two kinds of sheet that
 * share the same SQL and differ only in the names a descriptor supplies. The reads join entries to
 * a summary of their detail records and turn the rows into ZylLinkedSheet values. The writes run
 * in a ZylBddGridTransaction: they first find the scenario's analysis, then change the link rows,
 * then stamp that analysis before finishing. The marker texts are built from sheets already read,
 * without the database.
 */
#include "ZylBddSheetLinks.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddServerKind.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// The names are kept bare and enter a statement through n() or t(); letter is the prefix of the
// marker texts.
struct Kind
{
    const char *links;
    const char *entries;
    const char *details;
    const char *description;
    const char *letter;
};

const Kind &kindOf(int kind)
{
    static const Kind risk{"zylbddrisquescenarioasso", "zylbddgestionfichereducrisque", "zylbddfichereducrisques",
                           "descriptionReducRisques", "A "};
    static const Kind secu{"zylbddsecuscenarioasso", "zylbddgestionficheparamsecu", "zylbddficheparamsecu",
                           "descriptionsActions", "P "};
    // Kind 0 is the first descriptor and any other number the second; there is no range check.
    return kind == 0 ? risk : secu;
}

QString n(const char *identifier)
{
    return ZylBddSql::name(QString::fromLatin1(identifier));
}

QString t(const char *tableName)
{
    return ZylBddSql::table(QString::fromLatin1(tableName));
}

// Per management entry among those <condition> selects (on d, the detail
// records): how many details it has, and the number and description of the
// single one.
QString detailSummary(const Kind &kind, const QString &condition)
{
    // MAX only carries a value through the GROUP BY. With one detail it is that detail's own
    // number and text; with two, num and descr may come from different records, so readSheets
    // takes them only when n is 1.
    return QStringLiteral("(SELECT d.%1 AS gid, COUNT(*) AS n, MAX(d.%2) AS num, MAX(d.%3) AS descr FROM %4 d "
                          "WHERE %5 GROUP BY d.%1)")
        .arg(n("gestion_id"), n("numFiche"), n(kind.description), t(kind.details), condition);
}

// On a server, rows a link names are held shared until the link's write
// ends: a deletion of them waits for the link, and then sees it.
QString shareLock()
{
    // The clause goes at the very end of a SELECT and holds only as long as the surrounding
    // transaction, so it is of use only after one has been opened.
    const ZylBddServerKind::Kind server = ZylBddServerKind::current();
    if (server == ZylBddServerKind::PostgreSQL)
        return QStringLiteral(" FOR SHARE");
    if (server == ZylBddServerKind::MySql)
        return QStringLiteral(" LOCK IN SHARE MODE");
    // SQLite has no such clause and would reject the statement, so it gets an empty text, as does
    // a server of unknown kind.
    return QString();
}

// The statement must give its columns in this order: entry id, name, detail count, number,
// description. The output is emptied first, so a failed query leaves no earlier rows in it.
bool readSheets(const QString &sql, const QVariantList &values, QVector<ZylLinkedSheet> *out)
{
    out->clear();
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    if (!ok) {
        qCWarning(lcStore) << "reading the linked sheets failed:" << sql;
        return false;
    }
    while (query.next()) {
        ZylLinkedSheet sheet;
        sheet.entryId = query.value(0).toInt();
        sheet.name = query.value(1).toString();
        // An entry without details has a NULL count from the LEFT JOIN, which reads as 0. Counts
        // of 0 and 2 thus both leave hasDetail false, with number and description unset.
        sheet.hasDetail = query.value(2).toInt() == 1;
        if (sheet.hasDetail) {
            sheet.numFiche = query.value(3).toInt();
            sheet.description = query.value(4).toString();
        }
        out->append(sheet);
    }
    return true;
}

// Which of the entries belong to the analysis, a slice of bound ids per query.
bool entriesOfAnalyse(const Kind &kind, int idAnalyse, const QList<int> &entries, QSet<int> *out)
{
    // Servers limit the bound values of one statement. 1200 entries make three queries of 500, 500
    // and 200 marks, each with the analysis id bound in front.
    const int slice = 500;
    for (int from = 0; from < entries.size(); from += slice) {
        QVariantList values{idAnalyse};
        QStringList marks;
        for (int i = from; i < entries.size() && i < from + slice; ++i) {
            values << entries.at(i);
            marks << QStringLiteral("?");
        }
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 IN (%4)%5")
                                                .arg(n("id"), t(kind.entries), n("analyse_id"),
                                                     marks.join(QLatin1Char(',')), shareLock()),
                                            values, &ok);
        while (ok && query.next())
            out->insert(query.value(0).toInt());
        // next() returns false at the end of the rows and on a read error alike, hence the further
        // check: a set cut short would make existing entries look unknown to link().
        if (!ok || !ZylBddSql::fetched(query))
            return false;
    }
    return true;
}

bool linkedEntries(const Kind &kind, int scenarioId, QSet<int> *out)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(n("fiche_id"), t(kind.links), n("scenario_id")),
        {scenarioId}, &ok);
    while (ok && query.next())
        out->insert(query.value(0).toInt());
    return ok && ZylBddSql::fetched(query);
}

// The analysis of the scenario, read in the write's transaction; -1 when the
// scenario is gone (with its analysis, or deleted by another session). Held
// shared: a deletion of the scenario sees the links
// (ZylBddScenarioRecords::removeArchived), as one of the entries does
// (ZylGestionFichesStore).
int scenarioAnalyse(int scenarioId)
{
    // A failed read gives -1 as well, so callers treat it like a missing scenario and write
    // nothing.
    bool ok = false;
    QSqlQuery scenario = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4")
                                               .arg(n("analyse_id"), t("zylbddscenario"), n("id"), shareLock()),
                                           {scenarioId}, &ok);
    if (ok && scenario.next())
        return scenario.value(0).toInt();
    qCWarning(lcStore) << "no scenario" << scenarioId << "to link sheets to or unlink them from";
    return -1;
}

} // namespace

bool ZylBddSheetLinks::linked(int kind, int scenarioId, QVector<ZylLinkedSheet> *out)
{
    const Kind &k = kindOf(kind);
    // Limits the summary to the details of this scenario's entries instead of grouping the whole
    // detail table. Its mark stands before the one of the outer WHERE, which is why scenarioId is
    // bound twice.
    const QString linkedEntries =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(n("fiche_id"), t(k.links), n("scenario_id"));
    const QString sql =
        QStringLiteral("SELECT g.%1, g.%2, x.n, x.num, x.descr FROM %3 a JOIN %4 g ON g.%1 = a.%5 "
                       "LEFT JOIN %6 x ON x.gid = g.%1 WHERE a.%7 = ? ORDER BY a.%1")
            .arg(n("id"), n("name"), t(k.links), t(k.entries), n("fiche_id"),
                 detailSummary(k, QStringLiteral("d.%1 IN (%2)").arg(n("gestion_id"), linkedEntries)),
                 n("scenario_id"));
    return out && readSheets(sql, {scenarioId, scenarioId}, out);
}

bool ZylBddSheetLinks::offered(int kind, int idAnalyse, int scenarioId, QVector<ZylLinkedSheet> *out)
{
    const Kind &k = kindOf(kind);
    // The three marks are bound in the order of the text: the analysis for the summary, the
    // analysis for the entries, then the scenario whose linked entries are left out. Entries with
    // equal positions are ordered by id.
    const QString ofAnalyse = QStringLiteral("d.%1 IN (SELECT e.%2 FROM %3 e WHERE e.%4 = ?)")
                                  .arg(n("gestion_id"), n("id"), t(k.entries), n("analyse_id"));
    const QString sql = QStringLiteral("SELECT g.%1, g.%2, x.n, x.num, x.descr FROM %3 g LEFT JOIN %4 x ON x.gid = g.%1 "
                                       "WHERE g.%5 = ? AND g.%1 NOT IN (SELECT l.%6 FROM %7 l WHERE l.%8 = ?) "
                                       "ORDER BY g.%9, g.%1")
                            .arg(n("id"), n("name"), t(k.entries), detailSummary(k, ofAnalyse), n("analyse_id"),
                                 n("fiche_id"), t(k.links), n("scenario_id"), n("position"));
    return out && readSheets(sql, {idAnalyse, idAnalyse, scenarioId}, out);
}

bool ZylBddSheetLinks::link(int kind, int scenarioId, const QList<int> &entryIds)
{
    const Kind &k = kindOf(kind);
    ZylBddGridTransaction transaction;
    const int idAnalyse = scenarioAnalyse(scenarioId);
    if (idAnalyse < 0) {
        transaction.rollback();
        return false;
    }
    // Repeats are dropped and the first occurrence keeps its place: 7, 3, 7 becomes 7, 3.
    // Otherwise one call could add the same link twice.
    QList<int> wanted;
    QSet<int> seen;
    for (int entry : entryIds) {
        if (!seen.contains(entry)) {
            seen.insert(entry);
            wanted.append(entry);
        }
    }
    QSet<int> known, linked;
    if (!entriesOfAnalyse(k, idAnalyse, wanted, &known) || !linkedEntries(k, scenarioId, &linked)) {
        qCWarning(lcStore) << "reading the sheet entries to link to scenario" << scenarioId << "failed";
        transaction.rollback();
        return false;
    }
    ZylBddMultiInsert insert(QString::fromLatin1(k.links), {QStringLiteral("scenario_id"), QStringLiteral("fiche_id")});
    for (int entry : qAsConst(wanted)) {
        // All or nothing: one entry that is gone or belongs to another analysis gives up the whole
        // call. Rows are only collected in this loop and written after it, so nothing has been
        // inserted by then.
        if (!known.contains(entry)) {
            qCWarning(lcStore) << "no sheet entry" << entry << "in the scenario's analysis";
            transaction.rollback();
            return false;
        }
        // An entry already linked is skipped without error: with 7 linked, a call for 7 and 3 adds
        // only 3. The values follow the column order given to insert.
        if (!linked.contains(entry))
            insert.add({scenarioId, entry});
    }
    if (!transaction.finish(insert.write() && ZylBddSql::stampAnalyse(idAnalyse))) {
        qCWarning(lcStore) << "linking sheet entries to scenario" << scenarioId << "failed";
        return false;
    }
    return true;
}

// As every save of the open analysis: the user's right read before the
// commit, the analysis stamped (which fails once it is gone).
bool ZylBddSheetLinks::unlink(int kind, int scenarioId, int entryId)
{
    const Kind &k = kindOf(kind);
    ZylBddGridTransaction transaction;
    const int idAnalyse = scenarioAnalyse(scenarioId);
    // The order of the chain matters: without a scenario nothing is deleted, and the analysis is
    // stamped only after the deletion succeeded. The DELETE names both ids, so the entry's links
    // to other scenarios stay.
    const bool ok = idAnalyse >= 0
                    && ZylBddSql::run(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                                          .arg(t(k.links), n("scenario_id"), n("fiche_id")),
                                      {scenarioId, entryId})
                    && ZylBddSql::stampAnalyse(idAnalyse);
    if (!transaction.finish(ok)) {
        qCWarning(lcStore) << "unlinking sheet entry" << entryId << "from scenario" << scenarioId << "failed";
        return false;
    }
    return true;
}

// kind must be the one the sheets were read with, as it alone decides the prefix. For kind 0,
// number 3 and description "Add guard" the text is "A 3: Add guard". Sheets without a single
// detail or with an empty description are left out, so the result can be shorter than the input
// and its indexes need not match.
QStringList ZylBddSheetLinks::markerEntries(int kind, const QVector<ZylLinkedSheet> &sheets)
{
    const QString letter = QString::fromLatin1(kindOf(kind).letter);
    QStringList entries;
    for (const ZylLinkedSheet &sheet : sheets)
        if (sheet.hasDetail && !sheet.description.isEmpty())
            entries << letter + QString::number(sheet.numFiche) + QStringLiteral(": ") + sheet.description;
    return entries;
}
