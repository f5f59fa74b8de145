#ifndef ZYLHHEADERSCENARIOSERIALISER_H
#define ZYLHHEADERSCENARIOSERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// Three sizes of a scenario header; its vector is always written empty.
class ZylHheaderScenarioSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 6;

    qint16 width = 0;
    qint16 height = 0;
    qint16 position = 0;

    bool operator==(const ZylHheaderScenarioSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylHheaderScenarioSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylHheaderScenarioSerialiser &record);

Q_DECLARE_METATYPE(ZylHheaderScenarioSerialiser)

#endif
