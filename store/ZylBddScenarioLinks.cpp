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
};

// The links of one kind of the analysis's scenarios, each with the detail
// count, number and description of its sheet: kind, scenario, count, number,
// description, link id.
QString linksOfKind(const Kind &kind, int kindIndex)
{
    const QString details =
        QStringLiteral("(SELECT d.%1 AS gid, COUNT(*) AS n, MAX(d.%2) AS num, MAX(d.%3) AS descr FROM %4 d "
                       "JOIN %5 g ON g.%6 = d.%1 WHERE g.%7 = ? GROUP BY d.%1)")
            .arg(ZylBddSql::name(QStringLiteral("gestion_id")), ZylBddSql::name(QStringLiteral("numFiche")),
                 ZylBddSql::name(kind.description), ZylBddSql::table(kind.details), ZylBddSql::table(kind.gestions),
                 ZylBddSql::name(QStringLiteral("id")), ZylBddSql::name(QStringLiteral("analyse_id")));
    return QStringLiteral("SELECT %1 AS kind, a.%2, x.n, x.num, x.descr, a.%3 FROM %4 a JOIN %5 s ON s.%3 = a.%2 "
                          "LEFT JOIN %6 x ON x.gid = a.%7 WHERE s.%8 = ?")
        .arg(QString::number(kindIndex), ZylBddSql::name(QStringLiteral("scenario_id")),
             ZylBddSql::name(QStringLiteral("id")), ZylBddSql::table(kind.links),
             ZylBddSql::table(QStringLiteral("zylbddscenario")), details, ZylBddSql::name(QStringLiteral("fiche_id")),
             ZylBddSql::name(QStringLiteral("analyse_id")));
}

} // namespace

bool ZylBddScenarioLinks::load(int idAnalyse, QHash<int, ZylScenarioSheets> *out)
{
    if (!out)
        return false;
    out->clear();
    if (idAnalyse < 0)
        return true;
    static const Kind risk{QStringLiteral("zylbddrisquescenarioasso"),
                           QStringLiteral("zylbddgestionfichereducrisque"),
                           QStringLiteral("zylbddfichereducrisques"),
                           QStringLiteral("descriptionReducRisques"),
                           QStringLiteral("A "),
                           &ZylScenarioSheets::riskCount,
                           &ZylScenarioSheets::riskEntries};
    static const Kind secu{QStringLiteral("zylbddsecuscenarioasso"),
                           QStringLiteral("zylbddgestionficheparamsecu"),
                           QStringLiteral("zylbddficheparamsecu"),
                           QStringLiteral("descriptionsActions"),
                           QStringLiteral("P "),
                           &ZylScenarioSheets::secuCount,
                           &ZylScenarioSheets::secuEntries};
    // Both kinds in one query, each in link order.
    const QString sql = linksOfKind(risk, 0) + QStringLiteral(" UNION ALL ") + linksOfKind(secu, 1)
                        + QStringLiteral(" ORDER BY 1, 6");
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse, idAnalyse, idAnalyse, idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next()) {
        const Kind &kind = query.value(0).toInt() == 0 ? risk : secu;
        ZylScenarioSheets &sheets = (*out)[query.value(1).toInt()];
        ++(sheets.*kind.count);
        const QString description = query.value(4).toString();
        if (query.value(2).toInt() == 1 && !description.isEmpty())
            (sheets.*kind.entries) << kind.prefix + QString::number(query.value(3).toInt()) + QStringLiteral(": ")
                                          + description;
    }
    return true;
}
