#include "ZylFinancementCoutController.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylFinanceLog.h"
#include "ZylFinancementCoutCalculSingleton.h"

#include <memory>

ZylFinancementCoutController::ZylFinancementCoutController(QObject *parent)
    : QObject(parent)
{
    reload();
}

void ZylFinancementCoutController::reload()
{
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    if (!analyse)
        return;
    m_incertitudeRisques = analyse->incertitudeReducRisque();
    m_ratioScenarRisques = analyse->ratioScenarRisques();
    m_incertitudeSecus = analyse->incertitudeParamSecu();
}

void ZylFinancementCoutController::setIncertitudeRisques(int value)
{
    write(m_incertitudeRisques, value, "incertitudeReducRisque");
}

void ZylFinancementCoutController::setRatioScenarRisques(int value)
{
    write(m_ratioScenarRisques, value, "ratioScenarRisques");
}

void ZylFinancementCoutController::setIncertitudeSecus(int value)
{
    write(m_incertitudeSecus, value, "incertitudeParamSecu");
}

void ZylFinancementCoutController::write(int &member, int value, const char *column)
{
    if (value == member)
        return;
    member = value;
    {
        ZylBddGridTransaction transaction;
        const bool written = ZylBddAnalyseManager::updateCurrentAnalyse({{QLatin1String(column), value}});
        if (!transaction.finish(written))
            qCWarning(lcFinance) << "the cost setting" << column << "could not be written";
    }
    // The costs and their charts follow in every case; a failed write is logged.
    ZylFinancementCoutCalculSingleton::instance()->recompute();
}
