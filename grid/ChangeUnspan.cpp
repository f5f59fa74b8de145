/*
 * Splits the merged blocks inside a block and can merge them again. The constructor takes a
 * snapshot for undo(), while redo() reads the top-left cell afresh each time it runs.
 */
#include "ChangeUnspan.h"

#include "ChangeSpan.h"
#include "ZylBaseTableWidget.h"
#include "ZylBlockSnapshot.h"
#include "ZylExtendedItem.h"

#include <QCoreApplication>

ChangeUnspan::ChangeUnspan(ZylBaseTableWidget *table, const QRect &block)
    : m_table(table)
    , m_block(block)
    , m_before(new ZylBlockSnapshot(table, block))
{
    setText(QCoreApplication::translate("ChangeUnspan", "Défusion"));
}

ChangeUnspan::~ChangeUnspan() = default;

void ChangeUnspan::redo()
{
    if (m_block.width() < 1 || m_block.height() < 1)
        return;
    const QTableWidgetItem *anchor = m_table->itemOrCreate(m_block.top(), m_block.left());
    // Copied before the split, because the item in the table may not outlive the changes below.
    QTableWidgetItem *kept = anchor ? ChangeSpan::anchorItem(*anchor) : nullptr;
    if (kept)
        kept->setData(Qt::EditRole, anchor->data(Qt::EditRole).toString());

    ZylBlockSnapshot::splitSpans(m_table, m_block);
    for (int i = 1; i < m_block.height(); ++i) {
        for (int j = 1; j < m_block.width(); ++j)
            m_table->setItem(m_block.top() + i, m_block.left() + j, new ZylExtendedItem);
    }
    // With no anchor to copy, the corner is left as the split made it; otherwise the table takes
    // ownership of the copy.
    if (kept)
        m_table->setItem(m_block.top(), m_block.left(), kept);
    m_table->viewport()->update();
}

void ChangeUnspan::undo()
{
    if (m_block.width() < 1 || m_block.height() < 1)
        return;
    m_before->restore(m_table);
}
