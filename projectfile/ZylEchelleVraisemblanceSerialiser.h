#ifndef ZYLECHELLEVRAISEMBLANCESERIALISER_H
#define ZYLECHELLEVRAISEMBLANCESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One likelihood level.
class ZylEchelleVraisemblanceSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 24;

    QString niveau;
    QString name;
    QString frequence;
    QString recurrence;
    QString t;
    QString tOccurence;

    bool operator==(const ZylEchelleVraisemblanceSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylEchelleVraisemblanceSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylEchelleVraisemblanceSerialiser &record);

Q_DECLARE_METATYPE(ZylEchelleVraisemblanceSerialiser)

#endif
