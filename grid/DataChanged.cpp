/*
 * Switches one cell between its old and new text. Both directions also make that cell current, so
 * the view follows the change when the user steps through the history.
 */
#include "DataChanged.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

DataChanged::DataChanged(ZylBaseTableWidget *table, int row, int column, const QString &oldText, const QString &newText)
    : m_table(table)
    , m_row(row)
    , m_column(column)
    , m_oldText(oldText)
    , m_newText(newText)
{
    setText(QCoreApplication::translate("DataChanged", "Edition cellule"));
}

void DataChanged::undo()
{
    m_table->setCellText(m_row, m_column, m_oldText);
    m_table->setCurrentCell(m_row, m_column);
}

void DataChanged::redo()
{
    m_table->setCellText(m_row, m_column, m_newText);
    m_table->setCurrentCell(m_row, m_column);
}
