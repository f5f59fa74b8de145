#include "ZylCiblesImpactSerialiser.h"

bool ZylCiblesImpactSerialiser::operator==(const ZylCiblesImpactSerialiser &other) const
{
    return name == other.name
           && index == other.index;
}

QDataStream &operator<<(QDataStream &out, const ZylCiblesImpactSerialiser &record)
{
    out << record.index;
    out << record.name;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylCiblesImpactSerialiser &record)
{
    in >> record.index;
    in >> record.name;
    return in;
}
