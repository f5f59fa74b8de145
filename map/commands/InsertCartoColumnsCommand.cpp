#include "InsertCartoColumnsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

InsertCartoColumnsCommand::InsertCartoColumnsCommand(ZylBaseTableWidget *grid, int column, int count)
    : m_grid(grid)
    , m_count(qMax(1, count))
    , m_start(column + 1)
{
    setText(QCoreApplication::translate("InsertCartoColumnsCommand", "Insertion de colonne(s)"));
}

void InsertCartoColumnsCommand::redo()
{
    m_grid->insertColumns(m_start, m_count);
}

void InsertCartoColumnsCommand::undo()
{
    m_grid->removeColumns(m_start, m_count);
}
