#include <QDataStream>
#include <QDjango.h>
#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddCartoManager.h"
#include "ZylBddConnection.h"
#include "ZylBddSqliteWatch.h"
#include "ZylBddStatus.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCartoCell.h"
#include "ZylCell.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"
#include "ZylSerialiserTypes.h"
#include "ZylStoreTestDatabase.h"
#include "../support/ZylFullDisk.h"
#include "../support/ZylUnpreparedFile.h"

namespace {
const QString file = QStringLiteral("connector.me");

bool switchTo(const QString &name, int port = 0, const QString &label = QStringLiteral("SQLite"))
{
    return ZylBddConnection::connectWithParams(label, QString(), port, name, QStringLiteral("u"), QStringLiteral("pw"));
}

QString databaseFile()
{
    return QDjango::database().databaseName();
}

// Deletes the store's file under the running program, or puts an empty file
// in its place.
bool takeAway(const QString &path, bool replaced)
{
    if (!QFile::remove(path))
        return false;
    QFile other(path);
    return !replaced || other.open(QIODevice::WriteOnly);
}

QVariant loginAs(const QString &name, const QString &password)
{
    // Only a super-user makes another one: the current user becomes one first.
    if (!ZylStoreTestDatabase::exec(QStringLiteral("UPDATE zylbdduser SET %1 = ? WHERE id = ?")
                                        .arg(ZylStoreTestDatabase::q(QStringLiteral("isSuperUser"))),
                                    {true, ZylCurrentSession::currentUserId()})
        || !ZylBddUserManager::addUser(name, password, true))
        return QVariant();
    if (!ZylBddUserManager::checkPass(name, password))
        return QVariant();
    return ZylCurrentSession::currentUserId();
}

// True when another connection may take a file's exclusive lock: no
// connection of the store holds it any more.
bool lockableByAnother(const QString &path)
{
    const QString name = QStringLiteral("another");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        ok = db.open() && query.exec(QStringLiteral("BEGIN EXCLUSIVE")) && query.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Writes of the store, by name, on the open analysis and its version.
using StoreWrite = std::function<bool(int analyse, int version)>;

QHash<QString, StoreWrite> storeWrites()
{
    return {
        {QStringLiteral("map save"),
         [](int, int) {
             ZylCartoCell cell;
             cell.setValue(QStringLiteral("Après"));
             return ZylBddCartoManager::saveCarto({{cell}}, {}, {}, {});
         }},
        {QStringLiteral("addUser"),
         [](int, int) { return ZylBddUserManager::addUser(QStringLiteral("Nouvelle"), QStringLiteral("mot"), false); }},
        {QStringLiteral("createAnalyse"),
         [](int, int) { return ZylBddAnalyseManager::createAnalyse(QStringLiteral("Après"), QString()); }},
        {QStringLiteral("saveAnalysesIntitules"),
         [](int analyse, int) {
             return ZylBddAnalyseManager::saveAnalysesIntitules(
                 {{ZylCell(analyse, 0, 0), ZylCell(), ZylCell(), ZylCell(QStringLiteral("Renommée"), 0, 3),
                   ZylCell(QStringLiteral("détails"), 0, 4)}});
         }},
        {QStringLiteral("changeCurrentUserPass"),
         [](int, int) { return ZylBddUserManager::changeCurrentUserPass(QStringLiteral("autre mot")); }},
        {QStringLiteral("deleteVersion"), [](int, int version) { return ZylBddAnalyseManager::deleteVersion(version); }},
        {QStringLiteral("updateDateLastModified"), [](int, int) { return ZylBddAnalyseManager::updateDateLastModified(); }},
    };
}

// What the open connection reads of the analyses, the users and the map.
QStringList storeContents()
{
    QStringList rows;
    for (const char *table : {"zylbddanalyse", "zylbdduser", "zylbddcartocell"}) {
        QSqlQuery query(QDjango::database());
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))))
            return {QStringLiteral("unreadable")};
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// The titles of the analyses a connection reads, after its integrity check.
QStringList titlesIn(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()
        || query.value(0).toString() != QLatin1String("ok"))
        return {QStringLiteral("damaged")};
    return ZylStoreTestDatabase::analyseTitles(db);
}

// The same of a file the store does not hold.
QStringList titlesInFile(const QString &path)
{
    const QString name = QStringLiteral("titles");
    QStringList titles;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        titles = db.open() ? titlesIn(db) : QStringList{QStringLiteral("unopened")};
    }
    QSqlDatabase::removeDatabase(name);
    return titles;
}

// A map save of the open analysis that rewrites some hundred pages.
bool saveBigMap(int generation)
{
    const int side = 80;
    ZylBddCartoManager::CartoGrid grid(side);
    for (int r = 0; r < side; ++r) {
        grid[r].resize(side);
        for (int c = 0; c < side; ++c) {
            ZylCartoCell &cell = grid[r][c];
            cell.setRow(r);
            cell.setColumn(c);
            cell.setValue(QStringLiteral("%1-%2-%3-").arg(generation).arg(r).arg(c).leftJustified(40, QLatin1Char('x')));
        }
    }
    return ZylBddCartoManager::saveCarto(grid, {}, {}, {});
}

void writeBytes(const QByteArray &bytes)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

