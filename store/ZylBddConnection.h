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
    static bool openDefault();
    static bool openDefaultDatabase();
    static void initDatabase();

    static bool connectBdd(const QString &driverLabel, const QString &hostName, int port,
                           const QString &databaseName, const QString &userName, const QString &password);
    static bool connectWithParams(const QString &driverLabel, const QString &hostName, int port,
                                  const QString &databaseName, const QString &userName, const QString &password);

    // True after a switch that could not vouch for the user in the new
    // database: nobody is current there until someone logs in.
    static bool userMustLogIn();

    static ZylBddConnectVectorSerialiser readConnections();
    static bool writeConnections(const ZylBddConnectVectorSerialiser &records);

    // The database name a switch opens: always ending in ".db".
    static QString normalisedDatabaseName(const QString &name);
    // The Qt driver of a label of the connection page, or an empty text.
    static QString driverOf(const QString &label);

    // Empty when the default database file can be read and written; otherwise
    // why not. busy tells that another program holds the file.
    static QString probeDefaultDatabase(bool *busy = nullptr);
    // Empty when the mapper's open database can be read and written; otherwise why not.
    static QString readWriteProblem(bool opened);

    static constexpr const char *DefaultConnectionName = "quorvane_default";
    static constexpr const char *ConnectionsFile = "connector.me";
    static constexpr const char *DefaultDatabaseFile = "quorvane_bdd.db";

private:
    ZylBddConnection() = delete;
    static void rememberConnection(const ZylBddConnectParamSerialiser &record);
    static void carryUserOver(const ZylBddUser *previous);
};

#endif
