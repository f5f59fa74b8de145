#include "ZylBddConnection.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDjango.h>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

#include "ZylBddConnectionNotice.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddMySqlIsolation.h"
#include "ZylBddNewAccounts.h"
#include "ZylBddPgDriver.h"
#include "ZylBddPgResult.h"
#include "ZylBddPgStatements.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSchema.h"
#include "ZylBddServerText.h"
#include "ZylBddSql.h"
#include "ZylBddSqliteWatch.h"
#include "ZylBddStatus.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"
#include "ZylSaveFile.h"
#include "ZylStoreLog.h"

namespace {
bool mustLogIn = false;
bool remembered = true;
// False after a failed switch that could not keep the connection in use.
bool keptInUse = true;
QString lastFailure;
QString lastFailureDetails;
QString lastNotice;
// During a switch, the user who makes it, logged in on the database left.
const ZylBddUser *switchingUser = nullptr;
// Why the preparation failed where the schema gave no reason.
QString preparationFailure;

void setFailure(const QString &text, const QString &details = QString())
{
    lastFailure = text;
    lastFailureDetails = details;
}

int statementTimeout = ZylBddConnection::DefaultStatementTimeoutSeconds;
// A reconnection failed in this turn of the event loop: the page's next reads
// fail at once instead of waiting on the server again each.
bool reconnectionFailedThisTurn = false;

// For the class's members. The functions of this namespace name the context
// themselves: lupdate cannot tell it inside an anonymous namespace.
QString tr(const char *text)
{
    return QCoreApplication::translate("ZylBddConnection", text);
}

const char *const pageSizeStatement = "PRAGMA page_size=8192";

// Opening an SQLite file proves little: a file held by another program, a
// file that is no database or a read-only one only fail at the first
// statement. The exclusive lock is asked for first, so that it is taken by
// the first read and held from then on: a second program on the same file
// is refused here, not at its first save. Reading and rewriting the
// header's user version tries both directions, each waiting for a lock no
// longer than the connection's busy timeout. An empty file gets its page
// size before the empty exclusive transaction that takes its lock. A file
// held elsewhere is said in the interface language, the driver's words
// going to `details`.
QString readWriteProblem(QSqlDatabase db, bool empty, QString *details)
{
    QSqlQuery query(db);
    bool ok = query.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    if (ok && empty) {
        ok = query.exec(QString::fromLatin1(pageSizeStatement)) && query.exec(QStringLiteral("BEGIN EXCLUSIVE"))
             && query.exec(QStringLiteral("COMMIT"));
    } else if (ok) {
        ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
        if (ok) {
            const int userVersion = query.value(0).toInt();
            query.finish();
            ok = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion));
        }
    }
    if (ok)
        return QString();
    const QSqlError error = query.lastError();
    // SQLITE_BUSY and SQLITE_LOCKED
    if (error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6")) {
        *details = error.text().trimmed();
        return QCoreApplication::translate("ZylBddConnection",
                                           "la base de données est utilisée par un autre programme.");
    }
    return error.text();
}

// Opens an SQLite connection and proves it usable; the problem otherwise.
QString openSqlite(QSqlDatabase &db, QString *details)
{
    const QFileInfo file(db.databaseName());
    const bool empty = !file.exists() || file.size() == 0;
    if (!db.open()) {
        const QString text = db.lastError().text().trimmed();
        return text.isEmpty() ? QCoreApplication::translate("ZylBddConnection", "le fichier ne peut pas être ouvert.")
                              : text;
    }
    const QString problem = readWriteProblem(db, empty, details);
    if (!problem.isEmpty())
        db.close(); // nothing waits on it any more
    return problem;
}

bool isServer(const QSqlDatabase &db)
{
    const QString driver = db.driverName();
    return driver == QLatin1String("QPSQL") || driver == QLatin1String("QMYSQL");
}

