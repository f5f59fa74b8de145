/*
 * Compares risk-reduction sheets and streams each with its management row embedded. The sheet's
 * own fields come first, then the row through its own operators, then the row id, so a layout
 * change in the row shifts the id that follows it.
 */
#include "ZylFicheReducRisqueSerialiser.h"

bool ZylFicheReducRisqueSerialiser::operator==(const ZylFicheReducRisqueSerialiser &other) const
{
    // A null and an empty QString compare equal, yet QDataStream writes them differently, so equal
    // sheets need not give identical bytes.
    return programme == other.programme
           && sousSysteme == other.sousSysteme
           && element == other.element
           && date == other.date
           && numFiche == other.numFiche
           && refEtude == other.refEtude
           && responsable == other.responsable
           && authorite == other.authorite
           && descriptionReducRisques == other.descriptionReducRisques
           && actionCheck == other.actionCheck
           && tauxCov == other.tauxCov
           && effetSecondaire == other.effetSecondaire
           && actionMaitrise == other.actionMaitrise
           && tauxMaitrise == other.tauxMaitrise
           && dispositions == other.dispositions
           && tauxActionsRealised == other.tauxActionsRealised
           && causeNonAppli == other.causeNonAppli
           && decisions == other.decisions
           && gestionSourceId == other.gestionSourceId
           && gestion == other.gestion;
}

QDataStream &operator<<(QDataStream &out, const ZylFicheReducRisqueSerialiser &record)
{
    out << record.programme;
    out << record.sousSysteme;
    out << record.element;
    out << record.date;
    out << record.numFiche;
    out << record.refEtude;
    out << record.responsable;
    out << record.authorite;
    out << record.descriptionReducRisques;
    out << record.actionCheck;
    // Two qint16 in a row: exchanging actionCheck and tauxCov on one side only would swap their
    // values and leave the rest of the record aligned.
    out << record.tauxCov;
    out << record.effetSecondaire;
    out << record.actionMaitrise;
    out << record.tauxMaitrise;
    out << record.dispositions;
    out << record.tauxActionsRealised;
    out << record.causeNonAppli;
    out << record.decisions;
    // The row comes before gestionSourceId here, though the class declares them the other way
    // round. Thirteen strings (52) and six qint16 (12) leave 48 of the 112 in MinimumBytes for
    // this row.
    out << record.gestion;
    out << record.gestionSourceId;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylFicheReducRisqueSerialiser &record)
{
    in >> record.programme;
    in >> record.sousSysteme;
    in >> record.element;
    in >> record.date;
    in >> record.numFiche;
    in >> record.refEtude;
    in >> record.responsable;
    in >> record.authorite;
    in >> record.descriptionReducRisques;
    in >> record.actionCheck;
    in >> record.tauxCov;
    in >> record.effetSecondaire;
    in >> record.actionMaitrise;
    in >> record.tauxMaitrise;
    in >> record.dispositions;
    in >> record.tauxActionsRealised;
    in >> record.causeNonAppli;
    in >> record.decisions;
    in >> record.gestion;
    in >> record.gestionSourceId;
    return in;
}
