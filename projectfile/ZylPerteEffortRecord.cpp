/*
 * Compares and streams the values shared by the danger, system and gravity records. Those classes
 * add no members, so these operators, which take the base by reference, can serve them with one
 * layout.
 */
#include "ZylPerteEffortRecord.h"

bool ZylPerteEffortRecord::operator==(const ZylPerteEffortRecord &other) const
{
    return indexPerte1 == other.indexPerte1
           && indexPerte2 == other.indexPerte2
           && indexPerte3 == other.indexPerte3
           && indexEffort1 == other.indexEffort1
           && indexEffort2 == other.indexEffort2
           && indexEffort3 == other.indexEffort3
           && incertitudePerte == other.incertitudePerte
           && incertitudeEffort == other.incertitudeEffort
           && index == other.index;
}

QDataStream &operator<<(QDataStream &out, const ZylPerteEffortRecord &record)
{
    // Six qint64 take 48 bytes, two qint16 take 4 and the length field of the string takes 4,
    // which makes the 56 of MinimumBytes.
    out << record.indexPerte1;
    out << record.indexPerte2;
    out << record.indexPerte3;
    out << record.indexEffort1;
    out << record.indexEffort2;
    out << record.indexEffort3;
    out << record.incertitudePerte;
    out << record.incertitudeEffort;
    out << record.index;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylPerteEffortRecord &record)
{
    in >> record.indexPerte1;
    in >> record.indexPerte2;
    in >> record.indexPerte3;
    in >> record.indexEffort1;
    in >> record.indexEffort2;
    in >> record.indexEffort3;
    in >> record.incertitudePerte;
    in >> record.incertitudeEffort;
    in >> record.index;
    return in;
}
