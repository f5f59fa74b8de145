#ifndef ZYLCIBLESIMPACTSERIALISER_H
#define ZYLCIBLESIMPACTSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One impact target.
class ZylCiblesImpactSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 8;

    QString name;
    QString index;

    bool operator==(const ZylCiblesImpactSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylCiblesImpactSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylCiblesImpactSerialiser &record);

Q_DECLARE_METATYPE(ZylCiblesImpactSerialiser)

#endif
