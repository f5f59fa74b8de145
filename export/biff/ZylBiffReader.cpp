/*
 * Decodes the "Workbook" stream of a compound file into strings, fonts, cell formats and sheets.
 * readGlobals runs first and collects the shared tables and each worksheet's offset; readSheet
 * then walks the records at that offset and fills the cells. The order matters because text cells
 * refer to the string table by index. Fields missing from a short record mostly decode as 0, and a
 * cut-off record ends the walk.
 */
#include "ZylBiffReader.h"

#include "ZylCompoundFile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

// Gives 0 when the bytes are not all there, so callers can decode short records without checking
// sizes first.
quint16 u16(const QByteArray &b, int pos)
{
    return pos + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + pos) : 0;
}

quint32 u32(const QByteArray &b, int pos)
{
    return pos + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + pos) : 0;
}

struct Record
{
    quint16 id;
    QByteArray data;
};

// The record at pos; pos moves past it. False at the end of the stream.
bool nextRecord(const QByteArray &stream, int *pos, Record *rec)
{
    if (*pos < 0 || *pos + 4 > stream.size())
        return false;
    rec->id = u16(stream, *pos);
    const int size = u16(stream, *pos + 2);
    // A length that runs past the stream counts as its end, and pos stays on that record.
    if (*pos + 4 + size > stream.size())
        return false;
    rec->data = stream.mid(*pos + 4, size);
    *pos += 4 + size;
    return true;
}

// Reads strings over a record and its CONTINUE records: character runs
// split across records go on after a fresh flags byte.
class Segments
{
public:
    // Records stay separate parts instead of being joined, because string() has to know where one
    // ends.
    void add(const QByteArray &data) { m_parts << data; }

    bool atEnd() const { return m_part >= m_parts.size(); }

    quint8 byte()
    {
        // Moves on to the next part first, so numbers may straddle two records. Past the last part
        // the result is 0.
        skipEmpty();
        if (atEnd())
            return 0;
        return quint8(m_parts.at(m_part).at(m_pos++));
    }
    // Each read in a statement of its own: the operands of | are unsequenced.
    quint16 word()
    {
        const quint16 low = byte();
        const quint16 high = byte();
        return quint16(low | high << 8);
    }
    quint32 dword()
    {
        const quint32 low = word();
        const quint32 high = word();
        return low | high << 16;
    }
    void skip(quint32 n)
    {
        for (quint32 i = 0; i < n && !atEnd(); ++i)
            byte();
    }

    // The length counts characters, not bytes: length 3 takes 3 bytes when flag 0x01 is clear and
    // 6 when it is set. Flags 0x08 and 0x04 announce a run count and the size of an extra block,
    // whose data follow the characters. If the data run out, the string comes back shorter.
    QString string(bool wide16Length = true)
    {
        const int length = wide16Length ? word() : byte();
        quint8 flags = byte();
        const int runs = (flags & 0x08) ? word() : 0;
        const quint32 ext = (flags & 0x04) ? dword() : 0;
        QString s;
        s.reserve(length);
        while (s.size() < length && !atEnd()) {
            // The boundary is handled here and not left to byte(), which would take the fresh
            // flags byte for a character. With 5 characters, 3 of them in the first record, the
            // fourth is read after that byte and may have another width.
            if (m_pos >= m_parts.at(m_part).size()) {
                ++m_part;
                m_pos = 0;
                if (atEnd())
                    break;
                flags = byte(); // a continued run restates its width
                continue;
            }
            s += (flags & 0x01) ? QChar(word()) : QChar(byte());
        }
        // Formatting runs take 4 bytes each. They must be passed over because the next string in
        // the table starts right behind them.
        skip(quint32(runs) * 4 + ext);
        return s;
    }

private:
    void skipEmpty()
    {
        while (m_part < m_parts.size() && m_pos >= m_parts.at(m_part).size()) {
            ++m_part;
            m_pos = 0;
        }
    }

    QVector<QByteArray> m_parts;
    int m_part = 0;
    int m_pos = 0;
};

// For strings with an 8-bit length; longString is for those with a 16-bit one. Data that end
// before pos give an empty string.
QString shortString(const QByteArray &data, int pos)
{
    Segments s;
    s.add(data.mid(pos));
    return s.string(false);
}

QString longString(const QByteArray &data, int pos)
{
    Segments s;
    s.add(data.mid(pos));
    return s.string(true);
}

