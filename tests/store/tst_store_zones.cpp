#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <ctime>

#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddDateDisplay.h"
#include "ZylBddSql.h"
#include "ZylBddUserManager.h"
#include "ZylStoreTestDatabase.h"

// Dates on a server whose sessions run in another time zone than the
// program (here the program in Paris, the server in New York): a date reads
// back as the moment it was written, through the store's statements and
// Qt's own driver alike.
class TestStoreZones : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dateComesBackAsWritten_data();
    void dateComesBackAsWritten();
    void keptStatementTellsANullDateFromADate_data();
    void keptStatementTellsANullDateFromADate();
    void analysisDatesShowTheirMoment_data();
    void analysisDatesShowTheirMoment();
};

namespace {
const char kServerZone[] = "America/New_York";

// An admin connection to the test PostgreSQL, for what the store never does.
bool onPostgres(const QString &sql)
{
    const QString name = QStringLiteral("zones_admin");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(qEnvironmentVariable("QUORVANE_PG_HOST"));
        db.setPort(qEnvironmentVariable("QUORVANE_PG_PORT").toInt());
        db.setUserName(qEnvironmentVariable("QUORVANE_PG_USER"));
        db.setDatabaseName(QStringLiteral("postgres"));
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Opens the store on an emptied database of the server of label, whose
// sessions run in the server zone.
bool openInServerZone(const QString &label, const QString &database)
{
    const bool mysql = label == QLatin1String("MySQL");
    const bool odbc = label == QLatin1String("ODBC");
    const QString prefix = mysql ? QStringLiteral("QUORVANE_MYSQL_") : QStringLiteral("QUORVANE_PG_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    const QString serverName = database + QStringLiteral(".db");
    if (!ZylStoreTestDatabase::ensureServerDatabase(mysql ? QStringLiteral("QMYSQL") : QStringLiteral("QPSQL"),
                                                    serverName))
        return false;
    // PostgreSQL: the database's own default, as a server set up in New York has it.
    if (!mysql
        && !onPostgres(QStringLiteral("ALTER DATABASE \"%1\" SET timezone TO '%2'")
                           .arg(serverName, QLatin1String(kServerZone))))
        return false;
    const QString name = odbc ? QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4")
                                    .arg(env("HOST"), env("PORT"), serverName, env("USER"))
                              : database;
    if (!ZylBddConnection::connectWithParams(label, odbc ? QString() : env("HOST"), odbc ? 0 : env("PORT").toInt(),
                                             name, env("USER"), env("PASSWORD")))
        return false;
    ZylStoreTestDatabase::resetSchema();
    // MariaDB: the session's zone, as the server's default gives it (a fixed
    // offset: the server may have no zone tables).
    if (mysql && !ZylBddSql::run(QStringLiteral("SET time_zone = '-05:00'"), {}))
        return false;
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

bool serverMissing(const QString &label)
{
    if (label == QLatin1String("MySQL"))
        return qEnvironmentVariableIsEmpty("QUORVANE_MYSQL_HOST");
    return qEnvironmentVariableIsEmpty("QUORVANE_PG_HOST")
           || (label == QLatin1String("ODBC") && !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")));
}

#define ZYL_OPEN_IN_SERVER_ZONE(label, database)                                                     \
    if (serverMissing(label))                                                                        \
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");              \
    ZylStoreTestDatabase db;                                                                         \
    QVERIFY2(db.isOk(), qPrintable(db.error()));                                                     \
    QVERIFY2(openInServerZone(label, database), qPrintable(ZylBddConnection::lastError()))
} // namespace

void TestStoreZones::initTestCase()
{
    // The program in Paris, whatever the machine's zone.
    qputenv("TZ", "Europe/Paris");
    tzset();
    QCOMPARE(QDateTime(QDate(2026, 7, 14), QTime(12, 0)).offsetFromUtc(), 7200);
}

void TestStoreZones::dateComesBackAsWritten_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("type");
    QTest::newRow("PostgreSQL timestamp") << "PostgreSQL" << "TIMESTAMP";
    QTest::newRow("PostgreSQL timestamp with zone") << "PostgreSQL" << "TIMESTAMP WITH TIME ZONE";
    QTest::newRow("MySQL datetime") << "MySQL" << "DATETIME(3)";
    QTest::newRow("MySQL timestamp") << "MySQL" << "TIMESTAMP(3) NULL";
    QTest::newRow("ODBC timestamp") << "ODBC" << "TIMESTAMP";
}

// Summer and winter times written through the store's statements (rows 1
// and 2) and through Qt's driver as the mapper hands them to it (3 and 4):
// each reads back as its moment, and finds its row.
void TestStoreZones::dateComesBackAsWritten()
{
    QFETCH(QString, label);
    QFETCH(QString, type);
    ZYL_OPEN_IN_SERVER_ZONE(label, QStringLiteral("zones"));
    const QVector<QDateTime> moments = {QDateTime(QDate(2026, 7, 14), QTime(23, 59, 58, 999)),
                                        QDateTime(QDate(2026, 1, 15), QTime(0, 30, 0, 125))};
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE IF EXISTS zyl_zones"), {}));
    QVERIFY(ZylBddSql::run(QStringLiteral("CREATE TABLE zyl_zones (id INTEGER, v %1)").arg(type), {}));
    const QString insert = QStringLiteral("INSERT INTO zyl_zones (id, v) VALUES (?, ?)");
    for (int i = 0; i < moments.size(); ++i) {
        QVERIFY(ZylBddSql::run(insert, {i + 1, moments.at(i)}));
        QSqlQuery driver(ZylBddSql::database());
        QVERIFY(driver.prepare(insert));
        driver.addBindValue(i + 3);
        driver.addBindValue(ZylBddSql::boundDate(moments.at(i)));
        QVERIFY2(driver.exec(), qPrintable(driver.lastError().text()));
    }
    for (int id = 1; id <= 4; ++id) {
        const QDateTime written = moments.at((id - 1) % 2);
        bool ok = false;
        QSqlQuery read = ZylBddSql::select(QStringLiteral("SELECT v FROM zyl_zones WHERE id = ?"), {id}, &ok);
        QVERIFY(ok && read.next());
        const QDateTime got = read.value(0).toDateTime();
        QVERIFY2(got == written, qPrintable(QStringLiteral("row %1: %2 read back as %3")
                                                .arg(id)
                                                .arg(written.toString(Qt::ISODateWithMs), got.toString(Qt::ISODateWithMs))));
        QSqlQuery found = ZylBddSql::select(QStringLiteral("SELECT COUNT(*) FROM zyl_zones WHERE v = ?"), {written}, &ok);
        QVERIFY(ok && found.next());
        QCOMPARE(found.value(0).toInt(), 2);
    }
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE zyl_zones"), {}));
}

void TestStoreZones::keptStatementTellsANullDateFromADate_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("timestamp") << "TIMESTAMP";
    QTest::newRow("timestamp with zone") << "TIMESTAMP WITH TIME ZONE";
}

// A statement kept prepared, run with a NULL date (typed by the server
// from its column) and then with a date (sent with its zone): the date is
// no value of the NULL's statement, and reads back as its moment.
void TestStoreZones::keptStatementTellsANullDateFromADate()
{
    QFETCH(QString, type);
    ZYL_OPEN_IN_SERVER_ZONE(QStringLiteral("PostgreSQL"), QStringLiteral("zones"));
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE IF EXISTS zyl_zones"), {}));
    QVERIFY(ZylBddSql::run(QStringLiteral("CREATE TABLE zyl_zones (id INTEGER, v %1)").arg(type), {}));
    const QDateTime noon(QDate(2026, 7, 14), QTime(12, 0));
    const QVector<QVariant> values = {QVariant(QVariant::DateTime), QVariant(QVariant::DateTime), noon, noon};
    QSqlQuery insert = ZylBddSql::keptQuery();
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO zyl_zones (id, v) VALUES (?, ?)")));
    for (int i = 0; i < values.size(); ++i) {
        insert.bindValue(0, i + 1);
        insert.bindValue(1, values.at(i));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    for (int id = 3; id <= 4; ++id) {
        bool ok = false;
        QSqlQuery read = ZylBddSql::select(QStringLiteral("SELECT v FROM zyl_zones WHERE id = ?"), {id}, &ok);
        QVERIFY(ok && read.next());
        const QDateTime got = read.value(0).toDateTime();
        QVERIFY2(got == noon, qPrintable(QStringLiteral("row %1: %2 read back as %3")
                                             .arg(id)
                                             .arg(noon.toString(Qt::ISODateWithMs), got.toString(Qt::ISODateWithMs))));
    }
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE zyl_zones"), {}));
}

void TestStoreZones::analysisDatesShowTheirMoment_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    QTest::newRow("MySQL") << "MySQL";
    QTest::newRow("ODBC") << "ODBC";
}

// The list of analyses and that of an analysis's versions (read by the
// mapper) show the creation and last change at the time they were made, in
// the program's zone.
void TestStoreZones::analysisDatesShowTheirMoment()
{
    QFETCH(QString, label);
    ZYL_OPEN_IN_SERVER_ZONE(label, QStringLiteral("zones_list"));
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("fuseaux"), QString()));
    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1")));
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1000);
    const ZylGrid list = ZylBddAnalyseManager::getAnalysesList();
    const ZylGrid versions = ZylBddAnalyseManager::getVersions();
    QCOMPARE(list.size(), 1);
    QCOMPARE(versions.size(), 1);
    const QStringList shownDates = {list[0][1].value().toString(), list[0][2].value().toString(),
                                    versions[0][2].value().toString(), versions[0][3].value().toString()};
    for (const QString &shown : shownDates) {
        const QDateTime moment = QDateTime::fromString(shown, ZylBddDateDisplay::format());
        QVERIFY2(moment >= before && moment <= after,
                 qPrintable(QStringLiteral("shown %1, made between %2 and %3")
                                .arg(shown, before.toString(Qt::ISODate), after.toString(Qt::ISODate))));
    }
}

QTEST_GUILESS_MAIN(TestStoreZones)
#include "tst_store_zones.moc"
