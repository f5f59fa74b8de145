#include "ZylReplacingFile.h"

#include "ZylChosenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ".<name>.quorvane-0123456789abcdef.part": the marker and the random part's
// fixed shape keep a file of the user's own, named alike, from passing for one.
const QLatin1String kMarker("quorvane-");
const QLatin1String kSuffix(".part");
const int kRandom = 16;
// The longest file name the system takes, in bytes.
const int kNameMax = 255;
// Names tried before the folder is taken for one that makes none.
const int kAttempts = 64;

std::atomic<ZylReplacingFile::Sync> g_sync{&::fsync};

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

// Syncs the file or folder at path; false with errno set when that fails.
bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return false;
    const bool synced = g_sync.load()(fd) == 0;
    const int cause = errno;
    ::close(fd);
    errno = cause;
    return synced;
}

// ".<name>.", the name shortened when the whole would be too long a name.
QString prefixOf(const QString &fileName)
{
    QString name = fileName;
    const int room = kNameMax - 2 - kMarker.size() - kRandom - kSuffix.size();
    while (!name.isEmpty() && QFile::encodeName(name).size() > room)
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return QLatin1Char('.') + name + QLatin1Char('.');
}

QString randomPart()
{
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), kRandom, 16, QLatin1Char('0'));
}

bool isRandomPart(const QStringRef &text)
{
    if (text.size() != kRandom)
        return false;
    for (const QChar c : text) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// The prefix of a temporary name of ours, "<prefix>quorvane-<random>.part";
// empty for any other name.
QString prefixOfTemporary(const QString &entry)
{
    const int random = entry.size() - kSuffix.size() - kRandom;
    const int marker = random - kMarker.size();
    if (marker <= 0 || !entry.endsWith(kSuffix) || entry.midRef(marker, kMarker.size()) != kMarker
        || !isRandomPart(entry.midRef(random, kRandom)))
        return QString();
    return entry.left(marker);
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
    if (!create()) {
        if (!m_temporary.isEmpty())
            ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
        release();
    }
}

ZylReplacingFile::~ZylReplacingFile()
{
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
    release();
}

// Makes the temporary file beside the target, so that the rename stays on
// one file system, with the mode the target's replacement is to have.
bool ZylReplacingFile::create()
{
    const QFileInfo info(m_target);
    const QString stem = info.absolutePath() + QLatin1Char('/') + prefixOf(info.fileName()) + kMarker;
    struct stat existing{};
    const bool replaces = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString name = stem + randomPart() + kSuffix;
        // 0666 as any new file: the system takes the umask off.
        const int fd =
            ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            break;
        m_temporary = name;
        m_lock = fd;
        if (replaces && ::fchmod(fd, existing.st_mode & 07777) != 0)
            break;
        // Held while it is written: a later write tells it from a leftover.
        ::flock(fd, LOCK_EX | LOCK_NB);
        return true;
    }
    m_error = errno == EEXIST ? QStringLiteral("no free temporary name") : errnoText();
    return false;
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
    if (g_sync.load()(m_lock) != 0) {
        m_error = errnoText();
        return false;
    }
    // A file system may report a failed write only when the file is closed.
    const int fd = m_lock;
    m_lock = -1;
    if (::close(fd) != 0) {
        m_error = errnoText();
        return false;
    }
    m_synced = true;
    return true;
}

// What a library wrote by name reaches the disk before it can replace the
// target: after a power cut the target is the old file or the whole new one.
bool ZylReplacingFile::syncTemporary()
{
    if (m_synced)
        return true;
    if (!syncPath(m_temporary, O_NOFOLLOW)) {
        m_error = errnoText();
        return false;
    }
    m_synced = true;
    return true;
}

bool ZylReplacingFile::commit(Folder folder)
{
    if (m_temporary.isEmpty())
        return false;
    if (!syncTemporary())
        return false;
    // rename() replaces the target at once, where QFile::rename refuses.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = errnoText();
        return false;
    }
    m_temporary.clear();
    release();
    if (folder == SyncFolder)
        syncFolders({m_target});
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

void ZylReplacingFile::syncFolders(const QStringList &targets)
{
    QSet<QString> folders;
    for (const QString &target : targets)
        folders.insert(QFileInfo(target).absolutePath());
    // The rename is durable only once its folder is; some file systems
    // sync no folder and say so, which changes nothing for the file.
    for (const QString &folder : qAsConst(folders))
        syncPath(folder, O_DIRECTORY);
}

ZylReplacingFile::Sync ZylReplacingFile::setSync(Sync sync)
{
    return g_sync.exchange(sync);
}
