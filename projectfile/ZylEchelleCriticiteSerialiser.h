#ifndef ZYLECHELLECRITICITESERIALISER_H
#define ZYLECHELLECRITICITESERIALISER_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// One criticity level.
class ZylEchelleCriticiteSerialiser
{
public:
    // The fewest bytes one record takes on the stream, to bound element counts.
    static constexpr quint32 MinimumBytes = 12;

    QString index;
    QString level;
    QString title;

    bool operator==(const ZylEchelleCriticiteSerialiser &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylEchelleCriticiteSerialiser &record);
QDataStream &operator>>(QDataStream &in, ZylEchelleCriticiteSerialiser &record);

Q_DECLARE_METATYPE(ZylEchelleCriticiteSerialiser)

#endif
