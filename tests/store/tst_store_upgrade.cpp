#include <QDateTime>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <thread>

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddConnection.h"
#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylBddSchema.h"
#include "ZylBddSql.h"
#include "ZylBddUserManager.h"
#include "ZylBddUtcDates.h"
#include "ZylCurrentSession.h"
#include "ZylStoreTestDatabase.h"

// A database made by the previous version of the program, opened by this
// one on the servers that tools/test-servers.sh starts: by several programs
// at once, by an account that may not alter its tables, with the decimal
// columns PostgreSQL kept as 4-byte floats. Each case skips when its
// server is not running.
class TestStoreUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void programsOpeningAnEarlierDatabaseAtOnce_data();
    void programsOpeningAnEarlierDatabaseAtOnce();
    void accountThatMayNotAlterTheTables_data();
    void accountThatMayNotAlterTheTables();
    void decimalsComeBackAsDoubles_data();
    void decimalsComeBackAsDoubles();
    void writeFromOutsideIsAskedAbout_data();
    void writeFromOutsideIsAskedAbout();
};

namespace {
const char *const limitedAccount = "zyl_limited";
const char *const limitedPassword = "limited";

struct Server
{
    QString label;
    QString prefix;
    bool pooled = false; // PostgreSQL through pgbouncer in transaction mode
    bool pg() const { return label == QLatin1String("PostgreSQL"); }
    QString driver() const { return pg() ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"); }
    QString env(const char *name) const { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); }
    int port() const
    {
        return pooled ? qEnvironmentVariableIntValue("QUORVANE_PGBOUNCER_PORT") : env("PORT").toInt();
    }
    bool missing() const
    {
        return env("HOST").isEmpty() || !QSqlDatabase::isDriverAvailable(driver())
               || (pooled && qEnvironmentVariableIsEmpty("QUORVANE_PGBOUNCER_PORT"));
    }
    bool open(const QString &database, const QString &user = QString(), const QString &password = QString()) const
    {
        return ZylBddConnection::connectWithParams(label, env("HOST"), port(), database,
                                                   user.isEmpty() ? env("USER") : user,
                                                   user.isEmpty() ? env("PASSWORD") : password);
    }
};

// "PostgreSQL", "MySQL", or "pgbouncer" for PostgreSQL behind the pooler.
Server serverOf(const QString &label)
{
    if (label == QLatin1String("pgbouncer"))
        return {QStringLiteral("PostgreSQL"), QStringLiteral("QUORVANE_PG_"), true};
    return {label,
        label == QLatin1String("PostgreSQL") ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_")};
}

void serverLabels()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    QTest::newRow("MySQL") << "MySQL";
}

bool exec(const QString &sql)
{
    QSqlQuery query(QDjango::database());
    if (query.exec(sql))
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

QStringList column(const QString &sql)
{
    QSqlQuery query(QDjango::database());
    QStringList values;
    if (!query.exec(sql))
        return {QStringLiteral("unread: ") + query.lastError().text()};
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

// The decimal columns of the store's tables, as "table.column type".
QStringList decimalColumns(const Server &server)
{
    return column(server.pg() ? QStringLiteral("SELECT table_name || '.' || column_name || ' ' || data_type "
                                               "FROM information_schema.columns WHERE table_schema = current_schema() "
                                               "AND data_type IN ('real', 'double precision') ORDER BY 1")
                              : QStringLiteral("SELECT CONCAT(TABLE_NAME, '.', COLUMN_NAME, ' ', DATA_TYPE) "
                                               "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                               "AND DATA_TYPE IN ('float', 'double') ORDER BY 1"));
}

// The tables of the open database as the previous version made them: no
// revision, no fill colour; on PostgreSQL its decimals 4-byte floats; on
// MySQL no row that says its dates are in UTC.
bool makeEarlierVersion(const Server &server)
{
    bool ok = server.pg()
              || exec(QStringLiteral("DROP TABLE IF EXISTS %1")
                          .arg(ZylBddSql::table(QLatin1String(ZylBddUtcDates::ConventionsTable))));
    for (const QString &table : ZylBddSchema::revisedTables()) {
        const QString trigger = ZylBddSql::name(table + QStringLiteral("_revision"));
        ok = ok
             && exec(server.pg() ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(trigger, ZylBddSql::table(table))
                                 : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger));
    }
    for (const QString &table : ZylBddSchema::revisedTables())
        ok = ok
            && exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                        .arg(ZylBddSql::table(table), ZylBddSql::name(QStringLiteral("revision"))));
    ok = ok
        && exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                    .arg(ZylBddSql::table(QStringLiteral("zylbddcartocell")),
                        ZylBddSql::name(QStringLiteral("fillColor"))));
    if (!server.pg())
        return ok;
    for (const QString &decimal : decimalColumns(server)) {
        const QString table = decimal.section(QLatin1Char('.'), 0, 0);
        const QString name = decimal.section(QLatin1Char('.'), 1).section(QLatin1Char(' '), 0, 0);
        ok = ok
            && exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE real")
                        .arg(ZylBddSql::table(table), ZylBddSql::name(name)));
    }
    return ok;
}

// The columns of this version that the open database lacks.
QStringList missingColumns()
{
    QStringList missing;
    for (const QString &table : ZylBddSchema::revisedTables()) {
        if (!QDjango::database().record(table).contains(QStringLiteral("revision")))
            missing.append(table + QStringLiteral(".revision"));
    }
    return missing;
}

// An analysis whose map's last rows and columns have no size record, as
// older writers left them.
bool addOlderMap()
{
    const QString drop = QStringLiteral("DELETE FROM %1 WHERE %2 >= %3");
    return ZylBddAnalyseManager::createAnalyse(QStringLiteral("Ancienne"), QString())
           && exec(drop.arg(ZylBddSql::table(QStringLiteral("zylbddcartovheader")),
                            ZylBddSql::name(QStringLiteral("position")), QStringLiteral("12")))
           && exec(drop.arg(ZylBddSql::table(QStringLiteral("zylbddcartohheader")),
                            ZylBddSql::name(QStringLiteral("position")), QStringLiteral("10")));
}

// An emptied database of the server, made again as the previous version
// made it (with a map left without some size records, when asked), the
// owner's connection on it.
bool openEarlierDatabase(const Server &server, const QString &database, bool olderMap = false)
{
    if (!ZylStoreTestDatabase::ensureServerDatabase(server.driver(), database + QStringLiteral(".db"))
        || !ZylStoreTestDatabase::logInIfAsked() || !server.open(database))
        return false;
    ZylStoreTestDatabase::resetSchema();
    if (olderMap && !(ZylStoreTestDatabase::logInIfAsked() && addOlderMap()))
        return false;
    return missingColumns().isEmpty() && makeEarlierVersion(server)
        && missingColumns().size() == ZylBddSchema::revisedTables().size();
}

bool backToSqlite()
{
    return ZylStoreTestDatabase::backToDefaultFile();
}

// The account that may read and write the rows of the database, nothing more.
bool grantRowsOnly(const Server &server, const QString &database)
{
    const QString account = QString::fromLatin1(limitedAccount);
    if (server.pg()) {
        return exec(QStringLiteral("DO $$BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN "
                                   "CREATE ROLE %1 LOGIN; END IF; END$$")
                        .arg(account))
            && exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1")
                        .arg(account))
            && exec(QStringLiteral("GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public TO %1").arg(account));
    }
    // The test server's account may not grant: its root, without a password, does.
    const QString connection = QStringLiteral("zyl_test_root");
    bool ok = false;
    {
        QSqlDatabase root = QSqlDatabase::addDatabase(server.driver(), connection);
        root.setHostName(server.env("HOST"));
        root.setPort(server.env("PORT").toInt());
        root.setUserName(QStringLiteral("root"));
        const QString user = QStringLiteral("'%1'@'%2'").arg(account, server.env("HOST"));
        QSqlQuery query(root);
        ok = root.open()
            && query.exec(QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY '%2'")
                              .arg(user, QLatin1String(limitedPassword)))
            && query.exec(
                QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1.db`.* TO %2").arg(database, user));
        if (!ok)
            qWarning() << "the account was not made:" << root.lastError().text() << query.lastError().text();
        root.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Another program of this version: this test program, started with
// "--open <label> <database> <start time>", opens the database at the
// start time (ms since the epoch), from a folder of its own. Exits 0 when
// it opened it, else 1 with the reason on its output.
int openAsAnotherProgram(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 2;
    const Server server = serverOf(QString::fromLocal8Bit(argv[2]));
    const qint64 start = QByteArray(argv[4]).toLongLong();
    const qint64 wait = start - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    QTextStream out(stdout);
    if (!ZylStoreTestDatabase::openDefaultLoggedIn()) {
        out << ZylBddConnection::lastError() << Qt::endl;
        return 2;
    }
    if (!server.open(QString::fromLocal8Bit(argv[3]))) {
        out << ZylBddConnection::lastError() << Qt::endl;
        return 1;
    }
    out << "opened" << Qt::endl;
    return 0;
}
}

#define ZYL_SKIP_WITHOUT(server)                                                                     \
    if ((server).missing())                                                                          \
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)")

void TestStoreUpgrade::programsOpeningAnEarlierDatabaseAtOnce_data()
{
    serverLabels();
    QTest::newRow("PostgreSQL behind pgbouncer") << "pgbouncer";
}

// Each program adds what the others may be adding at the same moment; none
// is refused, and the lines of a map without their size records get one
// each, not one per program. Several rounds: a race does not show every time.
void TestStoreUpgrade::programsOpeningAnEarlierDatabaseAtOnce()
{
    QFETCH(QString, label);
    const Server server = serverOf(label);
    ZYL_SKIP_WITHOUT(server);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = QStringLiteral("upgrade_at_once");
    const int rounds = 3;
    const int programs = 6;
    for (int round = 0; round < rounds; ++round) {
        QVERIFY2(openEarlierDatabase(server, database, true), qPrintable(ZylBddConnection::lastError()));
        QVERIFY(backToSqlite());
        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
        QVector<QProcess *> started;
        for (int i = 0; i < programs; ++i) {
            auto *process = new QProcess(this);
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--open"), label, database, QString::number(start)});
            started.append(process);
        }
        QStringList refused;
        for (QProcess *process : qAsConst(started)) {
            QVERIFY(process->waitForFinished(60000));
            if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
                refused.append(QString::fromUtf8(process->readAll()).trimmed().section(QLatin1Char('\n'), -3));
            delete process;
        }
        QVERIFY2(refused.isEmpty(),
            qPrintable(QStringLiteral("round %1: %2").arg(round).arg(refused.join(QStringLiteral(" | ")))));
        QVERIFY(server.open(database));
        QCOMPARE(missingColumns(), QStringList());
        QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddcartovheader")), 15);
        QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddcartohheader")), 13);
    }
}

void TestStoreUpgrade::accountThatMayNotAlterTheTables_data()
{
    serverLabels();
}

// Refused with the reason while the database is of the earlier version,
// at work once its owner opened it.
void TestStoreUpgrade::accountThatMayNotAlterTheTables()
{
    QFETCH(QString, label);
    const Server server = serverOf(label);
    ZYL_SKIP_WITHOUT(server);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = QStringLiteral("upgrade_limited");
    QVERIFY2(openEarlierDatabase(server, database), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(grantRowsOnly(server, database));
    QVERIFY(backToSqlite());

    const QString account = QString::fromLatin1(limitedAccount);
    const QString password = QString::fromLatin1(limitedPassword);
    QVERIFY(!server.open(database, account, password));
    const QString refusal = ZylBddConnection::lastError();
    QVERIFY2(refusal.contains(QStringLiteral("version précédente")) && refusal.contains(QStringLiteral("propriétaire")),
             qPrintable(refusal));
    // The local file stays in use.
    QVERIFY(ZylBddConnection::connectionKept());
    QCOMPARE(QDjango::database().driverName(), QStringLiteral("QSQLITE"));

    QVERIFY2(server.open(database), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(missingColumns(), QStringList());
    QVERIFY(backToSqlite());
    QVERIFY2(server.open(database, account, password), qPrintable(ZylBddConnection::lastError()));
    QCOMPARE(QDjango::database().userName(), account);
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Partagée"), QString()));
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse")), 1);
    QVERIFY(backToSqlite());
}

void TestStoreUpgrade::decimalsComeBackAsDoubles_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("earlier"); // the database of the previous version, widened at opening
    QTest::newRow("PostgreSQL new") << "PostgreSQL" << false;
    QTest::newRow("PostgreSQL earlier") << "PostgreSQL" << true;
    QTest::newRow("MySQL new") << "MySQL" << false;
}

// 1/3 and 123456.789 exactly, and a value below the smallest 4-byte float.
void TestStoreUpgrade::decimalsComeBackAsDoubles()
{
    QFETCH(QString, label);
    QFETCH(bool, earlier);
    const Server server = serverOf(label);
    ZYL_SKIP_WITHOUT(server);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = QStringLiteral("upgrade_decimals");
    QVERIFY(ZylStoreTestDatabase::ensureServerDatabase(server.driver(), database + QStringLiteral(".db")));
    QVERIFY2(server.open(database), qPrintable(ZylBddConnection::lastError()));
    ZylStoreTestDatabase::resetSchema();
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Décimales"), QString()));
    const int id = ZylCurrentSession::currentAnalyseId().toInt();
    if (earlier)
        QVERIFY(makeEarlierVersion(server));
    // What the earlier version wrote stays as it was read: a float widens exactly.
    const float kept = 0.1f;
    QVERIFY(exec(QStringLiteral("UPDATE %1 SET %2 = %3")
                     .arg(ZylBddSql::table(QStringLiteral("zylbddanalyse")), ZylBddSql::name(QStringLiteral("g2P0")))
                     .arg(double(kept), 0, 'g', 17)));
    QVERIFY(backToSqlite());
    QVERIFY2(server.open(database), qPrintable(ZylBddConnection::lastError()));

    const QString doubleType = server.pg() ? QStringLiteral("double precision") : QStringLiteral("double");
    const QStringList columns = decimalColumns(server);
    QVERIFY(columns.size() >= 8);
    for (const QString &decimal : columns)
        QVERIFY2(decimal.endsWith(QLatin1Char(' ') + doubleType), qPrintable(decimal));

    QScopedPointer<ZylBddAnalyse> analyse(
        QDjangoQuerySet<ZylBddAnalyse>().get(QDjangoWhere(QStringLiteral("pk"), QDjangoWhere::Equals, id)));
    QVERIFY(analyse);
    QCOMPARE(analyse->g2P0(), double(kept));
    analyse->setG1P0(1.0 / 3);
    analyse->setG3P0(123456.789);
    analyse->setG5P0(1e-300);
    QVERIFY(analyse->save());
    analyse.reset(QDjangoQuerySet<ZylBddAnalyse>().get(QDjangoWhere(QStringLiteral("pk"), QDjangoWhere::Equals, id)));
    QVERIFY(analyse);
    QCOMPARE(analyse->g1P0(), 1.0 / 3);
    QCOMPARE(analyse->g3P0(), 123456.789);
    QCOMPARE(analyse->g5P0(), 1e-300);
    QVERIFY(backToSqlite());
}

void TestStoreUpgrade::writeFromOutsideIsAskedAbout_data()
{
    // Not on SQLite: the program holds its file locked while it is open.
    serverLabels();
}

// A scale's row changed by an UPDATE that leaves its revision as it was (by
// hand, or by the previous version of the program): the page that read the
// row before is asked, not written over. The page's own saves never ask.
void TestStoreUpgrade::writeFromOutsideIsAskedAbout()
{
    QFETCH(QString, label);
    const Server server = serverOf(label);
    ZYL_SKIP_WITHOUT(server);
    ZylStoreTestDatabase db;
    QVERIFY2(db.isOk(), qPrintable(db.error()));
    const QString database = QStringLiteral("upgrade_outside");
    // The database of the previous version gets its triggers at opening.
    QVERIFY2(openEarlierDatabase(server, database), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(backToSqlite());
    QVERIFY2(server.open(database), qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddUserManager::checkPass(QStringLiteral("Default"), QStringLiteral("brunelka")));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Dehors"), QString()));
    const int analyse = ZylCurrentSession::currentAnalyseId().toInt();
    const QString table = QStringLiteral("zylbddechellegravite");
    ZylBddRevisedRows rows(table, {QStringLiteral("level"), QStringLiteral("name"), QStringLiteral("description")});
    QVERIFY(rows.read(analyse));
    QVERIFY(!rows.ids().isEmpty());
    const int row = rows.ids().first();
    const auto stored = [&] {
        return ZylStoreTestDatabase::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                .arg(ZylBddSql::name(QStringLiteral("name")), ZylBddSql::table(table),
                                                     ZylBddSql::name(QStringLiteral("id"))),
                                            {row})
            .toString();
    };
    const auto pageSave = [&](const QString &name) {
        QVariantList values = rows.values(row);
        values[1] = name;
        ZylBddRevisedSave save(rows);
        save.offer(row, values);
        return save.write(analyse);
    };
    // Raised once by the store, not once more by the database.
    QCOMPARE(pageSave(QStringLiteral("un")), ZylBddRevisedSave::Outcome::Written);
    QCOMPARE(pageSave(QStringLiteral("deux")), ZylBddRevisedSave::Outcome::Written);
    QCOMPARE(stored(), QStringLiteral("deux"));

    QVERIFY(exec(QStringLiteral("UPDATE %1 SET %2 = 'dehors' WHERE %3 = %4")
                     .arg(ZylBddSql::table(table), ZylBddSql::name(QStringLiteral("name")),
                          ZylBddSql::name(QStringLiteral("id")))
                     .arg(row)));
    QCOMPARE(pageSave(QStringLiteral("trois")), ZylBddRevisedSave::Outcome::OthersChanged);
    QCOMPARE(stored(), QStringLiteral("dehors"));
    QVERIFY(backToSqlite());
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--open") == 0)
        return openAsAnotherProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestStoreUpgrade test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_upgrade.moc"
