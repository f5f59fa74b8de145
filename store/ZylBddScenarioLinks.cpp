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

struct Detail
{
    int numFiche = 0;
    QString description;
};

// Detail records of the analysis's sheets, by management entry.
bool readDetails(const Kind &kind, int idAnalyse, QHash<int, QVector<Detail>> *details)
{
    const QString sql = QStringLiteral("SELECT d.%1, d.%2, d.%3 FROM %4 d JOIN %5 g ON g.%6 = d.%1 WHERE g.%7 = ?")
                            .arg(ZylBddSql::name(QStringLiteral("gestion_id")),
                                 ZylBddSql::name(QStringLiteral("numFiche")), ZylBddSql::name(kind.description),
                                 ZylBddSql::table(kind.details), ZylBddSql::table(kind.gestions),
                                 ZylBddSql::name(QStringLiteral("id")), ZylBddSql::name(QStringLiteral("analyse_id")));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next())
        (*details)[query.value(0).toInt()].append({query.value(1).toInt(), query.value(2).toString()});
    return true;
}

bool readLinks(const Kind &kind, int idAnalyse, QHash<int, ZylScenarioSheets> *out)
{
    QHash<int, QVector<Detail>> details;
    if (!readDetails(kind, idAnalyse, &details))
        return false;
    const QString sql = QStringLiteral("SELECT a.%1, a.%2 FROM %3 a JOIN %4 s ON s.%5 = a.%1 WHERE s.%6 = ? ORDER BY a.%5")
                            .arg(ZylBddSql::name(QStringLiteral("scenario_id")),
                                 ZylBddSql::name(QStringLiteral("fiche_id")), ZylBddSql::table(kind.links),
                                 ZylBddSql::table(QStringLiteral("zylbddscenario")),
                                 ZylBddSql::name(QStringLiteral("id")), ZylBddSql::name(QStringLiteral("analyse_id")));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    if (!ok)
        return false;
    while (query.next()) {
        ZylScenarioSheets &sheets = (*out)[query.value(0).toInt()];
        ++(sheets.*kind.count);
        const QVector<Detail> found = details.value(query.value(1).toInt());
        if (found.size() == 1 && !found.first().description.isEmpty())
            (sheets.*kind.entries)
                << kind.prefix + QString::number(found.first().numFiche) + QStringLiteral(": ") + found.first().description;
    }
    return true;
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
    return readLinks(risk, idAnalyse, out) && readLinks(secu, idAnalyse, out);
}
