#include <QDjango.h>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

#include "ServerCases.h"

// Switches to the servers that tools/test-servers.sh starts, creates an
// analysis there and reads it back; a server refused or silent; statements
// and their bound values on PostgreSQL. Each case skips when its server is
// not running. The other cases on the servers have programs of their own
// (tst_storeservertext, tst_storeserversessions, tst_storeserverloss).
class TestStoreServers : public QObject
{
    Q_OBJECT

private slots:
    void switchCreateAndReadBack_data();
    void switchCreateAndReadBack();
    void refusedServerFallsBack_data();
    void refusedServerFallsBack();
    void silentServerGivesUpAfterTheTimeout();
    void fixtureNeverRunsOnSQLiteForAServer_data();
    void fixtureNeverRunsOnSQLiteForAServer();
    void boundValuesComeBackExactly_data();
    void boundValuesComeBackExactly();
    void failedStatementSaysWhatTheDriverSays();
    void repeatedStatementsStayPreparedWhileConnected();
    void lostConnectionAroundStatements_data();
    void lostConnectionAroundStatements();
    void odbcNewIdsAreTheInsertsOwn();
    void keptStatementTheServerLostIsForgotten_data();
    void keptStatementTheServerLostIsForgotten();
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

// Set in the copy of this program that makes a store fixture whose server
// cannot be reached.
const char *const fixtureChild = "QUORVANE_TEST_FIXTURE_CHILD";

}

void TestStoreServers::switchCreateAndReadBack_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("serverName"); // as the server knows it
    QTest::newRow("PostgreSQL") << "PostgreSQL" << "QPSQL" << "QUORVANE_PG_" << "risques" << "risques.db";
    QTest::newRow("MySQL") << "MySQL" << "QMYSQL" << "QUORVANE_MYSQL_" << "risques" << "risques.db";
    QTest::newRow("ODBC") << "ODBC" << "QODBC" << "QUORVANE_PG_" << "quorvane_odbc.db" << "quorvane_odbc.db";
    // Taken as it is, never as a file name.
    const QString odbcString = QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=%1;"
                                              "DATABASE=quorvane_odbc.db;UID=%2")
                                   .arg(qEnvironmentVariable("QUORVANE_PG_PORT"),
                                        qEnvironmentVariable("QUORVANE_PG_USER"));
    QTest::newRow("ODBC connection string") << "ODBC" << "QODBC" << "QUORVANE_PG_" << odbcString << "quorvane_odbc.db";
}

