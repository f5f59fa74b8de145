#ifndef XLSSHEET_H
#define XLSSHEET_H

#include <string>

class ZylBiffSheet;

// A handle on one worksheet of an XLS workbook (the workbook owns the sheet).
// Rows and columns are 0-based; every cell operation first creates a blank
// cell at its position when there is none. Texts are UTF-8.
//
// Option numbers:
//   colour: 1 black, 21 palette index 49 (33 CC CC), others as the colour
//           table of xlsFile::colourIndex gives them
//   fill option: 0 none, 1 solid, 6 the 6.25 % grey pattern (BIFF 18)
//   border side: 0 bottom, 1 top, 2 left, 3 right; style: 1 thin, 2 medium
//   horizontal alignment: 1 left, 2 centred, 3 right
//   vertical alignment: 0 top, 1 centred, 2 bottom
//   orientation: 0 none, 1 stacked letters, 2 rotated 90, 3 rotated 180
//   boldness: 0 bold; underline: always double
class XLSSheet
{
public:
    XLSSheet(const std::string &name, ZylBiffSheet *sheet);
    virtual ~XLSSheet();

    void setLabel(int row, int column, const std::string &text);
    void setNumber(int row, int column, double value);
    void setFill(int row, int column, int colour, int fillOption);
    void setBorder(int row, int column, int side, int style, int colour);
    void setAllBorders(int row, int column, int colour, int style);
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void setColumnWidth(int column, int width);
    void setFontName(int row, int column, const std::string &name);
    void setBold(int row, int column, int boldness);
    void setFontColor(int row, int column, int colour);
    void setFontSize(int row, int column, int points);
    void setItalic(int row, int column, bool italic);
    void setUnderline(int row, int column, bool underline);
    void setOrientation(int row, int column, int option);
    void setHorizontalAlign(int row, int column, int option);
    void setVerticalAlign(int row, int column, int option);

    // "String", "Double" or "Blank".
    std::string getCellType(int row, int column);
    // Throws Erreur when the cell holds no text.
    std::string getLabel(int row, int column);
    int lastRow() const;
    int lastColumn() const;

    std::string name() const { return m_name; }

private:
    std::string m_name;
    ZylBiffSheet *m_sheet;
};

#endif
