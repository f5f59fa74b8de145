#ifndef ZYLHEADERSERIALISER_H
#define ZYLHEADERSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One row height or column width of the map or of the scenario table.
class ZylHeaderSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 6;

    qint16 width = 0;
    qint16 height = 0;
    qint16 position = 0;

    bool operator==(const ZylHeaderSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylHeaderSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylHeaderSerialiser &record);

Q_DECLARE_METATYPE(ZylHeaderSerialiser)

#endif
