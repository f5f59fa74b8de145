/*
 * Exports an analysis from the database to a project file and imports one back. On the way out,
 * gatherAnalyse fills m_record inside a snapshot transaction and writeFile streams it to disk. On
 * the way in, readFile fills the same m_record, passwordMatches guards it and importAnalyse stores
 * it as a new analysis. The steps share m_record, so writeFile and contentDigest need a gather or
 * a read before them. A step that fails returns false and leaves its reason in m_failure, while a
 * busy count lets the automatic backup wait for a later tick.
 */
#include "ZylSerialiser.h"

#include "ZylAnalyseGatherer.h"
#include "ZylAnalyseImporter.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddStatistics.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"
#include "ZylSaveFile.h"
#include "ZylSerialiserLog.h"
#include "ZylSerialiserStream.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace {
// A count and not a flag, so overlapping Busy objects keep isBusy true until the last one is gone.
int s_busy = 0;

// Stays empty until setUuidMaker is called; while it is empty, newUuid draws from QUuid.
ZylSerialiser::UuidMaker &uuidMaker()
{
    static ZylSerialiser::UuidMaker maker;
    return maker;
}

ZylSerialiser::ReplaceQuestion &replaceQuestion()
{
    static ZylSerialiser::ReplaceQuestion question;
    return question;
}

ZylSerialiser::OpenKeptNotice &openKeptNotice()
{
    static ZylSerialiser::OpenKeptNotice notice;
    return notice;
}

// The ids of a grid of the analyses list whose title is the one given.
QList<int> titled(const ZylGrid &analyses, const QString &description)
{
    QList<int> ids;
    for (const ZylGridRow &row : analyses) {
        // Column 0 gives the id and column 3 the title, so a row of three cells or fewer is passed
        // over. The match is exact, case included.
        if (row.size() > 3 && row.at(3).value().toString() == description)
            ids.append(row.at(0).value().toInt());
    }
    return ids;
}

// Marks an export or an import as running for the backup.
class Busy
{
public:
    Busy() { ++s_busy; }
    ~Busy() { --s_busy; }
    // A copy would lower the count once more than it was raised.
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};
}

ZylSerialiser::ZylSerialiser(QObject *parent)
    : QObject(parent)
{
}

ZylSerialiser::~ZylSerialiser() = default;

void ZylSerialiser::setUuidMaker(const UuidMaker &maker)
{
    uuidMaker() = maker;
}

void ZylSerialiser::setReplaceQuestion(const ReplaceQuestion &question)
{
    replaceQuestion() = question;
}

void ZylSerialiser::setOpenKeptNotice(const OpenKeptNotice &notice)
{
    openKeptNotice() = notice;
}

bool ZylSerialiser::isBusy()
{
    return s_busy > 0;
}

QString ZylSerialiser::newUuid()
{
    if (uuidMaker())
        return uuidMaker()();
    return QUuid::createUuid().toString();
}

QString ZylSerialiser::describeMisfit(const ZylFileValueFit &fit)
{
    qCDebug(zylSerialiserLog) << "value past its field of the file:" << fit.field() << fit.value();
    return tr("la valeur %1 du champ « %2 » dépasse ce qu'un fichier de projet peut garder (de %3 à %4)")
        .arg(fit.value(), fit.field(), fit.lowest(), fit.highest());
}

QString ZylSerialiser::fileNameFor(const QString &path)
{
    // The name is cut at its first dot: "/a/plan.v2.txt" gives "/a/plan.quorvane".
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.fileName().section(QLatin1Char('.'), 0, 0)
           + QStringLiteral(".quorvane");
}

QString ZylSerialiser::localFileName(const QString &path)
{
    // Only a file URL is converted; a plain path comes back as it was given.
    const QUrl url(path, QUrl::TolerantMode);
    return url.isLocalFile() ? url.toLocalFile() : path;
}

bool ZylSerialiser::serializeAnalyse(int id, QString &path, QString &password, bool qmlPath)
{
    const QString local = qmlPath ? localFileName(path) : path;
    if (!gatherAnalyse(id))
        return false;
    return writeFile(local, password);
}

bool ZylSerialiser::gatherAnalyse(int id)
{
    qCDebug(zylSerialiserLog) << "idanalyse" << id;
    m_failure = NoFailure;
    m_misfit.clear();
    m_record = ZylAnalyseSerialiser();
    if (!ZylBddAnalyseManager::isAccessible(id)) {
        m_failure = UnknownAnalyse;
        return false;
    }
    // Declared before the transaction and so destroyed after it: isBusy stays true until the
    // transaction object is gone.
    Busy busy;
    // A read of any analysis, as one state: a colleague's save that commits
    // meanwhile is in the file whole or not at all.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::Gather, ZylBddGridTransaction::Snapshot);
    ZylAnalyseGatherer gatherer(m_record, &ZylSerialiser::newUuid);
    // A refused transaction skips the gather altogether; otherwise finish receives the result of
    // the gather, and its own failure counts as well.
    if (transaction.isRefused() || !transaction.finish(gatherer.gather(id))) {
        // Only a misfit found by the gatherer gives ValueDoesNotFit; a failed read also ends as
        // UnknownAnalyse.
        m_failure = gatherer.misfit().fits() ? UnknownAnalyse : ValueDoesNotFit;
        if (m_failure == ValueDoesNotFit)
            m_misfit = describeMisfit(gatherer.misfit());
        // Drops what a failed gather had already filled in, so no partial record can be written.
        m_record = ZylAnalyseSerialiser();
        return false;
    }
    return true;
}

