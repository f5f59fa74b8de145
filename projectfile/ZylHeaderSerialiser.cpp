/*
 * Compares a row height or column width record and streams it as three 16-bit values, six bytes in
 * all, with height ahead of width although the class declares width first.
 */
#include "ZylHeaderSerialiser.h"

bool ZylHeaderSerialiser::operator==(const ZylHeaderSerialiser &other) const
{
    return width == other.width
           && height == other.height
           && position == other.position;
}

QDataStream &operator<<(QDataStream &out, const ZylHeaderSerialiser &record)
{
    out << record.height;
    out << record.width;
    out << record.position;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylHeaderSerialiser &record)
{
    in >> record.height;
    in >> record.width;
    in >> record.position;
    return in;
}
