/*
 * Reads what tells one file from another under the same path: the device and inode on Unix,
 * elsewhere the birth time in milliseconds, kept in the inode field.
 */
#include "ZylBddFileIdentity.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

ZylBddFileIdentity ZylBddFileIdentity::of(const QString &path)
{
    ZylBddFileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.m_device = quint64(status.st_dev);
    identity.m_inode = quint64(status.st_ino);
#else
    // No inode: a file made again under the name is born later.
    const QFileInfo info(path);
    if (!info.exists())
        return identity;
    identity.m_inode = quint64(info.birthTime().toMSecsSinceEpoch());
#endif
    identity.m_valid = true;
    return identity;
}

bool ZylBddFileIdentity::operator==(const ZylBddFileIdentity &other) const
{
    // Two invalid identities compare equal, so a caller that must know the file exists asks
    // isValid() as well.
    return m_valid == other.m_valid && m_device == other.m_device && m_inode == other.m_inode;
}
