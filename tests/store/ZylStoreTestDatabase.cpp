/*
 * Prepares the store that each test works on and offers small SQL helpers to inspect it.
 * Construction copies a once-built SQLite template into a temporary folder, makes that folder the
 * working directory, opens the store and puts Default's id in the session. When the environment
 * names a configured server, it then switches to that server's database, empties it and logs in
 * again. The working directory, the session ids and QDjango's connection are shared by the whole
 * process, so the helpers act on whichever store was opened last, and the destructor closes the
 * connection before it restores the directory.
 */
#include "ZylStoreTestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

#include "ZylBddConnection.h"
#include "ZylBddSchema.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"

namespace {
// templateFile() returns this name inside its own folder and open() copies to the same name, so it
// has to be the file that openDefault() uses in the working directory.
const QString databaseFile = QStringLiteral("quorvane_bdd.db");
// Enough to run every step of a key derivation; the product's count makes
// each user of each test database cost seconds under the sanitizers.
const int testDigestIterations = 1000;

void closeCurrent()
{
    QDjango::database().close();
}

// The default database of a first start, made once.
QString templateFile()
{
    // Static, so the folder outlives the first call and the returned path can still be copied by
    // later tests; it is removed when the program ends.
    static QTemporaryDir dir;
    static bool made = false;
    const QString path = dir.filePath(databaseFile);
    if (!made) {
        const QString previous = QDir::currentPath();
        // The default database belongs to the working directory, so the template is built from
        // inside its own folder and the caller's directory is put back afterwards.
        QDir::setCurrent(dir.path());
        if (!ZylBddConnection::openDefault())
            qWarning("template database: %s", qPrintable(ZylBddConnection::lastError()));
        // The README's first step: a switch to a server makes no account
        // that opens with the password every new file starts with.
        if (!ZylStoreTestDatabase::logInDefault()
            || !ZylBddUserManager::changeCurrentUserPass(QLatin1String(ZylStoreTestDatabase::LocalPassword)))
            qWarning("template database: the password of Default could not be changed");
        // The id set by logInDefault() belongs to the template's database and must not remain
        // current once that database is closed.
        ZylCurrentSession::setCurrentUserId(-1);
        closeCurrent();
        QDir::setCurrent(previous);
        made = true;
    }
    return path;
}
}

ZylStoreTestDatabase::ZylStoreTestDatabase(bool fresh)
{
    // Set before open(), because building the template digests a new password and would otherwise
    // run with the product's count.
    ZylPasswordDigest::setIterationsForTests(testDigestIterations);
    m_previousDir = QDir::currentPath();
    m_ok = open(fresh);
    // A run on a server that goes on without it would pass on the SQLite
    // file the switch starts from, whatever its test checks: the run stops
    // there, failed. Without the server's variables, its initTestCase
    // skipped before (ZYL_SKIP_WITHOUT_WANTED_SERVER).
    if (!m_ok && serverWanted())
        qFatal("%s: the run on %s stops", qPrintable(m_error), qPrintable(serverLabel()));
}

bool ZylStoreTestDatabase::open(bool fresh)
{
    // Wanted means QUORVANE_STORE_DB names a server; on means its host variable is set too. With
    // "postgres" asked for and no QUORVANE_PG_HOST, the store is refused here, before any file or
    // directory changes.
    if (serverWanted() && !onServer()) {
        m_error = QStringLiteral("%1 asked for, but its test server is not configured").arg(serverLabel());
        return false;
    }
    // On a server the local file is only where the switch starts.
    if (!fresh || onServer())
        QFile::copy(templateFile(), m_dir.filePath(databaseFile));
    // The copy has to be in place before openDefault() runs here. A fresh SQLite store has no
    // copy, so it starts from an empty folder.
    QDir::setCurrent(m_dir.path());
    // Session ids outlive a store, and those left by an earlier test would point at rows of
    // another database.
    ZylCurrentSession::setCurrentUserId(-1);
    ZylCurrentSession::setCurrentAnalyseId(-1);
    if (!ZylBddConnection::openDefault()) {
        m_error = QStringLiteral("default database did not open");
        return false;
    }
    if (onServer()) {
        // Nobody logged in makes no switch to a server.
        if (!logInDefault()) {
            m_error = QStringLiteral("Default could not log in to the default database");
            return false;
        }
        if (!switchToServer())
            return false;
    }
    // After a switch, the current database is the server's, where Default may have another id than
    // in the local file, so the user is looked up again. On SQLite this is the only login.
    if (logInDefault())
        return true;
    m_error = QStringLiteral("Default could not log in");
    return false;
}

