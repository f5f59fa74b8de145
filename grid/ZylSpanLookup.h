#pragma once

#include <QList>
#include <QRect>
#include <QVector>

// Answers which of a list of merged blocks holds a cell, in constant time:
// the blocks are laid once into a table of the cells they cover. Where
// blocks overlap, the first one of the list wins, as a scan of the list
// from its start would find.
class ZylSpanLookup
{
public:
    ZylSpanLookup() = default;
    // Blocks as rectangles (x = column, y = row); only the cells of
    // rowCount x columnCount are indexed.
    ZylSpanLookup(const QList<QRect> &blocks, int rowCount, int columnCount);

    // Index in the list of the block holding the cell, -1 for none.
    int indexAt(int row, int column) const;
    // The block holding the cell, or the cell itself as a 1 x 1 block.
    QRect blockAt(int row, int column) const;
    const QList<QRect> &blocks() const { return m_blocks; }

private:
    QList<QRect> m_blocks;
    QVector<int> m_cells;
    int m_rows = 0;
    int m_columns = 0;
};
