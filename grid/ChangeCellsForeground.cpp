/*
 * Gives the text of a block of cells one colour and can put back the former colours. Only the
 * colour of each old brush is kept, and both redo() and undo() write solid brushes. The
 * constructor must run before the table changes.
 */
#include "ChangeCellsForeground.h"

#include "ZylBaseTableWidget.h"

#include <QBrush>
#include <QCoreApplication>

ChangeCellsForeground::ChangeCellsForeground(ZylBaseTableWidget *table, const QRect &block, const QColor &newValue)
    : m_table(table)
    , m_block(block)
    , m_newValue(newValue)
{
    setText(QCoreApplication::translate("ChangeCellsForeground", "Couleur du texte"));
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c)
            m_oldValues.append(m_table->cellForeground(r, c).color());
    }
}

void ChangeCellsForeground::redo()
{
    for (int r = m_block.top(); r < m_block.top() + m_block.height(); ++r) {
        for (int c = m_block.left(); c < m_block.left() + m_block.width(); ++c)
            m_table->setCellForeground(r, c, QBrush(m_newValue, Qt::SolidPattern));
    }
}

void ChangeCellsForeground::undo()
{
    // Advances in the constructor's order: in a block 2 wide, cell top + 3, left + 0 has index 3 *
    // 2 = 6.
    int i = 0;
    for (int r = m_block.top(); r < m_block.top() + m_block.height(); ++r) {
        for (int c = m_block.left(); c < m_block.left() + m_block.width(); ++c)
            m_table->setCellForeground(r, c, QBrush(m_oldValues.value(i++), Qt::SolidPattern));
    }
}
