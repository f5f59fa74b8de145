#ifndef ZYLINDEXSERIALISER_H
#define ZYLINDEXSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One danger or system index; tij belongs to the system indexes only.
class ZylIndexSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 10;

    QString name;
    QString index;
    qint16 tij = 0;

    bool operator==(const ZylIndexSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylIndexSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylIndexSerialiser &record);

Q_DECLARE_METATYPE(ZylIndexSerialiser)

#endif
