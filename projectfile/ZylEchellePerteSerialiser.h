#ifndef ZYLECHELLEPERTESERIALISER_H
#define ZYLECHELLEPERTESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One row of the loss scale.
class ZylEchellePerteSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 14;

    QString classe;
    QString level;
    qint16 subIndex = 0;
    QString titles;

    bool operator==(const ZylEchellePerteSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylEchellePerteSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylEchellePerteSerialiser &record);

Q_DECLARE_METATYPE(ZylEchellePerteSerialiser)

#endif
