/*
 * Clears the selected block and can fill it again. Block, cells and fills are all captured in the
 * constructor, so a later change of selection has no effect.
 */
#include "DeleteContents.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteContents::DeleteContents(ZylBaseTableWidget *table)
    : m_table(table)
{
    setText(QCoreApplication::translate("DeleteContents", "Supprimer"));
    m_block = m_table->selectedRange();
    m_saved.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), m_table->rangeToByteArray(m_block));
    m_fills = ZylBlockFills(m_table, m_block);
}

void DeleteContents::undo()
{
    // Fills are restored only after a successful paste of the cells.
    if (m_saved.hasFormat(QString::fromLatin1(ZylBaseTableWidget::CellFormat))
        && m_table->pasteMimeData(&m_saved, m_block.top(), m_block.left()))
        m_fills.restore(m_table, m_block.top(), m_block.left());
}

void DeleteContents::redo()
{
    if (m_saved.hasFormat(QString::fromLatin1(ZylBaseTableWidget::CellFormat)))
        m_table->clearRange(m_block);
}
