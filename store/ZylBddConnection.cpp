#include "ZylBddConnection.h"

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

namespace {
bool mustLogIn = false;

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
    const bool opened = db.open();
    QDjango::setDatabase(db);
    initDatabase();
    return opened;
}

void ZylBddConnection::initDatabase()
{
    QSqlDatabase db = QDjango::database();
    if (db.driverName() == QLatin1String("QSQLITE")) {
        // WAL instead of no journal: a crash in the middle of a save must
        // leave the old data or the new, never a broken file. The page
        // size goes first: it cannot change once the file is in WAL mode.
        const char *const statements[] = {"PRAGMA page_size=8192",   "PRAGMA journal_mode=WAL",
                                          "PRAGMA cache_size=12288", "PRAGMA temp_store=MEMORY",
                                          "PRAGMA locking_mode=EXCLUSIVE", "PRAGMA synchronous=ON",
                                          "PRAGMA foreign_keys=ON"};
        for (const char *statement : statements)
            QSqlQuery(db).exec(QString::fromLatin1(statement));
    }
    ZylBddSchema::createMissingTables();
    if (!ZylBddUserManager::userExist(QStringLiteral("Default")))
        ZylBddUserManager::addUser(QStringLiteral("Default"), defaultUserPassword(), false);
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
    if (driver.isEmpty())
        return false;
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

    if (!db.open()) {
        qWarning() << "ZylBddConnection: cannot open" << driver << name << db.lastError().text();
        const QString failed = db.connectionName();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(failed); // nothing uses it any more
        openDefaultDatabase();
        // Ids taken from the database we just left mean nothing here.
        if (!wasDefault) {
            ZylCurrentSession::setCurrentUserId(-1);
            ZylCurrentSession::setCurrentAnalyseId(-1);
        }
        delete previousUser;
        return false;
    }

    ZylBddConnectParamSerialiser record;
    record.driver = driver;
    record.port = qint16(port);
    record.databaseName = name;
    record.userName = userName;
    record.hostName = hostName;
    record.owner = owner;
    rememberConnection(record);

    QDjango::setDatabase(db);
    initDatabase();
    ZylCurrentSession::setCurrentAnalyseId(-1);
    carryUserOver(previousUser);
    delete previousUser;
    return true;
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
    writeConnections(records);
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

// Opening an SQLite file proves little: a file that is no database, a file held
// by another instance or a read-only one only fail at the first statement.
// Reading and rewriting the header's user version tries both directions.
static QString readWriteProblemOf(QSqlDatabase db, bool *busy)
{
    QSqlQuery query(db);
    bool ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (ok) {
        const int userVersion = query.value(0).toInt();
        ok = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion));
    }
    if (ok)
        return QString();
    const QSqlError error = query.lastError();
    if (busy) // SQLITE_BUSY, SQLITE_LOCKED
        *busy = error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
    return error.text();
}

// A short-lived connection that does not wait for locks: the mapper's own one
// would wait seconds on every statement of the initialisation.
QString ZylBddConnection::probeDefaultDatabase(bool *busy)
{
    if (busy)
        *busy = false;
    // A file still to be created is left to the store, which sets its page size first.
    if (!QFile::exists(QString::fromLatin1(DefaultDatabaseFile)))
        return QString();
    const QString name = QStringLiteral("quorvane_probe");
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromLatin1(DefaultDatabaseFile));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open())
            problem = db.lastError().text().isEmpty() ? QObject::tr("le fichier ne peut pas être ouvert.")
                                                      : db.lastError().text();
        else
            problem = readWriteProblemOf(db, busy);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

QString ZylBddConnection::readWriteProblem(bool opened)
{
    QSqlDatabase db = QDjango::database();
    if (!opened || !db.isOpen())
        return db.lastError().text().isEmpty() ? QObject::tr("le fichier ne peut pas être ouvert.")
                                               : db.lastError().text();
    return readWriteProblemOf(db, nullptr);
}