QByteArray stream(const std::function<void(QDataStream &)> &fill)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_2);
    fill(out);
    return bytes;
}

void writeRecordFields(QDataStream &out, const QString &driver, qint16 port, const QString &password)
{
    out << driver << port << QStringLiteral("x.db") << QStringLiteral("user") << password << false
        << QStringLiteral("host") << QStringLiteral("1");
}
}

class TestStoreConnection : public QObject
{
    Q_OBJECT

private slots:
    void databaseNameRule_data();
    void databaseNameRule();
    void pathIsOpenedAsGivenOrRefused();
    void unknownDriverKeepsDatabase();
    void switchCarriesUserAndForgetsAnalyse();
    void switchVouchesForExistingUserByDigest();
    void rememberedConnections();
    void highPortRememberedOnce();
    void failedSwitchKeepsTheDatabaseInUse_data();
    void failedSwitchKeepsTheDatabaseInUse();
    void lostFileAndUnpreparedTargetFallBackToDefault();
    void switchToTheFileInUseKeepsItOpen_data();
    void switchToTheFileInUseKeepsItOpen();
    void connectionsFileLayout();
    void connectionsFileKeptWhenTheDiskIsFull();
    void corruptConnectionsFileReadsEmpty_data();
    void corruptConnectionsFileReadsEmpty();
    void recordTypesStreamThroughVariants();
    void fileHeldByAnotherProgramFailsAtOnce();
    void secondInstanceIsRefused_data();
    void secondInstanceIsRefused();
    void deletedOrReplacedFileFailsTheNextSave_data();
    void deletedOrReplacedFileFailsTheNextSave();
    void everyWriteIsRefusedOnceTheFileIsLost_data();
    void everyWriteIsRefusedOnceTheFileIsLost();
    void lostFileLeavesNoJournalBehind_data();
    void lostFileLeavesNoJournalBehind();
    void replacingFileKeepsItsOwnJournal();
    void linkTakenAwayLeavesItsFileWhole();
    void lostFolderKeepsItsCopyElsewhere_data();
    void lostFolderKeepsItsCopyElsewhere();
    void journalNotMadeSafeFailsTheSave();
    void journalStaysBoundedOverManySaves();
    void portOutsideSixteenBitsIsRefused_data();
    void portOutsideSixteenBitsIsRefused();
    void serverDriversWaitBoundedly_data();
    void serverDriversWaitBoundedly();
};

// Run as "--hold <file>", the test program is the other program: it takes
// the file's exclusive lock, says so on standard output and keeps the lock
// until its standard input closes.
static int holdLock(const char *path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(QString::fromLocal8Bit(path));
    if (!db.open())
        return 2;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) || !query.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return 3;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

void TestStoreConnection::databaseNameRule_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("opened"); // empty: refused
    const QString sqlite = QStringLiteral("QSQLITE");
    const QString odbc = QStringLiteral("QODBC");
    const QString odbcString = QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=5432;DATABASE=etude");
    QTest::newRow("empty") << sqlite << QString() << QStringLiteral("quorvane_bdd.db");
    QTest::newRow("other suffix") << sqlite << QStringLiteral("etude.sqlite") << QStringLiteral("etude.db");
    QTest::newRow("directory kept with .db") << sqlite << QStringLiteral("/data/etude.db")
                                             << QStringLiteral("/data/etude.db");
    QTest::newRow("dotted path kept whole") << sqlite << QStringLiteral("/tmp/x/etude.v2.db")
                                            << QStringLiteral("/tmp/x/etude.v2.db");
    QTest::newRow("path not ending in .db") << sqlite << QStringLiteral("/data/etude.sqlite") << QString();
    QTest::newRow("relative path not ending in .db") << sqlite << QStringLiteral("data/etude") << QString();
    QTest::newRow("server name") << QStringLiteral("QPSQL") << QStringLiteral("risques")
                                 << QStringLiteral("risques.db");
    QTest::newRow("ending in .db after a dot") << sqlite << QStringLiteral("a.b.db") << QStringLiteral("a.b.db");
    QTest::newRow("double other suffix") << sqlite << QStringLiteral("a.b.sqlite") << QStringLiteral("a.db");
    QTest::newRow("hidden file") << sqlite << QStringLiteral("dir/.db") << QStringLiteral("dir/.db");
    QTest::newRow("dot") << sqlite << QStringLiteral(".") << QStringLiteral("quorvane_bdd.db");
    QTest::newRow("no base") << sqlite << QStringLiteral(".sqlite") << QStringLiteral("quorvane_bdd.db");
    QTest::newRow("ODBC connection string") << odbc << odbcString << odbcString;
    QTest::newRow("ODBC data source") << odbc << QStringLiteral("etude") << QStringLiteral("etude.db");
    QTest::newRow("equals sign in a file name") << sqlite << QStringLiteral("a=b") << QStringLiteral("a=b.db");
}

void TestStoreConnection::databaseNameRule()
{
    QFETCH(QString, driver);
    QFETCH(QString, given);
    QFETCH(QString, opened);
    QCOMPARE(ZylBddConnection::normalisedDatabaseName(given, driver), opened);
}

