/*
 * Puts count rows into the table at m_row on redo and takes the same run out on undo, with at
 * least one row.
 */
#include "InsertRowsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

InsertRowsCommand::InsertRowsCommand(ZylBaseTableWidget *table, int row, int count)
    : m_table(table)
    , m_count(qMax(1, count))
    , m_row(row)
{
    setText(QCoreApplication::translate("InsertRowsCommand", "Insertion de ligne(s)"));
}

void InsertRowsCommand::undo()
{
    m_table->removeRows(m_row, m_count);
}

void InsertRowsCommand::redo()
{
    m_table->insertRows(m_row, m_count);
}
