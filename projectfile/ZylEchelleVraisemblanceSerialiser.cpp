/*
 * Compares likelihood levels and streams each as six strings, in an order that differs from the
 * declaration.
 */
#include "ZylEchelleVraisemblanceSerialiser.h"

bool ZylEchelleVraisemblanceSerialiser::operator==(const ZylEchelleVraisemblanceSerialiser &other) const
{
    return niveau == other.niveau
           && name == other.name
           && frequence == other.frequence
           && recurrence == other.recurrence
           && t == other.t
           && tOccurence == other.tOccurence;
}

QDataStream &operator<<(QDataStream &out, const ZylEchelleVraisemblanceSerialiser &record)
{
    // All six fields are strings, so a read in another order would still succeed and put the texts
    // in the wrong members. Six empty ones take 24 bytes, the MinimumBytes.
    out << record.frequence;
    out << record.name;
    out << record.niveau;
    out << record.recurrence;
    out << record.t;
    out << record.tOccurence;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylEchelleVraisemblanceSerialiser &record)
{
    in >> record.frequence;
    in >> record.name;
    in >> record.niveau;
    in >> record.recurrence;
    in >> record.t;
    in >> record.tOccurence;
    return in;
}