// A path is opened where the user said, or refused with the reason: never
// a new empty file elsewhere announced as a success.
void TestStoreConnection::pathIsOpenedAsGivenOrRefused()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(QDir().mkpath(QStringLiteral("x")));
    const QString before = databaseFile();
    const QString refused = QDir::current().absoluteFilePath(QStringLiteral("x/etude.sqlite"));
    QVERIFY(!switchTo(refused));
    QVERIFY2(ZylBddConnection::lastError().contains(QStringLiteral(".db")), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(databaseFile(), before);
    QVERIFY(QDjango::database().isOpen());
    QVERIFY(!QFile::exists(QStringLiteral("etude.db")) && !QFile::exists(QStringLiteral("x/etude.db")));

    const QString given = QDir::current().absoluteFilePath(QStringLiteral("x/etude.v2.db"));
    QVERIFY(switchTo(given));
    QCOMPARE(databaseFile(), given);
    QVERIFY(QFile::exists(given));
    QVERIFY(!QFile::exists(QStringLiteral("etude.db")));
}

void TestStoreConnection::unknownDriverKeepsDatabase()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString before = databaseFile();
    QVERIFY(!switchTo(QStringLiteral("x"), 0, QStringLiteral("Oracle")));
    QCOMPARE(databaseFile(), before);
    QVERIFY(QDjango::database().isOpen());
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
    QVERIFY(!QFile::exists(file));
}

void TestStoreConnection::switchCarriesUserAndForgetsAnalyse()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QVariant marc = loginAs(QStringLiteral("marc"), QStringLiteral("mdp"));
    QVERIFY(marc.isValid());
    const QString digest = db.scalar(QStringLiteral("SELECT password FROM zylbdduser WHERE name = 'marc'")).toString();
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Locale"), QString()));

    QVERIFY(switchTo(QStringLiteral("etude.sqlite")));
    QVERIFY(QFile::exists(QStringLiteral("etude.db")));
    QCOMPARE(QFileInfo(databaseFile()).fileName(), QStringLiteral("etude.db"));
    QVERIFY(!ZylBddConnection::userMustLogIn());
    QScopedPointer<ZylBddUser> copy(ZylBddUserManager::getCurrentUser());
    QVERIFY(copy);
    QCOMPARE(copy->name(), QStringLiteral("marc"));
    QCOMPARE(copy->password(), digest);
    QVERIFY(!copy->isSuperUser()); // a super-user here is none on a database nobody logged in to
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), QVariant(-1));
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("marc"), QStringLiteral("mdp")));

    // The user "Default" is not carried over: the new database has its own.
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(switchTo(QStringLiteral("troisieme.db")));
    QVERIFY(ZylBddConnection::userMustLogIn());
    QCOMPARE(ZylCurrentSession::currentUserId(), QVariant(-1));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
}

void TestStoreConnection::switchVouchesForExistingUserByDigest()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(loginAs(QStringLiteral("marc"), QStringLiteral("mdp")).isValid());
    QVERIFY(switchTo(QStringLiteral("a.db"))); // copies marc into a.db
    QVERIFY(switchTo(QStringLiteral("quorvane_bdd.db")));
    QVERIFY(!ZylBddConnection::userMustLogIn()); // same digest both sides
    QVERIFY(QScopedPointer<ZylBddUser>(ZylBddUserManager::getCurrentUser()));

    // Someone else under that name in a third database: no way in without logging in.
    QVERIFY(switchTo(QStringLiteral("b.db")));
    QVERIFY(ZylBddUserManager::changeCurrentUserPass(QStringLiteral("tout autre")));
    QVERIFY(switchTo(QStringLiteral("quorvane_bdd.db")));
    QVERIFY(switchTo(QStringLiteral("b.db")));
    QVERIFY(ZylBddConnection::userMustLogIn());
    QCOMPARE(ZylCurrentSession::currentUserId(), QVariant(-1));
}

void TestStoreConnection::rememberedConnections()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString owner = ZylCurrentSession::currentUserId().toString();
    QVERIFY(ZylBddUserManager::addUser(QStringLiteral("Autre"), QStringLiteral("x"), false)); // keeps ids alike
    QVERIFY(switchTo(QStringLiteral("etude.db"), 0));
    ZylCurrentSession::setCurrentUserId(owner);
    QVERIFY(switchTo(QStringLiteral("etude.db"), 0));
    QVector<ZylBddConnectParamSerialiser> records = ZylBddConnection::readConnections().vector();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].driver, QStringLiteral("QSQLITE"));
    QCOMPARE(records[0].databaseName, QStringLiteral("etude.db"));
    QCOMPARE(records[0].userName, QStringLiteral("u"));
    QCOMPARE(records[0].password, QString()); // never written
    QCOMPARE(records[0].owner, owner);
    QCOMPARE(QFile(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("p\0w"));

    // The same parameters used by someone else add that user's record.
    ZylCurrentSession::setCurrentUserId(77);
    QVERIFY(switchTo(QStringLiteral("etude.db"), 0));
    records = ZylBddConnection::readConnections().vector();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[1].owner, QStringLiteral("77"));
    QVERIFY(ZylBddConnection::connectionRemembered());

    // A list that cannot be written leaves the switch done, and says so.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));
    QVERIFY(switchTo(QStringLiteral("ailleurs.db"), 0));
    QCOMPARE(QFileInfo(databaseFile()).fileName(), QStringLiteral("ailleurs.db"));
    QVERIFY(!ZylBddConnection::connectionRemembered());
    QVERIFY(QDir().rmdir(file));
    // Already in the list: nothing to write, remembered all the same.
    QVERIFY(switchTo(QStringLiteral("ailleurs.db"), 0));
    QVERIFY(switchTo(QStringLiteral("ailleurs.db"), 0));
    QVERIFY(ZylBddConnection::connectionRemembered());
}

