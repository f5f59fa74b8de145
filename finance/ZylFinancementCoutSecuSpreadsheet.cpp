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
    return ZylFinancementCoutCalculSingleton::instance()->getCoutsParamSecu();
}

bool ZylFinancementCoutSecuSpreadsheet::writePoids(int ficheId, double poids)
{
    return ZylBddFichesManager::setPoidsParamSecu(ficheId, poids);
}
