#ifndef ZYLBDDCONNECTVECTORSERIALISER_H
#define ZYLBDDCONNECTVECTORSERIALISER_H

#include <QVector>

#include "ZylBddConnectParamSerialiser.h"

// The remembered connections, in the stream form of a QVector of records.
class ZylBddConnectVectorSerialiser
{
public:
    ZylBddConnectVectorSerialiser() = default;
    explicit ZylBddConnectVectorSerialiser(const QVector<ZylBddConnectParamSerialiser> &records);

    QVector<ZylBddConnectParamSerialiser> vector() const;
    void append(const ZylBddConnectParamSerialiser &record);

private:
    QVector<ZylBddConnectParamSerialiser> m_records;

    friend QDataStream &operator>>(QDataStream &in, ZylBddConnectVectorSerialiser &records);
};

QDataStream &operator<<(QDataStream &out, const ZylBddConnectVectorSerialiser &records);
// A bad count or a short record reads as no records at all.
QDataStream &operator>>(QDataStream &in, ZylBddConnectVectorSerialiser &records);

Q_DECLARE_METATYPE(ZylBddConnectVectorSerialiser)

// Registers the type and its stream operators under its class name; a
// second call changes nothing.
void zylRegisterBddConnectVectorType();

#endif
