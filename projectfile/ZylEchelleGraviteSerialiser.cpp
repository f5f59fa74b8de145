/*
 * Compares gravity-scale rows and streams them in an order of its own, not that of the class.
 */
#include "ZylEchelleGraviteSerialiser.h"

bool ZylEchelleGraviteSerialiser::operator==(const ZylEchelleGraviteSerialiser &other) const
{
    return level == other.level
           && name == other.name
           && subIndex == other.subIndex
           && description == other.description
           && nsi == other.nsi;
}

QDataStream &operator<<(QDataStream &out, const ZylEchelleGraviteSerialiser &record)
{
    // The description goes first and subIndex last, so reordering the members in the header leaves
    // the format alone, while reordering these lines changes it.
    out << record.description;
    out << record.level;
    out << record.name;
    out << record.nsi;
    out << record.subIndex;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylEchelleGraviteSerialiser &record)
{
    in >> record.description;
    in >> record.level;
    in >> record.name;
    in >> record.nsi;
    in >> record.subIndex;
    return in;
}
