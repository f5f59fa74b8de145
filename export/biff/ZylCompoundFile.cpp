/*
 * Packs a single stream into a compound file and gets a named stream back out of one. build() lays
 * out header, stream, directory, FAT and DIFAT in that fixed order, so each sector number follows
 * from counts worked out beforehand. readStream() goes the other way: it collects the FAT sectors
 * from header and DIFAT, then follows chains through the FAT to the directory and to the stream.
 * It returns an empty array when a check fails or the name is not found.
 */
#include "ZylCompoundFile.h"

#include <QVector>
#include <QtEndian>

#include <cstring>

namespace {

const int SectorSize = 512;
const int MiniStreamCutoff = 4096;
const int HeaderDifatEntries = 109;
const unsigned char Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// These four helpers do not check pos; the bytes must already exist in the array.
void put16(QByteArray &b, int pos, quint16 v) { qToLittleEndian<quint16>(v, b.data() + pos); }
void put32(QByteArray &b, int pos, quint32 v) { qToLittleEndian<quint32>(v, b.data() + pos); }
quint16 get16(const QByteArray &b, qint64 pos) { return qFromLittleEndian<quint16>(b.constData() + pos); }
quint32 get32(const QByteArray &b, qint64 pos) { return qFromLittleEndian<quint32>(b.constData() + pos); }

QByteArray directoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    // The name field has 64 bytes, so 31 characters leave room for the closing zero. The length
    // stored below counts bytes with that zero: "Workbook" gives 2 * 9 = 18.
    const int chars = qMin(name.size(), 31);
    for (int i = 0; i < chars; ++i)
        put16(e, 2 * i, name.at(i).unicode());
    put16(e, 64, quint16(name.isEmpty() ? 0 : 2 * (chars + 1)));
    e[66] = char(type);
    e[67] = char(type == 0 ? 0 : 1); // black node
    put32(e, 68, ZylCompoundFile::FreeSector);
    put32(e, 72, ZylCompoundFile::FreeSector);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

// Sector counts of the FAT and DIFAT for a given number of other sectors.
void fatSizes(int dataSectors, int *fat, int *difat)
{
    int f = 0, x = 0;
    // FAT sectors have to cover themselves and the DIFAT too, so the counts are repeated until
    // they settle. 127 other sectors fit one FAT sector with its own entry; 128 give 1 first, then
    // (128 + 1 + 127) / 128 = 2, which stays.
    for (;;) {
        const int nf = (dataSectors + f + x + 127) / 128;
        // A DIFAT sector lists 127 FAT sectors, as its last slot links to the next one.
        const int nx = nf > HeaderDifatEntries ? (nf - HeaderDifatEntries + 126) / 127 : 0;
        if (nf == f && nx == x)
            break;
        f = nf;
        x = nx;
    }
    *fat = f;
    *difat = x;
}

} // namespace

