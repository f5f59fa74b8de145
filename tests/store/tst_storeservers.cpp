#include <QDjango.h>
#include <QSqlDatabase>
#include <QtTest>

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
    void refusedServerFallsBack();
};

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
    ZylBddUserManager::addUser(QStringLiteral("marc"), QStringLiteral("mdp"), false);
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

void TestStoreServers::refusedServerFallsBack()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QVariant user = ZylCurrentSession::currentUserId();
    QVERIFY(!ZylBddConnection::connectWithParams(QStringLiteral("PostgreSQL"), QStringLiteral("127.0.0.1"), 1,
                                                 QStringLiteral("x"), QStringLiteral("u"), QString()));
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QSQLITE"));
    QVERIFY(QDjango::database().isOpen());
    QCOMPARE(ZylCurrentSession::currentUserId(), user);
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
}

QTEST_MAIN(TestStoreServers)
#include "tst_storeservers.moc"
