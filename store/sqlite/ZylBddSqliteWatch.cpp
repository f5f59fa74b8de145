#include "ZylBddSqliteWatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>

#include "ZylBddFileIdentity.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddRecoveryCopy.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylStoreLog.h"

namespace {
// The argument of the commit hook: a handle that carries it is the one
// watched, not another opened since at the same address.
int hookToken = 0;

struct Watched
{
    sqlite3 *handle = nullptr;
    // As opened: the name the next start opens.
    QString file;
    // The file SQLite uses: the one a link leads to. Its journal is beside it.
    QString used;
    QString journal;
    ZylBddFileIdentity fileIdentity;
    // Invalid until the journal is watched, or when the file has none.
    ZylBddFileIdentity journalIdentity;
    // The journal of a lost file, moved away from its path until a copy
    // holds what it has.
    QString journalAside;
    // The copy of a lost file, once made, and whether a commit went into
    // the lost file since (a gathering may).
    QString copy;
    bool changedSinceCopy = false;
    // The loss was dealt with outside SQLite: copied, or tried and said.
    bool lossHandled = false;
};
Watched watched;
QPointer<QTimer> ticker;

void tick();

void forget()
{
    watched = Watched();
    if (ticker)
        ticker->stop();
}

bool fileIsTheOneOpened()
{
    return watched.file.isEmpty() || ZylBddFileIdentity::of(watched.file) == watched.fileIdentity;
}

bool journalIsTheOneOpened()
{
    return !watched.journalIdentity.isValid()
           || ZylBddFileIdentity::of(watched.journal) == watched.journalIdentity;
}

// SQLite follows a symbolic link and keeps the journal beside the file the
// link leads to.
QString fileSqliteUses(sqlite3 *handle, const QString &opened)
{
    const char *name = sqlite3_db_filename(handle, "main");
    return name && *name ? QFile::decodeName(name) : opened;
}

// A name beside the journal that SQLite never takes for one.
QString asideName()
{
    const QString stem = watched.journal + QStringLiteral("-recuperation-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

// The journal of a lost file leaves its path at once, or the next start
// would replay it onto whatever file is there; it is set aside, not deleted,
// until a copy holds what it has. Only the connection's own: one that came
// with a replacing file is that file's. Only for a file lost from its own
// place: a link taken away leaves the file it led to whole with its journal.
void setJournalAside()
{
    if (!watched.journalIdentity.isValid() || !watched.journalAside.isEmpty()
        || ZylBddFileIdentity::of(watched.journal) != watched.journalIdentity
        || ZylBddFileIdentity::of(watched.used) == watched.fileIdentity)
        return;
    const QString aside = asideName();
    if (std::rename(QFile::encodeName(watched.journal).constData(), QFile::encodeName(aside).constData()) == 0)
        watched.journalAside = aside;
    else
        qCWarning(lcStore) << "the journal" << watched.journal << "of a lost database file could not be set aside";
}

void dropJournalAside()
{
    if (!watched.journalAside.isEmpty() && !QFile::remove(watched.journalAside))
        qCWarning(lcStore) << "the journal set aside" << watched.journalAside << "could not be removed";
    watched.journalAside.clear();
}

// What the lost file held, in a copy made again when a commit reached the
// lost file since the last one; then its journal set aside can go.
bool keepCopy(sqlite3 *handle, QString *cause)
{
    if (!watched.copy.isEmpty() && !watched.changedSinceCopy)
        return true;
    QString made;
    if (!ZylBddRecoveryCopy::make(handle, watched.file, watched.copy, &made, cause))
        return false;
    watched.copy = made;
    watched.changedSinceCopy = false;
    dropJournalAside();
    return true;
}

void sayNothingMoreIsSaved()
{
    ZylBddStatus::fail(ZylBddStatus::FileLost,
                       QCoreApplication::translate(
                           "ZylBddSqliteWatch",
                           "Le fichier de la base de données \"%1\" a été supprimé ou remplacé pendant que le "
                           "programme l'utilisait : plus rien ne peut y être enregistré. Exportez les analyses dans "
                           "des fichiers projet pour garder ce qui a été enregistré jusqu'ici, puis redémarrez le "
                           "programme.")
                           .arg(QDir::toNativeSeparators(watched.file)));
}

// Said again, over what was said of the loss before.
void sayWhereItIsKept()
{
    ZylBddStatus::recover(ZylBddStatus::FileLost);
    ZylBddStatus::fail(ZylBddStatus::FileLost,
                       QCoreApplication::translate(
                           "ZylBddSqliteWatch",
                           "Le fichier de la base de données \"%1\" a été supprimé ou remplacé pendant que le "
                           "programme l'utilisait. Ce qui y avait été enregistré est gardé dans \"%2\" : pour le "
                           "retrouver, ouvrez ce fichier par \"Connecter une BDD\" (type SQLite).")
                           .arg(QDir::toNativeSeparators(watched.file), QDir::toNativeSeparators(watched.copy)));
}

void sayLostForGood(const QString &cause)
{
    ZylBddStatus::recover(ZylBddStatus::FileLost);
    ZylBddStatus::fail(ZylBddStatus::FileLost,
                       QCoreApplication::translate(
                           "ZylBddSqliteWatch",
                           "Le fichier de la base de données \"%1\" a été supprimé ou remplacé pendant que le "
                           "programme l'utilisait, et ce qui y avait été enregistré n'a pas pu en être copié : %2\nCe "
                           "qui n'a pas été exporté dans un fichier projet est perdu.")
                           .arg(QDir::toNativeSeparators(watched.file), cause));
}

// Once the loss is found, outside SQLite's own calls: a copy at once, so
// that a kill loses nothing that was saved. One that cannot be made is
// tried again at the close.
void rescueLostFile(sqlite3 *handle)
{
    setJournalAside();
    QString cause;
    if (keepCopy(handle, &cause))
        sayWhereItIsKept();
    else
        sayNothingMoreIsSaved();
    watched.lossHandled = true;
}

// The rescue of a loss found inside SQLite runs as soon as the program is
// back in its event loop.
void postRescue()
{
    if (ticker)
        QMetaObject::invokeMethod(ticker, &tick, Qt::QueuedConnection);
}

// Every commit passes here, whatever path wrote: one into a lost file
// becomes a rollback, and the write fails, a gathering excepted. Runs inside
// SQLite: nothing may use the connection here, the announcement travels
// queued.
int beforeCommit(void *)
{
    if (ZylBddGridTransaction::isGathering()) {
        if (!fileIsTheOneOpened())
            watched.changedSinceCopy = true;
        return 0;
    }
    return ZylBddSqliteWatch::fileIntact() ? 0 : 1;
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
                           .arg(QDir::toNativeSeparators(watched.file), cause));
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
    const ZylBddFileIdentity made = ZylBddFileIdentity::of(watched.journal);
    if (rc == SQLITE_OK && made.isValid()) {
        watched.journalIdentity = made;
        qCWarning(lcStore) << "the journal of" << watched.file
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

// Whether the handle still carries the watch's hooks; one that does not is
// left without a commit hook, as it was.
bool carriesTheHooks(sqlite3 *handle)
{
    if (sqlite3_commit_hook(handle, beforeCommit, &hookToken) == &hookToken)
        return true;
    sqlite3_commit_hook(handle, nullptr, nullptr);
    return false;
}

// The watched handle, when it is still the store's open connection.
sqlite3 *stillWatched()
{
    sqlite3 *handle = ZylBddSql::sqliteHandle();
    if (!watched.handle)
        return nullptr;
    if (handle != watched.handle || !carriesTheHooks(handle)) {
        forget(); // closed behind the store's back
        return nullptr;
    }
    return handle;
}

// Nothing runs on the connection: no transaction, no statement half read.
bool idle(sqlite3 *handle)
{
    if (sqlite3_get_autocommit(handle) == 0 || ZylBddGridTransaction::isAnyOpen()
        || ZylBddReadTransaction::isAnyOpen())
        return false;
    for (sqlite3_stmt *statement = sqlite3_next_stmt(handle, nullptr); statement;
         statement = sqlite3_next_stmt(handle, statement)) {
        if (sqlite3_stmt_busy(statement))
            return false;
    }
    return true;
}

// A file or a journal taken away with no save after it: found within a
// tick and made safe as a commit would, while the connection is idle (a
// busy one waits for the next tick, or for its commit).
void tick()
{
    sqlite3 *handle = stillWatched();
    if (!handle || !idle(handle))
        return;
    if (!fileIsTheOneOpened()) {
        if (!watched.lossHandled)
            rescueLostFile(handle);
        return;
    }
    if (!journalIsTheOneOpened())
        (void)rescueJournal(handle, "main");
}

void startTicking()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    if (!ticker) {
        ticker = new QTimer(app);
        ticker->setInterval(ZylBddSqliteWatch::TickMilliseconds);
        QObject::connect(ticker, &QTimer::timeout, ticker, &tick);
    }
    ticker->start();
}
}

void ZylBddSqliteWatch::watch(const QSqlDatabase &db)
{
    forget();
    sqlite3 *handle = ZylBddSql::sqliteHandle(db);
    if (!handle)
        return;
    const QString path = QFileInfo(db.databaseName()).absoluteFilePath();
    const ZylBddFileIdentity identity = ZylBddFileIdentity::of(path);
    if (!identity.isValid())
        return;
    watched.handle = handle;
    watched.file = path;
    watched.fileIdentity = identity;
    watched.used = fileSqliteUses(handle, path);
    watched.journal = journalOf(watched.used);
    sqlite3_commit_hook(handle, beforeCommit, &hookToken);
    sqlite3_wal_hook(handle, afterCommit, nullptr);
    startTicking();
}

void ZylBddSqliteWatch::watchJournal()
{
    if (!watched.file.isEmpty())
        watched.journalIdentity = ZylBddFileIdentity::of(watched.journal);
}

bool ZylBddSqliteWatch::isOpenFile(const QString &path)
{
    return stillWatched() && ZylBddFileIdentity::of(QFileInfo(path).absoluteFilePath()) == watched.fileIdentity;
}

bool ZylBddSqliteWatch::fileIntact()
{
    if (fileIsTheOneOpened())
        return true;
    setJournalAside();
    if (!watched.lossHandled) {
        sayNothingMoreIsSaved();
        postRescue();
    }
    return false;
}

bool ZylBddSqliteWatch::release(const QSqlDatabase &db)
{
    sqlite3 *handle = ZylBddSql::sqliteHandle(db);
    if (!handle || handle != watched.handle)
        return true;
    if (!carriesTheHooks(handle)) {
        forget();
        return true;
    }
    const bool intact = fileIsTheOneOpened();
    if (!intact) {
        setJournalAside();
        QString cause;
        if (keepCopy(handle, &cause)) {
            sayWhereItIsKept();
        } else {
            sayLostForGood(cause);
            if (!watched.journalAside.isEmpty())
                qCWarning(lcStore) << "the journal of the lost file is kept in" << watched.journalAside;
        }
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

void ZylBddSqliteWatch::setRecoveryFolder(const QString &folder)
{
    ZylBddRecoveryCopy::setFolder(folder);
}
