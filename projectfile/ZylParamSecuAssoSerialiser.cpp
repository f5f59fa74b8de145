/*
 * Compares and streams a link as two whole nested records, scenario then fiche, through their own
 * operators, so a change to either layout changes this one too.
 */
#include "ZylParamSecuAssoSerialiser.h"

bool ZylParamSecuAssoSerialiser::operator==(const ZylParamSecuAssoSerialiser &other) const
{
    return scenario == other.scenario
           && fiche == other.fiche;
}

QDataStream &operator<<(QDataStream &out, const ZylParamSecuAssoSerialiser &record)
{
    out << record.scenario;
    out << record.fiche;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylParamSecuAssoSerialiser &record)
{
    in >> record.scenario;
    in >> record.fiche;
    return in;
}
