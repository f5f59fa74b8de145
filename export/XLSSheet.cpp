/*
 * Translates the option and colour numbers of callers into BIFF values and stores them in a
 * ZylBiffSheet. Content, merges and widths go straight to the sheet, while the formatting setters
 * go through editFormat, which reads the cell's format, changes a part and writes it back. Colours
 * pass through xlsFile::colourIndex, and a number without a palette index leaves the stored colour
 * unchanged. The handle keeps no cell data, so several handles on one sheet see the same cells.
 */
#include "XLSSheet.h"

#include "Erreur.h"
#include "XLSFile.h"
#include "ZylBiffSheet.h"

namespace {

QString fromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

// BIFF fill patterns of the fill options: none, solid, 75/50/25/12.5/6.25 %
// grey, then the hatchings.
int fillPattern(int option)
{
    // The option is the position in this table: option 2 gives BIFF pattern 3 and option 7 gives
    // 5. An option out of range gives -1, which setFill takes as no change of pattern.
    static const int patterns[] = {0, 1, 3, 2, 4, 17, 18, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return option >= 0 && option < int(sizeof patterns / sizeof *patterns) ? patterns[option] : -1;
}

// Inverse of xlsFile::convertXlsRotation; a copied rotation survives only while both agree.
int rotationOf(int option)
{
    switch (option) {
    case 1: return 255;
    case 2: return 90;
    case 3: return 180;
    default: return 0;
    }
}

// Changes some attributes of a cell's format and keeps the others.
template <typename Change>
void editFormat(ZylBiffSheet *sheet, int row, int column, Change change)
{
    // Starting from the stored format lets the setters be called in any order and add up; starting
    // from a fresh one would wipe what earlier calls set.
    ZylBiffFormat f = sheet->format(row, column);
    change(f);
    sheet->setFormat(row, column, f);
}

int weightOf(int boldness)
{
    // Only options 0 to 3 have a weight here; any other gives 400, the normal weight.
    static const int weights[] = {700, 550, 400, 800};
    return boldness >= 0 && boldness < 4 ? weights[boldness] : 400;
}

} // namespace

// The sheet is not owned and the methods use it without a null check, so it must be valid and
// outlive the handle.
XLSSheet::XLSSheet(const std::string &name, ZylBiffSheet *sheet) : m_name(name), m_sheet(sheet) {}

XLSSheet::~XLSSheet() = default;

void XLSSheet::setLabel(int row, int column, const std::string &text)
{
    m_sheet->setText(row, column, fromUtf8(text));
}

void XLSSheet::setNumber(int row, int column, double value)
{
    m_sheet->setNumber(row, column, value);
}

void XLSSheet::setFill(int row, int column, int colour, int fillOption)
{
    const int pattern = fillPattern(fillOption);
    const int index = xlsFile::colourIndex(colour);
    // Pattern and colour are checked apart: an unknown colour still changes the pattern, and an
    // unknown option still changes the colour.
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        if (pattern >= 0)
            f.fillPattern = quint8(pattern);
        if (index >= 0)
            f.backgroundColour = quint8(index);
    });
}

void XLSSheet::setBorder(int row, int column, int side, int style, int colour)
{
    // The side indexes the border arrays of the format, so a value outside 0 to 3 must stop here.
    if (side < 0 || side > 3)
        return;
    const int index = xlsFile::colourIndex(colour);
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        // Only the low four bits are kept, the size of a BIFF line style. The style is set even
        // when the colour has no index.
        f.borderStyle[side] = quint8(style & 0x0F);
        if (index >= 0)
            f.borderColour[side] = quint8(index);
    });
}

// Takes colour before style, the reverse of setBorder; swapping the two ints would compile without
// a warning.
void XLSSheet::setAllBorders(int row, int column, int colour, int style)
{
    for (int side : {ZylBiffFormat::Left, ZylBiffFormat::Right, ZylBiffFormat::Bottom, ZylBiffFormat::Top})
        setBorder(row, column, side, style, colour);
}

void XLSSheet::merge(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    m_sheet->merge(firstRow, firstColumn, lastRow, lastColumn);
}

void XLSSheet::setColumnWidth(int column, int width)
{
    // Scales the caller's unit to the one the sheet stores: a width of 10 is passed on as 420.
    m_sheet->setColumnWidth(column, width * 42);
}

void XLSSheet::setFontName(int row, int column, const std::string &name)
{
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        f.fontName = fromUtf8(name);
    });
}

void XLSSheet::setBold(int row, int column, int boldness)
{
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        f.fontWeight = quint16(weightOf(boldness));
    });
}

void XLSSheet::setFontColor(int row, int column, int colour)
{
    const int index = xlsFile::colourIndex(colour);
    // Colour is all this call sets, so without an index the format is not touched.
    if (index < 0)
        return;
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        f.fontColour = quint16(index);
    });
}

void XLSSheet::setFontSize(int row, int column, int points)
{
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        // Stored in twentieths of a point: 12 gives 240. The bounds keep the result between 20 and
        // 8180, which fits 16 bits; 500 points are cut to 409.
        f.fontHeight = quint16(qBound(1, points, 409) * 20);
    });
}

void XLSSheet::setItalic(int row, int column, bool italic)
{
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        f.italic = italic;
    });
}

void XLSSheet::setUnderline(int row, int column, bool underline)
{
    Q_UNUSED(underline)
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        f.underline = 2;
    });
}

void XLSSheet::setOrientation(int row, int column, int option)
{
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        f.rotation = quint8(rotationOf(option));
    });
}

void XLSSheet::setHorizontalAlign(int row, int column, int option)
{
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        // The mask keeps three bits, the width of the alignment field, so 9 would be stored as 1.
        f.horizontalAlign = quint8(option & 0x07);
    });
}

void XLSSheet::setVerticalAlign(int row, int column, int option)
{
    editFormat(m_sheet, row, column, [&](ZylBiffFormat &f) {
        f.verticalAlign = quint8(option & 0x07);
    });
}

std::string XLSSheet::getCellType(int row, int column)
{
    switch (m_sheet->cell(row, column).type) {
    case ZylBiffSheet::Text: return "String";
    case ZylBiffSheet::Number: return "Double";
    default: return "Blank";
    }
}

std::string XLSSheet::getLabel(int row, int column)
{
    // A number cell is refused too, not turned into text; callers can ask getCellType first to
    // avoid the exception.
    if (getCellType(row, column) != "String")
        throw Erreur("Error getLabel : Type lu incorrect");
    return m_sheet->cell(row, column).text.toStdString();
}

int XLSSheet::lastRow() const
{
    // An empty sheet also answers 0, so the result alone does not tell it from a sheet whose last
    // used row is row 0.
    return m_sheet->isEmpty() ? 0 : m_sheet->lastRow();
}

int XLSSheet::lastColumn() const
{
    return m_sheet->isEmpty() ? 0 : m_sheet->lastColumn();
}
