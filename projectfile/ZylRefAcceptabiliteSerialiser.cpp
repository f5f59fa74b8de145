/*
 * Compares and streams one matrix row as five qint16, g1 to g5; with no string among them, the ten
 * bytes of MinimumBytes are the exact size of a record and not just a lower bound.
 */
#include "ZylRefAcceptabiliteSerialiser.h"

bool ZylRefAcceptabiliteSerialiser::operator==(const ZylRefAcceptabiliteSerialiser &other) const
{
    return g1 == other.g1
           && g2 == other.g2
           && g3 == other.g3
           && g4 == other.g4
           && g5 == other.g5;
}

QDataStream &operator<<(QDataStream &out, const ZylRefAcceptabiliteSerialiser &record)
{
    out << record.g1;
    out << record.g2;
    out << record.g3;
    out << record.g4;
    out << record.g5;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylRefAcceptabiliteSerialiser &record)
{
    in >> record.g1;
    in >> record.g2;
    in >> record.g3;
    in >> record.g4;
    in >> record.g5;
    return in;
}
