#include "InsertCartoRowsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

InsertCartoRowsCommand::InsertCartoRowsCommand(ZylBaseTableWidget *grid, int row, int count)
    : m_grid(grid)
    , m_count(qMax(1, count))
    , m_start(row + 1)
    , m_ties(true, m_start, m_count)
{
    setText(QCoreApplication::translate("InsertCartoRowsCommand", "Insertion de ligne(s)"));
}

void InsertCartoRowsCommand::redo()
{
    if (ZylCartoLineTies::giveUp(this, m_ties.insert(), m_ranOnce))
        return;
    m_grid->insertRows(m_start, m_count);
    m_ties.recount(m_grid);
}

// Ties made to the inserted rows since are undone with them, not left on the rows below.
void InsertCartoRowsCommand::undo()
{
    ZylCartoLineTies::giveUp(this, m_ties.remove(), m_ranOnce);
    m_grid->removeRows(m_start, m_count);
}