void TestStoreConnection::highPortRememberedOnce()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    for (int i = 0; i < 3; ++i) {
        ZylCurrentSession::setCurrentUserId(1);
        QVERIFY(switchTo(QStringLiteral("port.db"), 40000));
    }
    const QVector<ZylBddConnectParamSerialiser> records = ZylBddConnection::readConnections().vector();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].port, qint16(40000 - 65536));
}

void TestStoreConnection::failedSwitchKeepsTheDatabaseInUse_data()
{
    QTest::addColumn<bool>("fromDefault");
    QTest::addColumn<QString>("target");
    QTest::newRow("default file, not opened") << true << "no/such/dir/x.db";
    QTest::newRow("default file, not prepared") << true << "piege.db";
    QTest::newRow("another file, not opened") << false << "no/such/dir/x.db";
    QTest::newRow("another file, not prepared") << false << "piege.db";
}

// A switch that fails leaves the user where they were: the database in use,
// watched as before, the user and the analysis open; the database that
// failed holds nothing of the program any more.
void TestStoreConnection::failedSwitchKeepsTheDatabaseInUse()
{
    QFETCH(bool, fromDefault);
    QFETCH(QString, target);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(zylMakeUnpreparedFile(QStringLiteral("piege.db")));
    if (!fromDefault) {
        QVERIFY(loginAs(QStringLiteral("marc"), QStringLiteral("m")).isValid());
        QVERIFY(switchTo(QStringLiteral("ailleurs.db")));
    }
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Ouverte"), QString()));
    const QString file = databaseFile();
    const QVariant user = ZylCurrentSession::currentUserId();
    const QVariant analyse = ZylCurrentSession::currentAnalyseId();

    QVERIFY(!switchTo(target));
    QVERIFY(!ZylBddConnection::lastError().isEmpty());
    QVERIFY(ZylBddConnection::connectionKept());
    QCOMPARE(databaseFile(), file);
    QCOMPARE(ZylCurrentSession::currentUserId(), user);
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), analyse);
    const QScopedPointer<ZylBddAnalyse> open(ZylBddAnalyseManager::getCurrentAnalyse());
    QVERIFY(open);
    QCOMPARE(open->description(), QStringLiteral("Ouverte"));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Après"), QString()));
    QVERIFY(lockableByAnother(QStringLiteral("piege.db")));
    // Its file is watched as before: a save into it once deleted is refused.
    QVERIFY(QFile::remove(file));
    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Perdue"), QString()));
}

// The one case a failed switch cannot keep the database in use: its file was
// lost meanwhile. The program works in its default file again, where nobody
// is logged in, with none of the ids of the file lost.
void TestStoreConnection::lostFileAndUnpreparedTargetFallBackToDefault()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(zylMakeUnpreparedFile(QStringLiteral("piege.db")));
    QVERIFY(loginAs(QStringLiteral("marc"), QStringLiteral("m")).isValid());
    QVERIFY(switchTo(QStringLiteral("perdue.db")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Perdue"), QString()));
    QVERIFY(QFile::remove(QStringLiteral("perdue.db")));

    QVERIFY(!switchTo(QStringLiteral("piege.db")));
    QVERIFY(!ZylBddConnection::connectionKept());
    QVERIFY(ZylBddConnection::userMustLogIn());
    QCOMPARE(QFileInfo(databaseFile()).fileName(), QStringLiteral("quorvane_bdd.db"));
    QVERIFY(QDjango::database().isOpen());
    QCOMPARE(ZylCurrentSession::currentUserId(), QVariant(-1));
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), QVariant(-1));
    // What the lost file held is kept beside it.
    const QStringList copies = QDir::current().entryList({QStringLiteral("perdue-*.db")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(titlesInFile(copies.at(0)), QStringList{QStringLiteral("Perdue")});
}

void TestStoreConnection::switchToTheFileInUseKeepsItOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("its own name") << "quorvane_bdd.db";
    QTest::newRow("a link to it") << "lien.db";
}

