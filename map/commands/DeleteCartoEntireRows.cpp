#include "DeleteCartoEntireRows.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireRows::DeleteCartoEntireRows(ZylBaseTableWidget *grid, int index, int count, QVector<qint64> *ids)
    : DeleteEntireRows(grid, index, count)
    , m_ties(true, m_firstRow, m_count, ids)
{
    setText(QCoreApplication::translate("DeleteCartoEntireRows", "Supprimer ligne(s)"));
}

void DeleteCartoEntireRows::redo()
{
    m_ties.keep(m_table);
    DeleteEntireRows::redo();
}

void DeleteCartoEntireRows::undo()
{
    DeleteEntireRows::undo();
    m_ties.restore(m_table);
}
