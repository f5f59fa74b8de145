/*
 * Compares safety-parameter sheets and streams each with its whole management row inside it. The
 * nested row goes through its own operators, so a change to that row's layout also changes the
 * bytes of every sheet.
 */
#include "ZylFicheParamSecuSerialiser.h"

bool ZylFicheParamSecuSerialiser::operator==(const ZylFicheParamSecuSerialiser &other) const
{
    // The nested row is compared in full, its uuid included: two sheets alike in all else differ
    // when those uuids differ.
    return gestion == other.gestion
           && programme == other.programme
           && sousSysteme == other.sousSysteme
           && element == other.element
           && date == other.date
           && numFiche == other.numFiche
           && refEtude == other.refEtude
           && responsable == other.responsable
           && authorite == other.authorite
           && tauxAvancementReducRisques == other.tauxAvancementReducRisques
           && descriptionsActions == other.descriptionsActions
           && actionCheck == other.actionCheck
           && dispositionRealisation == other.dispositionRealisation
           && tauxAvancementRealisation == other.tauxAvancementRealisation
           && observations == other.observations
           && gestionSourceId == other.gestionSourceId;
}

QDataStream &operator<<(QDataStream &out, const ZylFicheParamSecuSerialiser &record)
{
    // The management row comes first here, ahead of the sheet's own fields. It takes at least 34
    // bytes; ten strings (40) and five qint16 (10) bring the sheet to the 84 of MinimumBytes.
    out << record.gestion;
    out << record.programme;
    out << record.sousSysteme;
    out << record.element;
    out << record.date;
    out << record.numFiche;
    out << record.refEtude;
    out << record.responsable;
    out << record.authorite;
    out << record.tauxAvancementReducRisques;
    out << record.descriptionsActions;
    out << record.actionCheck;
    out << record.dispositionRealisation;
    out << record.tauxAvancementRealisation;
    out << record.observations;
    // Written as it stands, not taken from gestion.sourceId.
    out << record.gestionSourceId;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylFicheParamSecuSerialiser &record)
{
    in >> record.gestion;
    in >> record.programme;
    in >> record.sousSysteme;
    in >> record.element;
    in >> record.date;
    in >> record.numFiche;
    in >> record.refEtude;
    in >> record.responsable;
    in >> record.authorite;
    in >> record.tauxAvancementReducRisques;
    in >> record.descriptionsActions;
    in >> record.actionCheck;
    in >> record.dispositionRealisation;
    in >> record.tauxAvancementRealisation;
    in >> record.observations;
    in >> record.gestionSourceId;
    // Running out of data shows only in the stream's status, which the caller has to check before
    // using the record.
    return in;
}