// Settings of the session itself, made again at every open of a server
// connection. A server that does not know them keeps its own.
void applySessionSettings(QSqlDatabase db)
{
    QStringList statements;
    if (db.driverName() == QLatin1String("QPSQL")) {
        // Behind a pooler in transaction mode a session setting stays on the
        // server connection it ran on, for whichever client comes next: the
        // store bounds its own waits there (ZylBddPgWait).
        const ZylBddPgStatements *kept = ZylBddPgStatements::of(ZylBddPgResult::connectionOf(db.driver()));
        if (!kept || !kept->isPooled())
            statements << QStringLiteral("SET statement_timeout = %1").arg(statementTimeout * 1000);
    } else if (db.driverName() == QLatin1String("QMYSQL")) {
        statements << QStringLiteral("SET SESSION max_statement_time = %1").arg(statementTimeout);
        // Qt's driver asks for utf8mb4 only of a client library it knows
        // by MySQL's numbering; with MariaDB's it takes utf8mb3, which
        // refuses any character beyond the first plane (an emoji).
        statements << QStringLiteral("SET NAMES %1").arg(QLatin1String(ZylBddServerText::Charset));
        // Dates are stored in UTC (ZylBddUtcDates): the server's own date
        // functions and TIMESTAMP columns agree with them.
        statements << QStringLiteral("SET time_zone = '+00:00'");
    }
    for (const QString &sql : qAsConst(statements)) {
        QSqlQuery query(db);
        if (db.isOpen() && !query.exec(sql))
            qCWarning(lcStore) << sql << "failed:" << query.lastError().text();
    }
    // Logged there; the session then keeps the server's isolation.
    if (db.isOpen())
        static_cast<void>(ZylBddMySqlIsolation::apply(db));
}

// Outside a strict mode MySQL stores a value that does not fit its column
// cut, or with "?" for a character its set lacks, with a mere warning: the
// save reports success. The strict mode refuses it instead; the server's
// other modes are kept. A session that cannot be made strict is not used.
QString strictModeProblem(QSqlDatabase db)
{
    if (db.driverName() != QLatin1String("QMYSQL"))
        return QString();
    const QString strict = QStringLiteral("STRICT_ALL_TABLES");
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), '%1')")
                       .arg(strict))
        && query.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && query.next()
        && query.value(0).toString().split(QLatin1Char(',')).contains(strict))
        return QString();
    const QString cause = query.lastError().text().trimmed();
    qCWarning(lcStore) << "the session could not be made strict:" << cause;
    return QCoreApplication::translate("ZylBddConnection",
                                       "le serveur n'accepte pas le mode strict (sql_mode %1) : une valeur trop "
                                       "longue pour sa colonne y serait enregistrée tronquée, sans erreur.")
               .arg(strict)
           + (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause);
}

// Every save runs in a transaction. A pooler in statement mode refuses them
// (and closes the connection): said at once, in plain words, rather than by
// the first write that fails. A server reached directly always takes them.
QString transactionProblem(QSqlDatabase db)
{
    if (db.driverName() != QLatin1String("QPSQL"))
        return QString();
    const ZylBddPgStatements *kept = ZylBddPgStatements::of(ZylBddPgResult::connectionOf(db.driver()));
    if (!kept || !kept->isPooled() || (db.transaction() && db.rollback()))
        return QString();
    const QString cause = db.lastError().text().trimmed();
    qCWarning(lcStore) << "the pooler refuses transactions:" << cause;
    if (cause.contains(QLatin1String("statement pooling mode")))
        return QCoreApplication::translate("ZylBddConnection",
                                           "ce pooler refuse les transactions : choisissez le mode session ou "
                                           "transaction.")
               + QLatin1Char('\n') + cause.section(QLatin1Char('\n'), 0, 0);
    return QCoreApplication::translate("ZylBddConnection", "le serveur refuse les transactions : %1")
        .arg(cause.isEmpty() ? QCoreApplication::translate("ZylBddConnection", "il n'a donné aucune raison.") : cause);
}

// Opens a server connection and prepares its session; the problem otherwise.
QString openServer(QSqlDatabase &db)
{
    if (!db.open()) {
        const QString problem = db.lastError().text().trimmed();
        return problem.isEmpty() ? QCoreApplication::translate("ZylBddConnection", "le serveur n'a pas répondu.")
                                 : problem;
    }
    applySessionSettings(db);
    QString problem = transactionProblem(db);
    if (problem.isEmpty())
        problem = strictModeProblem(db);
    if (!problem.isEmpty())
        db.close();
    return problem;
}

// A name with a folder, as the user gave it.
bool hasFolder(const QString &name)
{
    return name.contains(QLatin1Char('/'));
}

