#include "ZylCategoryReads.h"

#include "ZylBddCartoExtent.h"
#include "ZylBddCartoManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcCategoryCharts, "quorvane.charts.categories")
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
    return member == ZylCategoryCharts::Member::Danger ? ZylBddIndexDangerManager::getIndexDanger()
                                                       : ZylBddIndexSystemeManager::getIndexSysteme();
}

ZylCategoryCharts::BlockCounts countMap(ZylCategoryCharts::Member member, ZylGrid &index)
{
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    index = indexRows(member);
    ZylCartoExtent extent;
    QVector<ZylSituation> situations;
    if (!ZylBddCartoExtent::read(idAnalyse, extent) || !ZylBddSituations::readTypeOne(idAnalyse, situations)) {
        qCWarning(lcCategoryCharts) << "the map of analysis" << idAnalyse << "could not be read: no block counted";
        return {};
    }
    const QVector<ZylCartoSpanRect> spans = idAnalyse < 0 ? QVector<ZylCartoSpanRect>()
                                                          : ZylBddCartoManager::getCartoSpans(idAnalyse);
    const int length = member == ZylCategoryCharts::Member::Danger ? extent.rows : extent.firstRowLength;
    return ZylCategoryCharts::countBlocks(ZylCategoryCharts::mapBlocks(spans, length, member), situations, member);
}

} // namespace ZylCategoryReads
