/*
 * Feeds the shared cost page with the risk-reduction sheets: rows come from the cost calculation,
 * edited weights go to the sheets' manager.
 */
#include "ZylFinancementCoutRisqueSpreadsheet.h"

#include "ZylBddFichesManager.h"
#include "ZylFinancementCoutCalculSingleton.h"

ZylFinancementCoutRisqueSpreadsheet::ZylFinancementCoutRisqueSpreadsheet(QWidget *parent)
    : ZylFinancementCoutSpreadsheet(
          QStringLiteral("qrc:/Resultats/zylresultats/qml/ZylFinancementCoutReducRisqueHeader.qml"), parent)
{
}

QVector<ZylFicheCoutRecord> ZylFinancementCoutRisqueSpreadsheet::records() const
{
    return ZylFinancementCoutCalculSingleton::instance()->getCoutsReducRisque();
}

ZylBddFichesManager::PoidsOutcome ZylFinancementCoutRisqueSpreadsheet::writePoids(
    int ficheId, double poids, const ZylBddFichesManager::PoidsRead &read, bool keepMine, bool *gone)
{
    // The outcome goes back untouched: the base class decides whether to ask, tell or log.
    return ZylBddFichesManager::setPoidsReducRisque(ficheId, poids, read, keepMine, gone);
}
