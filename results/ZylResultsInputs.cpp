/*
 * Fills a ZylResultsInputs from the store for one analysis. The row of the analysis is looked up
 * first and alone decides success; the grids are then read one after the other under the same read
 * transaction. On failure the caller's struct is left as it was, because it is only reset once the
 * row has been found.
 */
#include "ZylResultsInputs.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylPerteEffortManager.h"
#include "ZylScenarioColumn.h"

#include <QSqlQuery>

bool ZylResultsInputs::read(int idAnalyse, ZylResultsInputs &inputs)
{
    // The struct's own default id is -1, so an unset id is refused before a transaction is opened.
    if (idAnalyse < 0)
        return false;
    // One state of the analysis for the whole compute. The loss and effort
    // rows come last: they may write the defaults of a new danger or system.
    ZylBddReadTransaction transaction;
    bool ok = false;
    QSqlQuery analyse = ZylBddSql::select(ZylBddSql::selectStatement(QStringLiteral("zylbddanalyse"),
                                                                     {QStringLiteral("financementCheckBox")},
                                                                     {QStringLiteral("id")}),
                                          {idAnalyse}, &ok);
    // Both a query that did not run and a query that found no row end here.
    if (!ok || !analyse.next())
        return false;
    // The reset also empties the scenarios grid, which this method does not fill: scenarioCount()
    // would otherwise fall back on rows of an earlier use when no column is read.
    inputs = ZylResultsInputs();
    inputs.analyseId = idAnalyse;
    inputs.costMode = analyse.value(0).toInt();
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
