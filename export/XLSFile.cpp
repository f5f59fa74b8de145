/*
 * Builds a legacy Excel workbook in memory and writes it on save, optionally starting from the
 * content of an existing file. For such a copy, the constructor reads the file with ZylBiffReader,
 * adds one sheet per source sheet and replays each stored cell through the XLSSheet setters. Those
 * setters take colour numbers and option numbers, so the conversion functions translate the file's
 * raw palette indices and rotation bytes first. XLSSheet uses colourIndex to go from a colour
 * number back to a palette index.
 */
#include "XLSFile.h"

#include "Erreur.h"
#include "ZylBiffReader.h"

#include <QHash>

namespace xlsFile {

namespace {

// Palette indices 8 to 63 and their colour numbers.
const int PaletteColours[56] = {1,  40, 17, 28, 14, 27, 25, 29, 9,  12, 6,  11, 23, 13,
                                32, 16, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
                                53, 54, 55, 56, 30, 37, 36, 35, 38, 33, 39, 34, 22, 21,
                                19, 26, 18, 10, 15, 24, 5,  20, 4,  3,  2,  31, 7,  8};
// Further fill-colour words, by palette index 9 to 63; 0 where there is none.
const int FurtherCodes[55] = {3337, 4746, 6283, 5004, 4365, 4238, 4495, 4752, 2705, 4114, 2963,
                              4628, 4885, 3990, 7063, 5912, 0,    1178, 0,    2588, 5789, 6174,
                              6047, 0,    0,    0,    0,    0,    0,    0,    0,    0,    5275,
                              3498, 3371, 4012, 3757, 3118, 4015, 3888, 5169, 6578, 1715, 6580,
                              6709, 2998, 2999, 7992, 4921, 7610, 8123, 3260, 7833, 7230, 7615};
// Lies outside the numbers 1 to 56 in PaletteColours, so it cannot be confused with a real colour.
const int NoColour = 59;
const int SkyBlue = 40; // palette index without a colour number of its own on the way back

std::string toUtf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

void copyCell(const ZylBiffReader &reader, const ZylBiffReader::Cell &cell, int row, int col, XLSSheet *sheet)
{
    // A format number past the end of the table falls back to a default Xf instead of reading out
    // of range.
    const ZylBiffReader::Xf xf = cell.xf < reader.formats().size()
                                     ? reader.formats().at(cell.xf)
                                     : ZylBiffReader::Xf();
    // These are the BIFF records MULRK, NUMBER and RK, whose value is numeric; other records are
    // copied only when they carry text.
    if (cell.record == 0x00BD || cell.record == 0x0203 || cell.record == 0x027E)
        sheet->setNumber(row, col, cell.number);
    else if (cell.hasText)
        sheet->setLabel(row, col, toUtf8(cell.text));

    // A fill word the table does not know gives NoColour, and the cell then gets no fill at all.
    const int fill = convertXlsColor(xf.fill);
    if (fill != NoColour)
        sheet->setFill(row, col, fill, 6);

    // A span of 0 means no merge in that direction. The last position is inclusive, hence the - 1:
    // row 2 with a rowSpan of 3 ends at row 4.
    const int c = cell.columnSpan, r = cell.rowSpan;
    if (c && r)
        sheet->merge(row, col, row + r - 1, col + c - 1);
    else if (c)
        sheet->merge(row, col, row, col + c - 1);
    else if (r)
        sheet->merge(row, col, row + r - 1, col);

    // Font 0 is not looked up; such a cell keeps the font its new format starts with.
    const ZylBiffReader::Font *font = xf.font ? reader.font(xf.font) : nullptr;
    if (font) {
        // The index becomes a colour number here and setFontColor turns it back: index 10 gives
        // number 17, which gives index 10 again.
        const int colour = convertXlsColor(font->colour);
        if (colour != NoColour)
            sheet->setFontColor(row, col, colour);
    }

    // Bits 4 to 6 hold the vertical alignment and bits 0 to 2 the horizontal one, so 0x22 means
    // bottom and centred. Vertical values other than 0 and 2 become centred; horizontal values
    // outside 1 to 3 are not copied.
    const int vertical = (xf.alignment >> 4) & 0x07;
    sheet->setVerticalAlign(row, col, vertical == 0 ? 0 : vertical == 2 ? 2 : 1);
    const int horizontal = xf.alignment & 0x07;
    if (horizontal >= 1 && horizontal <= 3)
        sheet->setHorizontalAlign(row, col, horizontal);

    // Each side has four bits of lineStyle: left, right, top, bottom from the lowest up. Any
    // non-zero style becomes a thin black line.
    if (xf.lineStyle & 0x000F)
        sheet->setBorder(row, col, 2, 1, 1);
    if (xf.lineStyle & 0x00F0)
        sheet->setBorder(row, col, 3, 1, 1);
    if (xf.lineStyle & 0xF000)
        sheet->setBorder(row, col, 0, 1, 1);
    if (xf.lineStyle & 0x0F00)
        sheet->setBorder(row, col, 1, 1, 1);

    if (font) {
        if (font->flags & 0x0002)
            sheet->setItalic(row, col, true);
        // Weights above the normal 400 all become option 0, which setBold stores as 700.
        if (font->weight >= 401)
            sheet->setBold(row, col, 0);
        if (font->underline)
            sheet->setUnderline(row, col, true);
        // The height is in twentieths of a point and the division drops fractions: 210 gives 10
        // points.
        sheet->setFontSize(row, col, font->height / 20);
        sheet->setFontName(row, col, toUtf8(font->name));
    }
    if (xf.rotation)
        sheet->setOrientation(row, col, convertXlsRotation(xf.rotation));
}

} // namespace

// Searches PaletteColours, whose first entry stands for index 8. The setters of XLSSheet take -1
// as a sign to leave the colour as it is.
int colourIndex(int colour)
{
    for (int i = 0; i < 56; ++i) {
        if (PaletteColours[i] == colour)
            return i + 8;
    }
    return -1;
}

int convertXlsColor(int code)
{
    // Built once, on the first call, then only read.
    static const QHash<int, int> table = [] {
        QHash<int, int> t;
        for (int p = 8; p <= 63; ++p) {
            if (p == SkyBlue)
                continue;
            const int number = PaletteColours[p - 8];
            t.insert(p, number);
            if (p >= 9) {
                // The packed word has the index in bits 7 to 13 and 64 in the low bits: index 10
                // gives 10 x 128 + 64 = 1344, which leads to number 17 just as 10 does.
                t.insert(p * 128 + 64, number);
                if (FurtherCodes[p - 9])
                    t.insert(FurtherCodes[p - 9], number);
            }
        }
        return t;
    }();
    return table.value(code, NoColour);
}

// Inverse of rotationOf in XLSSheet.cpp, so the values must change together there and here. Other
// angles give 0, no rotation.
int convertXlsRotation(int rotation)
{
    switch (rotation) {
    case 90: return 2;
    case 180: return 3;
    case 255: return 1;
    default: return 0;
    }
}

// In mode 1 the same name serves as source and as target, so save replaces the file that was
// copied.
XLSFile::XLSFile(const std::string &fileName, int mode) : m_fileName(fileName), m_mode(mode)
{
    if (mode == 1)
        copyFrom(fileName);
}

XLSFile::~XLSFile() = default;

// The handle keeps a plain pointer into m_workbook, so it must not be used after this XLSFile is
// gone.
XLSSheet XLSFile::getSheet(int index)
{
    ZylBiffSheet *sheet = m_workbook.sheet(index);
    if (!sheet)
        throw Erreur("Error creation XLSSheet : la feuille demandee n existe pas");
    return XLSSheet(std::string(), sheet);
}

XLSSheet XLSFile::addSheet(std::string name)
{
    ZylBiffSheet *sheet = m_workbook.addSheet(QString::fromUtf8(name.data(), int(name.size())));
    ++m_sheetCount;
    return XLSSheet(name, sheet);
}

int XLSFile::save()
{
    return m_workbook.save(QString::fromUtf8(m_fileName.data(), int(m_fileName.size())));
}

void XLSFile::copyFrom(const std::string &fileName)
{
    ZylBiffReader reader;
    // A file that cannot be read leaves the workbook without sheets and raises nothing;
    // sheetCount() is then 0.
    if (!reader.read(QString::fromUtf8(fileName.data(), int(fileName.size()))))
        return;
    // The cell keys pack the position as row x 256 + column: key 515 is row 2, column 3.
    for (const ZylBiffReader::Sheet &source : reader.sheets()) {
        XLSSheet sheet = addSheet(toUtf8(source.name));
        // Only the cells the source holds: an empty position has nothing to copy.
        for (auto it = source.cells.constBegin(); it != source.cells.constEnd(); ++it)
            copyCell(reader, it.value(), int(it.key() / 256), int(it.key() % 256), &sheet);
    }
}

} // namespace xlsFile
