/*
 * Computes the figures per impact target and hands them to the chart builders. compute() reads
 * targets, scenarios and acceptability, passes them to ZylCibleImpactComputation and keeps the
 * records in cibleResults, which all the chart getters share. The non-const getters fill that
 * field when it is empty; the const ones format whatever it holds, so a page has to read a chart
 * before its legend or bar.
 */
#include "ZylAnalyseCibleImpactModel.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylCategoryReads.h"
#include "ZylCibleImpactCharts.h"
#include "ZylCibleImpactComputation.h"
#include "ZylResultsEngine.h"

ZylAnalyseCibleImpactModel::ZylAnalyseCibleImpactModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

// The target count is tested before the scenarios are read, so an analysis with the wrong number
// of targets costs one query less.
bool ZylAnalyseCibleImpactModel::checkIfcomputeIsEnable()
{
    // Declared ahead of the first read so that its lifetime covers the id, the targets and the
    // scenarios, which must describe the same state.
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    const ZylGrid targets = ZylBddCibleImpactManager::getCiblesImpact(idAnalyse);
    if (targets.size() != ZylCibleImpactComputation::kPositions)
        return false;
    const std::optional<ZylScenarioNumbers> scenarios =
        ZylBddScenariosManager::getScenarioNumbers(idAnalyse, ZylCibleImpactComputation::impactColumns());
    // An empty optional means the scenarios could not be had and answers false; the && keeps it
    // from being dereferenced.
    return scenarios && ZylCibleImpactComputation::isEnabled(targets, *scenarios);
}

void ZylAnalyseCibleImpactModel::compute()
{
    // Cleared before any read, so that the early return below leaves no figures from a previous
    // analysis on display.
    cibleResults.clear();
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // By id: the k-th target keeps the k-th impact column from one read to the next.
    const ZylGrid targets = ZylBddCibleImpactManager::getCiblesImpact(idAnalyse);
    const std::optional<ZylScenarioNumbers> scenarios =
        ZylBddScenariosManager::getScenarioNumbers(idAnalyse, ZylCibleImpactComputation::figureColumns());
    // The figures stay empty here, so the next getter that calls computeIfEmpty() tries again.
    if (!scenarios)
        return;
    const ZylGrid acceptabilite = ZylBddAcceptabiliteManager::getAcceptabilite(idAnalyse);
    cibleResults = ZylCibleImpactComputation::compute(targets, *scenarios, acceptabilite);
}

void ZylAnalyseCibleImpactModel::computeIfEmpty()
{
    // Emptiness is the only trigger: after a change of analysis or data the old records stay until
    // compute() is called. A compute that yields no record is run again at each such read.
    if (cibleResults.isEmpty())
        compute();
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsNbScenariosCiblesChart()
{
    computeIfEmpty();
    return ZylCibleImpactCharts::countRadar(cibleResults);
}

QVariantList ZylAnalyseCibleImpactModel::formattedResultsNbScenariosCiblesLegend() const
{
    return ZylCibleImpactCharts::countLegend(cibleResults);
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsNbScenariosCiblesBar() const
{
    return ZylCibleImpactCharts::countBar(cibleResults);
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsKiviatInitChart()
{
    computeIfEmpty();
    return kiviat(false);
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsKiviatResChart()
{
    computeIfEmpty();
    return kiviat(true);
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsDiagDecisionInitChart()
{
    computeIfEmpty();
    return ZylCibleImpactCharts::decisionRadar(cibleResults);
}

QVariantList ZylAnalyseCibleImpactModel::formattedResultsDiagDecisionInitLegend() const
{
    return ZylCibleImpactCharts::decisionLegend(cibleResults);
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsDiagDecisionInitBarChart() const
{
    return ZylCibleImpactCharts::decisionBar(cibleResults);
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsInitFarmer()
{
    computeIfEmpty();
    return farmer(false);
}

QVariantMap ZylAnalyseCibleImpactModel::formattedResultsResFarmer() const
{
    // Const, so it cannot compute: without an earlier compute it draws from an empty list.
    return farmer(true);
}

QVariantMap ZylAnalyseCibleImpactModel::kiviat(bool residual) const
{
    // The records date from the last compute, while the frontiers are read from the engine now.
    return ZylCibleImpactCharts::kiviat(cibleResults, ZylCategoryReads::engine().rmClassFrontiers, residual);
}

QVariantMap ZylAnalyseCibleImpactModel::farmer(bool residual) const
{
    // Filled by position, gravity before likelihood. Swapping the two would still compile and
    // mislabel the axes.
    const ZylCibleImpactCharts::FarmerTexts texts{tr("Gravité"), tr("Vraisemblance"),
                                                  {tr("G1"), tr("G2"), tr("G3"), tr("G4"), tr("G5")},
                                                  {tr("V1"), tr("V2"), tr("V3"), tr("V4"), tr("V5")}};
    const ZylResultsEngine &engine = ZylCategoryReads::engine();
    return ZylCibleImpactCharts::farmer(cibleResults, engine.firstClass2Likelihood, engine.firstClass3Likelihood,
                                        residual, texts);
}
