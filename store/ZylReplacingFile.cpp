#include "ZylReplacingFile.h"

#include "ZylChosenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String kSuffix(".part");
const int kRandom = 6;
// The longest file name the system takes, in bytes.
const int kNameMax = 255;

timespec now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

// Taken as the program starts: a temporary file older than this is no
// write of this program.
const timespec kStarted = now();

bool isBefore(const timespec &a, const timespec &b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// ".<name>.", the name shortened when the whole would be too long a name.
QString prefixOf(const QString &fileName)
{
    QString name = fileName;
    const int room = kNameMax - 2 - kRandom - kSuffix.size();
    while (!name.isEmpty() && QFile::encodeName(name).size() > room)
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return QLatin1Char('.') + name + QLatin1Char('.');
}

bool isRandomPart(const QStringRef &text)
{
    if (text.size() != kRandom)
        return false;
    for (const QChar c : text) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// The prefix of a temporary name of ours, "<prefix>XXXXXX.part"; empty for
// any other name.
QString prefixOfTemporary(const QString &entry)
{
    const int end = entry.size() - kSuffix.size();
    if (!entry.endsWith(kSuffix) || end <= kRandom || !isRandomPart(entry.midRef(end - kRandom, kRandom)))
        return QString();
    return entry.left(end - kRandom);
}

// Removes a leftover: a plain file older than this program that no writer holds.
void removeIfLeftOver(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st{};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && isBefore(st.st_mtim, kStarted)
        && flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(name.constData());
    ::close(fd);
}

} // namespace

ZylReplacingFile::ZylReplacingFile(const QString &chosen, Leftovers leftovers)
    : m_target(ZylChosenFile::resolve(chosen))
{
    if (!ZylChosenFile::mayReplace(m_target, &m_error))
        return;
    if (leftovers == ClearLeftovers)
        clearLeftovers({m_target});
    const QFileInfo info(m_target);
    // Beside the target, so that the rename stays on one file system.
    QByteArray pattern = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + prefixOf(info.fileName())
                                           + QString(kRandom, QLatin1Char('X')) + kSuffix);
    const int fd = ::mkostemps(pattern.data(), kSuffix.size(), O_CLOEXEC);
    if (fd < 0) {
        m_error = errnoText();
        return;
    }
    // Held while it is written: a later write tells it from a leftover.
    ::flock(fd, LOCK_EX | LOCK_NB);
    m_lock = fd;
    m_temporary = QFile::decodeName(pattern);
}

ZylReplacingFile::~ZylReplacingFile()
{
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
    release();
}

void ZylReplacingFile::release()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

bool ZylReplacingFile::write(const QByteArray &bytes)
{
    if (m_temporary.isEmpty() || m_lock < 0) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("no temporary file to write");
        return false;
    }
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t wrote = ::write(m_lock, data, size_t(left));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            m_error = errnoText();
            return false;
        }
        data += wrote;
        left -= wrote;
    }
    // A file system may report a failed write only when the file is closed.
    const int fd = m_lock;
    m_lock = -1;
    if (::close(fd) != 0) {
        m_error = errnoText();
        return false;
    }
    return true;
}

bool ZylReplacingFile::commit()
{
    if (m_temporary.isEmpty())
        return false;
    const QFileDevice::Permissions permissions = QFile::exists(m_target)
        ? QFile::permissions(m_target)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(m_temporary, permissions);
    // rename() replaces the target at once, where QFile::rename refuses.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = errnoText();
        return false;
    }
    m_temporary.clear();
    release();
    return true;
}

void ZylReplacingFile::clearLeftovers(const QStringList &chosen)
{
    QHash<QString, QSet<QString>> prefixes; // by folder
    for (const QString &path : chosen) {
        const QFileInfo target(ZylChosenFile::resolve(path));
        prefixes[target.absolutePath()].insert(prefixOf(target.fileName()));
    }
    for (auto folder = prefixes.constBegin(); folder != prefixes.constEnd(); ++folder) {
        const QDir dir(folder.key());
        const QStringList entries =
            dir.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &entry : entries) {
            const QString prefix = prefixOfTemporary(entry);
            if (!prefix.isEmpty() && folder.value().contains(prefix))
                removeIfLeftOver(dir.filePath(entry));
        }
    }
}