// The file of remembered connections never grows past this; a bigger one
// is not ours.
const qint64 maxConnectionsFileSize = 4 * 1024 * 1024;

QString defaultUserPassword()
{
    // Kept out of the code; the default stays the historical password.
    return QSettings().value(QStringLiteral("defaultUserPassword"), QStringLiteral("brunelka")).toString();
}

// The historical password is printed in the README for anyone on the
// network: the Default of a new shared database takes instead the password
// of the user who makes it, who has just proved it at login, as the users
// table holds it (a digest). A new local file keeps the historical one.
bool addDefaultUser(const QSqlDatabase &db)
{
    const QString name = QStringLiteral("Default");
    if (!switchingUser || db.driverName() == QLatin1String("QSQLITE"))
        return ZylBddUserManager::addUser(name, defaultUserPassword(), false);
    const QString stored = switchingUser->password();
    // A row of an older version holds its password in clear: never copied so.
    const QString digest = ZylPasswordDigest::isDigest(stored) ? stored : ZylPasswordDigest::make(stored);
    return ZylBddUserManager::addUserWithDigest(name, digest, false);
}

// The mapper keeps a handle on its connection; while we swap connections
// it holds an empty in-memory one, so that the old one can really go.
void detachMapper()
{
    const QString name = QStringLiteral("quorvane_detached");
    QSqlDatabase placeholder = QSqlDatabase::contains(name)
                                   ? QSqlDatabase::database(name, false)
                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    placeholder.setDatabaseName(QStringLiteral(":memory:"));
    placeholder.open();
    QDjango::setDatabase(placeholder);
}

// Every close of the store's connection: a lost SQLite file is dealt with
// first, and said through ZylBddStatus.
bool closeConnection(QSqlDatabase &db)
{
    const bool intact = ZylBddSqliteWatch::release(db);
    db.close();
    return intact;
}

// An SQLite file is watched from its open, since preparing it already saves
// (the user Default), and its journal once SQLite has made it.
bool watchAndPrepare(const QSqlDatabase &db)
{
    ZylBddSqliteWatch::watch(db);
    const bool prepared = ZylBddConnection::initDatabase();
    ZylBddSqliteWatch::watchJournal();
    return prepared;
}

// Why a database opened could not be prepared: the schema's own reason
// when it gave one (an earlier version that this account may not upgrade).
QString preparationProblem()
{
    if (!ZylBddSchema::problem().isEmpty())
        return ZylBddSchema::problem();
    return preparationFailure.isEmpty()
               ? QCoreApplication::translate("ZylBddConnection", "la base de données n'a pas pu être préparée.")
               : preparationFailure;
}

// Closes a connection that nothing uses any more and takes it out of Qt's
// registry: no copy of it may be held.
void dropConnection(const QString &name)
{
    if (name.isEmpty() || !QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        (void)closeConnection(db); // a lost file is said by the store
    }
    QSqlDatabase::removeDatabase(name);
}

// A switch opens its connection beside the one in use, which stays until
// the new one is ready: under whichever of two names that one does not
// hold. A connection an earlier switch left under either goes.
QString freeConnectionName(const QString &inUse)
{
    const QString names[] = {QString::fromLatin1(QSqlDatabase::defaultConnection), QStringLiteral("quorvane_switch")};
    for (const QString &name : names) {
        if (name != inUse)
            dropConnection(name);
    }
    return names[0] != inUse ? names[0] : names[1];
}

// What a switch opens.
struct Target
{
    QString driver;
    QString hostName;
    int port = 0;
    QString databaseName;
    QString userName;
    QString password;
};

// Opens the database asked for under the connection name given; the
// problem otherwise. Nothing of the connection in use is touched.
QString openTarget(const Target &target, const QString &connection, QString *details)
{
    if (target.driver == QLatin1String("QPSQL"))
        ZylBddPgDriver::registerOnce();
    QSqlDatabase db = QSqlDatabase::addDatabase(target.driver, connection);
    if (!target.hostName.isEmpty())
        db.setHostName(target.hostName);
    db.setPort(target.port == 0 ? -1 : target.port);
    db.setDatabaseName(target.databaseName);
    if (!target.userName.isEmpty())
        db.setUserName(target.userName);
    if (!target.password.isEmpty())
        db.setPassword(target.password);
    db.setConnectOptions(ZylBddConnection::connectOptionsOf(target.driver));
    return target.driver == QLatin1String("QSQLITE") ? openSqlite(db, details) : openServer(db);
}

