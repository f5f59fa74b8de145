/*
 * Gives a block of cells one alignment and can put back each cell's own. The constructor reads the
 * old values, so the command must be built before the table changes.
 */
#include "ChangeCellsAlignment.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

ChangeCellsAlignment::ChangeCellsAlignment(ZylBaseTableWidget *table, const QRect &block, int newValue)
    : m_table(table)
    , m_block(block)
    , m_newValue(newValue)
{
    setText(QCoreApplication::translate("ChangeCellsAlignment", "Alignement"));
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c)
            m_oldValues.append(m_table->cellAlignment(r, c));
    }
}

void ChangeCellsAlignment::redo()
{
    for (int r = m_block.top(); r < m_block.top() + m_block.height(); ++r) {
        for (int c = m_block.left(); c < m_block.left() + m_block.width(); ++c)
            m_table->setCellAlignment(r, c, m_newValue);
    }
}

void ChangeCellsAlignment::undo()
{
    // Follows the constructor's row-by-row order: in a block 3 wide, cell top + 1, left + 2 has
    // index 1 * 3 + 2 = 5.
    int i = 0;
    for (int r = m_block.top(); r < m_block.top() + m_block.height(); ++r) {
        for (int c = m_block.left(); c < m_block.left() + m_block.width(); ++c)
            m_table->setCellAlignment(r, c, m_oldValues.value(i++));
    }
}
