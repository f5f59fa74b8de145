#include "ZylChosenFile.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {
// As many links as the system itself follows before it gives up.
const int kMaxLinks = 40;
}

QString ZylChosenFile::resolve(const QString &path)
{
    QString target = path;
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        // Absolute, and kept even when nothing is there yet.
        target = info.symLinkTarget();
    }
    // A loop: the write fails at the link, as the system would refuse it.
    return path;
}

bool ZylChosenFile::mayReplace(const QString &path, QString *error)
{
    const QString target = resolve(path);
    const QFileInfo info(target);
    const auto refuse = [&](const char *why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(target, QLatin1String(why));
        return false;
    };
    if (info.isSymLink())
        return refuse("too many levels of symbolic links");
    if (!info.exists())
        return true;
    if (!info.isFile())
        return refuse("not a file");
    // access() answers for this user; the permission bits say whether anyone may.
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (::access(QFile::encodeName(target).constData(), W_OK) != 0 || !(info.permissions() & anyWrite))
        return refuse("read-only");
    return true;
}
