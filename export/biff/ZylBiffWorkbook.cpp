/*
 * Serialises the sheets into one BIFF8 record stream and saves it inside a compound file. The
 * order matters: fonts come before the XF records that name them by index, and each BOUNDSHEET
 * record is written with a zero offset that is patched once its sheet's start is known. The shared
 * strings are collected over all sheets before any cell is written, because text cells store just
 * an index. save() turns away an empty or truncated workbook before it builds anything.
 */
#include "ZylBiffWorkbook.h"

#include "ZylCompoundFile.h"
#include "ZylReplacingFile.h"

#include <QHash>
#include <QLoggingCategory>
#include <QtEndian>

#include <cstring>

Q_LOGGING_CATEGORY(lcBiff, "quorvane.export.biff", QtInfoMsg)

namespace {

const int MaxRecordData = 8224;
// Format id 0 of the table becomes XF 15 and id 3 becomes XF 18, because fifteen style XFs are
// written first.
const int FirstCellXf = 15;

enum RecordId : quint16 {
    BOF = 0x0809, CODEPAGE = 0x0042, WINDOW1 = 0x003D, DATEMODE = 0x0022,
    FONT = 0x0031, XF = 0x00E0, STYLE = 0x0293, PALETTE = 0x0092,
    BOUNDSHEET = 0x0085, SST = 0x00FC, CONTINUE = 0x003C, EXTSST = 0x00FF,
    EOFREC = 0x000A, COLINFO = 0x007D, DIMENSIONS = 0x0200, LABELSST = 0x00FD,
    NUMBER = 0x0203, BLANK = 0x0201, WINDOW2 = 0x023E, MERGEDCELLS = 0x00E5
};

void add8(QByteArray &b, quint8 v) { b.append(char(v)); }
void add16(QByteArray &b, quint16 v) { char t[2]; qToLittleEndian<quint16>(v, t); b.append(t, 2); }
void add32(QByteArray &b, quint32 v) { char t[4]; qToLittleEndian<quint32>(v, t); b.append(t, 4); }
// The double is copied into an integer of the same 64 bits so that its byte order can be set;
// memcpy does this without breaking the aliasing rules.
void addDouble(QByteArray &b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char t[8];
    qToLittleEndian<quint64>(bits, t);
    b.append(t, 8);
}

bool isLatin1(const QString &s)
{
    for (const QChar c : s) {
        // Latin-1 matches the first 256 UTF-16 code units, so up to this limit addChars() can drop
        // the high byte without loss.
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void addChars(QByteArray &b, const QString &s, int from, int count, bool latin1)
{
    for (int i = from; i < from + count; ++i) {
        if (latin1)
            add8(b, quint8(s.at(i).unicode()));
        else
            add16(b, s.at(i).unicode());
    }
}

QByteArray shortString(const QString &text)
{
    // The length field is one byte. Cutting before the Latin-1 test means that a wide character
    // past the cut does not force UTF-16.
    const QString s = text.left(255);
    const bool latin1 = isLatin1(s);
    QByteArray b;
    add8(b, quint8(s.size()));
    add8(b, latin1 ? 0 : 1);
    addChars(b, s, 0, s.size(), latin1);
    return b;
}

// Nothing is split here and the length field has 16 bits, so callers must keep the data within
// MaxRecordData. The shared strings, which can outgrow it, go through SstWriter instead.
void addRecord(QByteArray &out, quint16 id, const QByteArray &data)
{
    add16(out, id);
    add16(out, quint16(data.size()));
    out += data;
}

QByteArray bofData(quint16 type)
{
    QByteArray b;
    add16(b, 0x0600);
    add16(b, type);
    add16(b, 0x0DBB);
    add16(b, 0x07CC);
    add32(b, 0);
    add32(b, 0x06);
    return b;
}

QByteArray fontData(const ZylBiffFormat &f)
{
    QByteArray b;
    add16(b, f.fontHeight);
    add16(b, f.italic ? 0x0002 : 0);
    add16(b, f.fontColour);
    add16(b, f.fontWeight);
    add16(b, 0);
    add8(b, f.underline);
    add8(b, 0);
    add8(b, 0);
    add8(b, 0);
    b += shortString(f.fontName);
    return b;
}

QByteArray xfData(const ZylBiffFormat &f, quint16 font, bool style)
{
    QByteArray b;
    add16(b, font);
    add16(b, 0);
    // 0xFFF5 sets the style bit and the parent 0xFFF, which stands for no parent; 0x0001 is a
    // locked cell format whose parent is XF 0.
    add16(b, style ? 0xFFF5 : 0x0001);
    // Horizontal 2 with vertical 1 packs to 2 | 1 << 4 = 0x12.
    add8(b, quint8((f.horizontalAlign & 0x07) | ((f.verticalAlign & 0x07) << 4)));
    add8(b, f.rotation);
    add8(b, 0);
    add8(b, style ? 0 : 0xFC);
    using S = ZylBiffFormat;
    // Each value is masked to the width of its field, so one that is too large loses its upper
    // bits instead of spilling into the next field.
    add32(b, quint32(f.borderStyle[S::Left] & 0x0F) | quint32(f.borderStyle[S::Right] & 0x0F) << 4
                 | quint32(f.borderStyle[S::Top] & 0x0F) << 8 | quint32(f.borderStyle[S::Bottom] & 0x0F) << 12
                 | quint32(f.borderColour[S::Left] & 0x7F) << 16 | quint32(f.borderColour[S::Right] & 0x7F) << 23);
    add32(b, quint32(f.borderColour[S::Top] & 0x7F) | quint32(f.borderColour[S::Bottom] & 0x7F) << 7
                 | quint32(f.fillPattern & 0x3F) << 26);
    add16(b, quint16((f.patternColour & 0x7F) | (f.backgroundColour & 0x7F) << 7));
    return b;
}

// The shared-string table, split over CONTINUE records, with its index.
class SstWriter
{
public:
    // The constructor does all the writing: when it returns, the table stands complete in out and
    // extSst() can supply the index. The offsets noted are positions in out, so out must already
    // hold everything that comes before the table in the stream.
    SstWriter(QByteArray &out, int total, const QStringList &strings) : m_out(out)
    {
        const int n = strings.size();
        // A bucket has at least 8 strings and grows to keep the index to 128 entries, 1026 bytes
        // at most, which fits one record. 1000 strings give buckets of 8, 2000 give 16, and both
        // make 125 entries.
        m_bucket = qMax(8, (n + 127) / 128);
        begin(SST);
        QByteArray counts;
        add32(counts, quint32(total));
        add32(counts, quint32(n));
        put(counts);
        for (int i = 0; i < n; ++i)
            addString(strings.at(i), i % m_bucket == 0);
        finish();
    }

    QByteArray extSst() const
    {
        QByteArray b;
        add16(b, quint16(m_bucket));
        b += m_index;
        return b;
    }

private:
    // The length is written as 0 and patched by finish(), which finds it through m_start; a record
    // must therefore be finished before the next one begins. m_used leaves out the 4 header bytes.
    void begin(quint16 id)
    {
        m_start = m_out.size();
        add16(m_out, id);
        add16(m_out, 0);
        m_used = 0;
    }
    void finish() { qToLittleEndian<quint16>(quint16(m_used), m_out.data() + m_start + 2); }
    void next()
    {
        finish();
        begin(CONTINUE);
    }
    // Does not check the limit; the caller compares with room() first.
    void put(const QByteArray &b)
    {
        m_out += b;
        m_used += b.size();
    }
    int room() const { return MaxRecordData - m_used; }

    void addString(const QString &s, bool indexed)
    {
        const bool latin1 = isLatin1(s);
        const int width = latin1 ? 1 : 2;
        // The 3-byte header must stay together with at least one character. With 4 bytes left, a
        // UTF-16 string needs 5 and moves to a new record, while an empty string needs just its
        // header.
        if (room() < 3 + (s.isEmpty() ? 0 : width))
            next();
        // This has to follow the possible next(), which changes both positions. The offset within
        // the record counts its header: the first string of the table is at 4 + 8 = 12.
        if (indexed) {
            add32(m_index, quint32(m_out.size()));
            add16(m_index, quint16(m_out.size() - m_start));
            add16(m_index, 0);
        }
        QByteArray head;
        add16(head, quint16(s.size()));
        add8(head, latin1 ? 0 : 1);
        put(head);
        int done = 0;
        while (done < s.size()) {
            // The division rounds down, so a UTF-16 unit is not torn apart: with 3 bytes left one
            // character is written and the last byte stays unused.
            int count = qMin(room() / width, s.size() - done);
            // The record is full, so the string goes on in a CONTINUE record that repeats the
            // flags byte. That leaves 8223 bytes, room for 4111 UTF-16 characters, and the loop
            // works out the count afresh.
            if (count == 0) {
                next();
                QByteArray flags;
                add8(flags, latin1 ? 0 : 1);
                put(flags);
                continue;
            }
            QByteArray chars;
            addChars(chars, s, done, count, latin1);
            put(chars);
            done += count;
        }
    }

    QByteArray &m_out;
    QByteArray m_index;
    int m_bucket = 8;
    int m_start = 0;
    int m_used = 0;
};

QByteArray window2Data(bool first)
{
    QByteArray b;
    // The first sheet alone gets the extra bits 0x0600, in line with WINDOW1, which names tab 0 as
    // active and one tab as selected.
    add16(b, first ? 0x06B6 : 0x00B6);
    add16(b, 0);
    add16(b, 0);
    add32(b, 64);
    add16(b, 0);
    add16(b, 0);
    add32(b, 0);
    return b;
}

} // namespace

ZylBiffWorkbook::ZylBiffWorkbook() = default;

ZylBiffWorkbook::~ZylBiffWorkbook() = default;

ZylBiffSheet *ZylBiffWorkbook::addSheet(const QString &name)
{
    // Sheets are held by pointer, so the addresses handed out stay valid when the vector grows.
    // Each sheet also keeps the address of m_formats and must not be used after the workbook is
    // gone.
    m_sheets.push_back(std::make_unique<ZylBiffSheet>(name, &m_formats));
    return m_sheets.back().get();
}

ZylBiffSheet *ZylBiffWorkbook::sheet(int index) const
{
    return index >= 0 && index < sheetCount() ? m_sheets.at(size_t(index)).get() : nullptr;
}

QByteArray ZylBiffWorkbook::workbookStream() const
{
    QByteArray out;
    addRecord(out, BOF, bofData(0x0005));
    QByteArray codepage;
    add16(codepage, 1200);
    addRecord(out, CODEPAGE, codepage);
    QByteArray window1;
    for (quint16 v : {0, 0, 0x4000, 0x2000, 0x38, 0, 0, 1, 600})
        add16(window1, v);
    addRecord(out, WINDOW1, window1);
    addRecord(out, DATEMODE, QByteArray(2, '\0'));

    // Fonts: four default ones, then one per distinct font of the formats.
    const ZylBiffFormat plain;
    for (int i = 0; i < 4; ++i)
        addRecord(out, FONT, fontData(plain));
    QHash<QByteArray, quint16> fontIndex;
    // Formats with the default font find index 0 here and add no record of their own.
    fontIndex.insert(plain.fontKey(), 0);
    QVector<quint16> formatFont(m_formats.size());
    for (int id = 0; id < m_formats.size(); ++id) {
        const ZylBiffFormat &f = m_formats.at(quint16(id));
        const QByteArray key = f.fontKey();
        auto it = fontIndex.constFind(key);
        if (it == fontIndex.constEnd()) {
            // The map already holds the default font, so the first new font gets 1 + 4 = 5 and the
            // next one 6, which skips the index 4 that BIFF does not have. The record must be
            // added at the same step, as its place in the stream defines its index.
            it = fontIndex.insert(key, quint16(fontIndex.size() + 4));
            addRecord(out, FONT, fontData(f));
        }
        formatFont[id] = it.value();
    }

    for (int i = 0; i < FirstCellXf; ++i)
        addRecord(out, XF, xfData(plain, 0, true));
    // Written in id order, because a cell's XF number is worked out as FirstCellXf plus its id.
    for (int id = 0; id < m_formats.size(); ++id)
        addRecord(out, XF, xfData(m_formats.at(quint16(id)), formatFont.at(id), false));
    QByteArray style;
    add16(style, 0x8000);
    add8(style, 0);
    add8(style, 0xFF);
    addRecord(out, STYLE, style);
    QByteArray palette;
    add16(palette, 56);
    for (quint32 rgb : Palette) {
        add8(palette, quint8(rgb >> 16));
        add8(palette, quint8(rgb >> 8));
        add8(palette, quint8(rgb));
        add8(palette, 0);
    }
    addRecord(out, PALETTE, palette);

    QVector<int> sheetOffsetAt;
    for (const auto &sheet : m_sheets) {
        // The offset field opens the record's data, so it lies 4 bytes past the header that is
        // about to be added.
        sheetOffsetAt << out.size() + 4;
        QByteArray bound;
        add32(bound, 0);
        add8(bound, 0);
        add8(bound, 0);
        // Excel allows at most 31 characters in a sheet name.
        bound += shortString(sheet->name().left(31));
        addRecord(out, BOUNDSHEET, bound);
    }

    // Shared strings, in order of first use.
    QHash<QString, quint32> stringIndex;
    QStringList strings;
    int totalStrings = 0;
    for (const auto &sheet : m_sheets) {
        for (const auto &entry : sheet->cells()) {
            if (entry.second.type != ZylBiffSheet::Text)
                continue;
            // Counts each text cell, while strings takes each text once: three cells reading "a",
            // "b", "a" give a total of 3 and 2 unique strings.
            ++totalStrings;
            // Cells are looked up below by the same cut text; with the full text a long one would
            // not be found and would silently get index 0.
            const QString text = entry.second.text.left(MaxTextLength);
            if (!stringIndex.contains(text)) {
                stringIndex.insert(text, quint32(strings.size()));
                strings << text;
            }
        }
    }
    SstWriter sst(out, totalStrings, strings);
    addRecord(out, EXTSST, sst.extSst());
    addRecord(out, EOFREC, QByteArray());

    for (size_t s = 0; s < m_sheets.size(); ++s) {
        const ZylBiffSheet &sheet = *m_sheets.at(s);
        // The sheet's BOF goes in next, so the current size is its offset. This must run before
        // that record is added.
        qToLittleEndian<quint32>(quint32(out.size()), out.data() + sheetOffsetAt.at(int(s)));
        addRecord(out, BOF, bofData(0x0010));
        for (auto it = sheet.columnWidths().constBegin(); it != sheet.columnWidths().constEnd(); ++it) {
            QByteArray col;
            // Each column has its own record, so the first and last column are the same.
            add16(col, quint16(it.key()));
            add16(col, quint16(it.key()));
            add16(col, quint16(qBound(0, it.value(), 0xFFFF)));
            add16(col, FirstCellXf);
            add16(col, 0);
            add16(col, 0);
            addRecord(out, COLINFO, col);
        }
        QByteArray dim;
        // The last row and column are stored plus one: a single cell at row 2, column 3 gives 2,
        // 3, 3, 4. An empty sheet has to be told apart, since its range members are 0 and would
        // claim one used cell.
        const bool empty = sheet.isEmpty();
        add32(dim, empty ? 0 : quint32(sheet.firstRow()));
        add32(dim, empty ? 0 : quint32(sheet.lastRow() + 1));
        add16(dim, empty ? 0 : quint16(sheet.firstColumn()));
        add16(dim, empty ? 0 : quint16(sheet.lastColumn() + 1));
        add16(dim, 0);
        addRecord(out, DIMENSIONS, dim);
        for (const auto &entry : sheet.cells()) {
            const ZylBiffSheet::Cell &cell = entry.second;
            QByteArray rec;
            // Undoes the map key: 515 is row 2, column 3. The map's order gives the cells row by
            // row.
            add16(rec, quint16(entry.first / ZylBiffSheet::MaxColumns));
            add16(rec, quint16(entry.first % ZylBiffSheet::MaxColumns));
            add16(rec, quint16(FirstCellXf + cell.format));
            if (cell.type == ZylBiffSheet::Text) {
                add32(rec, stringIndex.value(cell.text.left(MaxTextLength)));
                addRecord(out, LABELSST, rec);
            } else if (cell.type == ZylBiffSheet::Number) {
                addDouble(rec, cell.number);
                addRecord(out, NUMBER, rec);
            } else {
                // A cell without content is still written, since it may carry a format such as
                // borders or a fill.
                addRecord(out, BLANK, rec);
            }
        }
        addRecord(out, WINDOW2, window2Data(s == 0));
        const QVector<ZylBiffSheet::Range> &merges = sheet.merges();
        // 2000 ranges become one record of 1026 and one of 974; a sheet without merges gets no
        // record.
        for (int first = 0; first < merges.size(); first += 1026) {
            const int count = qMin(1026, merges.size() - first);
            QByteArray rec;
            add16(rec, quint16(count));
            for (int i = first; i < first + count; ++i) {
                const ZylBiffSheet::Range &r = merges.at(i);
                // Both rows come before both columns, unlike the order of the fields in Range.
                add16(rec, quint16(r.firstRow));
                add16(rec, quint16(r.lastRow));
                add16(rec, quint16(r.firstColumn));
                add16(rec, quint16(r.lastColumn));
            }
            addRecord(out, MERGEDCELLS, rec);
        }
        addRecord(out, EOFREC, QByteArray());
    }
    return out;
}

int ZylBiffWorkbook::save(const QString &fileName) const
{
    if (m_sheets.empty())
        return NoSheet;
    // A cut workbook must not replace the file: nothing is written.
    if (isTruncated())
        return Truncated;
    const QByteArray file = ZylCompoundFile::build(QStringLiteral("Workbook"), workbookStream());
    // Written aside as every chosen file: through a link to its target, never
    // over a read-only file, synced before it replaces the old one.
    ZylReplacingFile out(fileName);
    // commit() runs just when the write succeeded, so a partial file does not take the old one's
    // place.
    if (!out.write(file) || !out.commit()) {
        qCWarning(lcBiff) << "workbook not written, the old file is kept:" << out.target() << out.errorString();
        return WriteFailed;
    }
    return 0;
}

bool ZylBiffWorkbook::isTruncated() const
{
    // workbookStream() cuts long texts without a word, so this check is what reports them. The
    // size counts UTF-16 units, and exactly 32767 still passes.
    for (const auto &sheet : m_sheets) {
        if (sheet->hasDroppedCells())
            return true;
        for (const auto &entry : sheet->cells()) {
            if (entry.second.text.size() > MaxTextLength)
                return true;
        }
    }
    return false;
}
