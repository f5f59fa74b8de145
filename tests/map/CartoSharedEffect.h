#pragma once

#include "CartoSharedMap.h"

#include <QRect>

// What a command of the map page does to the map it shows, worked out by
// the command's own rules from the map before it: the cells, blocks and
// sizes, each known by its lines, at the places the page shows them. The
// shared-work test compares the page's map after the command with it.
class CartoSharedEffect
{
public:
    // rows and columns: the page's lines once the command is done.
    CartoSharedEffect(const CartoSharedMap &before, const QVector<int> &rows, const QVector<int> &columns);

    const CartoSharedMap &map() const { return m_map; }

    // A selection with every merged block that crosses its edge, until none does.
    static QRect widened(const CartoSharedMap &map, const QRect &selection);

    void setCell(int row, int column, const QString &content);
    QString cell(int row, int column) const;
    void setSize(int line, int size) { m_map.sizes.insert(line, size); }

    // Every cell of the range as a new one (a cut, a clear, a moved block's source).
    void clear(const QRect &range);
    // The cells of a range as a "cell" payload carries them: without their fills.
    QVector<QString> copied(const QRect &range) const;
    // A payload of the range's size at a place, whole or not at all; false when it does not fit.
    bool paste(const QVector<QString> &payload, const QSize &size, const QPoint &to);
    // The alignment of every cell of the range, those under a block too.
    void align(const QRect &range, int code);
    enum Edge { Left, Right, Top, Bottom, All, None, Width };
    // A border on the range's edge (and on the blocks ending there), every
    // border off, or a width of 1.5 on every cell.
    void border(const QRect &range, Edge edge);
    // The range merged: the blocks in it give way, its first cell keeps its
    // text, notes, borders, font, colours and fill, centred; the cells past
    // its first row and column are new ones.
    void merge(const QRect &range);
    // Every block of the range split, its first cell centred.
    void unmerge(const QRect &range);
    // A new line at its place: new cells, the size given; the blocks it
    // crosses span it.
    void insertLine(bool row, int line, int size);
    // Lines gone: the blocks over them keep the lines left, or go when one
    // cell or none is left.
    void removeLines(const QVector<int> &rows, const QVector<int> &columns);
    // The text of a band cell a drop from a reference base writes.
    void setText(int row, int column, const QString &text);
    // Where a drop from the danger base (levels in columns, siblings in
    // rows) or the system base (the other way round) puts the dropped
    // item's children: beside the drop cell, one per cell or block of the
    // next band line, as many as the drop cell spans; (x the column).
    QVector<QPoint> childSlots(bool danger, int row, int column) const;

private:
    CartoSharedMap::Cell at(int row, int column) const;
    // The blocks as places, first cell inside range.
    QVector<QRect> blocksIn(const QRect &range) const;
    void dropBlock(const QRect &place);
    // A block split: its first cell keeps all but its fill.
    void split(const QRect &place);

    CartoSharedMap m_map;
    const CartoSharedMap &m_before;
};
