/*
 * Works out the map a command should leave, starting from a copy of the map before it, which
 * differencesFrom() can then set against another state. Range commands speak in places, row and
 * column indexes on the page, while cells, blocks and sizes are stored under line numbers; at()
 * turns places into lines through the two lists given to the constructor. insertLine(),
 * removeLines() and setSize() take line numbers instead. Cell content is an opaque string here,
 * changed only through CartoSharedMap's functions.
 */
#include "CartoSharedEffect.h"

#include "ZylCartoCell.h"

#include <QPoint>
#include <QSet>
#include <QSize>

// The map before is also kept by reference, so it must outlive this object: removeLines() needs
// its line order after m_map has taken the new one. Cells of lines no longer listed stay in the
// copy under their old numbers.
CartoSharedEffect::CartoSharedEffect(const CartoSharedMap &before, const QVector<int> &rows,
                                     const QVector<int> &columns)
    : m_map(before)
    , m_before(before)
{
    m_map.rows = rows;
    m_map.columns = columns;
}

QRect CartoSharedEffect::widened(const CartoSharedMap &map, const QRect &selection)
{
    QRect bounds = selection;
    // Growing over one block can bring in another already passed by, so passes repeat until one
    // changes nothing. With columns 0 to 1 of two rows selected, a block on columns 1 to 2 in the
    // first row and one on 2 to 3 in the second widen it to 0 to 3.
    for (QRect last; last != bounds;) {
        last = bounds;
        for (const CartoSharedBlock &block : map.blocks) {
            const QRect place = map.placeOf(block);
            if (place.intersects(bounds))
                bounds |= place;
        }
    }
    return bounds;
}

CartoSharedMap::Cell CartoSharedEffect::at(int row, int column) const
{
    return {m_map.rows.value(row), m_map.columns.value(column)};
}

void CartoSharedEffect::setCell(int row, int column, const QString &content)
{
    if (row >= 0 && column >= 0 && row < m_map.rows.size() && column < m_map.columns.size())
        m_map.cells.insert(at(row, column), content);
}

QString CartoSharedEffect::cell(int row, int column) const
{
    const CartoSharedMap::Cell cell = at(row, column);
    return m_map.cell(cell.first, cell.second);
}

void CartoSharedEffect::setText(int row, int column, const QString &text)
{
    setCell(row, column, CartoSharedMap::withText(cell(row, column), text));
}

void CartoSharedEffect::clear(const QRect &range)
{
    for (int r = range.top(); r <= range.bottom(); ++r)
        for (int c = range.left(); c <= range.right(); ++c)
            setCell(r, c, CartoSharedMap::freshContent());
}

QVector<QString> CartoSharedEffect::copied(const QRect &range) const
{
    // Row by row, the order paste() reads back: in a range 3 wide, the cell at row 1, column 2 is
    // entry 1 * 3 + 2 = 5.
    QVector<QString> payload;
    for (int r = range.top(); r <= range.bottom(); ++r)
        for (int c = range.left(); c <= range.right(); ++c)
            payload << CartoSharedMap::withoutFill(cell(r, c));
    return payload;
}

bool CartoSharedEffect::paste(const QVector<QString> &payload, const QSize &size, const QPoint &to)
{
    // The whole target is checked before the first write, so a refused paste leaves the map as it
    // was. A payload ending exactly on the last line fits.
    if (to.x() < 0 || to.y() < 0 || to.y() + size.height() > m_map.rows.size()
        || to.x() + size.width() > m_map.columns.size())
        return false;
    for (int i = 0; i < size.height(); ++i)
        for (int j = 0; j < size.width(); ++j)
            setCell(to.y() + i, to.x() + j, payload.value(i * size.width() + j));
    return true;
}

void CartoSharedEffect::align(const QRect &range, int code)
{
    for (int r = range.top(); r <= range.bottom(); ++r)
        for (int c = range.left(); c <= range.right(); ++c)
            setCell(r, c, CartoSharedMap::withAlignment(cell(r, c), code));
}

void CartoSharedEffect::border(const QRect &range, Edge edge)
{
    // The cells of a block ending on the range's right edge, in its first
    // column, on each row of the range; of one ending on its bottom edge,
    // in its first row, on each column.
    QSet<QPair<int, int>> anchors; // (column, row)
    for (const CartoSharedBlock &block : m_map.blocks) {
        const QRect place = m_map.placeOf(block);
        // The edge test sits in the loop condition, so this loop runs only for Right and the next
        // only for Bottom. With a range ending at column 5 and a block on columns 4 to 5, column 4
        // becomes an anchor beside column 5.
        for (int r = range.top(); edge == Right && r <= range.bottom(); ++r)
            if (place.contains(range.right(), r))
                anchors.insert({place.left(), r});
        for (int c = range.left(); edge == Bottom && c <= range.right(); ++c)
            if (place.contains(c, range.bottom()))
                anchors.insert({c, place.top()});
    }
    for (int r = range.top(); r <= range.bottom(); ++r) {
        for (int c = range.left(); c <= range.right(); ++c) {
            QString content = cell(r, c);
            const bool anchor = anchors.contains({c, r});
            switch (edge) {
            case Left:
                content = c == range.left() ? CartoSharedMap::withBorder(content, 0, true) : content;
                break;
            case Right:
                content = c == range.right() || anchor ? CartoSharedMap::withBorder(content, 1, true) : content;
                break;
            case Top:
                content = r == range.top() ? CartoSharedMap::withBorder(content, 2, true) : content;
                break;
            case Bottom:
                content = r == range.bottom() || anchor ? CartoSharedMap::withBorder(content, 3, true) : content;
                break;
            // All is a flag of its own; the four side flags stay as they were.
            case All:
                content = CartoSharedMap::withBorder(content, 4, true);
                break;
            case None:
                // Clears the four sides and the All flag, but leaves the border width.
                for (int flag = 0; flag < 5; ++flag)
                    content = CartoSharedMap::withBorder(content, flag, false);
                break;
            case Width: {
                ZylCartoCell width;
                width.setBorderWidth(1.5f);
                content = CartoSharedMap::withField(content, CartoSharedMap::BorderWidth, width);
                break;
            }
            }
            setCell(r, c, content);
        }
    }
}