// Unpacks a number held in 32 bits. Bit 0x02 marks a signed integer in the upper 30 bits;
// otherwise those are the top bits of a double whose rest is zero. Bit 0x01 asks for a division by
// 100. So 4939 has both bits set, 4939 >> 2 is 1234, and the value is 12.34.
double rkValue(quint32 rk)
{
    double value;
    if (rk & 0x02) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, 8);
    }
    return (rk & 0x01) ? value / 100 : value;
}

} // namespace

const ZylBiffReader::Cell *ZylBiffReader::Sheet::cell(int row, int column) const
{
    // Row and column share one key: row 2, column 3 is 515. The column must stay below 256, since
    // column 256 of row 2 would give 768, the key of row 3, column 0. The pointer returned holds
    // only while the cells are not changed.
    const auto it = cells.constFind(quint32(row) * 256 + quint32(column));
    return it == cells.constEnd() ? nullptr : &it.value();
}

const ZylBiffReader::Font *ZylBiffReader::font(int index) const
{
    // BIFF font numbers leave out 4, so font 5 is the fifth stored one, at index 4. Numbers
    // without a font give null.
    if (index == 4 || index < 0)
        return nullptr;
    const int at = index < 4 ? index : index - 1;
    return at < m_fonts.size() ? &m_fonts.at(at) : nullptr;
}

bool ZylBiffReader::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return readData(file.readAll());
}

bool ZylBiffReader::readData(const QByteArray &file)
{
    // Results of an earlier read go first, so a failed read does not leave old data behind.
    m_strings.clear();
    m_fonts.clear();
    m_xfs.clear();
    m_sheets.clear();
    QByteArray stream = ZylCompoundFile::readStream(file, QStringLiteral("Workbook"));
    if (stream.isNull())
        return false;
    QVector<quint32> offsets;
    if (!readGlobals(stream, &offsets))
        return false;
    // Offset i belongs to sheet i because readGlobals appends to both lists together.
    for (int i = 0; i < offsets.size(); ++i)
        readSheet(stream, offsets.at(i), &m_sheets[i]);
    return true;
}

bool ZylBiffReader::readGlobals(const QByteArray &stream, QVector<quint32> *offsets)
{
    int pos = 0;
    Record rec;
    // The stream has to open with a BOF record that states BIFF8 (0x0600) and workbook globals
    // (0x0005).
    if (!nextRecord(stream, &pos, &rec) || rec.id != 0x0809 || u16(rec.data, 0) != 0x0600
        || u16(rec.data, 2) != 0x0005)
        return false;
    // 0x000A is the EOF record that closes the globals.
    while (nextRecord(stream, &pos, &rec) && rec.id != 0x000A) {
        if (rec.id == 0x0031) {
            Font f;
            f.height = u16(rec.data, 0);
            f.flags = u16(rec.data, 2);
            f.colour = u16(rec.data, 4);
            f.weight = u16(rec.data, 6);
            f.underline = rec.data.size() > 10 ? quint8(rec.data.at(10)) : 0;
            f.name = shortString(rec.data, 14);
            m_fonts << f;
        } else if (rec.id == 0x00E0) {
            Xf x;
            x.font = u16(rec.data, 0);
            x.alignment = rec.data.size() > 6 ? quint8(rec.data.at(6)) : 0;
            x.rotation = rec.data.size() > 7 ? quint8(rec.data.at(7)) : 0;
            x.lineStyle = u16(rec.data, 10);
            x.fill = u16(rec.data, 18);
            m_xfs << x;
        } else if (rec.id == 0x0085) {
            Sheet sheet;
            sheet.name = shortString(rec.data, 6);
            if (rec.data.size() > 5 && rec.data.at(5) == 0) { // worksheets only
                // Only reached for worksheets, so the offsets and m_sheets keep the same length.
                offsets->append(u32(rec.data, 0));
                m_sheets << sheet;
            }
        } else if (rec.id == 0x00FC) {
            Segments sst;
            sst.add(rec.data);
            // Looks ahead with a position of its own: pos moves over CONTINUE records only, and
            // the first other record is left to the outer loop.
            int next = pos;
            Record more;
            while (nextRecord(stream, &next, &more) && more.id == 0x003C) {
                sst.add(more.data);
                pos = next;
            }
            // The first count, of all references, is read only to get past it; the second is the
            // number of distinct strings. The loop also stops when the data end, so a count that
            // is too high adds no endless run of empty strings.
            sst.dword();
            const quint32 unique = sst.dword();
            for (quint32 i = 0; i < unique && !sst.atEnd(); ++i)
                m_strings << sst.string();
        }
    }
    return true;
}

