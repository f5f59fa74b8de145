#ifndef ZYLCELLSERIALISER_H
#define ZYLCELLSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One grid cell: its row, column and text. Registered with the record
// types; no project-file vector holds it.
class ZylCellSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 8;

    qint16 row = 0;
    qint16 column = 0;
    QString value;

    bool operator==(const ZylCellSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylCellSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylCellSerialiser &record);

Q_DECLARE_METATYPE(ZylCellSerialiser)

#endif
