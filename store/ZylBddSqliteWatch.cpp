#include "ZylBddSqliteWatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "ZylBddFileIdentity.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylStoreLog.h"

namespace {
sqlite3 *watchedHandle = nullptr;
QString watchedFile;
ZylBddFileIdentity fileIdentity;
// Invalid until the journal is watched, or when the file has none.
ZylBddFileIdentity journalIdentity;

void forget()
{
    watchedHandle = nullptr;
    watchedFile.clear();
    fileIdentity = ZylBddFileIdentity();
    journalIdentity = ZylBddFileIdentity();
}

bool fileIsTheOneOpened()
{
    return watchedFile.isEmpty() || ZylBddFileIdentity::of(watchedFile) == fileIdentity;
}

// Only the connection's own journal: one that came with a replacing file is
// that file's.
void takeJournalAway()
{
    if (!journalIdentity.isValid())
        return;
    const QString journal = ZylBddSqliteWatch::journalOf(watchedFile);
    if (ZylBddFileIdentity::of(journal) == journalIdentity && !QFile::remove(journal))
        qCWarning(lcStore) << "the journal" << journal << "of a lost database file could not be removed";
}

// Every commit passes here, whatever path wrote: one into a lost file
// becomes a rollback, and the write fails, a gathering excepted. Runs inside
// SQLite: nothing may use the connection here, the announcement travels
// queued.
int beforeCommit(void *)
{
    return ZylBddGridTransaction::isGathering() || ZylBddSqliteWatch::fileIntact() ? 0 : 1;
}

// A name beside the lost file that no file bears yet.
QString copyName(const QString &partSuffix)
{
    const QFileInfo lost(watchedFile);
    const QString stem = lost.absolutePath() + QLatin1Char('/') + lost.completeBaseName()
                         + QStringLiteral("-recuperation-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".db");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + partSuffix); ++n)
        name = stem + QStringLiteral("-%1.db").arg(n);
    return name;
}

// What the connection still reads, page by page, into a new database file,
// written aside and put in place whole. Empty, or why it could not be.
QString copyInto(sqlite3 *source, const QString &target, const QString &partSuffix)
{
    const QString part = target + partSuffix;
    sqlite3 *copy = nullptr;
    int rc = sqlite3_open_v2(part.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
        if (backup) {
            sqlite3_backup_step(backup, -1);
            rc = sqlite3_backup_finish(backup);
        } else {
            rc = sqlite3_errcode(copy);
        }
    }
    QString cause = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(copy));
    if (sqlite3_close(copy) != SQLITE_OK && cause.isEmpty())
        cause = QStringLiteral("the copy could not be closed");
    if (cause.isEmpty() && !QFile::rename(part, target))
        cause = QStringLiteral("\"%1\" could not be renamed").arg(QDir::toNativeSeparators(part));
    if (!cause.isEmpty()) {
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
    }
    return cause;
}

// The last word on a lost file, said again with where what it held is kept,
// or that it is lost.
void keepWhatIsLeft(sqlite3 *handle)
{
    const QString partSuffix = QStringLiteral(".part");
    const QString copy = copyName(partSuffix);
    const QString cause = copyInto(handle, copy, partSuffix);
    const QString file = QDir::toNativeSeparators(watchedFile);
    QString message;
    if (cause.isEmpty()) {
        message = QCoreApplication::translate(
                      "ZylBddSqliteWatch",
                      "Le fichier de la base de données \"%1\" a été supprimé ou remplacé pendant que le programme "
                      "l'utilisait. Ce qui y avait été enregistré est gardé dans \"%2\" : pour le retrouver, ouvrez "
                      "ce fichier par \"Connecter une BDD\" (type SQLite).")
                      .arg(file, QDir::toNativeSeparators(copy));
    } else {
        qCWarning(lcStore) << "no copy of the lost database file:" << cause;
        message = QCoreApplication::translate(
                      "ZylBddSqliteWatch",
                      "Le fichier de la base de données \"%1\" a été supprimé ou remplacé pendant que le programme "
                      "l'utilisait, et ce qui y avait été enregistré n'a pas pu en être copié : %2\nCe qui n'a pas "
                      "été exporté dans un fichier projet est perdu.")
                      .arg(file, cause);
    }
    ZylBddStatus::recover(ZylBddStatus::FileLost);
    ZylBddStatus::fail(ZylBddStatus::FileLost, message);
}
}

void ZylBddSqliteWatch::watch(const QSqlDatabase &db)
{
    forget();
    sqlite3 *handle = ZylBddSql::sqliteHandle(db);
    if (!handle)
        return;
    const QString path = QFileInfo(db.databaseName()).absoluteFilePath();
    fileIdentity = ZylBddFileIdentity::of(path);
    if (!fileIdentity.isValid())
        return;
    watchedHandle = handle;
    watchedFile = path;
    sqlite3_commit_hook(handle, beforeCommit, nullptr);
}

void ZylBddSqliteWatch::watchJournal()
{
    if (!watchedFile.isEmpty())
        journalIdentity = ZylBddFileIdentity::of(journalOf(watchedFile));
}

bool ZylBddSqliteWatch::fileIntact()
{
    if (fileIsTheOneOpened())
        return true;
    takeJournalAway();
    ZylBddStatus::fail(ZylBddStatus::FileLost,
                       tr("Le fichier de la base de données \"%1\" a été supprimé ou remplacé pendant que le "
                          "programme l'utilisait : plus rien ne peut y être enregistré. Exportez les analyses dans "
                          "des fichiers projet pour garder ce qui a été enregistré jusqu'ici, puis redémarrez le "
                          "programme.")
                           .arg(QDir::toNativeSeparators(watchedFile)));
    return false;
}

bool ZylBddSqliteWatch::release(const QSqlDatabase &db)
{
    sqlite3 *handle = ZylBddSql::sqliteHandle(db);
    if (!handle || handle != watchedHandle)
        return true;
    const bool intact = fileIsTheOneOpened();
    if (!intact) {
        takeJournalAway();
        keepWhatIsLeft(handle);
    }
    sqlite3_commit_hook(handle, nullptr, nullptr);
    forget();
    return intact;
}

QString ZylBddSqliteWatch::journalOf(const QString &file)
{
    return file + QStringLiteral("-wal");
}
