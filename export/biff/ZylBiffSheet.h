#ifndef ZYLBIFFSHEET_H
#define ZYLBIFFSHEET_H

#include "ZylBiffFormat.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <map>

class ZylBiffFormatTable;

// One worksheet held in memory: cells by position (0-based), merged ranges and
// column widths. Its cells refer to the formats of the workbook's table.
class ZylBiffSheet
{
public:
    enum CellType { Blank, Text, Number };

    struct Cell
    {
        CellType type = Blank;
        quint16 format = 0;
        double number = 0;
        QString text;
    };

    struct Range
    {
        int firstRow, firstColumn, lastRow, lastColumn;
    };

    ZylBiffSheet(const QString &name, ZylBiffFormatTable *formats);

    QString name() const { return m_name; }

    // The cell at (row, column), created blank when missing. Positions
    // outside the BIFF8 grid get a scratch cell that is never written.
    Cell &cell(int row, int column);
    // Whether a cell, merge or column width fell outside the grid.
    bool hasDroppedCells() const { return m_dropped; }
    const Cell *findCell(int row, int column) const;

    void setText(int row, int column, const QString &text);
    void setNumber(int row, int column, double value);
    ZylBiffFormat format(int row, int column);
    void setFormat(int row, int column, const ZylBiffFormat &format);

    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void setColumnWidth(int column, int width);

    bool isEmpty() const { return m_cells.empty(); }
    int firstRow() const { return m_firstRow; }
    int lastRow() const { return m_lastRow; }
    int firstColumn() const { return m_firstColumn; }
    int lastColumn() const { return m_lastColumn; }

    // Row-major: the key of (row, column) is row * 256 + column.
    const std::map<quint32, Cell> &cells() const { return m_cells; }
    const QVector<Range> &merges() const { return m_merges; }
    const QMap<int, int> &columnWidths() const { return m_columnWidths; }

    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;

private:
    QString m_name;
    ZylBiffFormatTable *m_formats;
    std::map<quint32, Cell> m_cells;
    QVector<Range> m_merges;
    QMap<int, int> m_columnWidths;
    int m_firstRow = 0, m_lastRow = 0, m_firstColumn = 0, m_lastColumn = 0;
    Cell m_outside;
    bool m_dropped = false;
};

#endif