// The accounts a shared database receives take the password of the user
// who switches (addDefaultUser, carryUserOver). While that one is still the
// password every new local file starts with, which the README prints, a
// switch that would make one there makes nothing, since anyone could log in
// with it: the problem then. A database that holds them all opens as before.
QString wellKnownPasswordProblem(const Target &target, const QString &connection, const ZylBddUser *maker)
{
    if (target.driver == QLatin1String("QSQLITE") || !maker
        || !ZylBddConnectionNotice::opensWithWellKnown(*maker, defaultUserPassword()))
        return QString();
    QStringList made;
    const QString problem = ZylBddNewAccounts::read(QSqlDatabase::database(connection, false), maker->name(), &made);
    if (!problem.isEmpty() || made.isEmpty())
        return problem;
    return QCoreApplication::translate("ZylBddConnection",
                                       "votre mot de passe est encore celui que le README donne à tous : les comptes "
                                       "que cette connexion créerait sur le serveur le prendraient, et n'importe qui "
                                       "pourrait s'y connecter. Rien n'y a été créé. Changez d'abord votre mot de "
                                       "passe (Utilisateur → Changer mon mot de passe), puis refaites cette "
                                       "connexion.");
}

// The store's connection again after a switch whose database could not be
// prepared: the one in use before, open all along. Prepared again, since
// what the schema found is kept for the database last prepared.
void resume(const QString &name, const ZylBddUser *user)
{
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    QDjango::setDatabase(db);
    switchingUser = user;
    if (!watchAndPrepare(db))
        qCWarning(lcStore) << "the database in use could not be prepared again:" << preparationProblem();
    switchingUser = nullptr;
}

// After a failed switch that could not keep the connection in use: the
// default file, where nobody is logged in yet, and no ids of the database left.
void fallBackToDefault(const QString &previous)
{
    detachMapper();
    if (previous != QLatin1String(ZylBddConnection::DefaultConnectionName))
        dropConnection(previous);
    if (!ZylBddConnection::openDefaultDatabase())
        qCWarning(lcStore) << "the default database did not open again:" << lastFailure;
    ZylCurrentSession::setCurrentUserId(-1);
    ZylCurrentSession::setCurrentAnalyseId(-1);
    mustLogIn = true;
    keptInUse = false;
}

// Makes the connection just opened the store's and prepares it, the user
// who switches as the maker of its accounts; the problem otherwise. Then
// the store goes back to the connection in use, left open all along; or,
// when its file was found lost meanwhile, to the default file.
QString takeOver(const QString &connection, const QString &previous, const ZylBddUser *maker)
{
    bool previousIntact = true;
    {
        // The watch of its file goes with the mapper: a loss found now is
        // dealt with as at its close.
        const QSqlDatabase db = QSqlDatabase::database(previous, false);
        previousIntact = ZylBddSqliteWatch::release(db);
    }
    const QSqlDatabase db = QSqlDatabase::database(connection, false);
    QDjango::setDatabase(db);
    switchingUser = maker;
    const bool prepared = watchAndPrepare(db);
    switchingUser = nullptr;
    if (prepared)
        return QString();
    const QString problem = preparationProblem();
    if (previousIntact)
        resume(previous, maker);
    else
        fallBackToDefault(previous);
    return problem;
}

// Opens the target beside the connection in use, which goes only once the
// new one is the store's, prepared. False, said through setFailure, when
// it cannot be opened or prepared.
bool switchTo(const Target &target, const ZylBddUser *maker)
{
    const QString previous = QDjango::database().connectionName();
    const QString connection = freeConnectionName(previous);
    QString details;
    QString problem = openTarget(target, connection, &details);
    if (problem.isEmpty())
        problem = wellKnownPasswordProblem(target, connection, maker);
    if (problem.isEmpty())
        problem = takeOver(connection, previous, maker);
    if (problem.isEmpty()) {
        dropConnection(previous);
        return true;
    }
    qCWarning(lcStore) << "cannot use" << target.driver << target.databaseName << problem;
    dropConnection(connection);
    setFailure(problem, details);
    return false;
}
}

bool ZylBddConnection::openDefault()
{
    return openDefaultDatabase();
}

