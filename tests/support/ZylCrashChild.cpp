/*
 * Starts the running test executable a second time and checks that this child dies by a signal
 * during a write. The test calls start(), then either killAfter() or waitForItsKillPoint(); the
 * child calls values(), openStore() and markReady(). The two sides share an environment variable
 * and a folder. That folder is the child's working directory, so the relative file name
 * markReady() creates is the path isReady() looks for.
 */
#include "ZylCrashChild.h"

#include <QCoreApplication>
#include <QDjango.h>
#include <QFile>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

namespace {
const char *const readyFile = "ready";
// Upper bounds only: a first write takes minutes in the sanitizer build.
const int longestWrite = 360000;
}

ZylCrashChild::ZylCrashChild(const char *variable, const QString &dir)
    : m_variable(variable)
    , m_dir(dir)
{
}

bool ZylCrashChild::start(const QStringList &values)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // values() splits this text again at each ';', so no value may contain one. An empty list
    // reads back as no values, just as in the test itself.
    env.insert(QString::fromLatin1(m_variable), values.join(QLatin1Char(';')));
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_dir);
    m_process.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!m_process.waitForStarted())
        return fail(QStringLiteral("the child did not start: ") + m_process.errorString());
    return true;
}

bool ZylCrashChild::killAfter(int delay)
{
    // Watching the process state as well ends the wait at once when the child dies early, rather
    // than after the whole time limit.
    if (!QTest::qWaitFor([this] { return isReady() || m_process.state() != QProcess::Running; }, longestWrite))
        return fail(QStringLiteral("the child never ended its first write"));
    // Checked even when the marker exists: a child that marked its first write and then ended
    // leaves nothing to kill.
    if (m_process.state() != QProcess::Running)
        return fail(QStringLiteral("the child stopped on its own"));
    QTest::qWait(delay);
    m_process.kill(); // SIGKILL: no clean-up of any kind
    if (!m_process.waitForFinished())
        return fail(QStringLiteral("the killed child did not end"));
    return true;
}

bool ZylCrashChild::waitForItsKillPoint()
{
    if (!m_process.waitForFinished(longestWrite)) {
        m_process.kill();
        return fail(QStringLiteral("the chosen insert was never reached"));
    }
    // Death by a signal is reported as CrashExit. A normal exit, even with code 0, means the child
    // got past its work without being killed.
    if (m_process.exitStatus() != QProcess::CrashExit)
        return fail(QStringLiteral("the child ended on its own with %1").arg(m_process.exitCode()));
    if (!isReady())
        return fail(QStringLiteral("the child died before the end of its first write"));
    return true;
}

QStringList ZylCrashChild::values(const char *variable)
{
    const QString text = qEnvironmentVariable(variable);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
}

bool ZylCrashChild::openStore()
{
    if (!ZylBddConnection::openDefault())
        return false;
    // Writes larger than the page cache, so pages reach the file before the
    // commit, as they do for big maps.
    if (!QSqlQuery(QDjango::database()).exec(QStringLiteral("PRAGMA cache_size=20")))
        return false;
    // The user object is needed for its key alone and is deleted on return.
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    if (!user)
        return false;
    ZylCurrentSession::setCurrentUserId(user->pk());
    return true;
}

bool ZylCrashChild::markReady()
{
    // Opening for writing creates the file, and its existence is the whole signal. The folder must
    // not hold one from an earlier run, or isReady() would be true from the start.
    QFile file(QString::fromLatin1(readyFile));
    return file.open(QIODevice::WriteOnly);
}

bool ZylCrashChild::isReady() const
{
    return QFile::exists(m_dir + QLatin1Char('/') + QLatin1String(readyFile));
}

bool ZylCrashChild::fail(const QString &error)
{
    m_error = error;
    return false;
}
