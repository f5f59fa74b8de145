/*
 * Converts the whole project record to and from one QDataStream sequence and decides whether a
 * record read back is acceptable. The two stream operators write and read the fields in one fixed
 * order with no names between them, so a change to one needs the same change in the other. They
 * neither set the stream version nor check the status: readFrom() does both when reading, then
 * checks the content and hands back either a complete record or an emptied one.
 */
#include "ZylAnalyseSerialiser.h"

#include "ZylPasswordDigest.h"
#include "ZylSerialiserStream.h"
#include "ZylStreamDateTime.h"

#include <QSet>

// Raising the iteration count of new digests above the accepted bound stops the build here,
// instead of producing files that readFrom() refuses.
static_assert(ZylPasswordDigest::Iterations <= ZylAnalyseSerialiser::MaxPasswordIterations,
              "the files we write must open again");

using namespace ZylSerialiserStream;

namespace {
// Floats travel widened to double and come back narrowed.
void writeFloat(QDataStream &out, float value)
{
    // A double holds every float value exactly, so a value written here and narrowed again by
    // readFloat() comes back unchanged.
    out << double(value);
}

void readFloat(QDataStream &in, float &value)
{
    // The stream must be read into a double first: reading must consume the same type that
    // writeFloat() put there, or the fields after it would shift.
    double wide = 0;
    in >> wide;
    value = float(wide);
}
}

bool ZylAnalyseSerialiser::readFrom(QIODevice &device, ZylAnalyseSerialiser &record)
{
    QDataStream in(&device);
    // Must be set before the first read, since Qt's encoding of some types depends on the stream
    // version.
    in.setVersion(Version);
    in >> record;
    // The status comes first because the later checks look at fields that a broken stream leaves
    // incomplete. The atEnd() test refuses a file with even one byte after a well-formed record.
    if (in.status() != QDataStream::Ok || !device.atEnd()
        || !ZylPasswordDigest::withinBound(record.password) || !storableDate(record.dateLastModified)
        || !storableDate(record.dateCreated) || !keysUnique(record)) {
        // The caller never sees a half-read record. Emptied means the default values: no rows, but
        // black fonts, size 12 and the current time as dates.
        record = ZylAnalyseSerialiser();
        return false;
    }
    return true;
}

namespace {
// Shared by both kinds of management record, which each have a sourceId. An empty vector counts as
// unique.
template <class T>
bool unique(const QVector<T> &gestions)
{
    QSet<qint16> seen;
    seen.reserve(gestions.size());
    for (const T &gestion : gestions) {
        // Stops at the first repeat: for the keys 1, 2, 1 the third record gives false.
        if (seen.contains(gestion.sourceId))
            return false;
        seen.insert(gestion.sourceId);
    }
    return true;
}
}

bool ZylAnalyseSerialiser::keysUnique(const ZylAnalyseSerialiser &record)
{
    // Each kind is checked on its own, so the key 1 may appear once in both. Within a kind a
    // repeat would make a sheet's owner ambiguous at import.
    return unique(record.gestionsParamSecu) && unique(record.gestionsReducRisque);
}

bool ZylAnalyseSerialiser::storableDate(const QDateTime &date)
{
    // A null date has no year to test and is allowed, so it must be let through before the range
    // check.
    if (date.isNull())
        return true;
    // QDate gives year 0 for an invalid date, so a value that is not null but has no valid date is
    // refused below, as is year 10000.
    const int year = date.date().year();
    return year >= 1 && year <= 9999;
}