bool ZylBddConnection::openDefaultDatabase()
{
    const QString name = QString::fromLatin1(DefaultConnectionName);
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    (void)closeConnection(db); // a lost file is said by the store
    db.setDatabaseName(QString::fromLatin1(DefaultDatabaseFile));
    db.setHostName(QStringLiteral("localhost"));
    db.setPort(-1);
    db.setUserName(QStringLiteral("quorvane"));
    db.setPassword(QStringLiteral("quimbel"));
    db.setConnectOptions(connectOptionsOf(QStringLiteral("QSQLITE")));
    QString details;
    const QString problem = openSqlite(db, &details);
    QDjango::setDatabase(db);
    if (!problem.isEmpty()) {
        setFailure(problem, details);
        qCWarning(lcStore) << "the default database cannot be used:" << problem;
        return false;
    }
    if (!watchAndPrepare(db)) {
        setFailure(preparationProblem());
        return false;
    }
    ZylBddStatus::recoverAll();
    setFailure(QString());
    return true;
}

bool ZylBddConnection::initDatabase()
{
    QSqlDatabase db = QDjango::database();
    bool ok = true;
    preparationFailure.clear();
    if (db.driverName() == QLatin1String("QSQLITE")) {
        // WAL instead of no journal: a crash in the middle of a save must
        // leave the old data or the new, never a broken file. The page
        // size goes first: it cannot change once the file is in WAL mode.
        // Temporary files on disk: a savepoint's journal held in memory
        // grows with every page a save writes, and each statement within
        // it walks that journal from its start when it ends, so that a
        // large save inside a savepoint (the map's, in the page's save)
        // took time with the square of its cells.
        const char *const statements[] = {pageSizeStatement,         "PRAGMA journal_mode=WAL",
                                          "PRAGMA cache_size=12288", "PRAGMA temp_store=FILE",
                                          "PRAGMA locking_mode=EXCLUSIVE", "PRAGMA synchronous=ON",
                                          "PRAGMA foreign_keys=ON"};
        for (const char *statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(QString::fromLatin1(statement))) {
                qCWarning(lcStore) << statement << "failed:" << query.lastError().text();
                if (ok)
                    preparationFailure = QStringLiteral("%1 : %2").arg(QLatin1String(statement),
                                                                       query.lastError().text().trimmed());
                ok = false;
            }
        }
    }
    if (!ZylBddSchema::createMissingTables()) {
        qCWarning(lcStore) << "a table of the database could not be created";
        ok = false;
    }
    ZylBddUserManager::ensureUniqueNames();
    if (!ZylBddUserManager::userExist(QStringLiteral("Default")) && !addDefaultUser(db)) {
        qCWarning(lcStore) << "the user Default could not be created";
        if (ok)
            preparationFailure = tr("l'utilisateur Default n'a pas pu y être créé.");
        ok = false;
    }
    return ok;
}

QString ZylBddConnection::lastError()
{
    return lastFailure;
}

QString ZylBddConnection::lastErrorDetails()
{
    return lastFailureDetails;
}

QString ZylBddConnection::notice()
{
    return lastNotice;
}

QString ZylBddConnection::connectOptionsOf(const QString &driver)
{
    const int seconds = ConnectTimeoutSeconds;
    if (driver == QLatin1String("QPSQL")) {
        // Keepalive finds a dead peer on an idle connection; the user
        // timeout one that stops acknowledging what a statement sent.
        const int deadPeer = KeepaliveIdleSeconds + KeepaliveIntervalSeconds * KeepaliveCount;
        return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;"
                              "keepalives_count=%4;tcp_user_timeout=%5")
            .arg(seconds)
            .arg(KeepaliveIdleSeconds)
            .arg(KeepaliveIntervalSeconds)
            .arg(KeepaliveCount)
            .arg(deadPeer * 1000);
    }
    if (driver == QLatin1String("QMYSQL")) {
        // Qt's driver sets no keepalive timing; the client's own wait for a
        // reply ends a stalled server instead.
        const int reply = statementTimeout + ReplyGraceSeconds;
        return QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;MYSQL_OPT_WRITE_TIMEOUT=%2")
            .arg(seconds)
            .arg(reply);
    }
    if (driver == QLatin1String("QODBC"))
        return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(seconds);
    if (driver == QLatin1String("QSQLITE"))
        return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMilliseconds);
    return QString();
}

