/*
 * Switches the table between two complete sets of column widths and row heights. The caller
 * measures both sets; redo() and undo() just pass one of them to apply().
 */
#include "ChangeSetSizeToViewPort.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

ChangeSetSizeToViewPort::ChangeSetSizeToViewPort(ZylBaseTableWidget *table, const QList<int> &oldWidths,
                                                 const QList<int> &oldHeights, const QList<int> &newWidths,
                                                 const QList<int> &newHeights)
    : m_table(table)
    , m_oldWidths(oldWidths)
    , m_oldHeights(oldHeights)
    , m_newWidths(newWidths)
    , m_newHeights(newHeights)
{
    setText(QCoreApplication::translate("ChangeSetSizeToViewPort", "Taille du tableau"));
}

void ChangeSetSizeToViewPort::apply(const QList<int> &widths, const QList<int> &heights)
{
    // Guards against a table whose size no longer matches the list: with 5 columns and 3 widths,
    // columns 0 to 2 are set and the others keep their width.
    const int columns = qMin(m_table->columnCount(), widths.size());
    for (int i = 0; i < columns; ++i)
        m_table->setColumnWidth(i, widths.at(i));
    const int rows = qMin(m_table->rowCount(), heights.size());
    for (int i = 0; i < rows; ++i)
        m_table->setRowHeight(i, heights.at(i));
}

void ChangeSetSizeToViewPort::redo()
{
    apply(m_newWidths, m_newHeights);
}

void ChangeSetSizeToViewPort::undo()
{
    apply(m_oldWidths, m_oldHeights);
}
