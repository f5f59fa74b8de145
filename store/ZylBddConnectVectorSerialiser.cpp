/*
 * Streams a list of connection records as a 32-bit count followed by the records, each through its
 * own operators. Reading is all or nothing: the first bad status ends the loop and empties the
 * list, and the stream keeps that status for the caller.
 */
#include "ZylBddConnectVectorSerialiser.h"

#include <QDataStream>
#include <QMetaType>

ZylBddConnectVectorSerialiser::ZylBddConnectVectorSerialiser(const QVector<ZylBddConnectParamSerialiser> &records)
    : m_records(records)
{
}

QVector<ZylBddConnectParamSerialiser> ZylBddConnectVectorSerialiser::vector() const
{
    return m_records;
}

void ZylBddConnectVectorSerialiser::append(const ZylBddConnectParamSerialiser &record)
{
    m_records.append(record);
}

QDataStream &operator<<(QDataStream &out, const ZylBddConnectVectorSerialiser &records)
{
    const QVector<ZylBddConnectParamSerialiser> list = records.vector();
    out << quint32(list.size());
    for (const ZylBddConnectParamSerialiser &record : list)
        out << record;
    return out;
}

QDataStream &operator>>(QDataStream &in, ZylBddConnectVectorSerialiser &records)
{
    records.m_records.clear();
    quint32 count = 0;
    in >> count;
    // Grows one record at a time: the count is never trusted for allocation.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ZylBddConnectParamSerialiser record;
        in >> record;
        if (in.status() != QDataStream::Ok)
            break;
        records.m_records.append(record);
    }
    // With a count of 3 and only two whole records in the stream, the third read fails and the two
    // already appended are dropped.
    if (in.status() != QDataStream::Ok)
        records.m_records.clear();
    return in;
}

void zylRegisterBddConnectVectorType()
{
    qRegisterMetaType<ZylBddConnectVectorSerialiser>("ZylBddConnectVectorSerialiser");
    qRegisterMetaTypeStreamOperators<ZylBddConnectVectorSerialiser>("ZylBddConnectVectorSerialiser");
}
