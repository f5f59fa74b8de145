#include "ZylFinancementCoutCalculSingleton.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylFinanceLog.h"
#include "ZylFinancementCoutComputation.h"
#include "ZylPerteEffortManager.h"

#include <memory>

namespace {

ZylFinancementCoutCalculSingleton *costInstance = nullptr;

// The analysis's loss and effort grid of its cost mode; none outside 0 to 2.
ZylGrid effortGrid(int mode, int idAnalyse)
{
    switch (mode) {
    case 0:
        return ZylPerteEffortManager::getPerteEffortSysteme(idAnalyse);
    case 1:
        return ZylPerteEffortManager::getPerteEffortDanger(idAnalyse);
    case 2:
        return ZylPerteEffortManager::getPerteEffortGravite(idAnalyse);
    default:
        return ZylGrid();
    }
}

} // namespace

ZylFinancementCoutCalculSingleton *ZylFinancementCoutCalculSingleton::instance()
{
    if (!costInstance)
        costInstance = new ZylFinancementCoutCalculSingleton;
    return costInstance;
}

float ZylFinancementCoutCalculSingleton::scaleValue(const ZylGrid &grid, const QString &key, int level)
{
    return ZylFinancementCoutComputation::scaleValue(grid, key, level);
}

void ZylFinancementCoutCalculSingleton::recompute()
{
    m_reducRisque.clear();
    m_paramSecu.clear();
    ZylFinancementCoutComputation::Input input;
    bool haveInput = false;
    {
        // One state of the store for every read; the loss and effort grids may
        // create the missing rows of new indexes, which the commit keeps.
        ZylBddReadTransaction transaction;
        const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
        if (analyse) {
            const int idAnalyse = analyse->pk().toInt();
            input.mode = analyse->financementCheckBox();
            input.ratio = analyse->ratioScenarRisques();
            input.effortGrid = effortGrid(input.mode, idAnalyse);
            haveInput = ZylBddCostRows::read(idAnalyse, &input.rows);
        }
    }
    if (haveInput) {
        const ZylFinancementCoutComputation::Result result = ZylFinancementCoutComputation::compute(input);
        m_reducRisque = result.reducRisque;
        m_paramSecu = result.paramSecu;
    } else {
        qCDebug(lcFinance) << "no cost computed: no analysis open, or its rows could not be read";
    }
    emit recomputeDone();
}
