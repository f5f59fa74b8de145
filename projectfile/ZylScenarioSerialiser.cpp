/*
 * Compares scenarios and moves them to and from a stream as a flat run of members, with no tags
 * between them. The reader knows a value only by its place, so both operators have to list the
 * same members in the same order. The link records embed a whole scenario through these operators,
 * which makes this layout part of theirs.
 */
#include "ZylScenarioSerialiser.h"

bool ZylScenarioSerialiser::operator==(const ZylScenarioSerialiser &other) const
{
    // uuid and sourceId count too, so two exports of the same scenario compare unequal once their
    // uuids differ.
    return position == other.position
           && situationDanger == other.situationDanger
           && causeContact == other.causeContact
           && evtRedoute == other.evtRedoute
           && causeAmorce == other.causeAmorce
           && trtExistant == other.trtExistant
           && actionMaitrise == other.actionMaitrise
           && remarques == other.remarques
           && gestionsRisques == other.gestionsRisques
           && indexDanger == other.indexDanger
           && indexSysteme == other.indexSysteme
           && gi == other.gi
           && vi == other.vi
           && p == other.p
           && e == other.e
           && gr == other.gr
           && vr == other.vr
           && lpt == other.lpt
           && lpf == other.lpf
           && lph == other.lph
           && lpm == other.lpm
           && lpe == other.lpe
           && height == other.height
           && consequences == other.consequences
           && assoCartoRow == other.assoCartoRow
           && assoCartoColumn == other.assoCartoColumn
           && uuid == other.uuid
           && sourceId == other.sourceId;
}

QDataStream &operator<<(QDataStream &out, const ZylScenarioSerialiser &record)
{
    // Twelve strings need at least 4 bytes each, fifteen qint16 take 2 each and sourceId takes 4:
    // 48 + 30 + 4 = 82, the MinimumBytes to update when a member is added.
    out << record.position;
    out << record.situationDanger;
    out << record.causeContact;
    out << record.evtRedoute;
    out << record.causeAmorce;
    out << record.trtExistant;
    out << record.actionMaitrise;
    out << record.remarques;
    out << record.gestionsRisques;
    out << record.indexDanger;
    out << record.indexSysteme;
    out << record.gi;
    out << record.vi;
    out << record.p;
    out << record.e;
    out << record.gr;
    out << record.vr;
    out << record.lpt;
    out << record.lpf;
    out << record.lph;
    out << record.lpm;
    out << record.lpe;
    out << record.height;
    out << record.consequences;
    out << record.assoCartoRow;
    out << record.assoCartoColumn;
    out << record.uuid;
    out << record.sourceId;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylScenarioSerialiser &record)
{
    in >> record.position;
    in >> record.situationDanger;
    in >> record.causeContact;
    in >> record.evtRedoute;
    in >> record.causeAmorce;
    in >> record.trtExistant;
    in >> record.actionMaitrise;
    in >> record.remarques;
    in >> record.gestionsRisques;
    in >> record.indexDanger;
    in >> record.indexSysteme;
    in >> record.gi;
    in >> record.vi;
    in >> record.p;
    in >> record.e;
    in >> record.gr;
    in >> record.vr;
    in >> record.lpt;
    in >> record.lpf;
    in >> record.lph;
    in >> record.lpm;
    in >> record.lpe;
    in >> record.height;
    in >> record.consequences;
    in >> record.assoCartoRow;
    in >> record.assoCartoColumn;
    in >> record.uuid;
    in >> record.sourceId;
    // A stream that ends early is not reported here: QDataStream records it in its status, which
    // the caller has to check.
    return in;
}
