#pragma once

#include "ZylCategoryCharts.h"

// What the models per danger and per system read at each property read: the
// window's results engine, and the map counted per block with the index rows.
namespace ZylCategoryReads {

// The window's engine (created empty when it has none), or an empty one
// when there is no window.
const ZylResultsEngine &engine();

// The index rows of the member and the situations and scenarios of the map
// blocks each row names (see countsPerIndexRow), read in one transaction. A
// failed read of the map counts no block.
ZylCategoryCharts::BlockCounts countMap(ZylCategoryCharts::Member member, ZylGrid &index);

// The index rows of the member, in stored order: of the current analysis, or
// of one already looked up.
ZylGrid indexRows(ZylCategoryCharts::Member member);
ZylGrid indexRows(ZylCategoryCharts::Member member, int idAnalyse);

} // namespace ZylCategoryReads
