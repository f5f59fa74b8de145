#include "ZylCellPayloadWriter.h"

#include "ZylCellRecord.h"

ZylCellPayloadWriter::ZylCellPayloadWriter(int height, int width)
    : m_payloadBuffer(&m_payload)
    , m_recordBuffer(&m_record)
{
    m_payloadBuffer.open(QIODevice::WriteOnly);
    m_out.setDevice(&m_payloadBuffer);
    m_out.setVersion(ZylCellRecord::StreamVersion);
    m_recordBuffer.open(QIODevice::WriteOnly);
    m_recordOut.setDevice(&m_recordBuffer);
    m_recordOut.setVersion(ZylCellRecord::StreamVersion);
    m_out << qint32(height) << qint32(width);
}

void ZylCellPayloadWriter::addCell(const QTableWidgetItem *item)
{
    if (!item) {
        m_out << quint32(0xFFFFFFFF);
        return;
    }
    m_recordBuffer.seek(0);
    ZylCellRecord::write(m_recordOut, *item);
    const qint64 length = m_recordBuffer.pos();
    m_out << quint32(length);
    m_out.writeRawData(m_record.constData(), int(length));
}
