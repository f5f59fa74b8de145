/*
 * Cuts the selected block as an undoable step. The constructor saves the cells and fills before
 * redo() clears them.
 */
#include "CutCommand.h"

#include "ZylBaseTableWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>

CutCommand::CutCommand(ZylBaseTableWidget *table)
    : m_table(table)
{
    setText(QCoreApplication::translate("CutCommand", "Couper"));
    m_table->copyCellMime(&m_saved);
    m_block = m_table->selectedRange();
    m_fills = ZylBlockFills(m_table, m_block);
}

CutCommand::CutCommand(ZylBaseTableWidget *table, QMimeData &)
    : CutCommand(table)
{
}

void CutCommand::undo()
{
    // Fills are restored after the cells, and only if the paste succeeded.
    if (m_table->pasteMimeData(&m_saved, m_block.top(), m_block.left()))
        m_fills.restore(m_table, m_block.top(), m_block.left());
}

void CutCommand::redo()
{
    m_table->clearRange(m_block);
    // The clipboard takes ownership of this object, so m_saved itself is never handed over.
    auto *data = new QMimeData;
    const QString format = QString::fromLatin1(ZylBaseTableWidget::CellFormat);
    data->setData(format, m_saved.data(format));
    QApplication::clipboard()->setMimeData(data);
}
