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
    int idAnalyse = -1;
    {
        // One state of the store for every read, and nothing written in it.
        ZylBddReadTransaction transaction;
        const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
        if (analyse) {
            idAnalyse = analyse->pk().toInt();
            input.mode = analyse->financementCheckBox();
            input.ratio = analyse->ratioScenarRisques();
            input.effortGrid = effortGrid(input.mode, idAnalyse);
            haveInput = ZylBddCostRows::read(idAnalyse, &input.rows);
        }
        // Reads that did not end as one state are not computed on.
        haveInput = transaction.end() && haveInput;
    }
    if (haveInput) {
        writeMissingDefaults(input.mode, idAnalyse, input.effortGrid);
        const ZylFinancementCoutComputation::Result result = ZylFinancementCoutComputation::compute(input);
        m_reducRisque = result.reducRisque;
        m_paramSecu = result.paramSecu;
    } else {
        qCDebug(lcFinance) << "no cost computed: no analysis open, or its rows could not be read";
    }
    emit recomputeDone();
}

// The dangers or systems the read found without values computed on their
// defaults; their rows are written now, after the read, on their own.
void ZylFinancementCoutCalculSingleton::writeMissingDefaults(int mode, int idAnalyse, const ZylGrid &effortGrid)
{
    if ((mode != 0 && mode != 1) || !ZylPerteEffortManager::hasUnstoredRows(effortGrid))
        return;
    if (!ZylPerteEffortManager::writeMissingDefaults(mode == 1, idAnalyse))
        qCWarning(lcFinance) << "default loss and effort values not written; the costs stand on them unstored";
}
