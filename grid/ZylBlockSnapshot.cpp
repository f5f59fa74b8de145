/*
 * Clones a block's items and notes its merged areas at construction, then writes both back on
 * restore. The clones sit in one flat list, row by row, so both loops must walk the block in the
 * same order.
 */
#include "ZylBlockSnapshot.h"

#include "ZylBaseTableWidget.h"

ZylBlockSnapshot::ZylBlockSnapshot(ZylBaseTableWidget *table, const QRect &block)
    : m_block(block)
    , m_spans(spansIn(table, block))
{
    m_items.reserve(qMax(0, block.width() * block.height()));
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c) {
            const QTableWidgetItem *cell = table->item(r, c);
            m_items.append(cell ? cell->clone() : nullptr);
        }
    }
}

ZylBlockSnapshot::~ZylBlockSnapshot()
{
    qDeleteAll(m_items);
}

QList<QRect> ZylBlockSnapshot::spansIn(const ZylBaseTableWidget *table, const QRect &block)
{
    QList<QRect> spans;
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c) {
            if (table->rowSpan(r, c) <= 1 && table->columnSpan(r, c) <= 1)
                continue;
            // QRect takes columns as x and rows as y, hence (c, r). The test lists a merge once,
            // at its top-left cell, and leaves out one that starts outside the block.
            const QRect span = table->cellBlock(r, c);
            if (span.topLeft() == QPoint(c, r))
                spans.append(span);
        }
    }
    return spans;
}

void ZylBlockSnapshot::splitSpans(ZylBaseTableWidget *table, const QRect &block)
{
    const QList<QRect> spans = spansIn(table, block);
    for (const QRect &span : spans)
        table->setSpan(span.top(), span.left(), 1, 1);
}

void ZylBlockSnapshot::restore(ZylBaseTableWidget *table) const
{
    splitSpans(table, m_block);
    for (const QRect &span : m_spans)
        table->setSpan(span.top(), span.left(), span.height(), span.width());
    int i = 0;
    for (int r = m_block.top(); r < m_block.top() + m_block.height(); ++r) {
        // The index advances for cells now outside the table too, so the later cells still meet
        // their own items.
        for (int c = m_block.left(); c < m_block.left() + m_block.width(); ++c, ++i) {
            if (r >= table->rowCount() || c >= table->columnCount())
                continue;
            // The table takes ownership of what it is given, so it gets a fresh clone and the
            // snapshot can be restored again.
            if (m_items.at(i))
                table->setItem(r, c, m_items.at(i)->clone());
            else
                delete table->takeItem(r, c);
        }
    }
    table->viewport()->update();
}
