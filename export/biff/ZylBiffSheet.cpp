/*
 * Keeps the cells in an ordered map, so that walking it goes row by row. Cell access for writing
 * passes through cell(), which creates the entry, widens the used range, or diverts a position
 * outside the grid to a scratch cell and sets m_dropped, the flag that makes the workbook's save()
 * return Truncated. Formats sit in the shared table and a cell holds just an id.
 */
#include "ZylBiffSheet.h"

#include "ZylBiffFormatTable.h"

ZylBiffSheet::ZylBiffSheet(const QString &name, ZylBiffFormatTable *formats)
    : m_name(name), m_formats(formats)
{
}

ZylBiffSheet::Cell &ZylBiffSheet::cell(int row, int column)
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns) {
        m_dropped = true;
        // Cleared on each use, so nothing written to an earlier outside position shows up in this
        // one.
        m_outside = Cell();
        return m_outside;
    }
    // The first cell sets both ends; the initial zeros would stretch the range to row 0, column 0.
    if (m_cells.empty()) {
        m_firstRow = m_lastRow = row;
        m_firstColumn = m_lastColumn = column;
    } else {
        m_firstRow = qMin(m_firstRow, row);
        m_lastRow = qMax(m_lastRow, row);
        m_firstColumn = qMin(m_firstColumn, column);
        m_lastColumn = qMax(m_lastColumn, column);
    }
    return m_cells[quint32(row) * MaxColumns + quint32(column)];
}

const ZylBiffSheet::Cell *ZylBiffSheet::findCell(int row, int column) const
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return nullptr;
    const auto it = m_cells.find(quint32(row) * MaxColumns + quint32(column));
    return it == m_cells.end() ? nullptr : &it->second;
}

void ZylBiffSheet::setText(int row, int column, const QString &text)
{
    Cell &c = cell(row, column);
    // This also resets the format id to 0, so setFormat() has to come after the text or number.
    c = Cell();
    c.type = Text;
    c.text = text;
}

void ZylBiffSheet::setNumber(int row, int column, double value)
{
    Cell &c = cell(row, column);
    c = Cell();
    c.type = Number;
    c.number = value;
}

ZylBiffFormat ZylBiffSheet::format(int row, int column)
{
    // Asking for the format of a missing cell creates it blank and can widen the used range.
    return m_formats->at(cell(row, column).format);
}

void ZylBiffSheet::setFormat(int row, int column, const ZylBiffFormat &format)
{
    cell(row, column).format = m_formats->intern(format);
}

void ZylBiffSheet::merge(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    if (lastRow < firstRow || lastColumn < firstColumn)
        return;
    if (firstRow < 0 || firstColumn < 0 || lastRow >= MaxRows || lastColumn >= MaxColumns) {
        m_dropped = true;
        return;
    }
    m_merges.append({firstRow, firstColumn, lastRow, lastColumn});
}

void ZylBiffSheet::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= MaxColumns) {
        m_dropped = true;
        return;
    }
    m_columnWidths[column] = width;
}
