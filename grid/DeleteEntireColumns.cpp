/*
 * Removes whole columns and can bring them back. The constructor saves cells, sizes, fills and
 * merged blocks while the columns still exist; undo() inserts columns first, since all the rest
 * needs them in place.
 */
#include "DeleteEntireColumns.h"

#include "ZylBaseTableWidget.h"

#include <QCoreApplication>

namespace {
// A hidden section comes back hidden (its size reads 0 while hidden).
const int kHidden = -1;
}

// m_fills and m_spans use m_firstColumn and m_count, which must therefore stay declared before
// them. A count of 0 or less becomes 1.
DeleteEntireColumns::DeleteEntireColumns(ZylBaseTableWidget *table, int firstColumn, int count)
    : m_table(table)
    , m_firstColumn(firstColumn)
    , m_count(qMax(1, count))
    , m_fills(table, QRect(m_firstColumn, 0, m_count, table->rowCount()))
    , m_spans(table, QRect(m_firstColumn, 0, m_count, table->rowCount()))
{
    setText(QCoreApplication::translate("DeleteEntireColumns", "Supprimer Colonne(s)"));
    const QRect columns(m_firstColumn, 0, m_count, m_table->rowCount());
    m_saved.setData(QString::fromLatin1(ZylBaseTableWidget::CellFormat), m_table->rangeToByteArray(columns));
    for (int i = m_firstColumn; i < m_firstColumn + m_count && i < m_table->columnCount(); ++i)
        m_sizes << (m_table->isColumnHidden(i) ? kHidden : m_table->columnWidth(i));
}

void DeleteEntireColumns::undo()
{
    m_table->insertColumns(m_firstColumn, m_count);
    for (int i = 0; i < m_sizes.size(); ++i) {
        // With m_firstColumn 2 and sizes 80, -1, column 2 becomes 80 wide and column 3 is hidden.
        if (m_sizes.at(i) == kHidden)
            m_table->setColumnHidden(m_firstColumn + i, true);
        else
            m_table->setColumnWidth(m_firstColumn + i, m_sizes.at(i));
    }
    if (m_table->pasteMimeData(&m_saved, 0, m_firstColumn))
        m_fills.restore(m_table, 0, m_firstColumn);
    m_spans.restore(m_table);
}

void DeleteEntireColumns::redo()
{
    m_table->removeColumns(m_firstColumn, m_count);
}
