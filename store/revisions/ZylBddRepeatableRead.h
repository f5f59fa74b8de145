#ifndef ZYLBDDREPEATABLEREAD_H
#define ZYLBDDREPEATABLEREAD_H

// A transaction reads one state of the database whatever isolation its
// server gives by default: read committed (PostgreSQL's default, a common
// setting of MySQL) gives each statement a state of its own. Servers take
// the isolation at different moments: MySQL before the transaction begins,
// PostgreSQL (directly or behind ODBC) by its first statement. SQLite's
// transactions read one state already. Another server behind ODBC is given
// none: which statement it takes, and whether its repeatable read is a
// snapshot at all, is the server's own.
class ZylBddRepeatableRead
{
public:
    // Asks repeatable read for the next transaction, before its BEGIN: MySQL.
    [[nodiscard]] static bool askForNextTransaction();
    // Asks it as the first statement of the transaction just begun:
    // PostgreSQL, and PostgreSQL behind ODBC, whose driver sends its BEGIN
    // with the transaction's first statement.
    [[nodiscard]] static bool askAsFirstStatement();
    // Whether the transaction a caller holds reads one state: false on
    // PostgreSQL for one that reads committed rows. MySQL cannot tell a
    // transaction's own isolation, only the session's: where the session
    // reads committed rows (ZylBddMySqlIsolation), only the store's own
    // transaction that asked repeatable read does.
    [[nodiscard]] static bool isCallersOneState();
    // The store's own transaction that asked repeatable read began, or the
    // store's own transaction ended (the outermost; inner ones send no BEGIN).
    static void setOwnOpen(bool open) { s_ownOpen = open; }

private:
    ZylBddRepeatableRead() = delete;
    static bool s_ownOpen;
};

#endif
