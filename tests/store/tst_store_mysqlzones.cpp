#include <QDjango.h>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <thread>

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddDateDisplay.h"
#include "ZylBddMultiInsert.h"
#include "ZylBddSchema.h"
#include "ZylBddSql.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylBddUtcDates.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

// Dates on MariaDB written by a program in Paris and read by one in New
// York: the same moment, whichever way the store wrote and read them. A
// database of the previous version, which held local times, is converted
// once at its first opening, by one program of several that open it at once.
class TestStoreMysqlZones : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dateReadInAnotherZone_data();
    void dateReadInAnotherZone();
    void serverDateIsTheCurrentMoment();
    void earlierDatabaseConvertedOnce_data();
    void earlierDatabaseConvertedOnce();
};

namespace {
const char kWriterZone[] = "Europe/Paris";
const char kReaderZone[] = "America/New_York";

void setZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

// The program in New York until the end of the scope, then in Paris again.
auto inReaderZone()
{
    setZone(kReaderZone);
    return qScopeGuard([] { setZone(kWriterZone); });
}

QString env(const char *name)
{
    return qEnvironmentVariable(qPrintable(QStringLiteral("QUORVANE_MYSQL_") + QLatin1String(name)));
}

bool openServer(const QString &database)
{
    return ZylBddConnection::connectWithParams(QStringLiteral("MySQL"), env("HOST"), env("PORT").toInt(), database,
                                               env("USER"), env("PASSWORD"));
}

bool backToSqlite()
{
    return ZylStoreTestDatabase::backToDefaultFile();
}

bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(QDjango::database());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

// A statement of the server's root, for what the store's account may not
// do; value gets the first column of its first row.
bool asRoot(const QString &sql, QVariant *value = nullptr)
{
    const QString name = QStringLiteral("mysqlzones_root");
    bool ok = false;
    {
        QSqlDatabase root = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        root.setHostName(env("HOST"));
        root.setPort(env("PORT").toInt());
        root.setUserName(QStringLiteral("root"));
        QSqlQuery query(root);
        ok = root.open() && query.exec(sql) && (!value || query.next());
        if (ok && value)
            *value = query.value(0);
        if (!ok)
            qWarning() << sql << root.lastError().text() << query.lastError().text();
        root.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Opens the store on an emptied database of the test server.
bool openEmptied(const QString &database)
{
    if (!ZylStoreTestDatabase::ensureServerDatabase(QStringLiteral("QMYSQL"), database + QStringLiteral(".db"))
        || !openServer(database))
        return false;
    ZylStoreTestDatabase::emptySchema();
    return ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka"));
}

#define ZYL_OPEN_EMPTIED(database)                                                                   \
    if (env("HOST").isEmpty())                                                                       \
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");              \
    ZylStoreTestDatabase db;                                                                         \
    QVERIFY2(db.isOk(), qPrintable(db.error()));                                                     \
    QVERIFY2(openEmptied(database), qPrintable(ZylBddConnection::lastError()))

QString shown(const QDateTime &date)
{
    return date.isValid() ? date.toLocalTime().toString(Qt::ISODateWithMs) : QStringLiteral("(none)");
}

// A summer and a winter time of Paris, and moments whose wall-clock times
// in UTC do not exist in New York and in Paris (the hour skipped in spring). At
// fixed offsets: a local time of Qt's means another moment once the zone
// changed.
QVector<QDateTime> moments()
{
    return {QDateTime(QDate(2026, 7, 14), QTime(14, 0, 5), Qt::OffsetFromUTC, 2 * 3600),
            QDateTime(QDate(2026, 1, 15), QTime(9, 30, 7), Qt::OffsetFromUTC, 3600),
            QDateTime(QDate(2026, 3, 8), QTime(2, 30), Qt::UTC),
            QDateTime(QDate(2026, 3, 29), QTime(2, 15), Qt::UTC)};
}

// The dates an analysis and the account Default hold in an earlier
// database, written in Paris in summer and in winter.
const QDateTime kCreated(QDate(2025, 7, 14), QTime(14, 0), Qt::OffsetFromUTC, 2 * 3600);
const QDateTime kModified(QDate(2025, 1, 15), QTime(9, 30), Qt::OffsetFromUTC, 3600);

// The database as the previous version left it: no revisions, no row that
// says the dates are in UTC, local times in its dates. With `converted`, as
// a program of this version leaves it when it stops between its conversion
// of the dates and its adding of the revisions.
bool makeEarlierVersion(bool converted)
{
    bool ok = ZylBddAnalyseManager::createAnalyse(QStringLiteral("ancienne"), QString());
    for (const QString &table : ZylBddSchema::revisedTables()) {
        ok = ok && exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(ZylBddSql::name(table + QStringLiteral("_revision"))))
             && exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                         .arg(ZylBddSql::table(table), ZylBddSql::name(QStringLiteral("revision"))));
    }
    const QString conventions = ZylBddSql::table(QLatin1String(ZylBddUtcDates::ConventionsTable));
    ok = ok && exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(conventions));
    // As the previous version wrote them through Qt's driver: local times.
    const QVariant created = converted ? kCreated.toUTC() : kCreated.toLocalTime();
    const QVariant modified = converted ? kModified.toUTC() : kModified.toLocalTime();
    ok = ok
         && exec(QStringLiteral("UPDATE zylbddanalyse SET dateCreated = ?, dateLastModified = ?"), {created, modified})
         && exec(QStringLiteral("UPDATE zylbdduser SET dateJoined = ?, dateLastLogin = NULL"), {created});
    if (converted)
        ok = ok && exec(QStringLiteral("CREATE TABLE %1 (name VARCHAR(64) NOT NULL PRIMARY KEY)").arg(conventions))
             && exec(QStringLiteral("INSERT INTO %1 VALUES (?)").arg(conventions),
                     {QString::fromLatin1(ZylBddUtcDates::UtcConvention)});
    return ok;
}

