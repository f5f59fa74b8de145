#include "ZylSettingsFile.h"

#include "ZylChosenFile.h"
#include "ZylSaveFile.h"
#include "ZylStoreLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// QSettings' own writers take this lock too: two programs never write at once.
const int kLockWaitMs = 5000;

bool failed(QString *error, const QString &why)
{
    qCWarning(lcStore) << "settings not written:" << why;
    if (error)
        *error = why;
    return false;
}

bool readWhole(const QString &path, QByteArray &bytes, QString *why)
{
    QFile file(path);
    bytes.clear();
    if (!file.exists())
        return true;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    *why = file.errorString();
    return false;
}

// Every key of an INI file. Read from a name that no QSettings has seen, so
// that it comes from the disk, not from QSettings' cache of that name.
QVariantMap keysOf(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QVariantMap keys;
    for (const QString &key : file.allKeys())
        keys.insert(key, file.value(key));
    return keys;
}

// The file QSettings makes of the old one with the change, as its own sync
// would write it, into `bytes`; checked whole by reading a copy back.
bool render(const QTemporaryDir &aside, const QByteArray &old, const QString &key, const QVariant &value,
            QByteArray &bytes, QString *why)
{
    const QString before = aside.filePath(QStringLiteral("before.conf"));
    if (!ZylSaveFile::writeWhole(before, old, why))
        return false;
    QVariantMap expected = keysOf(before);
    expected.insert(key, value);
    {
        QSettings changed(before, QSettings::IniFormat);
        changed.setValue(key, value);
        changed.sync();
        if (changed.status() != QSettings::NoError) {
            *why = ZylSettingsFile::tr("sa nouvelle version n'a pas pu être préparée en entier");
            return false;
        }
    }
    const QString check = aside.filePath(QStringLiteral("check.conf"));
    if (!readWhole(before, bytes, why) || !ZylSaveFile::writeWhole(check, bytes, why))
        return false;
    if (keysOf(check) != expected) {
        *why = ZylSettingsFile::tr("sa nouvelle version n'a pas pu être préparée en entier");
        return false;
    }
    return true;
}

// QSettings keeps what it read of a file for as long as the file's size and
// time stay: a new file of the old size written within the same millisecond
// would still read as the old one in this program.
void outdateReadCopies(const QString &target, qint64 oldSize, const QDateTime &oldTime)
{
    const QFileInfo now(target);
    if (!oldTime.isValid() || now.size() != oldSize || now.lastModified() != oldTime)
        return;
    QFile file(target);
    if (!file.open(QIODevice::Append) || !file.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime))
        qCWarning(lcStore) << "settings written, but this program may read the old ones:" << file.errorString();
}

} // namespace

QString ZylSettingsFile::fileName()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).fileName();
}

bool ZylSettingsFile::setValue(const QString &key, const QVariant &value, QString *error)
{
    const QString target = fileName();
    // As QSettings: a settings file the user made read-only is not replaced,
    // by the superuser either.
    if (!ZylChosenFile::mayReplace(target))
        return failed(error, tr("il est en lecture seule"));
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return failed(error, tr("son dossier n'a pas pu être créé"));
    QLockFile lock(target + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return failed(error, lock.error() == QLockFile::LockFailedError ? tr("un autre programme l'écrit")
                                                                        : tr("son verrou n'a pas pu être posé"));
    QTemporaryDir aside;
    if (!aside.isValid())
        return failed(error, aside.errorString());
    const QFileInfo current(target);
    const qint64 oldSize = current.size();
    const QDateTime oldTime = current.exists() ? current.lastModified() : QDateTime();
    QString why;
    QByteArray old;
    QByteArray bytes;
    if (!readWhole(target, old, &why) || !render(aside, old, key, value, bytes, &why)
        || !ZylSaveFile::writeWhole(target, bytes, &why))
        return failed(error, why);
    outdateReadCopies(target, oldSize, oldTime);
    return true;
}
