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
    // Opens another database beside the one in use, which it replaces once
    // prepared. False, lastError() saying why, leaves the store on the one
    // in use with its user and analysis (see connectionKept). A switch to a
    // server with nobody logged in is refused: its accounts take the
    // password of the user who connects. So is one that would make an
    // account there (a new database's Default, the user's copy) while that
    // password is still the one every new local file starts with: the
    // database is opened and read, never written.
    [[nodiscard]] static bool connectWithParams(const QString &driverLabel, const QString &hostName, int port,
                                                const QString &databaseName, const QString &userName,
                                                const QString &password);

    // Why the last open or switch failed, in the driver's words where it
    // gave any; empty after a success.
    static QString lastError();
    // The driver's own words behind lastError() when that is a sentence of
    // ours (a file held by another program); empty otherwise.
    static QString lastErrorDetails();
    // What the user is to be told beside the success of the last switch
    // (see ZylBddConnectionNotice); empty when nothing, and after a failure.
    static QString notice();

    // True after a switch that could not vouch for the user in the new
    // database, or that fell back to the default file: nobody is current
    // there until someone logs in.
    [[nodiscard]] static bool userMustLogIn();
    // After a failed switch: true when the connection in use before it is
    // still the store's, with its user and analysis; false when it could
    // not be kept (its file was lost meanwhile) and the program works in its
    // default file again, where nobody is logged in (see userMustLogIn).
    [[nodiscard]] static bool connectionKept();
    // The database the store works in, for the user: an SQLite file by its
    // path, a server database by its name, its server and port.
    static QString inUse();
    // False after a switch whose connection could not be kept in
    // "connector.me": it works now but is not offered again later.
    [[nodiscard]] static bool connectionRemembered();

    static ZylBddConnectVectorSerialiser readConnections();
    // Replaces "connector.me" whole; false, with the old file kept, when it
    // could not be written to its end.
    [[nodiscard]] static bool writeConnections(const ZylBddConnectVectorSerialiser &records);

    // The database name a switch opens for a driver: a plain name ends in
    // ".db" (given so, or made so); a path keeps its folder and is opened
    // as given when its file ends in ".db"; an ODBC connection string is
    // never touched. Empty when the name cannot be opened as given.
    static QString normalisedDatabaseName(const QString &name,
                                          const QString &driver = QStringLiteral("QSQLITE"));
    // The Qt driver of a label of the connection page, or an empty text.
    static QString driverOf(const QString &label);
    // The connection options of a driver: bounded waits for the server
    // (connection, TCP keepalive, replies) or for a file's lock.
    static QString connectOptionsOf(const QString &driver);

    // How long a statement may run on a server before it fails (PostgreSQL
    // statement_timeout, MariaDB max_statement_time): a stalled server
    // gives an error, not a frozen window. A change applies to the open
    // connection at once; MariaDB's client wait for a reply, a little
    // longer, is set when a connection opens.
    static int statementTimeoutSeconds();
    static void setStatementTimeoutSeconds(int seconds);

    // After a failed statement on a server: true when the connection had
    // been lost and stands again, opened once more with the same settings,
    // so that a read may run again. False when it still stands (the
    // statement failed on its own), inside a transaction (its work went with
    // the connection: the next operation reconnects), after a failed
    // attempt in the same turn of the event loop, or when it could not be
    // opened again (said once through ZylBddStatus).
    [[nodiscard]] static bool regainLostConnection();

    // False, said once through ZylBddStatus, when the SQLite file opened is
    // no longer at its path (deleted, or replaced by another file): whatever
    // is written then is lost when the program ends. The connection asks it
    // at every commit and refuses the commit then, except for a gathering
    // (see ZylBddSqliteWatch, which watches the file's journal too).
    [[nodiscard]] static bool databaseFileIntact();
    // Lets the database go, at the end of the program. False when its
    // SQLite file had been deleted, moved or replaced meanwhile: no journal
    // of it is left at its path, and ZylBddStatus (FileLost) says where what
    // it held is kept (beside it, or in the recovery folder of
    // ZylBddSqliteWatch), or that it is lost.
    [[nodiscard]] static bool close();

    static constexpr const char *DefaultConnectionName = "quorvane_default";
    static constexpr const char *ConnectionsFile = "connector.me";
    static constexpr const char *DefaultDatabaseFile = "quorvane_bdd.db";
    // How long a switch waits for a server that does not answer.
    static constexpr int ConnectTimeoutSeconds = 10;
    // How long a statement waits for a default file that another program holds.
    static constexpr int LockWaitMilliseconds = 500;
    static constexpr int DefaultStatementTimeoutSeconds = 30;
    // A connection idle this long is probed, then every interval, and given
    // up after the count of probes unanswered: about 30 s for a dead peer.
    static constexpr int KeepaliveIdleSeconds = 10;
    static constexpr int KeepaliveIntervalSeconds = 5;
    static constexpr int KeepaliveCount = 4;
    // Beyond the statement timeout, the client's own wait for a reply: the
    // server's timeout error comes first while the server runs at all.
    static constexpr int ReplyGraceSeconds = 2;

private:
    ZylBddConnection() = delete;
    // True when "connector.me" holds the connection, written now or before.
    [[nodiscard]] static bool rememberConnection(const ZylBddConnectParamSerialiser &record);
    static void carryUserOver(const ZylBddUser *previous);
};

#endif
