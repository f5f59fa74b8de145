/*
 * Inserts count columns at a fixed index on redo and removes the same number at that index on
 * undo; a count below 1 is raised to 1.
 */
#include "InsertColumnsCommand.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

InsertColumnsCommand::InsertColumnsCommand(ZylBaseTableWidget *table, int column, int count)
    : m_table(table)
    , m_count(qMax(1, count))
    , m_column(column)
{
    setText(QCoreApplication::translate("InsertColumnsCommand", "Insertion de colonne(s)"));
}

void InsertColumnsCommand::undo()
{
    m_table->removeColumns(m_column, m_count);
}

void InsertColumnsCommand::redo()
{
    m_table->insertColumns(m_column, m_count);
}