QDataStream &operator<<(QDataStream &out, const ZylAnalyseSerialiser &record)
{
    // The cells are a vector of vectors, hence a helper of their own.
    writeNested(out, record.cartoCells);
    writeVector(out, record.cartoHheaders);
    writeVector(out, record.cartoVheaders);
    writeVector(out, record.cartoSpans);
    writeVector(out, record.scenarios);
    writeVector(out, record.scenariosHheaders);
    writeVector(out, record.scenariosVheaders);
    writeVector(out, record.ciblesImpact);
    writeVector(out, record.echelleCriticite);
    writeVector(out, record.echelleEffort);
    writeVector(out, record.echelleGravite);
    writeVector(out, record.echellePerte);
    writeVector(out, record.echelleVraisemblance);
    writeVector(out, record.indexDanger);
    writeVector(out, record.indexSysteme);
    writeVector(out, record.refAcceptabilite);
    writeVector(out, record.perteEffortDanger);
    writeVector(out, record.perteEffortSysteme);
    writeVector(out, record.perteEffortGravite);
    writeVector(out, record.fichesParamSecu);
    writeVector(out, record.fichesReducRisque);
    writeVector(out, record.gestionsParamSecu);
    writeVector(out, record.gestionsReducRisque);
    writeVector(out, record.hheadersScenario);
    writeVector(out, record.paramSecuAssos);
    writeVector(out, record.risqueScenarioAssos);

    out << record.password << record.description << record.details;
    out << record.dateLastModified << record.dateCreated;
    // The scenario colour goes before the map colour, while the sizes below go the other way
    // round. Both members of each pair have the same type, so swapping them on one side would
    // raise no stream error and only exchange the values.
    out << record.fontColorScenarios << record.fontColorCarto;
    out << record.fontSizeCarto << record.fontSizeScenarios << record.perteIncertitudeGlobaleDanger
        << record.effortIncertitudeGlobaleSysteme << record.perteIncertitudeGlobaleSyteme
        << record.effortIncertitudeGlobaleDanger << record.nbConsequencesNSI << record.nbScenariosNSI
        << record.rateConsequencesNSI << record.financementCheckBox << record.incertitudeParamSecu
        << record.incertitudeReducRisque << record.version;
    out << record.uuid << record.versionDetails;
    out << record.ratioScenarRisques << record.allocationComplexite << record.g1Nplus << record.g2Nplus
        << record.g3Nplus << record.g4Nplus << record.g5Nplus;
    writeFloat(out, record.g1P0);
    writeFloat(out, record.g2P0);
    writeFloat(out, record.g3P0);
    writeFloat(out, record.g4P0);
    writeFloat(out, record.g5P0);
    return out;
}

// The exact mirror of the writer, one field per statement.
QDataStream &operator>>(QDataStream &in, ZylAnalyseSerialiser &record)
{
    // Several neighbouring vectors share an element type, such as the two map header lists and the
    // two index lists. Reading them in the wrong order would succeed and put the rows in the wrong
    // place.
    readNested(in, record.cartoCells);
    readVector(in, record.cartoHheaders);
    readVector(in, record.cartoVheaders);
    readVector(in, record.cartoSpans);
    readVector(in, record.scenarios);
    readVector(in, record.scenariosHheaders);
    // Kept although the list is always empty: it has its place in the sequence, and leaving it out
    // would misalign all that follows. The same holds for hheadersScenario.
    readVector(in, record.scenariosVheaders);
    readVector(in, record.ciblesImpact);
    readVector(in, record.echelleCriticite);
    readVector(in, record.echelleEffort);
    readVector(in, record.echelleGravite);
    readVector(in, record.echellePerte);
    readVector(in, record.echelleVraisemblance);
    readVector(in, record.indexDanger);
    readVector(in, record.indexSysteme);
    readVector(in, record.refAcceptabilite);
    readVector(in, record.perteEffortDanger);
    readVector(in, record.perteEffortSysteme);
    readVector(in, record.perteEffortGravite);
    readVector(in, record.fichesParamSecu);
    readVector(in, record.fichesReducRisque);
    readVector(in, record.gestionsParamSecu);
    readVector(in, record.gestionsReducRisque);
    readVector(in, record.hheadersScenario);
    readVector(in, record.paramSecuAssos);
    readVector(in, record.risqueScenarioAssos);

    in >> record.password;
    in >> record.description;
    in >> record.details;
    // Qt keeps a Qt::TimeSpec it does not know, and writing it back crashes.
    ZylStreamDateTime::read(in, record.dateLastModified);
    ZylStreamDateTime::read(in, record.dateCreated);
    in >> record.fontColorScenarios;
    in >> record.fontColorCarto;
    in >> record.fontSizeCarto;
    in >> record.fontSizeScenarios;
    in >> record.perteIncertitudeGlobaleDanger;
    in >> record.effortIncertitudeGlobaleSysteme;
    in >> record.perteIncertitudeGlobaleSyteme;
    in >> record.effortIncertitudeGlobaleDanger;
    in >> record.nbConsequencesNSI;
    in >> record.nbScenariosNSI;
    in >> record.rateConsequencesNSI;
    in >> record.financementCheckBox;
    in >> record.incertitudeParamSecu;
    in >> record.incertitudeReducRisque;
    in >> record.version;
    in >> record.uuid;
    in >> record.versionDetails;
    in >> record.ratioScenarRisques;
    in >> record.allocationComplexite;
    in >> record.g1Nplus;
    in >> record.g2Nplus;
    in >> record.g3Nplus;
    in >> record.g4Nplus;
    in >> record.g5Nplus;
    // The five values were widened by writeFloat(), so they cannot be read straight into the float
    // members like the fields above.
    readFloat(in, record.g1P0);
    readFloat(in, record.g2P0);
    readFloat(in, record.g3P0);
    readFloat(in, record.g4P0);
    readFloat(in, record.g5P0);
    // A failed read is reported only through the stream's status, which the caller must check
    // before using the record.
    return in;
}
