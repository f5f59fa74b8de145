/*
 * Saves the ids, 100 % sizes and tie counts of the removed columns in m_ties before the grid's own
 * removal, and hands them back around the grid's own undo.
 */
#include "DeleteCartoEntireColumns.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireColumns::DeleteCartoEntireColumns(ZylBaseTableWidget *grid, int index, int count, QVector<qint64> *ids,
                                                   QList<int> *references)
    : DeleteEntireColumns(grid, index, count)
    , m_ties(false, m_firstColumn, m_count, ids, references)
{
    setText(QCoreApplication::translate("DeleteCartoEntireColumns", "Supprimer Colonne(s)"));
}

void DeleteCartoEntireColumns::redo()
{
    // The counts can only be read while the columns' cells are still in the grid.
    m_ties.keep(m_table);
    DeleteEntireColumns::redo();
    m_ties.dropReferences();
}

void DeleteCartoEntireColumns::undo()
{
    m_ties.putReferences();
    DeleteEntireColumns::undo();
    m_ties.restore(m_table);
}
