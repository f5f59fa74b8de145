#include "DeleteCartoEntireColumns.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireColumns::DeleteCartoEntireColumns(ZylBaseTableWidget *grid, int index, int count, QVector<qint64> *ids)
    : DeleteEntireColumns(grid, index, count)
    , m_ties(false, m_firstColumn, m_count, ids)
{
    setText(QCoreApplication::translate("DeleteCartoEntireColumns", "Supprimer Colonne(s)"));
}

void DeleteCartoEntireColumns::redo()
{
    m_ties.keep(m_table);
    DeleteEntireColumns::redo();
}

void DeleteCartoEntireColumns::undo()
{
    DeleteEntireColumns::undo();
    m_ties.restore(m_table);
}
