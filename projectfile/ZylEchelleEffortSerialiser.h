#ifndef ZYLECHELLEEFFORTSERIALISER_H
#define ZYLECHELLEEFFORTSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One row of the effort scale.
class ZylEchelleEffortSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 14;

    QString classe;
    QString level;
    qint16 subIndex = 0;
    QString titles;

    bool operator==(const ZylEchelleEffortSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylEchelleEffortSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylEchelleEffortSerialiser &record);

Q_DECLARE_METATYPE(ZylEchelleEffortSerialiser)

#endif
