#ifndef ZYLECHELLEGRAVITESERIALISER_H
#define ZYLECHELLEGRAVITESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One row of the gravity scale.
class ZylEchelleGraviteSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 16;

    QString level;
    QString name;
    qint16 subIndex = 0;
    QString description;
    qint16 nsi = 0;

    bool operator==(const ZylEchelleGraviteSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylEchelleGraviteSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylEchelleGraviteSerialiser &record);

Q_DECLARE_METATYPE(ZylEchelleGraviteSerialiser)

#endif