void ZylBiffReader::readSheet(const QByteArray &stream, quint32 offset, Sheet *sheet)
{
    // An offset past the stream names no sheet; as an int it could even point before it.
    if (offset >= quint32(stream.size()))
        return;
    int pos = int(offset);
    Record rec;
    if (!nextRecord(stream, &pos, &rec) || rec.id != 0x0809)
        return;
    // Takes the writes for columns past 255, whose keys would fall into the next row. Callers can
    // thus fill in the returned cell without a check.
    Cell outside;
    auto put = [&](int row, int column, quint16 record, quint16 xf) -> Cell & {
        if (column > 255)
            return outside = Cell();
        Cell &c = sheet->cells[quint32(row) * 256 + quint32(column)];
        // A later record for the same cell replaces the earlier one completely. The reference
        // returned is good only until the next insertion into the hash.
        c = Cell();
        c.record = record;
        c.xf = xf;
        sheet->lastRow = qMax(sheet->lastRow, row);
        sheet->columnCount = qMax(sheet->columnCount, column + 1);
        return c;
    };
    // Collected now and applied after the loop, because put resets a cell and would wipe out spans
    // set before it.
    QVector<QVector<quint16>> merges;
    while (nextRecord(stream, &pos, &rec) && rec.id != 0x000A) {
        const QByteArray &d = rec.data;
        const int row = u16(d, 0);
        const int col = u16(d, 2);
        switch (rec.id) {
        case 0x00FD: { // LABELSST
            Cell &c = put(row, col, rec.id, u16(d, 4));
            const quint32 index = u32(d, 6);
            // An index outside the string table leaves the cell in place but without text.
            c.hasText = index < quint32(m_strings.size());
            c.text = c.hasText ? m_strings.at(int(index)) : QString();
            break;
        }
        case 0x0204: { // LABEL
            Cell &c = put(row, col, rec.id, u16(d, 4));
            c.hasText = true;
            c.text = longString(d, 6);
            break;
        }
        case 0x0203: { // NUMBER
            Cell &c = put(row, col, rec.id, u16(d, 4));
            double v = 0;
            if (d.size() >= 14)
                std::memcpy(&v, d.constData() + 6, 8);
            c.number = v;
            break;
        }
        case 0x027E: // RK
            put(row, col, rec.id, u16(d, 4)).number = rkValue(u32(d, 6));
            break;
        case 0x00BD: // MULRK
            // After row and first column come 6 bytes per cell, format and value, then a 2-byte
            // last column that the bound leaves out. With 18 bytes, i = 0 and 1 fit within 16 and
            // give two cells.
            for (int i = 0; 4 + 6 * i + 6 <= d.size() - 2; ++i)
                put(row, col + i, rec.id, u16(d, 4 + 6 * i)).number = rkValue(u32(d, 6 + 6 * i));
            break;
        case 0x0201: // BLANK
            put(row, col, rec.id, u16(d, 4));
            break;
        case 0x00BE: // MULBLANK
            // Each cell has only a 2-byte format here. They are stored under the BLANK id, so they
            // look the same as single blanks.
            for (int i = 0; 4 + 2 * i + 2 <= d.size() - 2; ++i)
                put(row, col + i, 0x0201, u16(d, 4 + 2 * i));
            break;
        case 0x00E5: // MERGEDCELLS
            for (int i = 0; i < u16(d, 0); ++i) {
                // After the 2-byte count each range takes 8 bytes: first row, last row, first
                // column, last column.
                const int p = 2 + 8 * i;
                merges.append({u16(d, p), u16(d, p + 2), u16(d, p + 4), u16(d, p + 6)});
            }
            break;
        default:
            break;
        }
    }
    // The first cell of each merged range carries the range's spans.
    for (const QVector<quint16> &m : qAsConst(merges)) {
        // Leaves out ranges that start past column 255 or run backwards.
        if (m.at(2) > 255 || m.at(1) < m.at(0) || m.at(3) < m.at(2))
            continue;
        // Creates the cell if no record did, without changing lastRow or columnCount. Rows 2 to 4
        // in column 1 give key 513, a row span of 3 and a column span of 1.
        Cell &c = sheet->cells[quint32(m.at(0)) * 256 + quint32(m.at(2))];
        c.rowSpan = m.at(1) - m.at(0) + 1;
        c.columnSpan = m.at(3) - m.at(2) + 1;
    }
}