// Another program of this version, in Paris: this test program started with
// "--open <database> <start time>" opens the database at the start time (ms
// since the epoch). Exits 0 when it opened it, else 1 with the reason.
int openAsAnotherProgram(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (argc < 4 || !dir.isValid() || !QDir::setCurrent(dir.path()))
        return 2;
    setZone(kWriterZone);
    const qint64 wait = QByteArray(argv[3]).toLongLong() - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    QTextStream out(stdout);
    if (!ZylStoreTestDatabase::openDefaultLoggedIn()) {
        out << ZylBddConnection::lastError() << Qt::endl;
        return 2;
    }
    if (!openServer(QString::fromLocal8Bit(argv[2]))) {
        out << ZylBddConnection::lastError() << Qt::endl;
        return 1;
    }
    return 0;
}

// Programs that open the database at the same moment; the reasons of
// those that could not.
QStringList openAtOnce(const QString &database, int programs)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
    QVector<QProcess *> started;
    for (int i = 0; i < programs; ++i) {
        auto *process = new QProcess;
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--open"), database, QString::number(start)});
        started.append(process);
    }
    QStringList refused;
    for (QProcess *process : qAsConst(started)) {
        if (!process->waitForFinished(60000) || process->exitStatus() != QProcess::NormalExit
            || process->exitCode() != 0)
            refused.append(QString::fromUtf8(process->readAll()).trimmed());
        delete process;
    }
    return refused;
}
} // namespace

void TestStoreMysqlZones::initTestCase()
{
    setZone(kWriterZone);
    QCOMPARE(QDateTime(QDate(2026, 7, 14), QTime(12, 0)).offsetFromUtc(), 7200);
}

void TestStoreMysqlZones::dateReadInAnotherZone_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("moment");
    for (const char *path : {"statement", "batch", "mapper"}) {
        QTest::addRow("%s, summer", path) << path << 0;
        QTest::addRow("%s, winter", path) << path << 1;
        QTest::addRow("%s, hour skipped in New York", path) << path << 2;
        QTest::addRow("%s, hour skipped in Paris", path) << path << 3;
    }
}

// Written in Paris by a statement of the store, a batch insert or the
// mapper; read in New York by a statement (and found by its value) and by
// the mapper, and shown in the analyses list, at the moment written.
void TestStoreMysqlZones::dateReadInAnotherZone()
{
    QFETCH(QString, path);
    QFETCH(int, moment);
    ZYL_OPEN_EMPTIED(QStringLiteral("mysqlzones"));
    const QDateTime written = moments().at(moment);
    const QDateTime local = written.toLocalTime(); // as the program has it
    QVERIFY(ZylBddSql::run(QStringLiteral("DROP TABLE IF EXISTS zyl_mysqlzones"), {}));
    QVERIFY(ZylBddSql::run(QStringLiteral("CREATE TABLE zyl_mysqlzones (id INTEGER, v DATETIME(3))"), {}));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("fuseaux"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    if (path == QLatin1String("statement")) {
        QVERIFY(ZylBddSql::run(QStringLiteral("INSERT INTO zyl_mysqlzones (id, v) VALUES (?, ?)"), {1, local}));
        QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE zylbddanalyse SET dateCreated = ? WHERE id = ?"), {local, id}));
    } else if (path == QLatin1String("batch")) {
        ZylBddMultiInsert insert(QStringLiteral("zyl_mysqlzones"), {QStringLiteral("id"), QStringLiteral("v")});
        insert.add({1, local});
        QVERIFY(insert.write());
        QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE zylbddanalyse SET dateCreated = ? WHERE id = ?"), {local, id}));
    } else {
        QVERIFY(ZylBddSql::run(QStringLiteral("INSERT INTO zyl_mysqlzones (id, v) VALUES (?, ?)"), {1, local}));
        std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getAnalyseById(id));
        QVERIFY(analyse);
        analyse->setDateCreated(local);
        QVERIFY(analyse->save());
    }

    const auto zone = inReaderZone();
    QVERIFY(QDateTime(QDate(2026, 7, 14), QTime(12, 0)).offsetFromUtc() == -4 * 3600);
    bool ok = false;
    QSqlQuery read = ZylBddSql::select(QStringLiteral("SELECT v FROM zyl_mysqlzones WHERE id = 1"), {}, &ok);
    QVERIFY(ok && read.next());
    QVERIFY2(read.value(0).toDateTime() == written,
             qPrintable(QStringLiteral("%1 read as %2").arg(shown(written), shown(read.value(0).toDateTime()))));
    QSqlQuery found = ZylBddSql::select(QStringLiteral("SELECT COUNT(*) FROM zyl_mysqlzones WHERE v = ?"), {written}, &ok);
    QVERIFY(ok && found.next());
    QCOMPARE(found.value(0).toInt(), 1);

    std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getAnalyseById(id));
    QVERIFY(analyse);
    QVERIFY2(analyse->dateCreated() == written,
             qPrintable(QStringLiteral("%1 read as %2").arg(shown(written), shown(analyse->dateCreated()))));
    const ZylGrid list = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0][1].value().toString(), written.toLocalTime().toString(ZylBddDateDisplay::format()));
}

