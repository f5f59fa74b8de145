#include "ZylCellPayloadWriter.h"

#include "ZylCellRecord.h"

namespace {

// Cells added before the payload's size is guessed again from theirs.
const qint64 kSample = 256;
const qint64 kLimit = 64 << 20;

void putU32(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

} // namespace

ZylCellPayloadWriter::ZylCellPayloadWriter(int height, int width)
{
    // A guess of 128 bytes a cell, in 64 bits, for the first cells only.
    m_cells = qMax<qint64>(0, qint64(height) * width);
    m_payload.reserve(int(8 + qMin(m_cells, kSample) * 128));
    putU32(m_payload, quint32(qint32(height)));
    putU32(m_payload, quint32(qint32(width)));
}

// A large block grown by doubling is copied whole at each step, into memory
// never touched yet: the size the first records take, with a margin, is
// reserved once instead, within reason.
void ZylCellPayloadWriter::reserveFromSample()
{
    const qint64 perCell = (m_payload.size() - 8) / (m_added - 1) + 1;
    const qint64 wanted = qMin<qint64>(8 + (m_cells * perCell * 9) / 8, kLimit);
    if (wanted > m_payload.capacity())
        m_payload.reserve(int(wanted));
}

void ZylCellPayloadWriter::addCell(const QTableWidgetItem *item)
{
    if (++m_added == kSample && m_cells > kSample)
        reserveFromSample();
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
