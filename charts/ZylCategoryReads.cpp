#include "ZylCategoryReads.h"

#include "ZylBddCartoManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcCategoryCharts, "quorvane.charts.categories", QtInfoMsg)
}

namespace ZylCategoryReads {

const ZylResultsEngine &engine()
{
    static const ZylResultsEngine empty;
    const ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    return engine ? *engine : empty;
}

ZylGrid indexRows(ZylCategoryCharts::Member member)
{
    return indexRows(member, ZylBddSql::currentAnalyseId());
}

ZylGrid indexRows(ZylCategoryCharts::Member member, int idAnalyse)
{
    return member == ZylCategoryCharts::Member::Danger ? ZylBddIndexDangerManager::getIndexDanger(idAnalyse)
                                                       : ZylBddIndexSystemeManager::getIndexSysteme(idAnalyse);
}

ZylCategoryCharts::BlockCounts countMap(ZylCategoryCharts::Member member, ZylGrid &index)
{
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    index = indexRows(member, idAnalyse);
    ZylCartoExtent extent;
    QVector<ZylSituation> situations;
    // Only the number of scenarios of each situation counts: no list is kept.
    QVector<int> scenarios;
    const bool read = ZylBddSituations::forEachTypeOneScenario(
        idAnalyse, situations,
        [&](int situation, const ZylSituationScenario &) {
            if (scenarios.isEmpty())
                scenarios.fill(0, situations.size());
            ++scenarios[situation];
        },
        &extent);
    if (!read) {
        qCWarning(lcCategoryCharts) << "the map of analysis" << idAnalyse << "could not be read: no block counted";
        return {};
    }
    scenarios.resize(situations.size());
    const QVector<ZylCartoSpanRect> spans = idAnalyse < 0 ? QVector<ZylCartoSpanRect>()
                                                          : ZylBddCartoManager::getCartoSpans(idAnalyse);
    const int length = member == ZylCategoryCharts::Member::Danger ? extent.rows : extent.firstRowLength;
    return ZylCategoryCharts::countBlocks(ZylCategoryCharts::mapBlocks(spans, length, member), situations, scenarios,
                                          member);
}

} // namespace ZylCategoryReads
