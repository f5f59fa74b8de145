#ifndef ZYLSTORETESTDATABASE_H
#define ZYLSTORETESTDATABASE_H

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

// A fresh store for one test: an empty working directory with the default
// SQLite database, the user "Default" logged in. With QUORVANE_STORE_DB=postgres
// or QUORVANE_STORE_DB=mariadb (and the server variables of
// tools/test-servers.sh) the test then runs on an emptied PostgreSQL or
// MariaDB database instead; without those variables, or with a server that
// does not answer, the program stops there, failed: a run on a server never
// goes on on SQLite.
class ZylStoreTestDatabase
{
public:
    // A fresh store starts from a copy of one database made once per test
    // program, which spares every test the digest of the default password,
    // Default's password changed to LocalPassword. `fresh` builds it from
    // nothing instead, as a first start: Default opens with the password
    // every new file starts with (on PostgreSQL, where the store is the
    // server's, it starts from the copy all the same).
    explicit ZylStoreTestDatabase(bool fresh = false);

    // The password of Default in the local file of a store that is not
    // fresh, changed as the README asks after the first login: a switch to a
    // server makes no account that opens with the one every new file starts
    // with.
    static constexpr const char *LocalPassword = "mot de passe de la copie";
    ~ZylStoreTestDatabase();

    bool isOk() const { return m_ok; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }

    // Makes the user Default of the store's database the current user.
    static bool logInDefault();
    // Logs Default in where the last switch could not vouch for the user, as
    // the login page asks then: a switch to a server needs someone logged in.
    static bool logInIfAsked();
    // Switches the store to the default file again, as the next start opens
    // it, and logs in if asked.
    static bool backToDefaultFile();
    // The default file of a program just started in the working folder, its
    // Default logged in: another program of a test, about to connect.
    static bool openDefaultLoggedIn();
    static bool onPostgres();
    // The PostgreSQL run was asked for (QUORVANE_STORE_DB=postgres).
    static bool postgresWanted();
    static bool onMariaDb();
    // The MariaDB run was asked for (QUORVANE_STORE_DB=mariadb).
    static bool mariadbWanted();
    // On either server: two connections see each other's work and wait on
    // each other's locks.
    static bool onServer() { return onPostgres() || onMariaDb(); }
    static bool serverWanted() { return postgresWanted() || mariadbWanted(); }
    // "PostgreSQL" or "MariaDB": the server asked for.
    static QString serverLabel();
    // On CI (CI=true, as .ci/run sets it) every test server must be there: a
    // test that cannot reach one fails where it would skip elsewhere.
    static bool serversRequired() { return qEnvironmentVariable("CI") == QLatin1String("true"); }
    // Rows of a table, optionally filtered by an SQL condition with ? marks.
    static int count(const QString &table, const QString &where = QString(), const QVariantList &values = {});
    static QVariant scalar(const QString &sql, const QVariantList &values = {});
    // The titles of the analyses a connection reads, in id order; one word
    // saying why when it cannot read them.
    static QStringList analyseTitles(const QSqlDatabase &db);
    static bool exec(const QString &sql, const QVariantList &values = {});
    static QString q(const QString &name);
    // The server database of this test program.
    static QString serverDatabaseName();
    // Creates a database on the PostgreSQL ("QPSQL") or MariaDB ("QMYSQL")
    // test server when it is missing; false when the server is not there.
    // A port other than 0 names another server of the same kind (a spare);
    // a MariaDB database made here gets the default character set given.
    static bool ensureServerDatabase(const QString &driver, const QString &name, int port = 0,
                                     const QString &charset = QString());
    // The ODBC connection string of a database of the PostgreSQL test server
    // (unixODBC's PostgreSQL driver): the data source's database is another
    // test's.
    static QString odbcConnection(const QString &name);
    // Whether the store's MySQL database is on the server the run asked
    // for: one that keeps a binary log by statement where
    // QUORVANE_MYSQL_BINLOG is "STATEMENT" (tools/on-binlog-server.sh), any
    // server where it is unset. True on other drivers; false, said, else.
    static bool binaryLogAsAsked();
    // The run is on the MariaDB server that keeps a binary log by statement.
    static bool binaryLogByStatementAsked()
    {
        return qEnvironmentVariable("QUORVANE_MYSQL_BINLOG") == QLatin1String("STATEMENT");
    }
    // Drops the 28 tables of the mapper's database and builds them again.
    static void resetSchema();
    // The same where this program has not built them in that database yet;
    // elsewhere deletes their rows and adds Default again. A MariaDB table
    // built costs a statement that writes files (a reset takes seconds on a
    // loaded machine); the rows of a test take milliseconds. Only for tests
    // that leave the tables as the store makes them.
    static void emptySchema();

private:
    bool open(bool fresh);
    bool switchToServer();

    QTemporaryDir m_dir;
    QString m_previousDir;
    bool m_ok = false;
    QString m_error;
};

// Skips a test that needs a test server (or its Qt driver) it cannot
// reach; fails it on CI. The failure does not read as the skip that CTest
// shows as skipped.
#define ZYL_SKIP_WITHOUT_SERVER(reason)                                                              \
    do {                                                                                             \
        if (ZylStoreTestDatabase::serversRequired())                                                 \
            QFAIL("required on CI: " reason);                                                        \
        QSKIP(reason);                                                                               \
    } while (0)

// For the initTestCase of every program with a run on a server: that run
// skips when no server is configured, and CTest shows it as skipped (the
// tests labelled "postgres" or "mariadb" match this text, see
// cmake/Quorvane.cmake); it fails at once when the server configured does not
// answer.
#define ZYL_SKIP_WITHOUT_WANTED_SERVER()                                                            \
    do {                                                                                             \
        if (ZylStoreTestDatabase::postgresWanted() && !ZylStoreTestDatabase::onPostgres())           \
            ZYL_SKIP_WITHOUT_SERVER("PostgreSQL test server not configured (see tools/test-servers.sh)"); \
        if (ZylStoreTestDatabase::mariadbWanted() && !ZylStoreTestDatabase::onMariaDb())             \
            ZYL_SKIP_WITHOUT_SERVER("MariaDB test server not configured (see tools/test-servers.sh)"); \
        if (ZylStoreTestDatabase::onServer())                                                        \
            QVERIFY2(ZylStoreTestDatabase::ensureServerDatabase(                                     \
                         ZylStoreTestDatabase::onPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"), \
                         ZylStoreTestDatabase::serverDatabaseName()),                                \
                     "test server configured but not answering");                                    \
    } while (0)

#endif
