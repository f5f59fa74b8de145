/*
 * Feeds the shared cost page with the safety-parameter sheets: it reads their computed costs for
 * the rows and stores their edited weights through the manager.
 */
#include "ZylFinancementCoutSecuSpreadsheet.h"

#include "ZylBddFichesManager.h"
#include "ZylFinancementCoutCalculSingleton.h"

ZylFinancementCoutSecuSpreadsheet::ZylFinancementCoutSecuSpreadsheet(QWidget *parent)
    : ZylFinancementCoutSpreadsheet(QStringLiteral("qrc:/Resultats/zylresultats/qml/ZylFinancementCoutParamSecuHeader.qml"),
                                    parent)
{
}

QVector<ZylFicheCoutRecord> ZylFinancementCoutSecuSpreadsheet::records() const
{
    // Read from the calculation's results, so the rows are as recent as the last recompute.
    return ZylFinancementCoutCalculSingleton::instance()->getCoutsParamSecu();
}

ZylBddFichesManager::PoidsOutcome ZylFinancementCoutSecuSpreadsheet::writePoids(
    int ficheId, double poids, const ZylBddFichesManager::PoidsRead &read, bool keepMine, bool *gone)
{
    return ZylBddFichesManager::setPoidsParamSecu(ficheId, poids, read, keepMine, gone);
}
