/*
 * Removes whole rows and can bring them back. The constructor saves cells, sizes, fills and merged
 * blocks before the removal; undo() inserts rows first, then restores the rest into them.
 */
#include "DeleteEntireRows.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

namespace {
// A hidden section comes back hidden (its size reads 0 while hidden).
const int kHidden = -1;
}

// m_firstRow and m_count must stay declared before m_fills and m_spans, which are built from them.
// A count of 0 or less becomes 1.
DeleteEntireRows::DeleteEntireRows(ZylBaseTableWidget *table, int firstRow, int count)
    : m_table(table)
    , m_firstRow(firstRow)
    , m_count(qMax(1, count))
    , m_fills(table, QRect(0, m_firstRow, table->columnCount(), m_count))
    , m_spans(table, QRect(0, m_firstRow, table->columnCount(), m_count))
{
    setText(QCoreApplication::translate("DeleteEntireRows", "Supprimer ligne(s)"));
    const QRect rows(0, m_firstRow, m_table->columnCount(), m_count);
    m_saved.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), m_table->rangeToByteArray(rows));
    for (int i = m_firstRow; i < m_firstRow + m_count && i < m_table->rowCount(); ++i)
        m_sizes << (m_table->isRowHidden(i) ? kHidden : m_table->rowHeight(i));
}

void DeleteEntireRows::undo()
{
    m_table->insertRows(m_firstRow, m_count);
    for (int i = 0; i < m_sizes.size(); ++i) {
        // With m_firstRow 4 and sizes -1, 30, row 4 is hidden and row 5 becomes 30 high.
        if (m_sizes.at(i) == kHidden)
            m_table->setRowHidden(m_firstRow + i, true);
        else
            m_table->setRowHeight(m_firstRow + i, m_sizes.at(i));
    }
    if (m_table->pasteMimeData(&m_saved, m_firstRow, 0))
        m_fills.restore(m_table, m_firstRow, 0);
    m_spans.restore(m_table);
}

void DeleteEntireRows::redo()
{
    m_table->removeRows(m_firstRow, m_count);
}
