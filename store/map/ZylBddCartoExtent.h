#ifndef ZYLBDDCARTOEXTENT_H
#define ZYLBDDCARTOEXTENT_H

#include <QtGlobal>

// The size of a stored map, read without loading its cells: the number of
// rows (the last stored row + 1) and the length of row 0 (its last column + 1).
struct ZylCartoExtent
{
    // The largest map the program shows. The project file numbers rows and
    // columns in 16 bits, and the map page holds one item per cell: a map of
    // more lines or more cells is refused as a whole, never shown in part.
    static constexpr int kMaxLines = 32767;
    static constexpr qint64 kMaxCells = qint64(1) << 20;

    // A row or column number, as stored (any 64-bit value), that can lie in such a map.
    static constexpr bool isLine(qint64 number) { return number >= 0 && number < kMaxLines; }
    // A grid of rows x columns within the bounds.
    static constexpr bool fits(qint64 rows, qint64 columns)
    {
        return rows >= 0 && columns >= 0 && rows <= kMaxLines && columns <= kMaxLines && rows * columns <= kMaxCells;
    }

    int rows = 0;
    int firstRowLength = 0;
};

class ZylBddCartoExtent
{
public:
    // False, with the extent empty, when a read fails; an analysis without
    // cells has an empty extent. Cells outside the largest map are left out.
    [[nodiscard]] static bool read(int idAnalyse, ZylCartoExtent &extent);
    // The map as a reader lays it out, counted without reading a cell: the
    // number of stored rows and the cells of the first of them. Readers
    // check these against the largest map before they read the cells.
    [[nodiscard]] static bool countStored(int idAnalyse, qint64 &rows, qint64 &firstRowCells);

private:
    ZylBddCartoExtent() = delete;
};

#endif