// The emptied database of this program on the server asked for.
bool ZylStoreTestDatabase::switchToServer()
{
    const bool pg = onPostgres();
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    const auto env = [&](const char *name) { return qEnvironmentVariable(qPrintable(prefix + QLatin1String(name))); };
    const QString name = serverDatabaseName();
    // Connecting needs an existing database, so it is created first, through a separate
    // connection.
    if (!ensureServerDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"), name)) {
        m_error = QStringLiteral("%1 database could not be made").arg(serverLabel());
        return false;
    }
    if (!ZylBddConnection::connectWithParams(pg ? QStringLiteral("PostgreSQL") : QStringLiteral("MySQL"), env("HOST"),
                                             env("PORT").toInt(), name, env("USER"), env("PASSWORD"))) {
        m_error = QStringLiteral("%1 did not open").arg(serverLabel());
        return false;
    }
    // Asked after the connection is made, since it queries the current database, and before the
    // emptying below, so that a server that was not asked for keeps its tables.
    if (!binaryLogAsAsked()) {
        m_error = QStringLiteral("%1 is not the server asked for").arg(serverLabel());
        return false;
    }
    // A MariaDB table built writes files: seconds per test where deleting
    // the rows takes milliseconds.
    if (pg)
        resetSchema();
    else
        emptySchema();
    return true;
}

bool ZylStoreTestDatabase::backToDefaultFile()
{
    return ZylBddConnection::connectWithParams(QStringLiteral("SQLite"), QString(), 0, QString(), QString(), QString())
           && logInIfAsked();
}

bool ZylStoreTestDatabase::logInIfAsked()
{
    return !ZylBddConnection::userMustLogIn() || logInDefault();
}

// Uses the working directory as it stands and makes no temporary folder. The digest count is
// process state, so a program that never constructs this class has to set it here.
bool ZylStoreTestDatabase::openDefaultLoggedIn()
{
    ZylPasswordDigest::setIterationsForTests(testDigestIterations);
    return ZylBddConnection::openDefault() && logInDefault();
}

// Checks no password: it finds the user by name in the current database and stores its id in the
// session. The unique_ptr owns the object returned by the lookup.
bool ZylStoreTestDatabase::logInDefault()
{
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    if (!user)
        return false;
    ZylCurrentSession::setCurrentUserId(user->pk());
    return true;
}

// m_dir deletes its folder only after this body has run. By then the database file is closed and
// the process has left the folder, without which some platforms refuse the removal.
ZylStoreTestDatabase::~ZylStoreTestDatabase()
{
    closeCurrent();
    QDir::setCurrent(m_previousDir);
}

bool ZylStoreTestDatabase::postgresWanted()
{
    return qEnvironmentVariable("QUORVANE_STORE_DB") == QLatin1String("postgres");
}

bool ZylStoreTestDatabase::onPostgres()
{
    return postgresWanted() && qEnvironmentVariableIsSet("QUORVANE_PG_HOST");
}

bool ZylStoreTestDatabase::mariadbWanted()
{
    return qEnvironmentVariable("QUORVANE_STORE_DB") == QLatin1String("mariadb");
}

bool ZylStoreTestDatabase::onMariaDb()
{
    return mariadbWanted() && qEnvironmentVariableIsSet("QUORVANE_MYSQL_HOST");
}

// Gives "PostgreSQL" when neither server is asked for, so it only means something where
// serverWanted() is true.
QString ZylStoreTestDatabase::serverLabel()
{
    return mariadbWanted() ? QStringLiteral("MariaDB") : QStringLiteral("PostgreSQL");
}

// One database per test program: ctest may run them side by side.
QString ZylStoreTestDatabase::serverDatabaseName()
{
    return QCoreApplication::applicationName() + QStringLiteral(".db");
}

// Quoting follows the driver of the current connection, backticks on MySQL and double quotes on
// PostgreSQL, so a quoted name should not be kept across a switch.
QString ZylStoreTestDatabase::q(const QString &name)
{
    return QDjango::database().driver()->escapeIdentifier(name, QSqlDriver::TableName);
}

