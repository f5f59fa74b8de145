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

#include "ZylBddSchema.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"
#include "ZylStoreLog.h"

namespace {
bool mustLogIn = false;
QString lastFailure;

QString tr(const char *text)
{
    return QCoreApplication::translate("ZylBddConnection", text);
}

// Opening an SQLite file proves little: a file held by another program, a
// file that is no database or a read-only one only fail at the first
// statement. Reading and rewriting the header's user version tries both
// directions, each waiting for a lock no longer than the connection's busy
// timeout. An empty file is still to be made by the initialisation, which
// sets its page size first: it is only read.
QString readWriteProblem(QSqlDatabase db, bool empty)
{
    QSqlQuery query(db);
    bool ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (ok && !empty) {
        const int userVersion = query.value(0).toInt();
        query.finish();
        ok = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion));
    }
    if (ok)
        return QString();
    const QSqlError error = query.lastError();
    // SQLITE_BUSY and SQLITE_LOCKED
    if (error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6"))
        return tr("la base de données est utilisée par un autre programme (%1).").arg(error.text());
    return error.text();
}

// Opens an SQLite connection and proves it usable; the problem otherwise.
QString openSqlite(QSqlDatabase &db)
{
    const QFileInfo file(db.databaseName());
    const bool empty = !file.exists() || file.size() == 0;
    if (!db.open()) {
        const QString text = db.lastError().text().trimmed();
        return text.isEmpty() ? tr("le fichier ne peut pas être ouvert.") : text;
    }
    const QString problem = readWriteProblem(db, empty);
    if (!problem.isEmpty())
        db.close(); // nothing waits on it any more
    return problem;
}

// The file of remembered connections never grows past this; a bigger one
// is not ours.
const qint64 maxConnectionsFileSize = 4 * 1024 * 1024;

QString defaultUserPassword()
{
    // Kept out of the code; the default stays the historical password.
    return QSettings().value(QStringLiteral("defaultUserPassword"), QStringLiteral("brunelka")).toString();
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

void forgetCurrentConnection()
{
    QString name;
    {
        QSqlDatabase db = QDjango::database();
        name = db.connectionName();
        db.close();
    }
    detachMapper();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
    // A server connection left behind by an earlier switch.
    const QString standard = QString::fromLatin1(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(standard))
        QSqlDatabase::removeDatabase(standard);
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
    db.close();
    db.setDatabaseName(QString::fromLatin1(DefaultDatabaseFile));
    db.setHostName(QStringLiteral("localhost"));
    db.setPort(-1);
    db.setUserName(QStringLiteral("quorvane"));
    db.setPassword(QStringLiteral("quimbel"));
    db.setConnectOptions(connectOptionsOf(QStringLiteral("QSQLITE")));
    const QString problem = openSqlite(db);
    QDjango::setDatabase(db);
    if (!problem.isEmpty()) {
        lastFailure = problem;
        qCWarning(lcStore) << "the default database cannot be used:" << problem;
        return false;
    }
    if (!initDatabase()) {
        lastFailure = tr("la base de données n'a pas pu être préparée.");
        return false;
    }
    lastFailure.clear();
    return true;
}

bool ZylBddConnection::initDatabase()
{
    QSqlDatabase db = QDjango::database();
    bool ok = true;
    if (db.driverName() == QLatin1String("QSQLITE")) {
        // WAL instead of no journal: a crash in the middle of a save must
        // leave the old data or the new, never a broken file. The page
        // size goes first: it cannot change once the file is in WAL mode.
        const char *const statements[] = {"PRAGMA page_size=8192",   "PRAGMA journal_mode=WAL",
                                          "PRAGMA cache_size=12288", "PRAGMA temp_store=MEMORY",
                                          "PRAGMA locking_mode=EXCLUSIVE", "PRAGMA synchronous=ON",
                                          "PRAGMA foreign_keys=ON"};
        for (const char *statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(QString::fromLatin1(statement))) {
                qCWarning(lcStore) << statement << "failed:" << query.lastError().text();
                ok = false;
            }
        }
    }
    if (!ZylBddSchema::createMissingTables()) {
        qCWarning(lcStore) << "a table of the database could not be created";
        ok = false;
    }
    ZylBddUserManager::ensureUniqueNames();
    if (!ZylBddUserManager::userExist(QStringLiteral("Default"))
        && !ZylBddUserManager::addUser(QStringLiteral("Default"), defaultUserPassword(), false)) {
        qCWarning(lcStore) << "the user Default could not be created";
        ok = false;
    }
    return ok;
}

