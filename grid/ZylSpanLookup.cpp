/*
 * Writes each block's list index into a row-major table once, so that a lookup is a bounds check
 * and one array read.
 */
#include "ZylSpanLookup.h"

ZylSpanLookup::ZylSpanLookup(const QList<QRect> &blocks, int rowCount, int columnCount)
    : m_blocks(blocks)
    , m_rows(qMax(0, rowCount))
    , m_columns(qMax(0, columnCount))
{
    m_cells.fill(-1, m_rows * m_columns);
    for (int i = 0; i < m_blocks.size(); ++i) {
        const QRect clipped = m_blocks.at(i) & QRect(0, 0, m_columns, m_rows);
        if (clipped.isEmpty())
            continue;
        for (int r = clipped.top(); r <= clipped.bottom(); ++r) {
            int *cell = m_cells.data() + r * m_columns + clipped.left();
            for (int c = clipped.left(); c <= clipped.right(); ++c, ++cell) {
                // Only a free cell is taken: one covered by blocks 0 and 2 keeps 0.
                if (*cell < 0)
                    *cell = i;
            }
        }
    }
}

int ZylSpanLookup::indexAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return -1;
    return m_cells.at(row * m_columns + column);
}

QRect ZylSpanLookup::blockAt(int row, int column) const
{
    const int index = indexAt(row, column);
    // The block comes back as given, not clipped, so it may reach past the indexed cells.
    return index < 0 ? QRect(column, row, 1, 1) : m_blocks.at(index);
}