QVector<QRect> CartoSharedEffect::blocksIn(const QRect &range) const
{
    QVector<QRect> places;
    for (const CartoSharedBlock &block : m_map.blocks) {
        const QRect place = m_map.placeOf(block);
        // Only the first cell decides: a block starting in the range counts even if it runs past
        // it, and one starting before it does not. Returning a list lets unmerge() remove blocks
        // while it walks them.
        if (range.contains(place.topLeft()))
            places << place;
    }
    return places;
}

void CartoSharedEffect::dropBlock(const QRect &place)
{
    // The reverse of placeOf(): the set finds a block by its four lines, so the place must have
    // been taken from the present rows and columns.
    m_map.blocks.remove({m_map.rows.value(place.top()), m_map.columns.value(place.left()),
                         m_map.rows.value(place.bottom()), m_map.columns.value(place.right())});
}

void CartoSharedEffect::split(const QRect &place)
{
    dropBlock(place);
    setCell(place.top(), place.left(), CartoSharedMap::withoutFill(cell(place.top(), place.left())));
}

// A merge clears the range as an unmerge does, then makes it one block.
void CartoSharedEffect::merge(const QRect &range)
{
    // This has to come first, or unmerge() would drop the new block along with the old ones.
    unmerge(range);
    if (range.width() * range.height() > 1)
        m_map.blocks.insert({m_map.rows.value(range.top()), m_map.columns.value(range.left()),
                             m_map.rows.value(range.bottom()), m_map.columns.value(range.right())});
}

void CartoSharedEffect::unmerge(const QRect &range)
{
    // Taken before the splits, since split() strips the fill of a block's first cell, and written
    // back last, so the range's first cell keeps its fill.
    const QString first = CartoSharedMap::withAlignment(cell(range.top(), range.left()), 1);
    for (const QRect &place : blocksIn(range))
        split(place);
    // Starts one past the first row and column, which keep their content: in a 3 x 3 range, 4 of
    // the 9 cells are renewed.
    for (int r = range.top() + 1; r <= range.bottom(); ++r)
        for (int c = range.left() + 1; c <= range.right(); ++c)
            setCell(r, c, CartoSharedMap::freshContent());
    setCell(range.top(), range.left(), first);
}

void CartoSharedEffect::insertLine(bool row, int line, int size)
{
    // Only cells and the size are added; the line itself must already be in the lists given to the
    // constructor. Blocks need no change, being held by their outer lines: a line placed between
    // those is spanned at once.
    for (int across : row ? m_map.columns : m_map.rows)
        m_map.cells.insert(row ? CartoSharedMap::Cell(line, across) : CartoSharedMap::Cell(across, line),
                           CartoSharedMap::freshContent());
    setSize(line, size);
}

// Both lists name the lines that remain, not those to remove.
void CartoSharedEffect::removeLines(const QVector<int> &rows, const QVector<int> &columns)
{
    // The lines of a block, as before, that are left, in their order now.
    const auto left = [](const QVector<int> &before, const QVector<int> &now, int first, int last) {
        QVector<int> kept;
        for (int i = before.indexOf(first); i >= 0 && i <= before.indexOf(last); ++i)
            if (now.contains(before.at(i)))
                kept << before.at(i);
        return kept;
    };
    QSet<CartoSharedBlock> blocks;
    for (const CartoSharedBlock &block : qAsConst(m_map.blocks)) {
        const QVector<int> r = left(m_before.rows, rows, block.top, block.bottom);
        const QVector<int> c = left(m_before.columns, columns, block.left, block.right);
        if (!r.isEmpty() && !c.isEmpty() && r.size() * c.size() > 1)
            blocks.insert({r.first(), c.first(), r.last(), c.last()});
    }
    m_map.blocks = blocks;
}

QVector<QPoint> CartoSharedEffect::childSlots(bool danger, int row, int column) const
{
    // Spans along the level axis (towards the next band line) and the sibling axis.
    const auto spans = [this, danger](int line, int position) {
        const QRect block = danger ? m_map.blockAt(position, line) : m_map.blockAt(line, position);
        return danger ? QSize(block.width(), block.height()) : QSize(block.height(), block.width());
    };
    const int line = danger ? column : row;
    const int position = danger ? row : column;
    // Spans are counted from the given cell, so it must be the first one of its block.
    const int childLine = line + spans(line, position).width();
    const int extent = spans(line, position).height();
    QVector<QPoint> places;
    // Each step moves on by the sibling span of the cell just listed. In the danger base, a drop
    // cell at row 4 spanning 3 rows, whose next column holds a block of 2 rows and then a single
    // cell, gives children at rows 4 and 6.
    for (int sum = 0; sum < extent;) {
        places << (danger ? QPoint(childLine, position + sum) : QPoint(position + sum, childLine));
        sum += spans(childLine, position + sum).height();
    }
    return places;
}