void TestStoreServers::switchCreateAndReadBack()
{
    QFETCH(QString, label);
    QFETCH(QString, driver);
    QFETCH(QString, prefix);
    QFETCH(QString, database);
    QFETCH(QString, serverName);
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    if (env("HOST").isEmpty() || (driver == QLatin1String("QODBC") && !qEnvironmentVariableIsSet("QUORVANE_ODBC_DSN")))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    if (!QSqlDatabase::isDriverAvailable(driver))
        ZYL_SKIP_WITHOUT_SERVER("Qt driver not installed");
    const QString serverDriver = driver == QLatin1String("QODBC") ? QStringLiteral("QPSQL") : driver;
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
        remembered = remembered
                     || (record.driver == driver
                         && record.databaseName == ZylBddConnection::normalisedDatabaseName(database, driver));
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
        ZYL_SKIP_WITHOUT_SERVER("Qt driver not installed");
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
        ZYL_SKIP_WITHOUT_SERVER("Qt driver not installed");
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

void TestStoreServers::fixtureNeverRunsOnSQLiteForAServer_data()
{
    QTest::addColumn<bool>("configured");
    QTest::newRow("server not configured") << false;
    QTest::newRow("server not answering") << true;
}

// A run asked for on PostgreSQL that cannot reach it stops where its store
// fixture is made, failed: going on, it would pass on the SQLite file the
// switch starts from, whatever its test checks. A copy of this program makes
// the fixture.
void TestStoreServers::fixtureNeverRunsOnSQLiteForAServer()
{
    if (qEnvironmentVariableIsSet(fixtureChild)) {
        ZylStoreTestDatabase db;
        QVERIFY(!db.isOk());
        return;
    }
    QFETCH(bool, configured);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        ZYL_SKIP_WITHOUT_SERVER("Qt driver not installed");
    LoopbackPort refusing(false);
    if (refusing.port() == 0)
        QSKIP("no loopback socket on this platform");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(fixtureChild), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUORVANE_STORE_DB"), QStringLiteral("postgres"));
    environment.insert(QStringLiteral("QUORVANE_PG_PORT"), QString::number(refusing.port()));
    if (configured)
        environment.insert(QStringLiteral("QUORVANE_PG_HOST"), QStringLiteral("127.0.0.1"));
    else
        environment.remove(QStringLiteral("QUORVANE_PG_HOST"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("fixtureNeverRunsOnSQLiteForAServer:") + QString::fromUtf8(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, output.constData());
    QVERIFY2(output.contains("the run on PostgreSQL stops"), output.constData());
}

QTEST_MAIN(TestStoreServers)
#include "tst_storeservers.moc"

namespace {
// The same value, bit for bit where it is a double (-0.0 and 0.0 differ),
// of the same type when sameType.
bool sameValue(const QVariant &got, const QVariant &expected, bool sameType = true)
{
    if ((sameType && got.userType() != expected.userType()) || got.isNull() != expected.isNull())
        return false;
    if (expected.userType() == QMetaType::Double) {
        const double a = got.toDouble();
        const double b = expected.toDouble();
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    return got == expected;
}

QString shown(const QVariant &value)
{
    return QStringLiteral("%1 %2%3")
        .arg(QString::fromLatin1(value.typeName()),
             value.userType() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                       : value.toString(),
             value.isNull() ? QStringLiteral(" (null)") : QString());
}

// The statements this connection keeps prepared (Qt's driver names its own otherwise).
int keptStatements()
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'zyl%'"), {}, &ok);
    return ok && query.next() ? query.value(0).toInt() : -1;
}

bool runKept(const QString &sql, const QVariantList &values, QString *error = nullptr)
{
    QSqlQuery query = ZylBddSql::keptQuery();
    bool ok = query.prepare(sql);
    for (int i = 0; ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    ok = ok && query.exec();
    if (error)
        *error = query.lastError().text();
    return ok;
}

// The server ends this connection, as a restart or a network cut would.
void endConnectionOnServer()
{
    QSqlQuery(ZylBddSql::database()).exec(QStringLiteral("SELECT pg_terminate_backend(pg_backend_pid())"));
}
}

void TestStoreServers::boundValuesComeBackExactly_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("kept");
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    const QVector<QPair<const char *, QPair<QString, QVariant>>> cases = {
        {"quotes", {"TEXT", QStringLiteral("l'analyse \"Zoé\" ''")}},
        {"backslashes", {"TEXT", QStringLiteral("C:\\dossier\\n\\x00 \\'")}},
        {"four-byte unicode", {"TEXT", QStringLiteral("漢字 \U0001F9EF \U0001D11E é")}},
        {"marks inside a value", {"TEXT", QStringLiteral("? $1 :name ?")}},
        {"injection", {"TEXT", QStringLiteral("x'); DROP TABLE zyl_bound; --")}},
        {"empty text", {"TEXT", QVariant(QStringLiteral(""))}},
        {"null text", {"TEXT", QVariant(QString())}},
        {"largest int", {"INTEGER", std::numeric_limits<int>::max()}},
        {"smallest int", {"INTEGER", std::numeric_limits<int>::min()}},
        {"largest bigint", {"BIGINT", std::numeric_limits<qlonglong>::max()}},
        {"smallest bigint", {"BIGINT", std::numeric_limits<qlonglong>::min()}},
        {"null integer", {"INTEGER", QVariant(QVariant::Int)}},
        {"tenth", {"DOUBLE PRECISION", 0.1}},
        {"third", {"DOUBLE PRECISION", 1.0 / 3.0}},
        {"tiny", {"DOUBLE PRECISION", 1e-7}},
        {"negative zero", {"DOUBLE PRECISION", -0.0}},
        {"largest double", {"DOUBLE PRECISION", -std::numeric_limits<double>::max()}},
        {"denormal", {"DOUBLE PRECISION", std::numeric_limits<double>::denorm_min()}},
        {"numeric", {"NUMERIC", 12.375}},
        {"true", {"BOOLEAN", true}},
        {"false", {"BOOLEAN", false}},
        {"every byte", {"BYTEA", everyByte}},
        {"empty bytes", {"BYTEA", QByteArray("")}},
        {"date", {"DATE", QDate(2026, 2, 28)}},
        {"timestamp", {"TIMESTAMP", QDateTime(QDate(2026, 7, 14), QTime(23, 59, 58, 999))}},
        {"timestamp with zone", {"TIMESTAMP WITH TIME ZONE", QDateTime(QDate(1999, 12, 31), QTime(0, 0, 1, 5))}},
    };
    for (bool kept : {false, true}) {
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QString::fromLatin1(c.first) + (kept ? QStringLiteral(", kept") : QString())))
                << c.second.first << c.second.second << kept;
    }
}

// Values bound to a statement reach the server as values (never as SQL)
// and come back with their type and content, through a statement run once
// and one kept prepared (run three times: unprepared, prepared, reused).
void TestStoreServers::boundValuesComeBackExactly()
{
    QFETCH(QString, type);
    QFETCH(QVariant, value);
    QFETCH(bool, kept);
    ZYL_OPEN_DATABASE(QStringLiteral("PostgreSQL"), QStringLiteral("exact"), QString());
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE IF EXISTS zyl_bound"), {}));
    QVERIFY(ZylBddSql::run(QStringLiteral("CREATE TABLE zyl_bound (id INTEGER, v %1)").arg(type), {}));
    const QString insert = QStringLiteral("INSERT INTO zyl_bound (id, v) VALUES (?, ?)");
    const int rows = kept ? 3 : 1;
    for (int id = 1; id <= rows; ++id) {
        QString error;
        if (kept)
            QVERIFY2(runKept(insert, {id, value}, &error), qPrintable(error));
        else
            QVERIFY(ZylBddSql::run(insert, {id, value}));
    }

    // A row written by Qt's driver itself (id 0): stored and read alike.
    QSqlQuery driver(ZylBddSql::database());
    QVERIFY(driver.prepare(insert));
    driver.bindValue(0, 0);
    driver.bindValue(1, value);
    QVERIFY2(driver.exec(), qPrintable(driver.lastError().text()));
    QVERIFY(driver.exec(QStringLiteral("SELECT v FROM zyl_bound ORDER BY id")));
    QVariantList driverRead;
    while (driver.next())
        driverRead << driver.value(0);

    bool ok = false;
    QSqlQuery read = ZylBddSql::select(QStringLiteral("SELECT v FROM zyl_bound ORDER BY id"), {}, &ok);
    QVERIFY(ok);
    int seen = 0;
    while (read.next()) {
        // Read as the driver reads it (which gives a positive bigint as unsigned)...
        QVERIFY2(sameValue(read.value(0), driverRead.value(seen), false),
                 qPrintable(shown(read.value(0)) + QStringLiteral(", the driver read ") + shown(driverRead.value(seen))));
        // ...and written exactly (the driver writes -0.0 as 0).
        if (seen > 0)
            QVERIFY2(sameValue(read.value(0), value), qPrintable(shown(read.value(0)) + QStringLiteral(" for ") + shown(value)));
        QCOMPARE(read.isNull(0), value.isNull());
        ++seen;
    }
    QVERIFY(ZylBddSql::fetched(read));
    QCOMPARE(seen, rows + 1);
    // The value bound in a condition finds its rows.
    QSqlQuery found = ZylBddSql::select(QStringLiteral("SELECT COUNT(*) FROM zyl_bound WHERE v IS NOT DISTINCT FROM ?"),
                                        {value}, &ok);
    QVERIFY(ok && found.next());
    QCOMPARE(found.value(0).toInt(), rows + 1);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse")), 0);
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE zyl_bound"), {}));
}

// A statement the server refuses fails with the driver's own error (the
// callers print it, and the user reads it for a failed read).
void TestStoreServers::failedStatementSaysWhatTheDriverSays()
{
    ZYL_OPEN_DATABASE(QStringLiteral("PostgreSQL"), QStringLiteral("exact"), QString());
    const QString sql = QStringLiteral("SELECT nothere FROM zylbddanalyse");
    QSqlQuery driver(ZylBddSql::database());
    QVERIFY(!driver.exec(sql));
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    bool ok = true;
    const QSqlQuery mine = ZylBddSql::select(sql, {}, &ok);
    QVERIFY(!ok);
    QCOMPARE(mine.lastError().text(), driver.lastError().text());
    QCOMPARE(mine.lastError().nativeErrorCode(), QStringLiteral("42703"));
    QCOMPARE(mine.lastError().type(), driver.lastError().type());
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::ReadFailed);
    QVERIFY2(said.at(0).at(1).toString().contains(QStringLiteral("nothere")), qPrintable(said.at(0).at(1).toString()));

    // A write refused, once and kept, and the connection goes on.
    QVERIFY(!ZylBddSql::run(QStringLiteral("UPDATE zylbddanalyse SET nothere = ?"), {1}));
    QString error;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!runKept(QStringLiteral("UPDATE zylbddanalyse SET nothere = ?"), {i}, &error));
        QVERIFY2(error.contains(QStringLiteral("(42703)")), qPrintable(error));
    }
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse")), 0);
}

