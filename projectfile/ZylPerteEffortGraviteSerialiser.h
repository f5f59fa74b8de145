#ifndef ZYLPERTEEFFORTGRAVITESERIALISER_H
#define ZYLPERTEEFFORTGRAVITESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// Loss and effort values of one gravity class, with its index code.
class ZylPerteEffortGraviteSerialiser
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

    bool operator==(const ZylPerteEffortGraviteSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylPerteEffortGraviteSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylPerteEffortGraviteSerialiser &record);

Q_DECLARE_METATYPE(ZylPerteEffortGraviteSerialiser)

#endif