QString ZylBddConnection::lastError()
{
    return lastFailure;
}

QString ZylBddConnection::connectOptionsOf(const QString &driver)
{
    const int seconds = ConnectTimeoutSeconds;
    if (driver == QLatin1String("QPSQL"))
        return QStringLiteral("connect_timeout=%1").arg(seconds);
    if (driver == QLatin1String("QMYSQL"))
        return QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(seconds);
    if (driver == QLatin1String("QODBC"))
        return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(seconds);
    if (driver == QLatin1String("QSQLITE"))
        return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMilliseconds);
    return QString();
}

QString ZylBddConnection::normalisedDatabaseName(const QString &name)
{
    const QString fallback = QString::fromLatin1(DefaultDatabaseFile);
    if (name.isEmpty())
        return fallback;
    const QFileInfo info(name);
    if (info.completeSuffix() == QLatin1String("db"))
        return name;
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
    const QString driver = driverOf(driverLabel);
    if (driver.isEmpty()) {
        lastFailure = tr("le type de base de données \"%1\" n'est pas pris en charge.").arg(driverLabel);
        return false;
    }
    if (port < 0 || port > 65535) {
        lastFailure = tr("le port %1 n'est pas compris entre 0 et 65535.").arg(port);
        return false;
    }
    ZylBddUser *previousUser = ZylBddUserManager::getCurrentUser();
    const QString owner = ZylCurrentSession::currentUserId().toString();
    const bool wasDefault = QDjango::database().connectionName() == QLatin1String(DefaultConnectionName);
    const QString name = normalisedDatabaseName(databaseName);

    forgetCurrentConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(driver);
    if (!hostName.isEmpty())
        db.setHostName(hostName);
    db.setPort(port == 0 ? -1 : port);
    db.setDatabaseName(name);
    if (!userName.isEmpty())
        db.setUserName(userName);
    if (!password.isEmpty())
        db.setPassword(password);
    db.setConnectOptions(connectOptionsOf(driver));

    QString problem;
    if (driver == QLatin1String("QSQLITE")) {
        problem = openSqlite(db);
    } else if (!db.open()) {
        problem = db.lastError().text().trimmed();
        if (problem.isEmpty())
            problem = tr("le serveur n'a pas répondu.");
    }
    if (problem.isEmpty()) {
        QDjango::setDatabase(db);
        if (!initDatabase())
            problem = tr("la base de données n'a pas pu être préparée.");
    }
    if (!problem.isEmpty()) {
        qCWarning(lcStore) << "cannot use" << driver << name << problem;
        db = QSqlDatabase();
        fallBackToDefault(wasDefault);
        lastFailure = problem;
        delete previousUser;
        return false;
    }

    ZylBddConnectParamSerialiser record;
    record.driver = driver;
    record.port = qint16(quint16(port)); // the file keeps 16 bits; read back unsigned
    record.databaseName = name;
    record.userName = userName;
    record.hostName = hostName;
    record.owner = owner;
    rememberConnection(record);

    ZylCurrentSession::setCurrentAnalyseId(-1);
    carryUserOver(previousUser);
    delete previousUser;
    lastFailure.clear();
    return true;
}

// After a failed switch: the default file again, and no ids of the database just left.
void ZylBddConnection::fallBackToDefault(bool wasDefault)
{
    detachMapper();
    const QString failed = QString::fromLatin1(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(failed))
        QSqlDatabase::removeDatabase(failed); // nothing uses it any more
    if (!openDefaultDatabase())
        qCWarning(lcStore) << "the default database did not open again:" << lastFailure;
    if (!wasDefault) {
        ZylCurrentSession::setCurrentUserId(-1);
        ZylCurrentSession::setCurrentAnalyseId(-1);
    }
}

bool ZylBddConnection::userMustLogIn()
{
    return mustLogIn;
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

void ZylBddConnection::rememberConnection(const ZylBddConnectParamSerialiser &record)
{
    ZylBddConnectVectorSerialiser records = readConnections();
    for (const ZylBddConnectParamSerialiser &known : records.vector()) {
        if (known.sameConnection(record))
            return;
    }
    records.append(record);
    if (!writeConnections(records))
        qCWarning(lcStore) << "the connection could not be remembered in" << ConnectionsFile;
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
    QFile file(QString::fromLatin1(ConnectionsFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_2);
    out << records;
    file.close();
    return out.status() == QDataStream::Ok;
}