int ZylBddConnection::statementTimeoutSeconds()
{
    return statementTimeout;
}

void ZylBddConnection::setStatementTimeoutSeconds(int seconds)
{
    statementTimeout = qMax(1, seconds);
    const QSqlDatabase db = QDjango::database();
    if (isServer(db))
        applySessionSettings(db);
}

QString ZylBddConnection::normalisedDatabaseName(const QString &name, const QString &driver)
{
    const QString fallback = QString::fromLatin1(DefaultDatabaseFile);
    if (name.isEmpty())
        return fallback;
    // "DSN=...;UID=..." or "DRIVER={...};SERVER=...": the driver's to read.
    if (driver == QLatin1String("QODBC") && name.contains(QLatin1Char('=')))
        return name;
    const QFileInfo info(name);
    if (info.suffix() == QLatin1String("db"))
        return name;
    // Rewriting a path would open another file, new and empty.
    if (hasFolder(name))
        return QString();
    const QString base = info.baseName();
    if (base.isEmpty() || base == QLatin1String("."))
        return fallback;
    return base + QStringLiteral(".db");
}

QString ZylBddConnection::driverOf(const QString &label)
{
    if (label == QLatin1String("SQLite"))
        return QStringLiteral("QSQLITE");
    if (label == QLatin1String("MySQL"))
        return QStringLiteral("QMYSQL");
    if (label == QLatin1String("ODBC"))
        return QStringLiteral("QODBC");
    if (label == QLatin1String("PostgreSQL"))
        return QStringLiteral("QPSQL");
    return QString();
}

bool ZylBddConnection::connectBdd(const QString &driverLabel, const QString &hostName, int port,
                                  const QString &databaseName, const QString &userName, const QString &password)
{
    return connectWithParams(driverLabel, hostName, port, databaseName, userName, password);
}

bool ZylBddConnection::connectWithParams(const QString &driverLabel, const QString &hostName, int port,
                                         const QString &databaseName, const QString &userName,
                                         const QString &password)
{
    lastNotice.clear();
    keptInUse = true;
    Target target{driverOf(driverLabel), hostName, port, QString(), userName, password};
    if (target.driver.isEmpty()) {
        setFailure(tr("le type de base de données \"%1\" n'est pas pris en charge.").arg(driverLabel));
        return false;
    }
    if (port < 0 || port > 65535) {
        setFailure(tr("le port %1 n'est pas compris entre 0 et 65535.").arg(port));
        return false;
    }
    target.databaseName = normalisedDatabaseName(databaseName, target.driver);
    if (target.databaseName.isEmpty()) {
        setFailure(tr("le fichier \"%1\" ne peut pas être ouvert tel quel : le nom d'un fichier de base de "
                      "données se termine par \".db\".")
                       .arg(databaseName));
        return false;
    }
    const std::unique_ptr<ZylBddUser> previousUser(ZylBddUserManager::getCurrentUser());
    // The accounts a shared database receives take the password of the user
    // who connects (addDefaultUser): without one its Default would open with
    // the password the README prints (see wellKnownPasswordProblem).
    const bool local = target.driver == QLatin1String("QSQLITE");
    if (!previousUser && !local) {
        setFailure(tr("personne n'est connecté : connectez-vous d'abord. Les comptes d'une base de données "
                      "partagée prennent le mot de passe de l'utilisateur connecté, jamais celui que le README "
                      "donne à tous."));
        return false;
    }
    const QString owner = ZylCurrentSession::currentUserId().toString();
    // The file in use already stays open as it is: its lock is exclusive.
    const bool fileInUse = local && ZylBddSqliteWatch::isOpenFile(target.databaseName);
    if (!fileInUse && !switchTo(target, previousUser.get()))
        return false;

    ZylBddConnectParamSerialiser record;
    record.driver = target.driver;
    record.port = qint16(quint16(port)); // the file keeps 16 bits; read back unsigned
    record.databaseName = target.databaseName;
    record.userName = userName;
    record.hostName = hostName;
    record.owner = owner;
    remembered = rememberConnection(record);

    ZylCurrentSession::setCurrentAnalyseId(-1);
    carryUserOver(previousUser.get());
    lastNotice = ZylBddConnectionNotice::afterSwitch(QDjango::database(),
                                                     previousUser ? previousUser->name() : QString(),
                                                     ZylBddSchema::triggersProblem(), defaultUserPassword());
    ZylBddStatus::recoverAll();
    setFailure(QString());
    return true;
}

