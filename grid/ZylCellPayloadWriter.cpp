#include "ZylCellPayloadWriter.h"

#include "ZylCellRecord.h"

namespace {

void putU32(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

} // namespace

ZylCellPayloadWriter::ZylCellPayloadWriter(int height, int width)
{
    // A guess of 128 bytes a cell, in 64 bits and within reason.
    const qint64 cells = qMax<qint64>(0, qint64(height) * width);
    m_payload.reserve(int(qMin<qint64>(8 + cells * 128, 64 << 20)));
    putU32(m_payload, quint32(qint32(height)));
    putU32(m_payload, quint32(qint32(width)));
}

void ZylCellPayloadWriter::addCell(const QTableWidgetItem *item)
{
    if (!item) {
        putU32(m_payload, 0xFFFFFFFF);
        return;
    }
    const int lengthAt = m_payload.size();
    putU32(m_payload, 0);
    ZylCellRecord::append(m_payload, *item);
    const quint32 length = quint32(m_payload.size() - lengthAt - 4);
    char *field = m_payload.data() + lengthAt;
    field[0] = char(length >> 24);
    field[1] = char(length >> 16);
    field[2] = char(length >> 8);
    field[3] = char(length);
}
