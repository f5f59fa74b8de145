/*
 * Streams an analysis record to a project file, and turns such a file into bytes that two tests'
 * results can be compared by. comparable() reads through ZylSerialiser, blanks its own copy of the
 * record and streams that to memory, leaving the file alone. Both methods set the same stream
 * version.
 */
#include "ZylProjectRecordFile.h"

#include "ZylSerialiser.h"
#include "ZylSerialiserStream.h"
#include "ZylSerialiserTypes.h"

#include <QDataStream>
#include <QSaveFile>

bool ZylProjectRecordFile::write(const QString &path, const ZylAnalyseSerialiser &record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(ZylSerialiserStream::Version);
    out << record;
    // After a stream error commit() is not called, and QSaveFile then drops what was written.
    return out.status() == QDataStream::Ok && file.commit();
}

QByteArray ZylProjectRecordFile::comparable(const QString &path, Blank blank)
{
    ZylSerialiser serialiser;
    // Two unreadable files give equal results, so a caller must also check that the bytes are not
    // empty.
    if (!serialiser.readFile(path))
        return QByteArray();
    ZylAnalyseSerialiser r = serialiser.record();
    r.uuid.clear();
    if (blank == Blank::KeysAndStamps) {
        r.version = 0;
        r.versionDetails.clear();
        r.dateCreated = QDateTime();
        r.dateLastModified = QDateTime();
    }
    const auto blankScenario = [](ZylScenarioSerialiser &s) { s.uuid.clear(); s.sourceId = 0; };
    const auto blankGestion = [](auto &g) { g.uuid.clear(); g.sourceId = 0; };
    for (auto &s : r.scenarios) blankScenario(s);
    for (auto &g : r.gestionsParamSecu) blankGestion(g);
    for (auto &g : r.gestionsReducRisque) blankGestion(g);
    // This key repeats the one of the management row, so it has to be blanked along with it.
    for (auto &f : r.fichesParamSecu) f.gestionSourceId = 0;
    for (auto &f : r.fichesReducRisque) f.gestionSourceId = 0;
    // The links carry their own copies, which blanking the lists above does not touch.
    for (auto &l : r.paramSecuAssos) { blankScenario(l.scenario); blankGestion(l.fiche); }
    for (auto &l : r.risqueScenarioAssos) { blankScenario(l.scenario); blankGestion(l.fiche); }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZylSerialiserStream::Version);
    out << r;
    return bytes;
}
