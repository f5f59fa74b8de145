#ifndef ZYLSPANSSERIALISER_H
#define ZYLSPANSSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One merged block of the map, by its corner cells.
class ZylSpansSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 8;

    qint16 topLeftX = 0;
    qint16 topLeftY = 0;
    qint16 bottomRightX = 0;
    qint16 bottomRightY = 0;

    bool operator==(const ZylSpansSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylSpansSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylSpansSerialiser &record);

Q_DECLARE_METATYPE(ZylSpansSerialiser)

#endif
