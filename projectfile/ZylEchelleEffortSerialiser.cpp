/*
 * Compares effort-scale rows and streams them in declaration order.
 */
#include "ZylEchelleEffortSerialiser.h"

bool ZylEchelleEffortSerialiser::operator==(const ZylEchelleEffortSerialiser &other) const
{
    return classe == other.classe
           && level == other.level
           && subIndex == other.subIndex
           && titles == other.titles;
}

QDataStream &operator<<(QDataStream &out, const ZylEchelleEffortSerialiser &record)
{
    out << record.classe;
    out << record.level;
    // The only field without a length prefix: 2 bytes among three strings of at least 4 give the
    // 14 of MinimumBytes. Moving it on one side only would misalign the reading.
    out << record.subIndex;
    out << record.titles;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylEchelleEffortSerialiser &record)
{
    in >> record.classe;
    in >> record.level;
    in >> record.subIndex;
    in >> record.titles;
    return in;
}
