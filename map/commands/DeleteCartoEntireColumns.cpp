#include "DeleteCartoEntireColumns.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireColumns::DeleteCartoEntireColumns(ZylBaseTableWidget *grid, int index, int count)
    : m_grid(grid)
    , m_index(index)
    , m_count(qMax(1, count))
    , m_ties(false, m_index, m_count)
{
    setText(QCoreApplication::translate("DeleteCartoEntireColumns", "Supprimer Colonne(s)"));
    const QRect removed(m_index, 0, m_count, m_grid->rowCount());
    m_saved.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), m_grid->rangeToByteArray(removed));
}

void DeleteCartoEntireColumns::redo()
{
    if (ZylCartoLineTies::giveUp(this, m_ties.remove(), m_ranOnce))
        return;
    m_grid->removeColumns(m_index, m_count);
}

void DeleteCartoEntireColumns::undo()
{
    ZylCartoLineTies::giveUp(this, m_ties.insert(), m_ranOnce);
    m_grid->insertColumns(m_index, m_count);
    m_grid->pasteMimeData(&m_saved, 0, m_index);
    m_ties.recount(m_grid);
}
