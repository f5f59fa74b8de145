#ifndef ZYLBLOCKFILLS_H
#define ZYLBLOCKFILLS_H

#include <QColor>
#include <QRect>
#include <QVector>

class QTableWidget;

// The fill colours of a block of cells. The "cell" records leave them out, so
// a command that puts a saved block back gives the fills back with this.
// Only cells whose fill role holds a colour count: on the scenario and sheet
// grids that role means something else and is left alone.
class ZylBlockFills
{
public:
    ZylBlockFills() = default;
    ZylBlockFills(const QTableWidget *table, const QRect &block);

    bool isEmpty() const { return m_fills.isEmpty(); }
    // The block was put back with its top-left cell at (row, column).
    void restore(QTableWidget *table, int row, int column) const;

private:
    struct Fill
    {
        int row;
        int column;
        QColor color;
    };
    QVector<Fill> m_fills;
};

#endif // ZYLBLOCKFILLS_H
