#include "ZylCellPayloadReader.h"

#include "ZylCellRecord.h"

ZylCellPayloadReader::ZylCellPayloadReader(const QByteArray &payload)
    : m_payload(payload)
    , m_payloadBuffer(&m_payload)
{
    m_payloadBuffer.open(QIODevice::ReadOnly);
    m_in.setDevice(&m_payloadBuffer);
    m_in.setVersion(ZylCellRecord::StreamVersion);
    m_recordIn.setVersion(ZylCellRecord::StreamVersion);
    m_in >> m_height >> m_width;
}

bool ZylCellPayloadReader::readNext(QTableWidgetItem &item)
{
    QByteArray record;
    m_in >> record;
    if (record.isEmpty())
        return false;
    m_recordBuffer.close();
    m_recordBuffer.setData(record);
    m_recordBuffer.open(QIODevice::ReadOnly);
    m_recordIn.setDevice(&m_recordBuffer);
    m_recordIn.resetStatus();
    ZylCellRecord::read(m_recordIn, item);
    return true;
}

void ZylCellPayloadReader::blockSize(const QByteArray &payload, int &height, int &width)
{
    height = width = 0;
    if (payload.isEmpty())
        return;
    QDataStream in(payload);
    in.setVersion(ZylCellRecord::StreamVersion);
    qint32 h = 0, w = 0;
    in >> h >> w;
    height = h;
    width = w;
}
