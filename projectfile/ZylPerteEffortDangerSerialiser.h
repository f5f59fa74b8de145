#ifndef ZYLPERTEEFFORTDANGERSERIALISER_H
#define ZYLPERTEEFFORTDANGERSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// Loss and effort values of one danger index, with its index code.
class ZylPerteEffortDangerSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 56;

    qint64 indexPerte1 = 0;
    qint64 indexPerte2 = 0;
    qint64 indexPerte3 = 0;
    qint64 indexEffort1 = 0;
    qint64 indexEffort2 = 0;
    qint64 indexEffort3 = 0;
    qint16 incertitudePerte = 0;
    qint16 incertitudeEffort = 0;
    QString index;

    bool operator==(const ZylPerteEffortDangerSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylPerteEffortDangerSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylPerteEffortDangerSerialiser &record);

Q_DECLARE_METATYPE(ZylPerteEffortDangerSerialiser)

#endif