// Its lock is exclusive: a second connection to it would be refused.
void TestStoreConnection::switchToTheFileInUseKeepsItOpen()
{
    QFETCH(QString, name);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(QFile::link(QStringLiteral("quorvane_bdd.db"), QStringLiteral("lien.db")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Là"), QString()));
    const QString file = databaseFile();
    const QVariant user = ZylCurrentSession::currentUserId();

    QVERIFY2(switchTo(name), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(databaseFile(), file);
    QCOMPARE(ZylCurrentSession::currentUserId(), user);
    QCOMPARE(ZylCurrentSession::currentAnalyseId(), QVariant(-1));
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);
    QCOMPARE(ZylBddConnection::readConnections().vector().size(), 1);
}

void TestStoreConnection::connectionsFileLayout()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    ZylBddConnectParamSerialiser record;
    record.driver = QStringLiteral("QPSQL");
    record.port = 5432;
    record.databaseName = QStringLiteral("x.db");
    record.userName = QStringLiteral("user");
    record.password = QStringLiteral("secret");
    record.hostName = QStringLiteral("host");
    record.owner = QStringLiteral("1");
    ZylBddConnectVectorSerialiser records;
    records.append(record);
    QVERIFY(ZylBddConnection::writeConnections(records));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray expected = stream([](QDataStream &out) {
        out << quint32(1);
        writeRecordFields(out, QStringLiteral("QPSQL"), 5432, QStringLiteral(""));
    });
    QCOMPARE(in.readAll(), expected);

    // Files written by older releases, password included, still read.
    writeBytes(stream([](QDataStream &out) {
        out << quint32(2);
        writeRecordFields(out, QStringLiteral("QMYSQL"), 3306, QStringLiteral("old"));
        writeRecordFields(out, QStringLiteral("QODBC"), -1, QString());
    }));
    const QVector<ZylBddConnectParamSerialiser> read = ZylBddConnection::readConnections().vector();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].driver, QStringLiteral("QMYSQL"));
    QCOMPARE(read[0].port, qint16(3306));
    QCOMPARE(read[1].port, qint16(-1));
    QCOMPARE(read[1].hostName, QStringLiteral("host"));
}

void TestStoreConnection::connectionsFileKeptWhenTheDiskIsFull()
{
    ZylFullDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system of its own needs root");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(disk.filePath(QString()));
    ZylBddConnectParamSerialiser record;
    record.driver = QStringLiteral("QPSQL");
    record.owner = QStringLiteral("1");
    ZylBddConnectVectorSerialiser records;
    records.append(record);
    const auto bytes = [] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const bool first = ZylBddConnection::writeConnections(records);
    const QByteArray old = bytes();
    const bool filled = disk.fill();
    // More than the page that the old list frees when cut in place.
    for (int i = 0; i < 200; ++i)
        records.append(record);
    const bool second = ZylBddConnection::writeConnections(records);
    const QByteArray after = bytes();
    const QStringList entries = disk.entries();
    QDir::setCurrent(previous);
    QVERIFY(first && filled && !old.isEmpty());
    QVERIFY(!second);
    QCOMPARE(after, old);
    QCOMPARE(entries, (QStringList{file, QStringLiteral("filler")}));
}

void TestStoreConnection::corruptConnectionsFileReadsEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray one = stream([](QDataStream &out) {
        out << quint32(1);
        writeRecordFields(out, QStringLiteral("QPSQL"), 1, QString());
    });
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("count larger than records") << stream([](QDataStream &out) {
        out << quint32(0x7fffffff);
        writeRecordFields(out, QStringLiteral("QPSQL"), 1, QString());
    });
    QTest::newRow("short record") << one.left(one.size() - 3);
    QTest::newRow("huge string length") << stream([](QDataStream &out) { out << quint32(1) << quint32(0x7ffffffe); });
    QTest::newRow("odd string length") << stream([](QDataStream &out) { out << quint32(1) << quint32(3) << quint16(0) << quint8(0); });
    QTest::newRow("garbage") << QByteArray(100, '\xff');
}

void TestStoreConnection::corruptConnectionsFileReadsEmpty()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    writeBytes(bytes);
    const int size = ZylBddConnection::readConnections().vector().size();
    QDir::setCurrent(previous);
    QCOMPARE(size, 0);
}

void TestStoreConnection::recordTypesStreamThroughVariants()
{
    zylRegisterSerialiserTypes();
    QVERIFY(QMetaType::type("ZylBddConnectParamSerialiser") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("ZylBddConnectVectorSerialiser") != QMetaType::UnknownType);
    ZylBddConnectParamSerialiser record;
    record.driver = QStringLiteral("QMYSQL");
    record.port = -3;
    record.owner = QStringLiteral("12");
    ZylBddConnectVectorSerialiser records;
    records.append(record);
    records.append(record);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_2);
        out << QVariant::fromValue(records);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_2);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    const QVector<ZylBddConnectParamSerialiser> read = back.value<ZylBddConnectVectorSerialiser>().vector();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[1].driver, QStringLiteral("QMYSQL"));
    QCOMPARE(read[1].port, qint16(-3));
    QCOMPARE(read[1].owner, QStringLiteral("12"));
}

void TestStoreConnection::fileHeldByAnotherProgramFailsAtOnce()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QDjango::database().close(); // our own lock goes with it
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold"), QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db"))});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));

    QElapsedTimer timer;
    timer.start();
    QVERIFY(!ZylBddConnection::openDefault());
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(ZylBddConnection::lastError().contains(QStringLiteral("utilisée par un autre programme")),
             qPrintable(ZylBddConnection::lastError()));
    // No later call waits on the lock either.
    timer.restart();
    QVERIFY(!ZylBddUserManager::userExist(QStringLiteral("Default")));
    QVERIFY(!ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddUserManager::getUsers().isEmpty());
    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("A"), QString()));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
    QVERIFY(ZylBddConnection::openDefault());
    QVERIFY(ZylBddConnection::lastError().isEmpty());
    QVERIFY(ZylBddUserManager::userExist(QStringLiteral("Default")));
}

void TestStoreConnection::portOutsideSixteenBitsIsRefused_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("negative") << -5;
    QTest::newRow("above 65535") << 65536;
}

