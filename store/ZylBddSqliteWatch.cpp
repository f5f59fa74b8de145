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

bool journalIsTheOneOpened()
{
    return !journalIdentity.isValid()
           || ZylBddFileIdentity::of(ZylBddSqliteWatch::journalOf(watchedFile)) == journalIdentity;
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

// SQLite answers with the mode it keeps: the old one when it may not change.
int setJournalMode(sqlite3 *db, const QByteArray &mode)
{
    QByteArray kept;
    const auto read = [](void *out, int columns, char **values, char **) {
        if (columns > 0 && values[0])
            *static_cast<QByteArray *>(out) = values[0];
        return 0;
    };
    const int rc = sqlite3_exec(db, ("PRAGMA journal_mode=" + mode).constData(), read, &kept, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    return kept == mode ? SQLITE_OK : SQLITE_ERROR;
}

// The commit stands in a journal that is no longer at its path, and so do
// the ones before it since the last checkpoint.
void sayJournalNotSafe(const QString &cause)
{
    ZylBddStatus::fail(ZylBddStatus::JournalLost,
                       QCoreApplication::translate(
                           "ZylBddSqliteWatch",
                           "Le journal de la base de données \"%1\" a été supprimé ou remplacé pendant que le "
                           "programme l'utilisait, et ce qui y avait été enregistré n'a pas pu être reporté dans le "
                           "fichier : %2\nN'arrêtez pas le programme de force : enregistrez de nouveau, ou fermez-le "
                           "normalement, pour que ce qui a été enregistré soit gardé.")
                           .arg(QDir::toNativeSeparators(watchedFile), cause));
}

// The journal at the path is not the one the connection writes to. Deleted,
// what it holds goes with the process; replaced, the next start replays the
// other one. What was saved goes into the file now, while the connection
// still holds its journal; leaving WAL mode removes whatever is at the path,
// and entering it again makes a journal of the connection's own there at the
// first read.
int rescueJournal(sqlite3 *db, const char *name)
{
    int rc = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = setJournalMode(db, "delete");
    if (rc == SQLITE_OK)
        rc = setJournalMode(db, "wal");
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const ZylBddFileIdentity made = ZylBddFileIdentity::of(ZylBddSqliteWatch::journalOf(watchedFile));
    if (rc == SQLITE_OK && made.isValid()) {
        journalIdentity = made;
        qCWarning(lcStore) << "the journal of" << watchedFile
                           << "was taken away: what it held is in the file, and a new journal stands";
        ZylBddStatus::recover(ZylBddStatus::JournalLost);
        return SQLITE_OK;
    }
    if (rc == SQLITE_OK)
        rc = SQLITE_CANTOPEN;
    sayJournalNotSafe(QString::fromUtf8(sqlite3_errstr(rc)));
    return rc;
}

// After every commit in WAL mode, in the place of SQLite's own hook, which
// checkpoints a long journal. The connection may be used again here.
int afterCommit(void *, sqlite3 *db, const char *name, int pages)
{
    if (!fileIsTheOneOpened())
        return SQLITE_OK; // its commits are refused; SQLite refuses a checkpoint into it
    if (!journalIsTheOneOpened())
        return rescueJournal(db, name);
    if (pages >= ZylBddSqliteWatch::AutoCheckpointPages)
        sqlite3_wal_checkpoint(db, name); // as SQLite's own hook: one that fails waits for the next commit
    return SQLITE_OK;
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
    sqlite3_wal_hook(handle, afterCommit, nullptr);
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
    sqlite3_wal_hook(handle, nullptr, nullptr);
    forget();
    return intact;
}

QString ZylBddSqliteWatch::journalOf(const QString &file)
{
    return file + QStringLiteral("-wal");
}
