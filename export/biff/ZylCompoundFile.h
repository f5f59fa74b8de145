#ifndef ZYLCOMPOUNDFILE_H
#define ZYLCOMPOUNDFILE_H

#include <QByteArray>
#include <QString>

// A compound file (OLE2 structured storage, version 3, 512-byte sectors)
// holding one stream under its root storage.
//
// Layout written, in sectors after the 512-byte header:
//   the stream (padded to at least 4096 bytes, so that it never goes to the
//   mini stream), one directory sector (root entry, the stream, two empty
//   entries), the FAT sectors, then the DIFAT sectors once the FAT needs more
//   than the 109 sector numbers of the header.
// FAT values: next sector, 0xFFFFFFFE end of chain, 0xFFFFFFFD FAT sector,
// 0xFFFFFFFC DIFAT sector, 0xFFFFFFFF free.
class ZylCompoundFile
{
public:
    static QByteArray build(const QString &streamName, const QByteArray &stream);
    // The stream of that name (case-insensitive) or a null array when the
    // data is not a compound file holding it as a regular stream.
    static QByteArray readStream(const QByteArray &file, const QString &streamName);

    static constexpr quint32 EndOfChain = 0xFFFFFFFE;
    static constexpr quint32 FatSector = 0xFFFFFFFD;
    static constexpr quint32 DifatSector = 0xFFFFFFFC;
    static constexpr quint32 FreeSector = 0xFFFFFFFF;
};

#endif
