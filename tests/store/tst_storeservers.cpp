#include <QDjango.h>
#include <QSqlDatabase>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

// Switches to the servers that tools/test-servers.sh starts, creates an
// analysis there and reads it back. Each case skips when its server is not
// running.
class TestStoreServers : public QObject
{
    Q_OBJECT

private slots:
    void switchCreateAndReadBack_data();
    void switchCreateAndReadBack();
    void refusedServerFallsBack_data();
    void refusedServerFallsBack();
    void silentServerGivesUpAfterTheTimeout();
};

namespace {
// A loopback port held for the test, without Qt Network (the store's
// programs load Qt Core and Sql only): bound only, it refuses every
// connection; listening, it accepts and never answers.
class LoopbackPort
{
public:
    explicit LoopbackPort(bool listening)
    {
#ifdef Q_OS_UNIX
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || (listening && ::listen(m_fd, 4) != 0)
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
#else
        Q_UNUSED(listening)
#endif
    }
    ~LoopbackPort()
    {
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    LoopbackPort(const LoopbackPort &) = delete;
    LoopbackPort &operator=(const LoopbackPort &) = delete;
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};
}

void TestStoreServers::switchCreateAndReadBack_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("database");
    QTest::newRow("PostgreSQL") << "PostgreSQL" << "QPSQL" << "QUORVANE_PG_" << "risques";
    QTest::newRow("MySQL") << "MySQL" << "QMYSQL" << "QUORVANE_MYSQL_" << "risques";
    QTest::newRow("ODBC") << "ODBC" << "QODBC" << "QUORVANE_PG_" << "quorvane_odbc.db";
}

void TestStoreServers::switchCreateAndReadBack()
{
    QFETCH(QString, label);
    QFETCH(QString, driver);
    QFETCH(QString, prefix);
    QFETCH(QString, database);
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    if (env("HOST").isEmpty() || (driver == QLatin1String("QODBC") && !qEnvironmentVariableIsSet("QUORVANE_ODBC_DSN")))
        QSKIP("test server not running (see tools/test-servers.sh)");
    if (!QSqlDatabase::isDriverAvailable(driver))
        QSKIP("Qt driver not installed");
    const QString serverDriver = driver == QLatin1String("QODBC") ? QStringLiteral("QPSQL") : driver;
    const QString serverName = ZylBddConnection::normalisedDatabaseName(database);
    QVERIFY(ZylStoreTestDatabase::ensureServerDatabase(serverDriver, serverName));

    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("marc"), QStringLiteral("mdp"), false));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("marc"), QStringLiteral("mdp")));

    const bool odbc = driver == QLatin1String("QODBC");
    const auto connect = [&]() {
        return ZylBddConnection::connectWithParams(label, odbc ? QString() : env("HOST"),
                                                   odbc ? 0 : env("PORT").toInt(), database, env("USER"),
                                                   env("PASSWORD"));
    };
    // Start from an empty schema, then come back with marc logged in.
    QVERIFY(connect());
    QCOMPARE(QDjango::database().driverName(), driver);
    ZylStoreTestDatabase::resetSchema();
    QVERIFY(ZylBddConnection::connectWithParams(QStringLiteral("SQLite"), QString(), 0, QString(), QString(), QString()));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("marc"), QStringLiteral("mdp")));
    QVERIFY(connect());

    QVERIFY(!ZylBddConnection::userMustLogIn());
    QScopedPointer<ZylBddUser> user(ZylBddUserManager::getCurrentUser());
    QVERIFY(user);
    QCOMPARE(user->name(), QStringLiteral("marc"));
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("marc"), QStringLiteral("mdp")));

    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Sur serveur"), QStringLiteral("détails é")));
    const ZylGrid list = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0][3].value().toString(), QStringLiteral("Sur serveur"));
    QCOMPARE(list[0][4].value().toString(), QStringLiteral("détails é"));
    QCOMPARE(list[0][0].value().toInt(), ZylCurrentSession::currentAnalyseId().toInt());
    QScopedPointer<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    QVERIFY(analyse);
    QCOMPARE(analyse->g5P0(), 1e-7);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddechellegravite")), 30);

    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1")));
    QCOMPARE(ZylBddAnalyseManager::getVersions().size(), 1);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddechellegravite")), 60);
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(list[0][0].value().toInt()));
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse")), 0);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddechellegravite")), 0);

    bool remembered = false;
    for (const ZylBddConnectParamSerialiser &record : ZylBddConnection::readConnections().vector())
        remembered = remembered || (record.driver == driver && record.databaseName == serverName);
    QVERIFY(remembered);
}

void TestStoreServers::refusedServerFallsBack_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("cause");
    QTest::newRow("PostgreSQL") << "PostgreSQL" << "QPSQL" << "Connection refused";
    // With a connect timeout the MariaDB client reports the pending connect
    // (errno 115) rather than the refusal; the host is named all the same.
    QTest::newRow("MySQL") << "MySQL" << "QMYSQL" << "Can't connect to server on '127.0.0.1'";
}

// No server needed: a closed loopback port refuses at once, and the
// message carries the driver's cause.
void TestStoreServers::refusedServerFallsBack()
{
    QFETCH(QString, label);
    QFETCH(QString, driver);
    QFETCH(QString, cause);
    if (!QSqlDatabase::isDriverAvailable(driver))
        QSKIP("Qt driver not installed");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QVariant user = ZylCurrentSession::currentUserId();
    LoopbackPort refusing(false);
    const quint16 port = refusing.port();
    if (port == 0)
        QSKIP("no loopback socket on this platform");
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!ZylBddConnection::connectWithParams(label, QStringLiteral("127.0.0.1"), port, QStringLiteral("x"),
                                                 QStringLiteral("u"), QString()));
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(ZylBddConnection::lastError().contains(cause), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QSQLITE"));
    QVERIFY(QDjango::database().isOpen());
    QCOMPARE(ZylCurrentSession::currentUserId(), user);
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
}

// A port that accepts but never answers: the switch gives up after its
// connect timeout instead of holding the program.
void TestStoreServers::silentServerGivesUpAfterTheTimeout()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("Qt driver not installed");
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    LoopbackPort silent(true);
    if (silent.port() == 0)
        QSKIP("no loopback socket on this platform");
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!ZylBddConnection::connectWithParams(QStringLiteral("PostgreSQL"), QStringLiteral("127.0.0.1"),
                                                 silent.port(), QStringLiteral("x"), QStringLiteral("u"),
                                                 QString()));
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= (ZylBddConnection::ConnectTimeoutSeconds - 1) * 1000
                 && elapsed < (ZylBddConnection::ConnectTimeoutSeconds + 5) * 1000,
             qPrintable(QString::number(elapsed)));
    QVERIFY(!ZylBddConnection::lastError().isEmpty());
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QSQLITE"));
}

QTEST_MAIN(TestStoreServers)
#include "tst_storeservers.moc"
