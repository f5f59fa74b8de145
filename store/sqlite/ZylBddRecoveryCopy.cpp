/*
 * Saves the database behind an open connection through SQLite's backup interface. make() tries the
 * path of the previous copy first, then the folders that places() lists, with a name from
 * newName(), and stops at the first target that copyInto() fills. Each refusal adds its reason,
 * and the joined reasons reach the caller only when no place worked. The chosen folder is shared
 * by the whole process and read when places are looked up, so setFolder() counts for later
 * lookups.
 */
#include "ZylBddRecoveryCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <cstdio>

#include "ZylStoreLog.h"

namespace {
QString chosenFolder;
const QString partSuffix = QStringLiteral(".part");

// A name in `folder` that no file bears yet.
QString newName(const QString &folder, const QString &lostFile)
{
    const QString stem = folder + QLatin1Char('/') + QFileInfo(lostFile).completeBaseName()
                         + QStringLiteral("-recuperation-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".db");
    // A ".part" file takes the name too, as it may be a copy still being written. With stem.db and
    // stem-2.db present, n reaches 3 and the result is stem-3.db.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + partSuffix); ++n)
        name = stem + QStringLiteral("-%1.db").arg(n);
    return name;
}

// Into `target`, through a file beside it; empty, or why it could not be.
QString copyInto(sqlite3 *source, const QString &target)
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
    // The message belongs to the connection, so it is copied into a QString before the close frees
    // it.
    QString cause = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(copy));
    // Closed even when the opening failed, since SQLite usually hands out a handle then too;
    // closing a null one does nothing.
    if (sqlite3_close(copy) != SQLITE_OK && cause.isEmpty())
        cause = QStringLiteral("the copy could not be closed");
    // Over a former copy at once: it stays whole until then.
    if (cause.isEmpty() && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0)
        cause = QStringLiteral("\"%1\" could not be renamed").arg(QDir::toNativeSeparators(part));
    if (!cause.isEmpty()) {
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
    }
    return cause;
}

// The folder beside the lost file when it is still there (one renamed away
// is not made again), then the recovery folder, made when missing.
QStringList places(const QString &lostFile)
{
    QStringList folders;
    const QString beside = QFileInfo(lostFile).absolutePath();
    if (QFileInfo(beside).isDir())
        folders << beside;
    const QString second = ZylBddRecoveryCopy::folder();
    // Compared as absolute paths, so that a recovery folder that is also the lost file's folder is
    // not tried twice.
    if (!second.isEmpty() && !folders.contains(QDir(second).absolutePath()))
        folders << QDir(second).absolutePath();
    return folders;
}
}

bool ZylBddRecoveryCopy::make(sqlite3 *source, const QString &lostFile, const QString &previous, QString *made,
                              QString *cause)
{
    QStringList causes;
    // A previous copy whose folder is gone is passed over without a cause, and the search goes on
    // as for a first copy.
    if (!previous.isEmpty() && QFileInfo(QFileInfo(previous).absolutePath()).isDir()) {
        const QString problem = copyInto(source, previous);
        if (problem.isEmpty()) {
            *made = previous;
            return true;
        }
        causes << QDir::toNativeSeparators(previous) + QStringLiteral(": ") + problem;
    }
    const QStringList folders = places(lostFile);
    // The loop below has nothing to try then, and the caller would get an empty cause.
    if (folders.isEmpty())
        causes << QStringLiteral("no folder to write in");
    for (const QString &folder : folders) {
        if (!QDir().mkpath(folder)) {
            causes << QDir::toNativeSeparators(folder) + QStringLiteral(": the folder cannot be made");
            continue;
        }
        const QString target = newName(folder, lostFile);
        const QString problem = copyInto(source, target);
        if (problem.isEmpty()) {
            *made = target;
            return true;
        }
        causes << QDir::toNativeSeparators(target) + QStringLiteral(": ") + problem;
    }
    *cause = causes.join(QStringLiteral("; "));
    qCWarning(lcStore) << "no copy of the lost database file" << lostFile << *cause;
    return false;
}

void ZylBddRecoveryCopy::setFolder(const QString &folder)
{
    chosenFolder = folder;
}

QString ZylBddRecoveryCopy::folder()
{
    return chosenFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosenFolder;
}
