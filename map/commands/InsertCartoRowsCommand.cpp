#include "InsertCartoRowsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

InsertCartoRowsCommand::InsertCartoRowsCommand(ZylBaseTableWidget *grid, int row, int count)
    : m_grid(grid)
    , m_count(qMax(1, count))
    , m_start(row + 1)
{
    setText(QCoreApplication::translate("InsertCartoRowsCommand", "Insertion de ligne(s)"));
}

void InsertCartoRowsCommand::redo()
{
    m_grid->insertRows(m_start, m_count);
}

void InsertCartoRowsCommand::undo()
{
    m_grid->removeRows(m_start, m_count);
}
