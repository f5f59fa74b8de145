#ifndef ZYLBDDCONNECTION_H
#define ZYLBDDCONNECTION_H

#include <QString>

#include "ZylBddConnectVectorSerialiser.h"

class ZylBddUser;

// Opens the database of the analyses, prepares it, and switches to
// another database. At start-up, call openDefault() once (it initialises
// the database too).
class ZylBddConnection
{
public:
    // False, within about a second, when the default file cannot be opened,
    // read and written (another program holding it, a file that is no
    // database, a read-only folder); lastError() says why. The mapper then
    // holds a closed connection, so that every later store call fails at
    // once instead of waiting on the lock.
    [[nodiscard]] static bool openDefault();
    [[nodiscard]] static bool openDefaultDatabase();
    // False when a tuning statement, a table or the default user could not be made.
    [[nodiscard]] static bool initDatabase();

    [[nodiscard]] static bool connectBdd(const QString &driverLabel, const QString &hostName, int port,
                                         const QString &databaseName, const QString &userName,
                                         const QString &password);
    [[nodiscard]] static bool connectWithParams(const QString &driverLabel, const QString &hostName, int port,
                                                const QString &databaseName, const QString &userName,
                                                const QString &password);

    // Why the last open or switch failed, in the driver's words where it
    // gave any; empty after a success.
    static QString lastError();

    // True after a switch that could not vouch for the user in the new
    // database: nobody is current there until someone logs in.
    [[nodiscard]] static bool userMustLogIn();

    static ZylBddConnectVectorSerialiser readConnections();
    [[nodiscard]] static bool writeConnections(const ZylBddConnectVectorSerialiser &records);

    // The database name a switch opens: always ending in ".db".
    static QString normalisedDatabaseName(const QString &name);
    // The Qt driver of a label of the connection page, or an empty text.
    static QString driverOf(const QString &label);
    // The connection options of a server driver: a bounded wait for the server.
    static QString connectOptionsOf(const QString &driver);

    static constexpr const char *DefaultConnectionName = "quorvane_default";
    static constexpr const char *ConnectionsFile = "connector.me";
    static constexpr const char *DefaultDatabaseFile = "quorvane_bdd.db";
    // How long a switch waits for a server that does not answer.
    static constexpr int ConnectTimeoutSeconds = 10;
    // How long a statement waits for a default file that another program holds.
    static constexpr int LockWaitMilliseconds = 500;

private:
    ZylBddConnection() = delete;
    static void rememberConnection(const ZylBddConnectParamSerialiser &record);
    static void carryUserOver(const ZylBddUser *previous);
    static void fallBackToDefault(bool wasDefault);
};

#endif
