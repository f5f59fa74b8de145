/*
 * Compares and streams a record of three 16-bit sizes with width first, so its six bytes cannot be
 * read in place of those of ZylHeaderSerialiser, which puts height first.
 */
#include "ZylHheaderScenarioSerialiser.h"

bool ZylHheaderScenarioSerialiser::operator==(const ZylHheaderScenarioSerialiser &other) const
{
    return width == other.width
           && height == other.height
           && position == other.position;
}

QDataStream &operator<<(QDataStream &out, const ZylHheaderScenarioSerialiser &record)
{
    out << record.width;
    out << record.height;
    out << record.position;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylHheaderScenarioSerialiser &record)
{
    in >> record.width;
    in >> record.height;
    in >> record.position;
    return in;
}