// One-off statements leave nothing prepared; a statement that repeats is
// prepared once and reused across queries; the statements kept are bounded.
void TestStoreServers::repeatedStatementsStayPreparedWhileConnected()
{
    ZYL_OPEN_DATABASE(QStringLiteral("PostgreSQL"), QStringLiteral("exact"), QString());
    for (int i = 0; i < 5; ++i)
        QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE zylbddanalyse SET description = description WHERE id = ?"), {i}));
    QCOMPARE(keptStatements(), 0);

    const QString count = QStringLiteral("SELECT COUNT(*) FROM zylbddanalyse WHERE id <> ?");
    QVERIFY(runKept(count, {1}));
    QCOMPARE(keptStatements(), 0); // run once: unprepared
    for (int i = 0; i < 4; ++i)
        QVERIFY(runKept(count, {i}));
    QCOMPARE(keptStatements(), 1);

    for (int n = 0; n < 100; ++n) {
        for (int twice = 0; twice < 2; ++twice)
            QVERIFY(runKept(QStringLiteral("SELECT COUNT(*) FROM zylbddanalyse WHERE id <> ? AND %1 = %1").arg(n), {n}));
    }
    const int kept = keptStatements();
    QVERIFY2(kept > 0 && kept <= 64, qPrintable(QString::number(kept)));
    QVERIFY(runKept(count, {7}));
}