bool ZylStoreTestDatabase::ensureServerDatabase(const QString &driver, const QString &name, int port,
                                                const QString &charset)
{
    const bool pg = driver == QLatin1String("QPSQL");
    const QString prefix = pg ? QStringLiteral("QUORVANE_PG_") : QStringLiteral("QUORVANE_MYSQL_");
    if (!qEnvironmentVariableIsSet(qPrintable(prefix + QStringLiteral("HOST"))))
        return false;
    const QString connection = QStringLiteral("zyl_test_admin");
    bool ok = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(driver, connection);
        admin.setHostName(qEnvironmentVariable(qPrintable(prefix + QStringLiteral("HOST"))));
        // A port of 0 falls back to the environment's; given 3307, that port is used with the same
        // host, user and password.
        admin.setPort(port ? port : qEnvironmentVariableIntValue(qPrintable(prefix + QStringLiteral("PORT"))));
        admin.setUserName(qEnvironmentVariable(qPrintable(prefix + QStringLiteral("USER"))));
        admin.setPassword(qEnvironmentVariable(qPrintable(prefix + QStringLiteral("PASSWORD"))));
        if (pg)
            admin.setDatabaseName(QStringLiteral("postgres"));
        if (admin.open()) {
            QSqlQuery query(admin);
            if (pg) {
                // PostgreSQL has no CREATE DATABASE IF NOT EXISTS, so the name is counted first: 1
                // leaves ok true and skips the creation, 0 goes on to create it.
                query.prepare(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"));
                query.addBindValue(name);
                ok = query.exec() && query.next() && query.value(0).toInt() > 0;
                if (!ok)
                    ok = query.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
            } else {
                QString sql = QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`").arg(name);
                if (!charset.isEmpty())
                    sql += QStringLiteral(" CHARACTER SET ") + charset;
                ok = query.exec(sql);
            }
        }
        admin.close();
    }
    // The inner block has ended by now, destroying the query and the QSqlDatabase handle; Qt warns
    // that a connection is still in use if it is removed while either exists.
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Passing the four values in a single arg() call keeps a percent sign inside one of them from
// being taken for a placeholder. The string carries no password.
QString ZylStoreTestDatabase::odbcConnection(const QString &name)
{
    return QStringLiteral("DRIVER={PostgreSQL Unicode};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4")
        .arg(qEnvironmentVariable("QUORVANE_PG_HOST"), qEnvironmentVariable("QUORVANE_PG_PORT"), name,
             qEnvironmentVariable("QUORVANE_PG_USER"));
}

bool ZylStoreTestDatabase::binaryLogAsAsked()
{
    const QSqlDatabase db = QDjango::database();
    if (db.driverName() != QLatin1String("QMYSQL") || !binaryLogByStatementAsked())
        return true;
    // Both answers count: a server with its log on but in ROW or MIXED format is refused like one
    // without a log.
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT @@log_bin, @@GLOBAL.binlog_format")) && query.next()
        && query.value(0).toBool() && query.value(1).toString() == QLatin1String("STATEMENT"))
        return true;
    qWarning("the run asked for a server that keeps a binary log by statement: port %d keeps none",
             db.port());
    return false;
}

void ZylStoreTestDatabase::resetSchema()
{
    QStringList tables = ZylBddSchema::tableNames();
    // Tables that refer to others are dropped first, as a foreign key would otherwise block the
    // drop.
    std::reverse(tables.begin(), tables.end());
    for (const QString &table : tables)
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(q(table)));
    if (!ZylBddConnection::initDatabase())
        qWarning("the emptied database could not be prepared again");
}

void ZylStoreTestDatabase::emptySchema()
{
    // Kept per program run, so tables left by an earlier run are rebuilt once before their rows
    // are merely deleted. A key reads like "QMYSQL localhost:3306 tst_cartostore.db"; the port
    // keeps a spare server on the same host apart.
    static QSet<QString> built;
    const QSqlDatabase db = QDjango::database();
    const QString key = QStringLiteral("%1 %2:%3 %4")
                            .arg(db.driverName(), db.hostName())
                            .arg(db.port())
                            .arg(db.databaseName());
    if (!built.contains(key)) {
        resetSchema();
        built.insert(key);
        return;
    }
    QStringList tables = ZylBddSchema::tableNames();
    std::reverse(tables.begin(), tables.end()); // rows that refer to others first
    for (const QString &table : tables) {
        if (!exec(QStringLiteral("DELETE FROM %1").arg(q(table))))
            qWarning("%s could not be emptied", qPrintable(table));
    }
    // Default's row was deleted with the rest, and open() looks it up right after the switch, so
    // the starting rows must be back by then.
    if (!ZylBddConnection::initDatabase())
        qWarning("the emptied database could not be prepared again");
}

QVariant ZylStoreTestDatabase::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QDjango::database());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    // A failed statement and a result without rows both give an invalid QVariant, which count()
    // relies on.
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

QStringList ZylStoreTestDatabase::analyseTitles(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT description FROM zylbddanalyse ORDER BY id")))
        return {QStringLiteral("unreadable")};
    QStringList titles;
    while (query.next())
        titles << query.value(0).toString();
    return titles;
}

bool ZylStoreTestDatabase::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QDjango::database());
    if (values.isEmpty())
        return query.exec(sql); // PostgreSQL prepares no DDL
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// Only the table name is quoted; the condition goes in as written, and values fill its ? marks in
// order. An empty table gives 0, while a query that fails gives -1, so a missing table does not
// pass for an empty one.
int ZylStoreTestDatabase::count(const QString &table, const QString &where, const QVariantList &values)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(q(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    const QVariant n = scalar(sql, values);
    return n.isValid() ? n.toInt() : -1;
}
