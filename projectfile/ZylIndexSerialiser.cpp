/*
 * Compares and streams an index record, index ahead of name; two empty strings and tij give the
 * minimum of 4 + 4 + 2 = 10 bytes.
 */
#include "ZylIndexSerialiser.h"

bool ZylIndexSerialiser::operator==(const ZylIndexSerialiser &other) const
{
    return name == other.name
           && index == other.index
           && tij == other.tij;
}

QDataStream &operator<<(QDataStream &out, const ZylIndexSerialiser &record)
{
    out << record.index;
    out << record.name;
    out << record.tij;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylIndexSerialiser &record)
{
    in >> record.index;
    in >> record.name;
    in >> record.tij;
    return in;
}