void TestStoreConnection::portOutsideSixteenBitsIsRefused()
{
    QFETCH(int, port);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString before = databaseFile();
    QVERIFY(!switchTo(QStringLiteral("x.db"), port));
    QVERIFY(ZylBddConnection::lastError().contains(QStringLiteral("65535")));
    QCOMPARE(databaseFile(), before);
    QVERIFY(!QFile::exists(QStringLiteral("x.db")));
}

// Run as "--open <folder>", the test program is a second instance: it opens
// the default database of the folder as the program does at start, says
// whether it could on standard output, and keeps it open until its standard
// input closes.
static int openAsInstance(const char *folder)
{
    if (!QDir::setCurrent(QString::fromLocal8Bit(folder)))
        return 2;
    ZylPasswordDigest::setIterationsForTests(1000); // a new file gets the user Default
    std::fputs(ZylBddConnection::openDefault() ? "opened\n" : "refused\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

void TestStoreConnection::secondInstanceIsRefused_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("existing file") << true;
    QTest::newRow("new file") << false;
}

// One writer per database: the program that opened the file first keeps
// it, and a second one is refused at its start with the usual message.
void TestStoreConnection::secondInstanceIsRefused()
{
    QFETCH(bool, existing);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QDjango::database().close(); // as if this program had not started yet
    if (!existing)
        QVERIFY(QFile::remove(QStringLiteral("quorvane_bdd.db")));
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), QDir::currentPath()});
    QVERIFY(first.waitForReadyRead(30000));
    QCOMPARE(first.readAllStandardOutput(), QByteArray("opened\n"));

    // One sentence in the interface language; the driver's words apart.
    QVERIFY(!ZylBddConnection::openDefault());
    QCOMPARE(ZylBddConnection::lastError(), QStringLiteral("la base de données est utilisée par un autre programme."));
    QVERIFY2(ZylBddConnection::lastErrorDetails().contains(QStringLiteral("database is locked")),
             qPrintable(ZylBddConnection::lastErrorDetails()));
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);

    // The other way round: this program holds it now.
    QVERIFY(ZylBddConnection::openDefault());
    QVERIFY(ZylBddConnection::lastErrorDetails().isEmpty());
    QProcess second;
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), QDir::currentPath()});
    QVERIFY(second.waitForReadyRead(30000));
    QCOMPARE(second.readAllStandardOutput(), QByteArray("refused\n"));
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(30000));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Toujours à nous"), QString()));
}

void TestStoreConnection::deletedOrReplacedFileFailsTheNextSave_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced") << true;
}

// A file deleted or replaced under the running program takes every later
// write with it: the next save fails and the user hears why, once.
void TestStoreConnection::deletedOrReplacedFileFailsTheNextSave()
{
    QFETCH(bool, replaced);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Avant"), QString()));
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db"));
    QVERIFY(takeAway(file, replaced));

    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Après"), QString()));
    QVERIFY(!ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1")));
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::FileLost);
    QVERIFY2(said.at(0).at(1).toString().contains(file), qPrintable(said.at(0).at(1).toString()));
    // What was saved still reads, for an export.
    QCOMPARE(ZylBddAnalyseManager::getAnalysesList().size(), 1);

    // Opening the database again starts afresh.
    QVERIFY(ZylBddConnection::openDefault());
    QVERIFY(!ZylBddStatus::isFailing(ZylBddStatus::FileLost));
}

void TestStoreConnection::everyWriteIsRefusedOnceTheFileIsLost_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("replaced");
    QStringList names = storeWrites().keys();
    names.sort();
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name + QStringLiteral(", deleted"))) << name << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", replaced"))) << name << true;
    }
}

// One rule for every write once the file is gone: it fails, changes nothing
// the open connection still reads, and the user hears of it.
void TestStoreConnection::everyWriteIsRefusedOnceTheFileIsLost()
{
    QFETCH(QString, write);
    QFETCH(bool, replaced);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Avant"), QString()));
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt();
    QVERIFY(ZylBddAnalyseManager::saveVersion(1, QStringLiteral("v1")));
    const ZylGrid versions = ZylBddAnalyseManager::getVersions();
    QCOMPARE(versions.size(), 1);
    const int version = versions[0][0].value().toInt();
    const QStringList before = storeContents();
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db"));
    QVERIFY(takeAway(file, replaced));

    QVERIFY(!storeWrites().value(write)(analyse, version));
    QCOMPARE(storeContents(), before);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::FileLost);
}

void TestStoreConnection::lostFileLeavesNoJournalBehind_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("deleted") << false;
    QTest::newRow("another database renamed over it") << true;
}

