/*
 * Gathers what the category charts need at the moment of the call and keeps no result between
 * calls. countMap reads the index rows, the situations with their scenarios and the merged regions
 * of the map, then hands them to ZylCategoryCharts. There the blocks are cut first, names and
 * counts are taken over that same block list, and the counts are last matched with the index rows
 * by name.
 */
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
    // Static, because the function returns a reference that must stay valid after the call.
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
    // Opened before the first read and held until the return, so the index rows, the map and its
    // regions are read under the same transaction.
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // Filled before the map is read: the caller still gets its rows when the counts come back
    // empty.
    index = indexRows(member, idAnalyse);
    ZylCartoExtent extent;
    ZylCartoHeaderTexts headers;
    QVector<ZylSituation> situations;
    // Only the number of scenarios of each situation counts: no list is kept.
    QVector<int> scenarios;
    const bool read = ZylBddSituations::forEachTypeOneScenario(
        idAnalyse, situations,
        [&](int situation, const ZylSituationScenario &) {
            // Sized at the first scenario, so situations must be complete by then and `situation`
            // an index into it.
            if (scenarios.isEmpty())
                scenarios.fill(0, situations.size());
            ++scenarios[situation];
        },
        &extent, &headers);
    if (!read) {
        qCWarning(lcCategoryCharts) << "the map of analysis" << idAnalyse << "could not be read: no block counted";
        return {};
    }
    // Without a single scenario the callback never ran and the list is still empty; this gives
    // every situation a 0.
    scenarios.resize(situations.size());
    const QVector<ZylCartoSpanRect> spans = idAnalyse < 0 ? QVector<ZylCartoSpanRect>()
                                                          : ZylBddCartoManager::getCartoSpans(idAnalyse);
    const bool dangers = member == ZylCategoryCharts::Member::Danger;
    const QVector<ZylCategoryCharts::Block> blocks = ZylCategoryCharts::mapBlocks(
        spans, dangers ? extent.rows : extent.firstRowLength, member);
    // Each block under the index row that names it: a block inserted without
    // a name would otherwise shift every later count onto its neighbour.
    return ZylCategoryCharts::countsPerIndexRow(
        index, ZylCategoryCharts::blockNames(spans, blocks, dangers ? headers.rows : headers.columns, member),
        ZylCategoryCharts::countBlocks(blocks, situations, scenarios, member));
}

} // namespace ZylCategoryReads
