/*
 * Compares safety-parameter management rows and streams them, alone or as the first part of a
 * sheet. Nothing marks where a row ends, so a field read too many or too few would misplace all
 * that follows in the sheet.
 */
#include "ZylGestionFicheParamSecuSerialiser.h"

bool ZylGestionFicheParamSecuSerialiser::operator==(const ZylGestionFicheParamSecuSerialiser &other) const
{
    return name == other.name
           && coverProg == other.coverProg
           && coverReal == other.coverReal
           && cover == other.cover
           && masterProg == other.masterProg
           && masterReal == other.masterReal
           && master == other.master
           && sourceId == other.sourceId
           && uuid == other.uuid
           && poids == other.poids
           && position == other.position;
}

// Six strings (24) and five qint16 (10) give the 34 of MinimumBytes.
QDataStream &operator<<(QDataStream &out, const ZylGestionFicheParamSecuSerialiser &record)
{
    out << record.name;
    out << record.coverProg;
    out << record.coverReal;
    out << record.cover;
    out << record.masterProg;
    out << record.masterReal;
    out << record.master;
    out << record.uuid;
    out << record.poids;
    out << record.position;
    // Streamed last, after position, although the class declares it before uuid. It is a qint16
    // like its two neighbours, so a mix-up in order would raise no error.
    out << record.sourceId;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylGestionFicheParamSecuSerialiser &record)
{
    in >> record.name;
    in >> record.coverProg;
    in >> record.coverReal;
    in >> record.cover;
    in >> record.masterProg;
    in >> record.masterReal;
    in >> record.master;
    in >> record.uuid;
    in >> record.poids;
    in >> record.position;
    in >> record.sourceId;
    return in;
}
