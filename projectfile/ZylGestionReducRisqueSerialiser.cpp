/*
 * Compares risk-reduction management rows and streams them, alone or inside a sheet. The reading
 * mirrors the writing field for field, with no tag or version between them, so both have to change
 * together and data already written keeps the old layout.
 */
#include "ZylGestionReducRisqueSerialiser.h"

bool ZylGestionReducRisqueSerialiser::operator==(const ZylGestionReducRisqueSerialiser &other) const
{
    // Both sourceId and uuid count, so rows with the same content but another identity are
    // unequal.
    return name == other.name
           && cover == other.cover
           && coverProg == other.coverProg
           && coverReal == other.coverReal
           && masterProg == other.masterProg
           && masterReal == other.masterReal
           && master == other.master
           && realProg == other.realProg
           && realReal == other.realReal
           && real == other.real
           && remarques == other.remarques
           && sourceId == other.sourceId
           && uuid == other.uuid
           && poids == other.poids
           && position == other.position;
}

QDataStream &operator<<(QDataStream &out, const ZylGestionReducRisqueSerialiser &record)
{
    out << record.name;
    // Here cover precedes its two companions, whereas master and real follow theirs. Making the
    // three groups uniform would change the format.
    out << record.cover;
    out << record.coverProg;
    out << record.coverReal;
    out << record.masterProg;
    out << record.masterReal;
    out << record.master;
    out << record.realProg;
    out << record.realReal;
    out << record.real;
    out << record.remarques;
    out << record.uuid;
    out << record.poids;
    out << record.position;
    // Comes last, so in a sheet it stands directly before that sheet's gestionSourceId.
    out << record.sourceId;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylGestionReducRisqueSerialiser &record)
{
    in >> record.name;
    in >> record.cover;
    in >> record.coverProg;
    in >> record.coverReal;
    in >> record.masterProg;
    in >> record.masterReal;
    in >> record.master;
    in >> record.realProg;
    in >> record.realReal;
    in >> record.real;
    in >> record.remarques;
    in >> record.uuid;
    in >> record.poids;
    in >> record.position;
    in >> record.sourceId;
    return in;
}
