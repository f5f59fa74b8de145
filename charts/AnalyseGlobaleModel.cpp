/*
 * Turns the state of an analysis into the QVariant lists and maps that charts, legends and tables
 * display. The getters draw on three sources: the acceptability matrix read from the database, the
 * counts held by the results engine, and the situations read and folded on demand. ZylGlobalCharts
 * then shapes the result, so little is computed here. No result is kept between calls, so a chart
 * and its legend each fetch their own data. Initial and residual variants share the same path and
 * differ by a flag, a code or the counts they pass.
 */
#include "AnalyseGlobaleModel.h"

#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSituations.h"
#include "ZylBddSql.h"
#include "ZylGlobalCharts.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"
#include "ZylUsedValues.h"

namespace {

QVariantList toList(const QVector<int> &values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

// Adds the sum of the first three counts as a last entry: 4, 2, 1 becomes 4, 2, 1, 7. value()
// gives 0 past the end, so a shorter vector does not fail.
QVariantList withTotal(const QVector<int> &values)
{
    QVariantList list = toList(values);
    list.append(values.value(0) + values.value(1) + values.value(2));
    return list;
}

// Each situation takes the highest class of its scenarios, folded as they
// are read. A failed read counts nowhere.
QVector<int> situationsPerMaxClass(bool residual)
{
    // The matrix and the map of one state of the analysis.
    ZylBddReadTransaction transaction;
    // Read once and used for both the matrix and the scenarios, so the two cannot belong to
    // different analyses.
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    const ZylGrid acceptabilite = ZylBddAcceptabiliteManager::getAcceptabilite(idAnalyse);
    QVector<ZylSituation> situations;
    QVector<int> highest;
    const bool read = ZylBddSituations::forEachTypeOneScenario(
        idAnalyse, situations, [&](int situation, const ZylSituationScenario &scenario) {
            // The number of situations is known only once the reader has filled the list, so the
            // sizing waits for the first scenario. The list must be complete by then, because the
            // index below is not checked against its size. Without scenarios, highest stays empty.
            if (highest.isEmpty())
                highest.fill(0, situations.size());
            // A reference into the vector, so the maximum is stored in place: classes 1, 3, 2
            // leave 3. A situation without scenarios keeps the initial 0.
            int &c = highest[situation];
            c = qMax(c, ZylGlobalCharts::situationScenarioClass(scenario, acceptabilite, residual));
        });
    // After a failed read the partly folded classes are dropped and three zeros returned, which
    // keeps the shape that the pie and the total expect.
    return read ? ZylGlobalCharts::situationsPerClass(highest) : QVector<int>(3, 0);
}

} // namespace

// The used danger codes as the last compute saw them: the index rows whose
// code a computed scenario names as its danger. Only those have statistics
// to add, and the scenarios need no second read.
QStringList AnalyseGlobaleModel::computedDangerCodes()
{
    return ZylUtils::getDangerIndexesAmong(engine().dangerCodes());
}

AnalyseGlobaleModel::AnalyseGlobaleModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

// Gives the host's engine or, when there is none, an empty one built on first use, so callers need
// no null check. Getters use the reference within their own call and do not store it.
const ZylResultsEngine &AnalyseGlobaleModel::engine()
{
    static const ZylResultsEngine empty;
    const ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    return engine ? *engine : empty;
}

QVariantList AnalyseGlobaleModel::formattedResultsacceptabilite() const
{
    return ZylGlobalCharts::matrixRows(ZylBddAcceptabiliteManager::getAcceptabilite());
}

QVariantList AnalyseGlobaleModel::formattedResultsacceptabiliteLegend() const
{
    return toList(ZylGlobalCharts::matrixClassCounts(ZylBddAcceptabiliteManager::getAcceptabilite()));
}

QVariantList AnalyseGlobaleModel::formattedResultsacceptabiliteRM() const
{
    return ZylGlobalCharts::rmTable();
}

QVariantMap AnalyseGlobaleModel::formattedResultsacceptabiliteChart() const
{
    // Built from the legend's own list, so slices and legend follow the same counts.
    return ZylGlobalCharts::classPie(formattedResultsacceptabiliteLegend());
}

QVariantMap AnalyseGlobaleModel::formattedResultsacceptabiliteRMChart() const
{
    return ZylGlobalCharts::classPie(formattedResultsacceptabiliteRMLegend());
}

QVariantList AnalyseGlobaleModel::formattedResultsacceptabiliteRMLegend() const
{
    return toList(ZylGlobalCharts::matrixClassRmSums(ZylBddAcceptabiliteManager::getAcceptabilite()));
}

QVariantList AnalyseGlobaleModel::formattedResultNSC_CinitLegend() const
{
    return ZylGlobalCharts::scenariosPerClassLegend(engine(), computedDangerCodes(), QStringLiteral("Ci"));
}

QVariantMap AnalyseGlobaleModel::formattedResultNSC_CinitChart() const
{
    return ZylGlobalCharts::scenariosPerClassChart(engine(), computedDangerCodes(), QStringLiteral("Ci"));
}

QVariantMap AnalyseGlobaleModel::formattedResultNSC_CResChart() const
{
    return ZylGlobalCharts::scenariosPerClassChart(engine(), computedDangerCodes(), QStringLiteral("Cr"));
}

QVariantList AnalyseGlobaleModel::formattedResultNSC_CResLegend() const
{
    return ZylGlobalCharts::scenariosPerClassLegend(engine(), computedDangerCodes(), QStringLiteral("Cr"));
}

QVariantMap AnalyseGlobaleModel::formattedResultNSCRM_CInitChart() const
{
    // The flag goes with the counts: false with the initial ones, true with the residual ones
    // below. Change both together.
    return ZylGlobalCharts::cumulatedRmChart(engine().initialClassRmCounts, false);
}

QVariantList AnalyseGlobaleModel::formattedResultNSCRM_CInitLegend() const
{
    return ZylGlobalCharts::cumulatedRmLegend(engine().initialClassRmCounts);
}

QVariantMap AnalyseGlobaleModel::formattedResultNSCRM_CResChart() const
{
    return ZylGlobalCharts::cumulatedRmChart(engine().residualClassRmCounts, true);
}

QVariantList AnalyseGlobaleModel::formattedResultNSCRM_CResLegend() const
{
    return ZylGlobalCharts::cumulatedRmLegend(engine().residualClassRmCounts);
}

QVariantMap AnalyseGlobaleModel::formattedResultNSCMAX_CInitChart() const
{
    engine(); // the window gets its engine as with the other chart properties
    // The pie takes the bare class counts; the total is added for the legend alone.
    return ZylGlobalCharts::classPie(toList(situationsPerMaxClass(false)));
}

QVariantList AnalyseGlobaleModel::formattedResultNSCMAX_CInitLegend() const
{
    return withTotal(situationsPerMaxClass(false));
}

QVariantMap AnalyseGlobaleModel::formattedResultNSCMAX_CResChart() const
{
    return ZylGlobalCharts::classPie(toList(situationsPerMaxClass(true)));
}

QVariantList AnalyseGlobaleModel::formattedResultNSCMAX_CResLegend() const
{
    return withTotal(situationsPerMaxClass(true));
}

QVariantList AnalyseGlobaleModel::formattedResultGiGrTable() const
{
    return ZylGlobalCharts::transitionTable(engine().giGrCounts);
}

QVariantList AnalyseGlobaleModel::formattedResultViVrTable() const
{
    return ZylGlobalCharts::transitionTable(engine().viVrCounts);
}
