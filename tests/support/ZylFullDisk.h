#ifndef ZYLFULLDISK_H
#define ZYLFULLDISK_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own (a tmpfs), for writes that must meet a full
// disk. Mounting needs root: isMounted() is false otherwise, and the test
// skips. fill() takes every free byte with the file "filler", then gives
// back the bytes asked for (whole pages: a little less, as the system counts).
class ZylFullDisk
{
public:
    ZylFullDisk()
    {
        if (!m_dir.isValid() || geteuid() != 0)
            return;
        const QByteArray path = QFile::encodeName(m_dir.path());
        m_mounted = mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") == 0;
    }
    ~ZylFullDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    ZylFullDisk(const ZylFullDisk &) = delete;
    ZylFullDisk &operator=(const ZylFullDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The names in the file system, filler included.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // True once a write has met "no space left" and the bytes to leave are free.
    bool fill(qint64 leave = 0) const
    {
        const int fd = open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                            O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(64 * 1024, 'f');
        bool full = false;
        for (int i = 0; i < 1024 && !full; ++i) {
            ssize_t left = block.size();
            while (left > 0) {
                const ssize_t wrote = write(fd, block.constData() + block.size() - left, size_t(left));
                if (wrote < 0) {
                    full = errno == ENOSPC;
                    break;
                }
                left -= wrote;
            }
            if (left > 0 && !full)
                break;
        }
        const off_t size = lseek(fd, 0, SEEK_END);
        if (full && leave > 0)
            full = size >= leave && ftruncate(fd, size - leave) == 0;
        close(fd);
        return full;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

#endif
