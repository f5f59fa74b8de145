#ifndef ZYLREFACCEPTABILITESERIALISER_H
#define ZYLREFACCEPTABILITESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One row of the acceptability matrix.
class ZylRefAcceptabiliteSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 10;

    qint16 g1 = 0;
    qint16 g2 = 0;
    qint16 g3 = 0;
    qint16 g4 = 0;
    qint16 g5 = 0;

    bool operator==(const ZylRefAcceptabiliteSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylRefAcceptabiliteSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylRefAcceptabiliteSerialiser &record);

Q_DECLARE_METATYPE(ZylRefAcceptabiliteSerialiser)

#endif