bool ZylSerialiser::writeFile(const QString &path, const QString &password)
{
    // The whole file or the old one: written aside, then put in place.
    ZylSaveFile file(fileNameFor(path));
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(zylSerialiserLog) << "!file.open( QIODevice::WriteOnly)" << file.errorString();
        qCDebug(zylSerialiserLog) << "ZylSerialiser::serialize";
        m_failure = NotWritable;
        return false;
    }
    // A password only guards the import: kept as a salted digest.
    m_record.password = password.isEmpty() ? password : ZylPasswordDigest::make(password);
    QDataStream out(&file);
    // Fixes how Qt types are encoded, so the bytes do not follow the Qt release in use.
    out.setVersion(ZylSerialiserStream::Version);
    out << m_record;
    // After a stream error commit is not called, and the old file stays in place.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qCDebug(zylSerialiserLog) << "project file not written" << file.errorString();
        m_failure = NotWritable;
        return false;
    }
    return true;
}

QByteArray ZylSerialiser::contentDigest() const
{
    // Every gather draws new uuids: they tell nothing of the content.
    ZylAnalyseSerialiser record = m_record;
    record.uuid.clear();
    // writeFile leaves a salted digest in m_record, which would change the hash of unchanged
    // content.
    record.password.clear();
    for (ZylScenarioSerialiser &scenario : record.scenarios)
        scenario.uuid.clear();
    for (ZylGestionFicheParamSecuSerialiser &gestion : record.gestionsParamSecu)
        gestion.uuid.clear();
    for (ZylGestionReducRisqueSerialiser &gestion : record.gestionsReducRisque)
        gestion.uuid.clear();
    // The links hold copies of the scenario and of the row, each with a uuid of its own to clear.
    for (ZylParamSecuAssoSerialiser &link : record.paramSecuAssos) {
        link.scenario.uuid.clear();
        link.fiche.uuid.clear();
    }
    for (ZylRisqueScenarioAssoSerialiser &link : record.risqueScenarioAssos) {
        link.scenario.uuid.clear();
        link.fiche.uuid.clear();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(ZylSerialiserStream::Version);
    out << record;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool ZylSerialiser::readFile(const QString &localPath)
{
    m_record = ZylAnalyseSerialiser();
    // The path is tried as given, then under the name an export would have used, so "plan" finds
    // "plan.quorvane".
    QFile file(QFileInfo::exists(localPath) ? localPath : fileNameFor(localPath));
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(zylSerialiserLog) << "project file not opened" << file.fileName() << file.errorString();
        m_failure = Unreadable;
        return false;
    }
    if (!ZylAnalyseSerialiser::readFrom(file, m_record)) {
        qCDebug(zylSerialiserLog) << "project file damaged" << file.fileName();
        m_failure = Unreadable;
        return false;
    }
    return true;
}

bool ZylSerialiser::passwordMatches(const QString &typed) const
{
    // A file without a password (null or empty) opens with an empty field only.
    if (m_record.password.isEmpty())
        return typed.isEmpty();
    return ZylPasswordDigest::check(m_record.password, typed);
}

QList<int> ZylSerialiser::analysesToReplace() const
{
    // The open analysis (with its versions) is never offered: it would be
    // deleted under its user.
    const QList<int> same = titled(ZylBddAnalyseManager::getDeletableAnalyses(), m_record.description);
    // Nothing can be replaced: the notice is raised only if the full list still has this title,
    // and the empty result lets the import go on.
    if (same.isEmpty()) {
        if (openKeptNotice() && !titled(ZylBddAnalyseManager::getAnalysesList(), m_record.description).isEmpty())
            openKeptNotice()(m_record.description);
        return same;
    }
    // With no question installed the answer is no, and the file is imported beside the analyses of
    // the same title.
    const bool replace = replaceQuestion() ? replaceQuestion()(m_record.description) : false;
    return replace ? same : QList<int>();
}

bool ZylSerialiser::readSerializedFile(QString &path, QString &pass)
{
    m_failure = NoFailure;
    if (!readFile(localFileName(path)))
        return false;
    if (!passwordMatches(pass)) {
        m_failure = WrongPassword;
        return false;
    }
    // Asked before the transaction: no event loop runs inside it.
    if (!importAnalyse(analysesToReplace()))
        return false;
    emit readSerializedFileDone();
    return true;
}

bool ZylSerialiser::importAnalyse(const QList<int> &replaced)
{
    // Checked before the transaction opens, so a map that does not fit costs no analysis its rows.
    if (!ZylAnalyseImporter::mapFits(m_record)) {
        qCDebug(zylSerialiserLog) << "the map of the file is too large to show: not imported";
        m_failure = MapTooLarge;
        return false;
    }
    Busy busy;
    // A new analysis, not a save of the open one.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    if (!transaction.isActive()) {
        m_failure = ImportFailed;
        return false;
    }
    bool ok = true;
    // The first failed deletion stops the others and the import. All share one transaction, so a
    // failed import also undoes the deletions.
    for (int id : replaced)
        ok = ok && ZylBddAnalyseManager::deleteAnalyse(id);
    ZylAnalyseImporter importer(m_record);
    ok = ok && importer.import();
    if (!transaction.finish(ok)) {
        qCDebug(zylSerialiserLog) << "import rolled back";
        m_failure = ImportFailed;
        return false;
    }
    // The import is written; its rows are new to the server's planner,
    // which would plan the next save of them badly.
    if (!ZylBddStatistics::refresh(ZylBddStatistics::analysisTables()))
        qCDebug(zylSerialiserLog) << "imported, the tables not analysed";
    // Reached only once the transaction has finished, so a failed import leaves the current
    // analysis as it was. A failed statistics refresh does not get in the way.
    ZylCurrentSession::setCurrentAnalyseId(int(importer.newAnalyseId()));
    return true;
}
