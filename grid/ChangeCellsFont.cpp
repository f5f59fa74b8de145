/*
 * Gives a block of cells one font and can put back each cell's own. The old fonts are read in the
 * constructor, before the first redo() overwrites them.
 */
#include "ChangeCellsFont.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

ChangeCellsFont::ChangeCellsFont(ZylBaseTableWidget *table, const QRect &block, const QFont &newValue)
    : m_table(table)
    , m_block(block)
    , m_newValue(newValue)
{
    setText(QCoreApplication::translate("ChangeCellsFont", "Police"));
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c)
            m_oldValues.append(m_table->cellFont(r, c));
    }
}

void ChangeCellsFont::redo()
{
    for (int r = m_block.top(); r < m_block.top() + m_block.height(); ++r) {
        for (int c = m_block.left(); c < m_block.left() + m_block.width(); ++c)
            m_table->setCellFont(r, c, m_newValue);
    }
}

void ChangeCellsFont::undo()
{
    // Counts cells in the constructor's order: in a block 4 wide, cell top + 2, left + 1 has index
    // 2 * 4 + 1 = 9.
    int i = 0;
    for (int r = m_block.top(); r < m_block.top() + m_block.height(); ++r) {
        for (int c = m_block.left(); c < m_block.left() + m_block.width(); ++c)
            m_table->setCellFont(r, c, m_oldValues.value(i++));
    }
}