// The journal of a lost file belongs to nothing at its path: the close
// leaves none there for the next start to replay onto what it finds, and
// keeps what the connection still read in a copy beside it, which it names.
void TestStoreConnection::lostFileLeavesNoJournalBehind()
{
    QFETCH(bool, replaced);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db"));
    const QString journal = file + QStringLiteral("-wal");
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Partagée"), QString()));
    // The other database: this one as it stands now, whole without its journal.
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    QVERIFY(QFile::copy(file, QStringLiteral("autre.db")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Dans le journal"), QString()));
    QVERIFY(QFileInfo(journal).size() > 0);
    if (replaced)
        QCOMPARE(std::rename("autre.db", qPrintable(file)), 0);
    else
        QVERIFY(QFile::remove(file));
    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Refusée"), QString()));
    QVERIFY(!QFile::exists(journal)); // from the refusal on: a kill leaves nothing to replay either
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);

    QVERIFY(!ZylBddConnection::close());
    QVERIFY(!QFile::exists(journal));
    const QStringList copies = QDir::current().entryList({QStringLiteral("quorvane_bdd-*.db")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(titlesInFile(copies.at(0)), QStringList({QStringLiteral("Partagée"), QStringLiteral("Dans le journal")}));
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::FileLost);
    QVERIFY2(said.at(0).at(1).toString().contains(QDir::current().absoluteFilePath(copies.at(0))),
             qPrintable(said.at(0).at(1).toString()));

    // The next start finds the other database as it was, or a new one.
    QVERIFY(ZylBddConnection::openDefault());
    QCOMPARE(titlesIn(QDjango::database()), replaced ? QStringList{QStringLiteral("Partagée")} : QStringList());
}

// Another database renamed over the file, its own journal with it: that
// journal holds the other file's saves, and nothing of this connection's
// touches it; the next start reads the other database whole.
void TestStoreConnection::replacingFileKeepsItsOwnJournal()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db"));
    const QString journal = file + QStringLiteral("-wal");
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Partagée"), QString()));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    QVERIFY(QFile::copy(file, QStringLiteral("autre.db")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Dans le journal"), QString()));
    {
        // The other database, with a save that stands in its journal only.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(QStringLiteral("autre.db"));
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        QVERIFY(query.exec(QStringLiteral("UPDATE zylbddanalyse SET description = 'Autre journal'")));
        QVERIFY(QFileInfo(QStringLiteral("autre.db-wal")).size() > 0);
        QVERIFY(QFile::copy(QStringLiteral("autre.db"), QStringLiteral("autre2.db")));
        QVERIFY(QFile::copy(QStringLiteral("autre.db-wal"), QStringLiteral("autre2.db-wal")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(titlesInFile(QStringLiteral("autre.db")), QStringList{QStringLiteral("Autre journal")});
    QCOMPARE(std::rename("autre2.db-wal", qPrintable(journal)), 0);
    QCOMPARE(std::rename("autre2.db", qPrintable(file)), 0);
    const QByteArray otherJournal = [&] {
        QFile in(journal);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    QVERIFY(!otherJournal.isEmpty());

    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Refusée"), QString()));
    QVERIFY(!ZylBddConnection::close());
    QFile in(journal);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), otherJournal);
    in.close();
    const QStringList copies = QDir::current().entryList({QStringLiteral("quorvane_bdd-*.db")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(titlesInFile(copies.at(0)), QStringList({QStringLiteral("Partagée"), QStringLiteral("Dans le journal")}));

    QVERIFY(ZylBddConnection::openDefault());
    QCOMPARE(titlesIn(QDjango::database()), QStringList{QStringLiteral("Autre journal")});
}

// The store's file a symbolic link to a file elsewhere, and the link deleted
// while the program runs: the file it led to stands whole with its journal,
// which nothing takes away from beside it.
void TestStoreConnection::linkTakenAwayLeavesItsFileWhole()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QDjango::database().close();
    QVERIFY(QDir().mkdir(QStringLiteral("ailleurs")));
    QVERIFY(QFile::rename(QStringLiteral("quorvane_bdd.db"), QStringLiteral("ailleurs/base.db")));
    QVERIFY(QFile::link(QStringLiteral("ailleurs/base.db"), QStringLiteral("quorvane_bdd.db")));
    QVERIFY(ZylBddConnection::openDefault());
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Par le lien"), QString()));
    QVERIFY(QFileInfo(QStringLiteral("ailleurs/base.db-wal")).size() > 0);
    QVERIFY(QFile::remove(QStringLiteral("quorvane_bdd.db")));
    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Refusée"), QString()));
    QVERIFY(QFileInfo(QStringLiteral("ailleurs/base.db-wal")).size() > 0);
    QVERIFY(QFile::copy(QStringLiteral("ailleurs/base.db"), QStringLiteral("seul.db")));
    QVERIFY(QFile::copy(QStringLiteral("ailleurs/base.db-wal"), QStringLiteral("seul.db-wal")));
    QCOMPARE(titlesInFile(QStringLiteral("seul.db")), QStringList{QStringLiteral("Par le lien")});
    QVERIFY(!ZylBddConnection::close());
}

void TestStoreConnection::lostFolderKeepsItsCopyElsewhere_data()
{
    QTest::addColumn<bool>("writable"); // the recovery folder can be made and written
    QTest::newRow("recovery folder") << true;
    QTest::newRow("nowhere to write") << false;
}

// The file's folder renamed under the running program: the copy cannot go
// beside the lost file, yet the connection still reads every page. The close
// keeps it in the recovery folder and names it there; only when no place
// takes it does it say that what was saved is lost. The folder renamed away
// is not made again.
void TestStoreConnection::lostFolderKeepsItsCopyElsewhere()
{
    QFETCH(bool, writable);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    QVERIFY(QDir().mkdir(QStringLiteral("dossier")));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("dossier/base.db"));
    QVERIFY(switchTo(file));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Avant"), QString()));
    QVERIFY(QDir().rename(QStringLiteral("dossier"), QStringLiteral("renommé")));
    QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Refusée"), QString()));
    QFile blocker(QStringLiteral("fichier")); // no folder can be made under a file
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString recovery =
        QDir::current().absoluteFilePath(writable ? QStringLiteral("secours/copies") : QStringLiteral("fichier/copies"));
    ZylBddSqliteWatch::setRecoveryFolder(recovery);
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);

    const bool closed = ZylBddConnection::close();
    ZylBddSqliteWatch::setRecoveryFolder(QString());
    QVERIFY(!closed);
    QCOMPARE(said.count(), 1);
    const QString message = said.at(0).at(1).toString();
    QVERIFY2(message.contains(file), qPrintable(message));
    QVERIFY(!QFileInfo::exists(QFileInfo(file).absolutePath()));
    if (!writable) {
        QVERIFY2(message.contains(QStringLiteral("est perdu")), qPrintable(message));
        return;
    }
    const QStringList copies = QDir(recovery).entryList({QStringLiteral("base-*.db")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString copy = QDir(recovery).absoluteFilePath(copies.at(0));
    QCOMPARE(titlesInFile(copy), QStringList{QStringLiteral("Avant")});
    QVERIFY2(message.contains(copy) && !message.contains(QStringLiteral("est perdu")), qPrintable(message));
}

// A journal taken away is made safe by the next commit (see tst_storecrash);
// while a read is still open on the connection it cannot be: that save says
// it failed and the user hears why. The next one, the read done, brings
// everything into the file and makes a journal again.
void TestStoreConnection::journalNotMadeSafeFailsTheSave()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db"));
    const QString journal = file + QStringLiteral("-wal");
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Avant"), QString()));
    QSignalSpy said(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    QVERIFY(QFile::remove(journal));
    {
        QSqlQuery reading(QDjango::database());
        QVERIFY(reading.exec(QStringLiteral("SELECT id FROM zylbdduser")) && reading.next());
        QVERIFY(!ZylBddAnalyseManager::createAnalyse(QStringLiteral("Pendant"), QString()));
    }
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).value<ZylBddStatus::Problem>(), ZylBddStatus::JournalLost);
    QVERIFY2(said.at(0).at(1).toString().contains(file), qPrintable(said.at(0).at(1).toString()));

    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Après"), QString()));
    QVERIFY(!ZylBddStatus::isFailing(ZylBddStatus::JournalLost));
    QVERIFY(QFile::exists(journal));
    // The file alone, as a kill would leave it, holds every save; the one
    // said to have failed had reached the journal all the same.
    QVERIFY(QFile::copy(file, QStringLiteral("seul.db")));
    QCOMPARE(titlesInFile(QStringLiteral("seul.db")),
             QStringList({QStringLiteral("Avant"), QStringLiteral("Pendant"), QStringLiteral("Après")}));
}

