#include "ZylBddGraviteManager.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"
#include "ZylScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddechellegravite");
}

bool ZylBddGraviteManager::createDefaultGravite()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    const QStringList levels = {tr("G1"), tr("G2"), tr("G3"), tr("G4"), tr("G5")};
    const QStringList names = {tr("Mineure"), tr("Significative"), tr("Grave"), tr("Critique"), tr("Catastrophique")};
    const QStringList descriptions = {
        tr("Aucun impact sur les performances et la sécurité de l'activité"),
        tr("Dégradation des performances du système sans impact sur la sécurité"),
        tr("Forte dégradation ou échec des performances du système sans impact sur la sécurité"),
        tr("Dégradation de la sécurité ou de l'intégrité du système"),
        tr("Forte dégradation ou échec de la sécurité ou perte du système")};
    const QStringList fields = {QStringLiteral("level"), QStringLiteral("name"), QStringLiteral("subIndex"),
                                QStringLiteral("description"), QStringLiteral("nsi")};
    for (int level = 1; level <= 5; ++level) {
        for (int line = 0; line < 6; ++line) {
            const QString description = line == 0 ? descriptions.at(level - 1) : QStringLiteral("");
            ok &= ZylScaleTable::insert(kTable, fields,
                                  {levels.at(level - 1), names.at(level - 1), level * 10 + line, description, 0},
                                  idAnalyse);
        }
    }
    return ok;
}

ZylGrid ZylBddGraviteManager::getGravite(int idAnalyse)
{
    return ZylScaleTable::load(kTable,
                               {{QStringLiteral("id"), ZylScaleTable::Integer},
                                {QStringLiteral("level"), ZylScaleTable::Text},
                                {QStringLiteral("name"), ZylScaleTable::Text},
                                {QStringLiteral("subIndex"), ZylScaleTable::DecimalText},
                                {QStringLiteral("description"), ZylScaleTable::Text},
                                {QStringLiteral("nsi"), ZylScaleTable::DecimalText}},
                               idAnalyse);
}

ZylGrid ZylBddGraviteManager::getGravite()
{
    return getGravite(ZylBddSql::currentAnalyseId());
}

bool ZylBddGraviteManager::saveGravite(const ZylGrid &grid, int nbConsequencesNSI, int nbScenariosNSI,
                                       int rateConsequencesNSI)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return false;
    ZylBddGridTransaction transaction;
    const bool counters = ZylBddSql::run(
        ZylBddSql::updateStatement(QStringLiteral("zylbddanalyse"),
                                   {QStringLiteral("nbConsequencesNSI"), QStringLiteral("nbScenariosNSI"),
                                    QStringLiteral("rateConsequencesNSI")},
                                   {QStringLiteral("id")}),
        {nbConsequencesNSI, nbScenariosNSI, rateConsequencesNSI, idAnalyse});
    const bool ok = counters
                    && ZylScaleTable::save(kTable, grid,
                                           {{QStringLiteral("description"), ZylScaleTable::Text},
                                            {QStringLiteral("nsi"), ZylScaleTable::Integer}},
                                           {4, 5});
    return transaction.finish(ok);
}
