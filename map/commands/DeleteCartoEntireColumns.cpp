#include "DeleteCartoEntireColumns.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireColumns::DeleteCartoEntireColumns(ZylBaseTableWidget *grid, int index, int count)
    : m_grid(grid)
    , m_index(index)
    , m_count(qMax(1, count))
{
    setText(QCoreApplication::translate("DeleteCartoEntireColumns", "Supprimer Colonne(s)"));
    const QRect removed(m_index, 0, m_count, m_grid->rowCount());
    m_saved.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), m_grid->rangeToByteArray(removed));
}

void DeleteCartoEntireColumns::redo()
{
    m_grid->removeColumns(m_index, m_count);
}

void DeleteCartoEntireColumns::undo()
{
    m_grid->insertColumns(m_index, m_count);
    m_grid->pasteMimeData(&m_saved, 0, m_index);
}
