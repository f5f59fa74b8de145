/*
 * Removes rows through the grid's own command, while m_ties holds their ids, 100 % sizes and tie
 * counts from each redo to the next undo.
 */
#include "DeleteCartoEntireRows.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DeleteCartoEntireRows::DeleteCartoEntireRows(ZylBaseTableWidget *grid, int index, int count, QVector<qint64> *ids,
                                             QList<int> *references)
    : DeleteEntireRows(grid, index, count)
    , m_ties(true, m_firstRow, m_count, ids, references)
{
    setText(QCoreApplication::translate("DeleteCartoEntireRows", "Supprimer ligne(s)"));
}

void DeleteCartoEntireRows::redo()
{
    m_ties.keep(m_table);
    DeleteEntireRows::redo();
    m_ties.dropReferences();
}

void DeleteCartoEntireRows::undo()
{
    // The sizes go back first because the base undo resizes the rows as they return.
    m_ties.putReferences();
    DeleteEntireRows::undo();
    m_ties.restore(m_table);
}
