#include "ZylBddScenarioLinks.h"

#include "ZylBddSql.h"

#include <QSqlQuery>
#include <QVector>

namespace {

struct Kind
{
    QString links;
    QString gestions;
    QString details;
    QString description;
    QString prefix;
    int ZylScenarioSheets::*count;
    QStringList ZylScenarioSheets::*entries;
    QVector<int> ZylScenarioSheets::*sheets;
};

// Scenario ids go into the statement as integer literals (an int cannot
// change it), in slices: hundreds of bound values cost SQLite dearly.
const int kSlice = 1000;

// The links of one kind of the analysis's scenarios (those of `among`, an
// SQL list of ids, when it is not empty), each with the detail count, number
// and description of its sheet: kind, scenario, count, number, description,
// link id, sheet entry.
QString linksOfKind(const Kind &kind, int kindIndex, const QString &among)
{
    const QString details =
        QStringLiteral("(SELECT d.%1 AS gid, COUNT(*) AS n, MAX(d.%2) AS num, MAX(d.%3) AS descr FROM %4 d "
                       "JOIN %5 g ON g.%6 = d.%1 WHERE g.%7 = ? GROUP BY d.%1)")
            .arg(ZylBddSql::name(QStringLiteral("gestion_id")), ZylBddSql::name(QStringLiteral("numFiche")),
                 ZylBddSql::name(kind.description), ZylBddSql::table(kind.details), ZylBddSql::table(kind.gestions),
                 ZylBddSql::name(QStringLiteral("id")), ZylBddSql::name(QStringLiteral("analyse_id")));
    QString sql =
        QStringLiteral("SELECT %1 AS kind, a.%2, x.n, x.num, x.descr, a.%3, a.%7 FROM %4 a JOIN %5 s ON s.%3 = a.%2 "
                       "LEFT JOIN %6 x ON x.gid = a.%7 WHERE s.%8 = ?")
            .arg(QString::number(kindIndex), ZylBddSql::name(QStringLiteral("scenario_id")),
                 ZylBddSql::name(QStringLiteral("id")), ZylBddSql::table(kind.links),
                 ZylBddSql::table(QStringLiteral("zylbddscenario")), details,
                 ZylBddSql::name(QStringLiteral("fiche_id")), ZylBddSql::name(QStringLiteral("analyse_id")));
    if (!among.isEmpty())
        sql += QStringLiteral(" AND s.%1 IN (%2)").arg(ZylBddSql::name(QStringLiteral("id")), among);
    return sql;
}

// Reads the links of the analysis's scenarios (of `among` only when it is not empty) into out.
bool loadInto(int idAnalyse, const QString &among, QHash<int, ZylScenarioSheets> *out)
{
    static const Kind risk{QStringLiteral("zylbddrisquescenarioasso"),
                           QStringLiteral("zylbddgestionfichereducrisque"),
                           QStringLiteral("zylbddfichereducrisques"),
                           QStringLiteral("descriptionReducRisques"),
                           QStringLiteral("A "),
                           &ZylScenarioSheets::riskCount,
                           &ZylScenarioSheets::riskEntries,
                           &ZylScenarioSheets::riskSheets};
    static const Kind secu{QStringLiteral("zylbddsecuscenarioasso"),
                           QStringLiteral("zylbddgestionficheparamsecu"),
                           QStringLiteral("zylbddficheparamsecu"),
                           QStringLiteral("descriptionsActions"),
                           QStringLiteral("P "),
                           &ZylScenarioSheets::secuCount,
                           &ZylScenarioSheets::secuEntries,
                           &ZylScenarioSheets::secuSheets};
    // Both kinds in one query, each in link order.
    const QString sql = linksOfKind(risk, 0, among) + QStringLiteral(" UNION ALL ") + linksOfKind(secu, 1, among)
                        + QStringLiteral(" ORDER BY 1, 6");
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse, idAnalyse, idAnalyse, idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next()) {
        const Kind &kind = query.value(0).toInt() == 0 ? risk : secu;
        ZylScenarioSheets &sheets = (*out)[query.value(1).toInt()];
        ++(sheets.*kind.count);
        (sheets.*kind.sheets) << query.value(6).toInt();
        const QString description = query.value(4).toString();
        if (query.value(2).toInt() == 1 && !description.isEmpty())
            (sheets.*kind.entries) << kind.prefix + QString::number(query.value(3).toInt()) + QStringLiteral(": ")
                                          + description;
    }
    return true;
}

} // namespace

bool ZylBddScenarioLinks::load(int idAnalyse, QHash<int, ZylScenarioSheets> *out)
{
    if (!out)
        return false;
    out->clear();
    return idAnalyse < 0 || loadInto(idAnalyse, QString(), out);
}

bool ZylBddScenarioLinks::load(int idAnalyse, const QList<int> &scenarioIds, QHash<int, ZylScenarioSheets> *out)
{
    if (!out)
        return false;
    out->clear();
    if (idAnalyse < 0)
        return true;
    for (int from = 0; from < scenarioIds.size(); from += kSlice) {
        QString among;
        for (int i = from; i < scenarioIds.size() && i < from + kSlice; ++i) {
            if (i > from)
                among += QLatin1Char(',');
            among += QString::number(scenarioIds.at(i));
        }
        if (!loadInto(idAnalyse, among, out))
            return false;
    }
    return true;
}
