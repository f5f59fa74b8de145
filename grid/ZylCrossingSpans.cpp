#include "ZylCrossingSpans.h"

#include "ZylBaseTableWidget.h"
#include "ZylBlockSnapshot.h"

ZylCrossingSpans::ZylCrossingSpans(const ZylBaseTableWidget *table, const QRect &lines)
{
    for (const QRect &span : table->getAllSpanedCells()) {
        if (span.intersects(lines))
            m_spans.append(span);
    }
}

void ZylCrossingSpans::restore(ZylBaseTableWidget *table) const
{
    // What is left of a block after a removal and an insertion keeps its
    // top-left cell inside the block's old place.
    for (const QRect &span : m_spans) {
        for (const QRect &left : ZylBlockSnapshot::spansIn(table, span))
            table->spanWithoutCells(left.top(), left.left(), 1, 1);
    }
    for (const QRect &span : m_spans)
        table->spanWithoutCells(span.top(), span.left(), span.height(), span.width());
}