// The server's own clock read through the store is the current moment,
// whatever zone the server's sessions take by default (here New York's).
void TestStoreMysqlZones::serverDateIsTheCurrentMoment()
{
    ZYL_OPEN_EMPTIED(QStringLiteral("mysqlzones"));
    QVERIFY(backToSqlite());
    QVariant globalZone;
    QVERIFY(asRoot(QStringLiteral("SELECT @@GLOBAL.time_zone"), &globalZone));
    // Only the sessions opened meanwhile take it; the store's set their own.
    QVERIFY(asRoot(QStringLiteral("SET GLOBAL time_zone = '-05:00'")));
    const bool opened = openServer(QStringLiteral("mysqlzones"));
    QVERIFY(asRoot(QStringLiteral("SET GLOBAL time_zone = '%1'").arg(globalZone.toString())));
    QVERIFY2(opened, qPrintable(ZylBddConnection::lastError()));
    bool ok = false;
    QSqlQuery now = ZylBddSql::select(QStringLiteral("SELECT NOW()"), {}, &ok);
    QVERIFY(ok && now.next());
    const qint64 apart = qAbs(now.value(0).toDateTime().secsTo(QDateTime::currentDateTime()));
    QVERIFY2(apart < 60, qPrintable(QStringLiteral("the server's now read as %1").arg(shown(now.value(0).toDateTime()))));
}

void TestStoreMysqlZones::earlierDatabaseConvertedOnce_data()
{
    QTest::addColumn<int>("programs"); // 0: this program opens it
    QTest::addColumn<bool>("converted");
    QTest::newRow("one program") << 0 << false;
    QTest::newRow("programs at once") << 3 << false;
    QTest::newRow("stopped before its revisions") << 0 << true;
}

// Opened in Paris, where its dates were written; read in New York.
void TestStoreMysqlZones::earlierDatabaseConvertedOnce()
{
    QFETCH(int, programs);
    QFETCH(bool, converted);
    const QString database = QStringLiteral("mysqlzones_earlier");
    ZYL_OPEN_EMPTIED(database);
    QVERIFY(makeEarlierVersion(converted));
    QVERIFY(backToSqlite());
    if (programs > 0) {
        const QStringList refused = openAtOnce(database, programs);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QStringLiteral(" | "))));
    }
    QVERIFY2(openServer(database), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(QDjango::database().record(QStringLiteral("zylbddcartocell")).contains(QStringLiteral("revision")));

    const auto zone = inReaderZone();
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    QVERIFY(user);
    QVERIFY2(user->dateJoined() == kCreated,
             qPrintable(QStringLiteral("%1 read as %2").arg(shown(kCreated), shown(user->dateJoined()))));
    QVERIFY(user->dateLastLogin().isNull());
    const ZylGrid list = ZylBddAnalyseManager::getAnalysesList();
    QCOMPARE(list.size(), 1);
    std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getAnalyseById(list[0][0].value().toInt()));
    QVERIFY(analyse);
    QVERIFY2(analyse->dateCreated() == kCreated && analyse->dateLastModified() == kModified,
             qPrintable(QStringLiteral("%1 and %2 read as %3 and %4")
                            .arg(shown(kCreated), shown(kModified), shown(analyse->dateCreated()),
                                 shown(analyse->dateLastModified()))));
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--open") == 0)
        return openAsAnotherProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestStoreMysqlZones test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_mysqlzones.moc"
