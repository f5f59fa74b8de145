/*
 * Reserves a temporary file beside a target, lets other code write it by name, then renames it
 * over the target. The constructor makes the file, commit() ends its life as a temporary, and the
 * destructor removes it otherwise.
 */
#include "ZylReplacingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

ZylReplacingFile::ZylReplacingFile(const QString &target) : m_target(target)
{
    const QFileInfo info(target);
    // Beside the target, so that the rename stays on one file system.
    QTemporaryFile reserve(info.absolutePath() + QLatin1String("/.") + info.fileName()
                           + QLatin1String(".XXXXXX"));
    // Without this the reserved file would vanish with this local object when the constructor
    // ends.
    reserve.setAutoRemove(false);
    if (reserve.open())
        m_temporary = reserve.fileName();
    else
        m_error = reserve.errorString();
}

ZylReplacingFile::~ZylReplacingFile()
{
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

bool ZylReplacingFile::commit()
{
    if (m_temporary.isEmpty())
        return false;
    // QTemporaryFile creates files private to their owner, so the mode is set before the rename.
    const QFileDevice::Permissions permissions = QFile::exists(m_target)
        ? QFile::permissions(m_target)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(m_temporary, permissions);
    // rename() replaces the target at once, where QFile::rename refuses.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // An empty name keeps the destructor from removing anything and makes a second commit() answer
    // false.
    m_temporary.clear();
    return true;
}
