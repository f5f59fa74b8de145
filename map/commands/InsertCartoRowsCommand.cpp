/*
 * Inserts rows below a given one; undo stores what they had become in m_ties before removing them,
 * and a later redo gives it back.
 */
#include "InsertCartoRowsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

InsertCartoRowsCommand::InsertCartoRowsCommand(ZylBaseTableWidget *grid, int row, int count, QVector<qint64> *ids,
                                               QList<int> *references)
    : m_grid(grid)
    , m_count(qMax(1, count))
    , m_start(row + 1)
    , m_ties(true, m_start, m_count, ids, references)
{
    setText(QCoreApplication::translate("InsertCartoRowsCommand", "Insertion de ligne(s)"));
}

void InsertCartoRowsCommand::redo()
{
    m_grid->insertRows(m_start, m_count);
    // On the first run nothing has been kept yet, so there is nothing to put back.
    if (m_undone) {
        m_ties.putReferences();
        m_ties.restore(m_grid);
    }
}

void InsertCartoRowsCommand::undo()
{
    m_ties.keep(m_grid);
    m_ties.dropReferences();
    m_undone = true;
    m_grid->removeRows(m_start, m_count);
}
