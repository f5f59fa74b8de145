/*
 * Compares criticity levels and streams each as three strings.
 */
#include "ZylEchelleCriticiteSerialiser.h"

bool ZylEchelleCriticiteSerialiser::operator==(const ZylEchelleCriticiteSerialiser &other) const
{
    return index == other.index
           && level == other.level
           && title == other.title;
}

QDataStream &operator<<(QDataStream &out, const ZylEchelleCriticiteSerialiser &record)
{
    // A string starts with its own 4-byte length, so three empty ones take 12 bytes, which is
    // MinimumBytes.
    out << record.index;
    out << record.level;
    out << record.title;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylEchelleCriticiteSerialiser &record)
{
    in >> record.index;
    in >> record.level;
    in >> record.title;
    return in;
}
