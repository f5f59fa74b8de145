#include "ZylCartoLineTies.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoLinkCounts.h"
#include "ZylExtendedItem.h"

ZylCartoLineTies::ZylCartoLineTies(bool rows, int index, int count, QVector<qint64> *ids)
    : m_rows(rows)
    , m_index(index)
    , m_count(count)
    , m_ids(ids)
{
}

void ZylCartoLineTies::keep(const ZylBaseTableWidget *grid)
{
    m_kept = m_ids ? m_ids->mid(m_index, m_count) : QVector<qint64>();
    m_counts.clear();
    const int across = m_rows ? grid->columnCount() : grid->rowCount();
    for (int i = m_index; i < m_index + m_count; ++i) {
        for (int j = 0; j < across; ++j) {
            const int row = m_rows ? i : j;
            const int column = m_rows ? j : i;
            const QTableWidgetItem *cell = grid->item(row, column);
            const int count = cell ? cell->data(ZylExtendedItem::PageIntRole).toInt() : 0;
            if (count > 0)
                m_counts.insert(qMakePair(row, column), count);
        }
    }
}

void ZylCartoLineTies::restore(ZylBaseTableWidget *grid) const
{
    if (m_ids)
        for (int i = 0; i < m_kept.size() && m_index + i < m_ids->size(); ++i)
            (*m_ids)[m_index + i] = m_kept.at(i);
    const QRect lines = m_rows ? QRect(0, m_index, grid->columnCount(), m_count)
                               : QRect(m_index, 0, m_count, grid->rowCount());
    ZylCartoLinkCounts::show(grid, m_counts, lines);
}
