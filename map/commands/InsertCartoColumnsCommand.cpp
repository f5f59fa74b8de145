/*
 * Inserts columns and, from the first undo on, carries their ids, sizes and tie counts in m_ties
 * across each undo and redo.
 */
#include "InsertCartoColumnsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

// A count below 1 still inserts one column. With column 4 and count 2, the new columns are 5 and
// 6.
InsertCartoColumnsCommand::InsertCartoColumnsCommand(ZylBaseTableWidget *grid, int column, int count, QVector<qint64> *ids,
                                                     QList<int> *references)
    : m_grid(grid)
    , m_count(qMax(1, count))
    , m_start(column + 1)
    , m_ties(false, m_start, m_count, ids, references)
{
    setText(QCoreApplication::translate("InsertCartoColumnsCommand", "Insertion de colonne(s)"));
}

void InsertCartoColumnsCommand::redo()
{
    m_grid->insertColumns(m_start, m_count);
    if (m_undone) {
        m_ties.putReferences();
        m_ties.restore(m_grid);
    }
}

void InsertCartoColumnsCommand::undo()
{
    // Must run before removeColumns, which takes the cells away.
    m_ties.keep(m_grid);
    m_ties.dropReferences();
    m_undone = true;
    m_grid->removeColumns(m_start, m_count);
}