QByteArray ZylCompoundFile::build(const QString &streamName, const QByteArray &stream)
{
    QByteArray data = stream;
    // From the cutoff on, a stream is held in ordinary sectors, so padding avoids a mini stream.
    // The padding counts in the stored size: 100 bytes read back as 4096.
    if (data.size() < MiniStreamCutoff)
        data.append(QByteArray(MiniStreamCutoff - data.size(), '\0'));
    const int streamSectors = (data.size() + SectorSize - 1) / SectorSize;
    const int dirSector = streamSectors;
    int fatCount = 0, difatCount = 0;
    // The added 1 is the directory sector.
    fatSizes(streamSectors + 1, &fatCount, &difatCount);
    const int firstFat = dirSector + 1;
    const int firstDifat = firstFat + fatCount;

    QVector<quint32> fat(fatCount * 128, FreeSector);
    // Entry i names the sector that follows i. The stream lies in one run from sector 0, so each
    // entry points to the next and the last ends the chain.
    for (int i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? quint32(i + 1) : EndOfChain;
    fat[dirSector] = EndOfChain;
    for (int i = 0; i < fatCount; ++i)
        fat[firstFat + i] = FatSector;
    for (int i = 0; i < difatCount; ++i)
        fat[firstDifat + i] = DifatSector;

    QByteArray header(SectorSize, '\0');
    memcpy(header.data(), Signature, 8);
    put16(header, 24, 0x003E);
    put16(header, 26, 0x0003);
    put16(header, 28, 0xFFFE);
    put16(header, 30, 9);
    put16(header, 32, 6);
    put32(header, 44, quint32(fatCount));
    put32(header, 48, quint32(dirSector));
    put32(header, 56, MiniStreamCutoff);
    put32(header, 60, EndOfChain);
    put32(header, 68, difatCount ? quint32(firstDifat) : EndOfChain);
    put32(header, 72, quint32(difatCount));
    for (int i = 0; i < HeaderDifatEntries; ++i)
        put32(header, 76 + 4 * i, i < fatCount ? quint32(firstFat + i) : FreeSector);

    QByteArray out;
    out.reserve(SectorSize * (1 + streamSectors + 1 + fatCount + difatCount));
    out += header;
    out += data;
    out.append(QByteArray(streamSectors * SectorSize - data.size(), '\0'));
    // Four entries of 128 bytes fill the directory sector exactly, hence the two empty ones. The
    // root's child 1 is the index of the stream's entry.
    out += directoryEntry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    out += directoryEntry(streamName, 2, FreeSector, 0, quint32(data.size()));
    out += directoryEntry(QString(), 0, FreeSector, 0, 0);
    out += directoryEntry(QString(), 0, FreeSector, 0, 0);

    QByteArray fatBytes(fat.size() * 4, '\0');
    for (int i = 0; i < fat.size(); ++i)
        put32(fatBytes, 4 * i, fat.at(i));
    out += fatBytes;

    for (int d = 0; d < difatCount; ++d) {
        QByteArray sector(SectorSize, '\0');
        for (int i = 0; i < 127; ++i) {
            // The header lists FAT sectors 0 to 108, so the first DIFAT sector starts with number
            // 109 and the second with 236.
            const int f = HeaderDifatEntries + d * 127 + i;
            put32(sector, 4 * i, f < fatCount ? quint32(firstFat + f) : FreeSector);
        }
        put32(sector, 508, d + 1 < difatCount ? quint32(firstDifat + d + 1) : EndOfChain);
        out += sector;
    }
    return out;
}

QByteArray ZylCompoundFile::readStream(const QByteArray &file, const QString &streamName)
{
    // The header reads below reach up to byte 512, which this size check covers.
    if (file.size() < SectorSize || memcmp(file.constData(), Signature, 8) != 0)
        return {};
    const int shift = get16(file, 30);
    if (shift != 9 && shift != 12)
        return {};
    const qint64 sectorSize = qint64(1) << shift;
    // A partial last sector is counted here, but validSector() turns it down: 1000 bytes with
    // 512-byte sectors count one sector, which would end at 1024.
    const qint64 sectorCount = (file.size() - sectorSize + sectorSize - 1) / sectorSize;
    auto sectorOffset = [&](quint32 s) { return (qint64(s) + 1) * sectorSize; };
    auto validSector = [&](quint32 s) { return qint64(s) < sectorCount && sectorOffset(s) + sectorSize <= file.size(); };

    // FAT sector numbers: the header's 109, then the DIFAT chain.
    QVector<quint32> fatSectors;
    const quint32 fatCount = get32(file, 44);
    for (int i = 0; i < HeaderDifatEntries && quint32(fatSectors.size()) < fatCount; ++i)
        fatSectors << get32(file, 76 + 4 * i);
    quint32 difat = get32(file, 68);
    const int perDifat = int(sectorSize / 4) - 1;
    // The guard ends a chain that loops, since no proper one has more links than the file has
    // sectors.
    for (qint64 guard = 0; difat != EndOfChain && difat != FreeSector && guard < sectorCount; ++guard) {
        if (!validSector(difat))
            return {};
        for (int i = 0; i < perDifat && quint32(fatSectors.size()) < fatCount; ++i)
            fatSectors << get32(file, sectorOffset(difat) + 4 * i);
        difat = get32(file, sectorOffset(difat) + 4 * perDifat);
    }
    QVector<quint32> fat;
    for (quint32 s : qAsConst(fatSectors)) {
        if (!validSector(s))
            return {};
        for (qint64 i = 0; i < sectorSize / 4; ++i)
            fat << get32(file, sectorOffset(s) + 4 * i);
    }
    // The body checks s before the loop step uses it as an index into fat. The result is made of
    // full sectors, so it can run past maxBytes, and it is shorter when the chain ends early; the
    // caller has to handle both. A looping chain stops at the size limits.
    auto chain = [&](quint32 start, qint64 maxBytes) {
        QByteArray bytes;
        for (quint32 s = start; s != EndOfChain && bytes.size() < maxBytes; s = fat.at(int(s))) {
            if (!validSector(s) || int(s) >= fat.size() || bytes.size() > file.size())
                return QByteArray();
            bytes.append(file.constData() + sectorOffset(s), int(sectorSize));
        }
        return bytes;
    };

    const QByteArray dir = chain(get32(file, 48), file.size());
    for (int e = 0; e + 128 <= dir.size(); e += 128) {
        // The stored length is capped at the field's 64 bytes, and the loop leaves out the closing
        // zero.
        const int nameBytes = qMin<int>(get16(dir, e + 64), 64);
        QString name;
        for (int i = 0; i < nameBytes - 2; i += 2)
            name += QChar(get16(dir, e + i));
        if (dir.at(e + 66) != 2 || name.compare(streamName, Qt::CaseInsensitive) != 0)
            continue;
        const quint32 size = get32(dir, e + 120);
        if (size < quint32(get32(file, 56)))
            return {}; // held in the mini stream: not a file of ours
        QByteArray bytes = chain(get32(dir, e + 116), size);
        // A chain that ends too soon gives nothing rather than a cut stream.
        if (quint32(bytes.size()) < size)
            return {};
        bytes.truncate(int(size));
        return bytes;
    }
    return {};
}
