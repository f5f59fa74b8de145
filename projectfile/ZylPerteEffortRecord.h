#ifndef ZYLPERTEEFFORTRECORD_H
#define ZYLPERTEEFFORTRECORD_H

#include <QDataStream>
#include <QString>

// Loss and effort values of one index or class, with its code: the shared
// body of the danger, system and gravity records, which the file keeps as
// three record types of the same layout.
class ZylPerteEffortRecord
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

    bool operator==(const ZylPerteEffortRecord &other) const;
};

QDataStream &operator<<(QDataStream &out, const ZylPerteEffortRecord &record);
QDataStream &operator>>(QDataStream &in, ZylPerteEffortRecord &record);

#endif
