#include "AnalyseGlobaleModel.h"

#include "ZylBddAcceptabiliteManager.h"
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

QVariantList withTotal(const QVector<int> &values)
{
    QVariantList list = toList(values);
    list.append(values.value(0) + values.value(1) + values.value(2));
    return list;
}

// A failed read counts nowhere.
QVector<int> situationsPerMaxClass(bool residual)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    QVector<ZylSituation> situations;
    if (!ZylBddSituations::readTypeOne(idAnalyse, situations))
        return QVector<int>(3, 0);
    return ZylGlobalCharts::situationsPerMaxClass(situations, ZylBddAcceptabiliteManager::getAcceptabilite(idAnalyse),
                                                  residual);
}

} // namespace

AnalyseGlobaleModel::AnalyseGlobaleModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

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
    return ZylGlobalCharts::scenariosPerClassLegend(engine(), ZylUtils::getUsedDangerIndexes(), QStringLiteral("Ci"));
}

QVariantMap AnalyseGlobaleModel::formattedResultNSC_CinitChart() const
{
    return ZylGlobalCharts::scenariosPerClassChart(engine(), ZylUtils::getUsedDangerIndexes(), QStringLiteral("Ci"));
}

QVariantMap AnalyseGlobaleModel::formattedResultNSC_CResChart() const
{
    return ZylGlobalCharts::scenariosPerClassChart(engine(), ZylUtils::getUsedDangerIndexes(), QStringLiteral("Cr"));
}

QVariantList AnalyseGlobaleModel::formattedResultNSC_CResLegend() const
{
    return ZylGlobalCharts::scenariosPerClassLegend(engine(), ZylUtils::getUsedDangerIndexes(), QStringLiteral("Cr"));
}

QVariantMap AnalyseGlobaleModel::formattedResultNSCRM_CInitChart() const
{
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
