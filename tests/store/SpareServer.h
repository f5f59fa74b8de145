/*
 * Starts and stops a database server of the tests' own by running the program named in
 * QUORVANE_SPARE_CTL with an action and a server kind. The label given at construction fixes the
 * kind, and the kind fixes the driver and the prefix of the variables read. A case checks
 * isPrepared, calls start, then uses switchTo to point the store at the server. The control calls
 * block until the program has ended.
 */
#ifndef SPARESERVER_H
#define SPARESERVER_H

#include <QProcess>
#include <QSqlDatabase>
#include <QString>

#include "ZylBddConnection.h"
#include "ZylStoreTestDatabase.h"

// The spare server of tools/spare-server.sh: private to the program that
// holds it (CTest runs no two of them at once, see RESOURCE_LOCK in this
// folder's CMakeLists), so that stopping it disturbs no other test. Stopped again when it goes.
class SpareServer
{
public:
    // Any label but "PostgreSQL" means MySQL. The prefix is computed from m_kind, so m_kind must
    // stay declared before m_prefix: members are initialised in the order of their declaration.
    explicit SpareServer(const QString &label)
        : m_label(label)
        , m_kind(label == QLatin1String("PostgreSQL") ? QStringLiteral("pg") : QStringLiteral("mysql"))
        , m_prefix(m_kind == QLatin1String("pg") ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_"))
    {
    }
    // The flag follows the last start and is not cleared by stop(), so a server that the case
    // stopped itself is told to stop once more.
    ~SpareServer()
    {
        if (m_started)
            stop();
    }
    // A copy would stop the server on its own end while the other object still uses it.
    SpareServer(const SpareServer &) = delete;
    SpareServer &operator=(const SpareServer &) = delete;

    bool isPrepared() const { return port() != 0 && !qEnvironmentVariableIsEmpty("QUORVANE_SPARE_CTL"); }
    QString driver() const
    {
        return m_kind == QLatin1String("pg") ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL");
    }
    // Gives 0 when the variable is unset or not a number, which isPrepared takes as no server.
    int port() const { return env("SPARE_PORT").toInt(); }
    // The assignment is meant: the result is both kept for the destructor and returned.
    bool start() { return m_started = control(QStringLiteral("start")); }
    bool stop() { return control(QStringLiteral("stop")); }
    // Does not try to start when the stop failed.
    bool restart() { return stop() && start(); }
    // Gives 0 when the program cannot run or prints no number; waits 30 s at most.
    qint64 pid() const
    {
        QProcess process;
        process.start(qEnvironmentVariable("QUORVANE_SPARE_CTL"), {QStringLiteral("pid"), m_kind});
        process.waitForFinished(30000);
        return process.readAllStandardOutput().trimmed().toLongLong();
    }
    bool switchTo(const QString &database) const
    {
        return ZylBddConnection::connectWithParams(m_label, QStringLiteral("127.0.0.1"), port(), database, env("USER"),
                                                   env("PASSWORD"));
    }

private:
    QString env(const char *name) const { return qEnvironmentVariable(qPrintable(m_prefix + QLatin1String(name))); }
    bool control(const QString &action) const
    {
        // QProcess::execute gives a negative number when the program cannot start or crashes, so
        // only a normal exit with code 0 counts as done.
        return QProcess::execute(qEnvironmentVariable("QUORVANE_SPARE_CTL"), {action, m_kind}) == 0;
    }

    QString m_label;
    QString m_kind;
    QString m_prefix;
    bool m_started = false;
};

// Skips (fails on CI) a case whose spare server cannot be used.
#define ZYL_SKIP_WITHOUT_SPARE(server)                                                               \
    do {                                                                                             \
        if (!(server).isPrepared())                                                                  \
            ZYL_SKIP_WITHOUT_SERVER("spare test server not prepared (see tools/test-servers.sh)");   \
        if (!QSqlDatabase::isDriverAvailable((server).driver()))                                     \
            ZYL_SKIP_WITHOUT_SERVER("Qt driver not installed");                                      \
    } while (0)

#endif