void TestStoreServers::lostConnectionAroundStatements_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("inSave");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("read, connection opened again") << "read" << false << true;
    QTest::newRow("read in a save, failed") << "read" << true << false;
    QTest::newRow("write, refused") << "write" << false << false;
    QTest::newRow("kept statement, refused") << "kept" << false << false;
}

// A connection the server ended: a read outside a save opens it again and
// goes on; in a save, or a write, fails; the statements kept prepared are
// those of the new connection afterwards (the old connection's are gone
// with it, and never asked for on the new one).
void TestStoreServers::lostConnectionAroundStatements()
{
    QFETCH(QString, statement);
    QFETCH(bool, inSave);
    QFETCH(bool, succeeds);
    ZYL_OPEN_DATABASE(QStringLiteral("PostgreSQL"), QStringLiteral("exact"), QString());
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Perdue"), QString()));
    const QString kept = QStringLiteral("UPDATE zylbddanalyse SET description = ? WHERE id > 0");
    for (int i = 0; i < 3; ++i)
        QVERIFY(runKept(kept, {QStringLiteral("Perdue")}));
    QCOMPARE(keptStatements(), 1);

    QScopedPointer<ZylBddGridTransaction> save(inSave ? new ZylBddGridTransaction : nullptr);
    endConnectionOnServer();
    bool ok = false;
    if (statement == QLatin1String("read")) {
        QSqlQuery read = ZylBddSql::select(QStringLiteral("SELECT description FROM zylbddanalyse"), {}, &ok);
        if (ok)
            QVERIFY(read.next() && read.value(0).toString() == QStringLiteral("Perdue"));
    } else if (statement == QLatin1String("write")) {
        ok = ZylBddSql::run(QStringLiteral("UPDATE zylbddanalyse SET description = ?"), {QStringLiteral("Ailleurs")});
    } else {
        ok = runKept(kept, {QStringLiteral("Ailleurs")});
    }
    QCOMPARE(ok, succeeds);
    if (save)
        save->rollback();
    save.reset();
    // The connection, not the read, failed: never said as a failed read.
    QVERIFY(!ZylBddStatus::isFailing(ZylBddStatus::ReadFailed));

    // The next read finds the server again; the statements kept start over
    // (inside a save, where a statement the server does not know would fail
    // the save).
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);
    QCOMPARE(keptStatements(), 0);
    {
        ZylBddGridTransaction again;
        bool written = true;
        for (int i = 0; i < 3; ++i)
            written = written && runKept(kept, {QStringLiteral("Retrouvée")});
        QVERIFY(again.finish(written));
    }
    QCOMPARE(keptStatements(), 1);
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse"), QStringLiteral("description = ?"),
                                         {QStringLiteral("Retrouvée")}),
             1);
}

