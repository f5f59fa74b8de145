#include "DeleteCartoEntireRows.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireRows::DeleteCartoEntireRows(ZylBaseTableWidget *grid, int index, int count)
    : m_grid(grid)
    , m_index(index)
    , m_count(qMax(1, count))
    , m_ties(true, m_index, m_count)
{
    setText(QCoreApplication::translate("DeleteCartoEntireRows", "Supprimer ligne(s)"));
    const QRect removed(0, m_index, m_grid->columnCount(), m_count);
    m_saved.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), m_grid->rangeToByteArray(removed));
}

void DeleteCartoEntireRows::redo()
{
    if (ZylCartoLineTies::giveUp(this, m_ties.remove(), m_ranOnce))
        return;
    m_grid->removeRows(m_index, m_count);
}

void DeleteCartoEntireRows::undo()
{
    ZylCartoLineTies::giveUp(this, m_ties.insert(), m_ranOnce);
    m_grid->insertRows(m_index, m_count);
    m_grid->pasteMimeData(&m_saved, m_index, 0);
    m_ties.recount(m_grid);
}
