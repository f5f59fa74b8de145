/*
 * Gathers the rows of one analysis with plain selects and hands them over complete or not at all.
 * The scenarios and the two sheet maps are filled first, because readLinks looks each link's sheet
 * up in the matching map to decide whether to keep it. The helpers append to the containers they
 * are given and report failure by their return value; read chains them, stops at the first failure
 * and empties the result again, so a caller cannot mistake a partial read for a small analysis.
 */
#include "ZylBddCostRows.h"

#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlQuery>

namespace {

QString n(const char *identifier)
{
    return ZylBddSql::name(QLatin1String(identifier));
}

bool readSheets(const QString &table, int idAnalyse, QHash<int, ZylCostSheetRow> *out)
{
    // The place numbers, not their order in the text, tie the arguments to the statement: %7, the
    // revision, is selected fifth and so read back as value 4. A NULL revision comes out as 0.
    const QString sql = QStringLiteral("SELECT %1, %2, %3, %4, COALESCE(%7, 0) FROM %5 WHERE %6 = ?")
                            .arg(n("id"), n("name"), n("poids"), n("position"), ZylBddSql::table(table), n("analyse_id"),
                                 n("revision"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next()) {
        ZylCostSheetRow sheet;
        sheet.name = query.value(1).toString();
        sheet.poids = query.value(2).toDouble();
        sheet.position = query.value(3).toInt();
        sheet.revision = query.value(4).toLongLong();
        out->insert(query.value(0).toInt(), sheet);
    }
    return true;
}

// Links to a sheet of another analysis (which no writer makes) are left out.
bool readLinks(const QString &links, int idAnalyse, const QHash<int, ZylCostSheetRow> &sheets,
               QVector<ZylCostLinkRow> *out)
{
    // The link table is filtered through its scenario, whose row carries the analysis. %5 is the
    // id column of both tables: it joins on the scenario's and sorts on the link's.
    const QString sql = QStringLiteral("SELECT a.%1, a.%2 FROM %3 a JOIN %4 s ON s.%5 = a.%1 WHERE s.%6 = ? ORDER BY a.%5")
                            .arg(n("scenario_id"), n("fiche_id"), ZylBddSql::table(links),
                                 ZylBddSql::table(QStringLiteral("zylbddscenario")), n("id"), n("analyse_id"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next()) {
        const int fiche = query.value(1).toInt();
        // The join vouches for the scenario alone; this test vouches for the sheet. With sheets 7
        // and 8 in the map, a link from scenario 4 to sheet 9 is dropped.
        if (sheets.contains(fiche))
            out->append({query.value(0).toInt(), fiche});
    }
    return true;
}

bool readScenarios(int idAnalyse, QVector<ZylCostScenarioRow> *out)
{
    // The id after the position settles ties, so scenarios sharing a position come back in the
    // same order at each read.
    const QString sql = QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 = ? ORDER BY %8, %1")
                            .arg(n("id"), n("indexDanger"), n("indexSysteme"), n("gi"), n("e"),
                                 ZylBddSql::table(QStringLiteral("zylbddscenario")), n("analyse_id"), n("position"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next()) {
        ZylCostScenarioRow row;
        row.id = query.value(0).toInt();
        row.indexDanger = query.value(1).toString();
        row.indexSysteme = query.value(2).toString();
        row.gi = query.value(3).toInt();
        row.e = query.value(4).toInt();
        out->append(row);
    }
    return true;
}

} // namespace

bool ZylBddCostRows::read(int idAnalyse, ZylBddCostRows *out)
{
    if (!out)
        return false;
    *out = ZylBddCostRows();
    // A negative id stands for no analysis: the result is empty and the read succeeds without a
    // query.
    if (idAnalyse < 0)
        return true;
    const QString risque = QStringLiteral("zylbddgestionfichereducrisque");
    const QString secu = QStringLiteral("zylbddgestionficheparamsecu");
    // Evaluated left to right: each sheet map must be filled before the readLinks call that uses
    // it, or its links would be dropped as unknown.
    const bool ok = readScenarios(idAnalyse, &out->scenarios) && readSheets(risque, idAnalyse, &out->risqueSheets)
                    && readSheets(secu, idAnalyse, &out->secuSheets)
                    && readLinks(QStringLiteral("zylbddrisquescenarioasso"), idAnalyse, out->risqueSheets,
                                 &out->risqueLinks)
                    && readLinks(QStringLiteral("zylbddsecuscenarioasso"), idAnalyse, out->secuSheets,
                                 &out->secuLinks);
    if (!ok) {
        qCWarning(lcStore) << "ZylBddCostRows::read: the cost inputs of the analysis" << idAnalyse << "could not be read";
        *out = ZylBddCostRows();
    }
    return ok;
}
