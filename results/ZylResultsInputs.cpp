#include "ZylResultsInputs.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylPerteEffortManager.h"
#include "ZylScenarioColumn.h"

#include <memory>

bool ZylResultsInputs::read(int idAnalyse, ZylResultsInputs &inputs)
{
    if (idAnalyse < 0)
        return false;
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getAnalyseById(idAnalyse));
    if (!analyse)
        return false;
    inputs = ZylResultsInputs();
    inputs.analyseId = idAnalyse;
    inputs.costMode = analyse->financementCheckBox();
    inputs.scenarioColumns = ZylBddScenariosManager::getScenarioColumns(
        idAnalyse, {ZylScenarioColumn::IndexDanger, ZylScenarioColumn::IndexSysteme, ZylScenarioColumn::Consequences,
                    ZylScenarioColumn::Gi, ZylScenarioColumn::Vi, ZylScenarioColumn::Ci, ZylScenarioColumn::P,
                    ZylScenarioColumn::E, ZylScenarioColumn::Gr, ZylScenarioColumn::Vr, ZylScenarioColumn::Cr});
    inputs.acceptabilite = ZylBddAcceptabiliteManager::getAcceptabilite(idAnalyse);
    inputs.perteEffortDanger = ZylPerteEffortManager::getPerteEffortDanger(idAnalyse);
    inputs.perteEffortSysteme = ZylPerteEffortManager::getPerteEffortSysteme(idAnalyse);
    inputs.perteEffortGravite = ZylPerteEffortManager::getPerteEffortGravite(idAnalyse);
    return true;
}
