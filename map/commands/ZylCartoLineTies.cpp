/*
 * Keeps a copy of the page's ids, 100 % sizes and shown tie counts for a run of rows or columns,
 * and writes it back when the lines return. keep() has to run first, since the other methods work
 * from its copy.
 */
#include "ZylCartoLineTies.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoLinkCounts.h"
#include "ZylExtendedItem.h"

ZylCartoLineTies::ZylCartoLineTies(bool rows, int index, int count, QVector<qint64> *ids, QList<int> *references)
    : m_rows(rows)
    , m_index(index)
    , m_count(count)
    , m_ids(ids)
    , m_references(references)
{
}

void ZylCartoLineTies::keep(const ZylBaseTableWidget *grid)
{
    // mid() stops at the end of the list, so fewer than m_count values may be kept.
    m_kept = m_ids ? m_ids->mid(m_index, m_count) : QVector<qint64>();
    m_keptReferences = m_references ? m_references->mid(m_index, m_count) : QList<int>();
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

void ZylCartoLineTies::dropReferences() const
{
    // Removes as many sizes as were kept, and nothing when that range no longer fits the list.
    if (m_references && m_index >= 0 && m_index + m_keptReferences.size() <= m_references->size())
        m_references->erase(m_references->begin() + m_index,
                            m_references->begin() + m_index + m_keptReferences.size());
}

void ZylCartoLineTies::putReferences() const
{
    if (!m_references || m_index < 0 || m_index > m_references->size())
        return;
    // Inserting backwards at one fixed index keeps the order: for 20 and 30 at index 3, 30 goes in
    // first and 20 then pushes it to index 4.
    for (int i = m_keptReferences.size() - 1; i >= 0; --i)
        m_references->insert(m_index, m_keptReferences.at(i));
}

void ZylCartoLineTies::restore(ZylBaseTableWidget *grid) const
{
    // Overwrites entries in place, so the list must already have its slots for the returned lines.
    if (m_ids)
        for (int i = 0; i < m_kept.size() && m_index + i < m_ids->size(); ++i)
            (*m_ids)[m_index + i] = m_kept.at(i);
    if (m_references)
        for (int i = 0; i < m_keptReferences.size() && m_index + i < m_references->size(); ++i)
            (*m_references)[m_index + i] = m_keptReferences.at(i);
    const QRect lines = m_rows ? QRect(0, m_index, grid->columnCount(), m_count)
                               : QRect(m_index, 0, m_count, grid->rowCount());
    ZylCartoLinkCounts::show(grid, m_counts, lines);
}
