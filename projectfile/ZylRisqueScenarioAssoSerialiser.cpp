/*
 * Compares and streams a link as a scenario followed by its fiche, each in full through its own
 * operator, hence the minimum of 82 + 48 = 130 bytes.
 */
#include "ZylRisqueScenarioAssoSerialiser.h"

bool ZylRisqueScenarioAssoSerialiser::operator==(const ZylRisqueScenarioAssoSerialiser &other) const
{
    return scenario == other.scenario
           && fiche == other.fiche;
}

QDataStream &operator<<(QDataStream &out, const ZylRisqueScenarioAssoSerialiser &record)
{
    out << record.scenario;
    out << record.fiche;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylRisqueScenarioAssoSerialiser &record)
{
    in >> record.scenario;
    in >> record.fiche;
    return in;
}