bool ZylBddConnection::regainLostConnection()
{
    QSqlDatabase db = QDjango::database();
    if (!isServer(db) || ZylBddGridTransaction::isAnyOpen() || ZylBddReadTransaction::isAnyOpen())
        return false;
    if (db.isOpen() && QSqlQuery(db).exec(QStringLiteral("SELECT 1")))
        return false;
    if (reconnectionFailedThisTurn)
        return false;
    db.close();
    const QString problem = openServer(db);
    if (problem.isEmpty()) {
        qCInfo(lcStore) << "the connection to" << db.databaseName() << "was lost and is open again";
        ZylBddStatus::recover(ZylBddStatus::ConnectionLost);
        return true;
    }
    db.close(); // statements fail at once until the next attempt
    reconnectionFailedThisTurn = true;
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { reconnectionFailedThisTurn = false; }, Qt::QueuedConnection);
    else
        reconnectionFailedThisTurn = false;
    ZylBddStatus::fail(ZylBddStatus::ConnectionLost,
                       tr("La connexion à la base de données \"%1\" du serveur %2 est perdue et n'a pas pu être "
                          "rétablie : %3\nRien ne peut être lu ni enregistré tant qu'elle ne l'est pas ; elle sera "
                          "essayée de nouveau à la prochaine opération.")
                           .arg(db.databaseName(), db.hostName(), problem));
    return false;
}

bool ZylBddConnection::databaseFileIntact()
{
    return ZylBddSqliteWatch::fileIntact();
}

bool ZylBddConnection::close()
{
    QSqlDatabase db = QDjango::database();
    return closeConnection(db);
}

bool ZylBddConnection::userMustLogIn()
{
    return mustLogIn;
}

bool ZylBddConnection::connectionKept()
{
    return keptInUse;
}

QString ZylBddConnection::inUse()
{
    return ZylBddConnectionNotice::described(QDjango::database());
}

bool ZylBddConnection::connectionRemembered()
{
    return remembered;
}

// Makes the same person current in the new database, but only a user row
// we can vouch for: the copy made here, or a row of the same name whose
// stored digest is the one carried over.
void ZylBddConnection::carryUserOver(const ZylBddUser *previous)
{
    mustLogIn = false;
    QVariant id;
    if (previous) {
        const QString name = previous->name();
        if (name != QLatin1String("Default") && !ZylBddUserManager::userExist(name)) {
            id = ZylBddUserManager::insertUserCopy(*previous);
        } else if (ZylBddUser *there = ZylBddUserManager::getUserByName(name)) {
            if (there->password() == previous->password())
                id = there->pk();
            delete there;
        }
    }
    if (id.isValid()) {
        ZylCurrentSession::setCurrentUserId(id);
    } else {
        ZylCurrentSession::setCurrentUserId(-1);
        mustLogIn = true;
        qInfo() << "ZylBddConnection: the user must log in to the new database";
    }
}

bool ZylBddConnection::rememberConnection(const ZylBddConnectParamSerialiser &record)
{
    ZylBddConnectVectorSerialiser records = readConnections();
    for (const ZylBddConnectParamSerialiser &known : records.vector()) {
        if (known.sameConnection(record))
            return true;
    }
    records.append(record);
    if (writeConnections(records))
        return true;
    qCWarning(lcStore) << "the connection could not be remembered in" << ConnectionsFile;
    return false;
}

ZylBddConnectVectorSerialiser ZylBddConnection::readConnections()
{
    ZylBddConnectVectorSerialiser records;
    QFile file(QString::fromLatin1(ConnectionsFile));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxConnectionsFileSize)
        return records;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_2);
    in >> records;
    return records;
}

bool ZylBddConnection::writeConnections(const ZylBddConnectVectorSerialiser &records)
{
    // Written aside and put in place whole: a failed write keeps the old list.
    ZylSaveFile file(QString::fromLatin1(ConnectionsFile));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_2);
    out << records;
    return out.status() == QDataStream::Ok && file.commit();
}