// Through ODBC (a row per statement) the ids of new rows are their own,
// where the database also takes a sequence's values for another table in
// the same statement: a trigger keeps a log of the rows with its own keys,
// as a site may add one on a shared server.
void TestStoreServers::odbcNewIdsAreTheInsertsOwn()
{
    if (!qEnvironmentVariableIsSet("QUORVANE_ODBC_DSN"))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        ZYL_SKIP_WITHOUT_SERVER("Qt driver not installed");
    const QString dsn = qEnvironmentVariable("QUORVANE_ODBC_DSN");
    QVERIFY(ZylStoreTestDatabase::ensureServerDatabase(QStringLiteral("QPSQL"), dsn));
    const QString name = QStringLiteral("odbc_ids");
    struct Remove
    {
        QString name;
        ~Remove()
        {
            QDjango::setDatabase(QSqlDatabase());
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    } remove{name};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(dsn);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QSqlQuery setUp(db);
    for (const char *sql :
         {"DROP TABLE IF EXISTS odbc_rows, odbc_log",
          "CREATE TABLE odbc_rows (id SERIAL PRIMARY KEY, label TEXT)",
          "CREATE TABLE odbc_log (id SERIAL PRIMARY KEY, label TEXT)", "SELECT setval('odbc_log_id_seq', 1000)",
          "CREATE OR REPLACE FUNCTION odbc_log_row() RETURNS trigger LANGUAGE plpgsql AS $$ "
          "BEGIN INSERT INTO odbc_log (label) VALUES (NEW.label); RETURN NEW; END $$",
          "CREATE TRIGGER odbc_rows_log AFTER INSERT ON odbc_rows FOR EACH ROW EXECUTE FUNCTION odbc_log_row()"})
        QVERIFY2(setUp.exec(QString::fromLatin1(sql)), qPrintable(setUp.lastError().text()));

    QDjango::setDatabase(db);
    QVERIFY(db.transaction());
    ZylBddMultiInsert insert(QStringLiteral("odbc_rows"), {QStringLiteral("label")});
    for (int i = 0; i < 4; ++i)
        insert.add({QStringLiteral("row %1").arg(i)});
    QVector<qint64> ids;
    QVERIFY(insert.write(&ids));
    QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
    QCOMPARE(ids.size(), 4);
    for (int i = 0; i < ids.size(); ++i) {
        QVERIFY(setUp.exec(QStringLiteral("SELECT label FROM odbc_rows WHERE id = %1").arg(ids.at(i))));
        QVERIFY2(setUp.next(), qPrintable(QStringLiteral("no row %1").arg(ids.at(i))));
        QCOMPARE(setUp.value(0).toString(), QStringLiteral("row %1").arg(i));
    }
    QVERIFY(setUp.exec(QStringLiteral("DROP TABLE odbc_rows, odbc_log")));
    QVERIFY(setUp.exec(QStringLiteral("DROP FUNCTION odbc_log_row()")));
}

void TestStoreServers::keptStatementTheServerLostIsForgotten_data()
{
    QTest::addColumn<bool>("inSave");
    QTest::newRow("outside a save") << false;
    QTest::newRow("in a save") << true;
}

// Another client changes a table under a statement this connection keeps
// prepared: the server refuses to run it (its result changed). Outside a
// save it runs again unprepared; in a save it fails that save, once. Either
// way the statement is no longer kept: every later run succeeds, in a save
// too.
void TestStoreServers::keptStatementTheServerLostIsForgotten()
{
    QFETCH(bool, inSave);
    ZYL_OPEN_DATABASE(QStringLiteral("PostgreSQL"), QStringLiteral("exact"), QString());
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE IF EXISTS zyl_lost"), {}));
    QVERIFY(ZylBddSql::run(QStringLiteral("CREATE TABLE zyl_lost (id INTEGER, a TEXT)"), {}));
    QVERIFY(ZylBddSql::run(QStringLiteral("INSERT INTO zyl_lost (id, a) VALUES (1, 'un')"), {}));
    const QString read = QStringLiteral("SELECT * FROM zyl_lost WHERE id = ?");
    for (int i = 0; i < 3; ++i)
        QVERIFY(runKept(read, {1}));
    QCOMPARE(keptStatements(), 1);

    const QString other = QStringLiteral("otherClient");
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(ZylBddSql::database(), other);
        QVERIFY(db.open());
        QSqlQuery alter(db);
        QVERIFY2(alter.exec(QStringLiteral("ALTER TABLE zyl_lost ADD COLUMN b TEXT")),
                 qPrintable(alter.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(other);

    QString error;
    if (inSave) {
        ZylBddGridTransaction save;
        QVERIFY(!runKept(read, {1}, &error));
        save.rollback();
    } else {
        QVERIFY2(runKept(read, {1}, &error), qPrintable(error));
    }
    for (int i = 0; i < 3; ++i) {
        ZylBddGridTransaction save;
        const bool ok = runKept(read, {1}, &error);
        QVERIFY2(save.finish(ok) && ok, qPrintable(QStringLiteral("run %1: %2").arg(i).arg(error)));
    }
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE zyl_lost"), {}));
}
