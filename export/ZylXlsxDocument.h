#ifndef ZYLXLSXDOCUMENT_H
#define ZYLXLSXDOCUMENT_H

#include <QString>
#include <QStringList>
#include <QVector>

// One worksheet of text cells, 1-based like the spreadsheet. It is saved as an
// Office Open XML workbook, its first row styled as a header, and loaded back
// from the first worksheet of any such workbook.
class ZylXlsxDocument
{
public:
    // Cells of the first row get the header format: centred both ways, medium
    // borders on all sides, solid "#468bb7" fill.
    void setHeaderRow(const QStringList &titles);
    // Writes texts from (row, 1) to the right, over any cells there.
    void writeRow(int row, const QStringList &texts);

    bool save(const QString &fileName) const;
    // An unreadable file gives an empty document, as does a sheet whose cells
    // span more than 4 194 304 cells; cells past the format's limits are left out.
    static ZylXlsxDocument load(const QString &fileName);

    bool isEmpty() const { return m_lastRow < 1; }
    int firstRow() const { return m_firstRow; }
    int lastRow() const { return m_lastRow; }
    int firstColumn() const { return m_firstColumn; }
    int lastColumn() const { return m_lastColumn; }
    // The cell's text; empty where there is no cell.
    QString cellText(int row, int column) const;

private:
    void setCell(int row, int column, const QString &text);

    QVector<QStringList> m_rows; // row r at index r - 1, column c at index c - 1
    bool m_header = false;
    int m_firstRow = 0;
    int m_lastRow = 0;
    int m_firstColumn = 0;
    int m_lastColumn = 0;
};

#endif
