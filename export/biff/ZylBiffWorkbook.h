#ifndef ZYLBIFFWORKBOOK_H
#define ZYLBIFFWORKBOOK_H

#include "ZylBiffFormatTable.h"
#include "ZylBiffSheet.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// A legacy Excel workbook (BIFF8) built in memory and saved as a compound
// file whose "Workbook" stream holds the records below (all little-endian;
// each record is id u16, length u16, then at most 8224 bytes of data).
//
// Workbook globals, in this order:
//   BOF        0x0809  vers 0x0600, dt 0x0005, build u16, year u16, 2 x u32 0
//   CODEPAGE   0x0042  u16 1200 (UTF-16)
//   WINDOW1    0x003D  x, y, width, height, flags 0x38, active tab, first tab,
//                      selected tabs 1, tab ratio 600 (9 x u16)
//   DATEMODE   0x0022  u16 0 (1900 dates)
//   FONT       0x0031  height (1/20 pt), flags (bit 1 italic), colour index,
//                      weight, escapement 0, underline u8, family u8, charset u8,
//                      reserved u8, name as a short string. Fonts 0-3 are the
//                      default font; index 4 is never written, so the n-th
//                      record after the fourth is font n + 1.
//   XF         0x00E0  font u16, number format u16 (0 General), flags u16
//                      (bit 0 locked, bit 2 style, bits 4-15 parent), alignment
//                      u8 (bits 0-2 horizontal, bits 4-6 vertical), rotation u8,
//                      indent u8, used-attribute flags u8, line styles and
//                      colours u32 (left bits 0-3, right 4-7, top 8-11, bottom
//                      12-15, left colour 16-22, right colour 23-29), u32 (top
//                      colour 0-6, bottom colour 7-13, fill pattern 26-31),
//                      fill colours u16 (pattern colour 0-6, background 7-13).
//                      XF 0-14 are style formats, XF 15 the default cell
//                      format, XF 16 onwards one per further cell format.
//   STYLE      0x0293  u16 0x8000 (built-in, XF 0), u8 0 (Normal), u8 0xFF
//   PALETTE    0x0092  u16 56, then 56 x (red, green, blue, 0): indices 8-63
//   BOUNDSHEET 0x0085  stream offset of the sheet's BOF u32, visible u8 0,
//                      worksheet u8 0, name as a short string
//   SST        0x00FC  total u32, unique u32, strings; continued in CONTINUE
//                      (0x003C) records: a string header (length u16, flags u8)
//                      is never split, and a string split inside its characters
//                      goes on after one flags byte (0 Latin-1, 1 UTF-16)
//   EXTSST     0x00FF  strings per bucket u16, then per bucket stream offset
//                      u32, offset in its record u16, reserved u16
//   EOF        0x000A
// Each worksheet:
//   BOF        0x0809  dt 0x0010
//   COLINFO    0x007D  first column, last column, width (1/256 character),
//                      XF 15, flags 0, reserved (6 x u16)
//   DIMENSIONS 0x0200  first row u32, last row + 1 u32, first column u16,
//                      last column + 1 u16, reserved u16
//   LABELSST   0x00FD  row, column, XF (3 x u16), string index u32
//   NUMBER     0x0203  row, column, XF, IEEE double
//   BLANK      0x0201  row, column, XF
//   WINDOW2    0x023E  flags, top row, left column, grid colour 64, 0, 0, 0, u32 0
//   MERGEDCELLS 0x00E5 count u16, then per range first row, last row, first
//                      column, last column (u16 each); at most 1026 a record
//   EOF        0x000A
// Short strings: length u8, flags u8, characters. Strings: length u16, flags
// u8, characters, Latin-1 bytes when every character allows it, else UTF-16.
class ZylBiffWorkbook
{
public:
    ZylBiffWorkbook();
    ~ZylBiffWorkbook();

    ZylBiffSheet *addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }
    ZylBiffSheet *sheet(int index) const;
    ZylBiffFormatTable &formats() { return m_formats; }
    const ZylBiffFormatTable &formats() const { return m_formats; }

    QByteArray workbookStream() const;
    // 0 on success, NoSheet for a workbook without sheets, WriteFailed when
    // the file cannot be written whole, Truncated when the workbook holds what
    // the format cannot (cells beyond its grid, texts beyond MaxTextLength).
    // The file is replaced only on success.
    int save(const QString &fileName) const;
    bool isTruncated() const;

    enum { NoSheet = -100, WriteFailed = -1, Truncated = -2 };
    static constexpr int MaxTextLength = 32767;

    // Standard BIFF8 palette, RGB of indices 8 to 63.
    static constexpr quint32 Palette[56] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

private:
    ZylBiffFormatTable m_formats;
    std::vector<std::unique_ptr<ZylBiffSheet>> m_sheets;
};

#endif
