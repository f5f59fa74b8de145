/*
 * Compares merged blocks and streams them as four 16-bit integers, 8 bytes in all, which is the
 * MinimumBytes that readVector() checks counts against.
 */
#include "ZylSpansSerialiser.h"

bool ZylSpansSerialiser::operator==(const ZylSpansSerialiser &other) const
{
    return topLeftX == other.topLeftX
           && topLeftY == other.topLeftY
           && bottomRightX == other.bottomRightX
           && bottomRightY == other.bottomRightY;
}

QDataStream &operator<<(QDataStream &out, const ZylSpansSerialiser &record)
{
    // The bottom right corner goes first, unlike the declaration order; operator>> depends on this
    // sequence.
    out << record.bottomRightX;
    out << record.bottomRightY;
    out << record.topLeftX;
    out << record.topLeftY;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylSpansSerialiser &record)
{
    in >> record.bottomRightX;
    in >> record.bottomRightY;
    in >> record.topLeftX;
    in >> record.topLeftY;
    return in;
}