// The watch's checkpoint stands in for SQLite's automatic one: saves far
// beyond its count of pages leave a journal of about that count, not one
// that holds them all.
void TestStoreConnection::journalStaysBoundedOverManySaves()
{
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString journal = QDir::current().absoluteFilePath(QStringLiteral("quorvane_bdd.db-wal"));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Grande"), QString()));
    QVERIFY(saveBigMap(0));
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    QCOMPARE(QFileInfo(journal).size(), 0);
    QVERIFY(saveBigMap(1));
    const qint64 frame = 8192 + 24;
    const qint64 oneSave = QFileInfo(journal).size();
    QVERIFY2(oneSave > 20 * frame, qPrintable(QString::number(oneSave)));
    const qint64 bound = (ZylBddSqliteWatch::AutoCheckpointPages + 32) * frame + oneSave;
    const qint64 saves = 3 * bound / oneSave;
    for (int i = 2; i < saves + 2; ++i)
        QVERIFY(saveBigMap(i));
    QVERIFY2(QFileInfo(journal).size() <= bound,
             qPrintable(QStringLiteral("%1 bytes after %2 saves of %3").arg(QFileInfo(journal).size()).arg(saves).arg(oneSave)));
}

void TestStoreConnection::serverDriversWaitBoundedly_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("options");
    QTest::newRow("PostgreSQL") << "QPSQL"
                                << "connect_timeout=10;keepalives=1;keepalives_idle=10;keepalives_interval=5;"
                                   "keepalives_count=4;tcp_user_timeout=30000";
    QTest::newRow("MySQL") << "QMYSQL"
                           << "MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=32;MYSQL_OPT_WRITE_TIMEOUT=32";
    QTest::newRow("ODBC") << "QODBC" << "SQL_ATTR_LOGIN_TIMEOUT=10;SQL_ATTR_CONNECTION_TIMEOUT=10";
    QTest::newRow("SQLite") << "QSQLITE" << "QSQLITE_BUSY_TIMEOUT=500";
}

void TestStoreConnection::serverDriversWaitBoundedly()
{
    QFETCH(QString, driver);
    QFETCH(QString, options);
    QCOMPARE(ZylBddConnection::connectOptionsOf(driver), options);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0)
        return holdLock(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0)
        return openAsInstance(argv[2]);
    TestStoreConnection test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storeconnection.moc"
