/*
 * Walks a payload made of a big-endian height and width followed by length-prefixed cell records.
 * readNext and readNextText share one position and consume one record per call, so calls must
 * follow the order in which the cells were written. isComplete scans the layout from the start
 * without moving that position.
 */
#include "ZylCellPayloadReader.h"

#include "ZylCellRecord.h"

#include <QTableWidgetItem>

ZylCellPayloadReader::ZylCellPayloadReader(const QByteArray &payload)
    : m_payload(payload)
{
    // Height comes first: the bytes 00 00 00 02 00 00 00 03 give 2 rows and 3 columns.
    m_height = int(qint32(readU32()));
    m_width = int(qint32(readU32()));
}

// Past the end a stream yields zero; so does this reader.
quint32 ZylCellPayloadReader::readU32()
{
    if (m_payload.size() - m_position < 4) {
        m_position = m_payload.size();
        return 0;
    }
    const auto *b = reinterpret_cast<const uchar *>(m_payload.constData() + m_position);
    m_position += 4;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

bool ZylCellPayloadReader::readNext(QTableWidgetItem &item)
{
    const quint32 length = readU32();
    // A missing item and a zero length, which is also what readU32 gives past the end, both count
    // as an empty record.
    if (length == 0xFFFFFFFF || length == 0)
        return false;
    // The comparison is unsigned because a length above the int range would turn negative as an
    // int. Moving to the end makes later reads report empty records.
    if (quint32(m_payload.size() - m_position) < length) {
        m_position = m_payload.size();
        return false;
    }
    const char *begin = m_payload.constData() + m_position;
    m_position += int(length);
    // parse changes the item only once every field has been read, so the stream reader can start
    // again on the same bytes. The result is true even if that reader leaves the item as it was.
    if (!ZylCellRecord::parse(begin, begin + length, item))
        ZylCellRecord::fromByteArray(QByteArray(begin, int(length)), item);
    return true;
}

bool ZylCellPayloadReader::readNextText(QString &text)
{
    const quint32 length = readU32();
    if (length == 0xFFFFFFFF || length == 0)
        return false;
    if (quint32(m_payload.size() - m_position) < length) {
        m_position = m_payload.size();
        return false;
    }
    const char *begin = m_payload.constData() + m_position;
    m_position += int(length);
    if (!ZylCellRecord::parseDisplayText(begin, begin + length, text)) {
        QTableWidgetItem scratch;
        ZylCellRecord::fromByteArray(QByteArray(begin, int(length)), scratch);
        text = scratch.text();
    }
    return true;
}

void ZylCellPayloadReader::blockSize(const QByteArray &payload, int &height, int &width)
{
    ZylCellPayloadReader reader(payload.left(8));
    height = reader.height();
    width = reader.width();
}

bool ZylCellPayloadReader::isComplete() const
{
    if (m_height < 0 || m_width < 0 || m_payload.size() < 8)
        return false;
    // Every record takes at least its four-byte length.
    const qint64 cells = qint64(m_height) * m_width;
    // A 28-byte payload has room for at most (28 - 8) / 4 = 5 records, so a 2 x 3 block is refused
    // before the loop.
    if (cells > (m_payload.size() - 8) / 4)
        return false;
    const auto *b = reinterpret_cast<const uchar *>(m_payload.constData());
    qint64 position = 8;
    for (qint64 i = 0; i < cells; ++i) {
        if (m_payload.size() - position < 4)
            return false;
        const uchar *field = b + position;
        const quint32 length = (quint32(field[0]) << 24) | (quint32(field[1]) << 16)
                               | (quint32(field[2]) << 8) | quint32(field[3]);
        position += 4;
        if (length == 0xFFFFFFFF)
            continue;
        if (m_payload.size() - position < qint64(length))
            return false;
        position += length;
    }
    return true;
}

bool ZylCellPayloadReader::blockFits(int row, int column, int height, int width, int rowCount, int columnCount)
{
    // In a grid of 10 rows, a block of height 2 fits at row 8 and one of height 3 does not.
    return row >= 0 && column >= 0 && height >= 0 && width >= 0 && qint64(row) + height <= rowCount
           && qint64(column) + width <= columnCount;
}
