#include "ZylSerialisationBackup.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseGone.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddRefusal.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserLog.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {
ZylSerialisationBackup::PageProvider &pageProvider()
{
    static ZylSerialisationBackup::PageProvider provider;
    return provider;
}

// Separators, characters Windows reserves and control characters become
// "-", so a description never leaves the backup folder.
QString safe(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    return out;
}

// At most `limit` bytes of UTF-8, cut between characters.
QString capped(const QString &name, int limit)
{
    QString out;
    int bytes = 0;
    for (int i = 0; i < name.size(); ++i) {
        const int width = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const int size = name.mid(i, width).toUtf8().size();
        if (bytes + size > limit)
            break;
        bytes += size;
        out += name.mid(i, width);
        i += width - 1;
    }
    return out;
}

bool isBackupName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}-\\d\\dh-\\d\\dmn-.*\\.quorvane$"));
    return form.match(name).hasMatch();
}
}

ZylSerialisationBackup::ZylSerialisationBackup(const QString &documents)
    : QObject(nullptr)
    , m_documents(documents.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                      : documents)
{
    QDir().mkpath(m_documents + QStringLiteral("/QuorvaneVNX2"));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &ZylSerialisationBackup::SerializeProjectSlot);
    m_timer->start(Interval);
}

QString ZylSerialisationBackup::folder() const
{
    return m_documents + QStringLiteral("/QuorvaneVNX2/backup");
}

void ZylSerialisationBackup::setCurrentPageProvider(const PageProvider &provider)
{
    pageProvider() = provider;
}

QString ZylSerialisationBackup::folderName(const QString &description, int version)
{
    // The description gives way, so versions keep folders of their own.
    const QString prefix = QStringLiteral("project-");
    const QString suffix = QStringLiteral("-version-") + QString::number(version);
    return prefix + capped(safe(description), 255 - prefix.size() - suffix.size()) + suffix;
}

QString ZylSerialisationBackup::fileName(const QString &description, const QDateTime &when)
{
    QString cleaned = safe(description);
    cleaned.replace(QLatin1Char(' '), QLatin1Char('-'));
    cleaned = cleaned.left(180);
    const QString stamp = when.toString(QStringLiteral("dd-MM-yyyy-hh'h'-mm'mn'"));
    // The name rule of project files: up to the first dot.
    const QString name = (stamp + QLatin1Char('-') + cleaned).section(QLatin1Char('.'), 0, 0);
    const QString extension = QStringLiteral(".quorvane");
    return capped(name, 255 - extension.size()) + extension;
}

void ZylSerialisationBackup::flushVisiblePage()
{
    QObject *page = pageProvider() ? pageProvider()() : nullptr;
    if (!page || !(page->inherits("ZylCartoSpreadsheet") || page->inherits("ZylScenarioSpreadSheet")))
        return;
    // A question the save raises says that it comes from here: through the
    // page's own slot where it has one, else through a property it reads.
    const bool says = page->metaObject()->indexOfMethod("automaticSaveToBdd()") >= 0;
    page->setProperty("automaticSave", true);
    QMetaObject::invokeMethod(page, says ? "automaticSaveToBdd" : "saveToBdd", Qt::DirectConnection);
    page->setProperty("automaticSave", QVariant());
}

void ZylSerialisationBackup::SerializeProjectSlot()
{
    // Never in the middle of an export, an import or a save: the next tick.
    if (ZylSerialiser::isBusy() || ZylBddGridTransaction::isAnyOpen()) {
        qCDebug(zylSerialiserLog) << "backup postponed: the database is busy";
        return;
    }
    std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    if (!analyse)
        return;
    const QString description = analyse->description();
    const int version = analyse->version();
    const int id = analyse->pk().toInt();

    // Said by the store; the open connection still reads the analysis as
    // last saved, which the backup then keeps.
    if (!ZylBddConnection::databaseFileIntact())
        qCWarning(zylSerialiserLog) << "backing up from a database file that was deleted or replaced";
    flushVisiblePage();

    const QString folder = this->folder() + QLatin1Char('/') + folderName(description, version);
    if (!QDir().mkpath(folder)) {
        failed(description, tr("le dossier \"%1\" ne peut pas être créé.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const QString path = folder + QLatin1Char('/') + fileName(description, QDateTime::currentDateTime());
    ZylSerialiser serialiser;
    if (!serialiser.gatherAnalyse(id)) {
        if (serialiser.failure() == ZylSerialiser::ValueDoesNotFit)
            failed(description, serialiser.misfit() + QLatin1Char('.'));
        else
            failedToGather(description);
        return;
    }
    const QByteArray digest = serialiser.contentDigest();
    if (unchangedSinceLastBackup(id, digest)) {
        qCDebug(zylSerialiserLog) << "backup skipped: the analysis has not changed";
        return;
    }
    if (!serialiser.writeFile(path, QString())) {
        failed(description, tr("le fichier \"%1\" ne peut pas être écrit (disque plein ou dossier "
                               "protégé en écriture ?).")
                                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_written.insert(id, Written{digest, path});
    m_failing = false;
    m_lastFile = path;
    prune(folder, QSettings().value(QStringLiteral("backupsKept"), DefaultKept).toInt());
}

bool ZylSerialisationBackup::unchangedSinceLastBackup(int id, const QByteArray &digest) const
{
    const auto last = m_written.constFind(id);
    return last != m_written.constEnd() && last->digest == digest && QFileInfo::exists(last->file);
}

// An analysis refused to this session (another session deleted it, or took
// the user's rights) is not one that could not be read. A refusal the page
// said as its save was refused is not said again: the backups stop with it.
void ZylSerialisationBackup::failedToGather(const QString &description)
{
    const bool gone = ZylBddAnalyseGone::isOpenGone();
    const QString refused = ZylBddRefusal::reason();
    if (!gone && refused.isEmpty()) {
        failed(description, tr("l'analyse n'a pas pu être lue dans la base de données."));
        return;
    }
    if (ZylBddRefusal::isTold()) {
        qCWarning(zylSerialiserLog).noquote() << "backup not written: refused, already said";
        m_failing = true;
        return;
    }
    // Said here, it is not said again by a page's save that nobody asked for.
    ZylBddRefusal::markTold();
    failed(description, gone ? tr("une autre session a supprimé cette analyse, ou l'a remplacée par l'import d'un "
                                  "fichier de projet, depuis qu'elle a été ouverte.")
                             : refused + QLatin1Char('.'));
}

// Every two minutes the same cause would fail again: the user hears of it
// once, and again only after a backup got through.
void ZylSerialisationBackup::failed(const QString &description, const QString &cause)
{
    qCWarning(zylSerialiserLog).noquote() << "backup not written:" << cause;
    if (m_failing)
        return;
    m_failing = true;
    emit backupFailed(tr("La sauvegarde automatique de l'analyse \"%1\" a échoué : %2\n"
                         "Les sauvegardes suivantes seront tentées comme d'habitude ; ce message ne reviendra "
                         "qu'après une sauvegarde réussie.")
                          .arg(description, cause));
}

// Keeps the newest files of the folder; only backups are ever deleted.
void ZylSerialisationBackup::prune(const QString &folder, int kept)
{
    if (kept <= 0)
        return;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    int seen = 0;
    for (const QFileInfo &file : files) {
        if (!isBackupName(file.fileName()))
            continue;
        if (++seen > kept)
            QFile::remove(file.absoluteFilePath());
    }
}
