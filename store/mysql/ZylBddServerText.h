#ifndef ZYLBDDSERVERTEXT_H
#define ZYLBDDSERVERTEXT_H

#include <QStringList>

// The text columns of a MySQL or MariaDB database brought to what SQLite
// keeps: any length, any character, compared exactly. Their "text" holds at
// most 65 535 bytes, in the database's default character set (latin1 on
// many servers), and compares without case.
class ZylBddServerText
{
public:
    // On a MySQL connection, changes every text column of the store's tables
    // that is not LONGTEXT in utf8mb4 with a binary collation, each table in
    // one statement; an up-to-date database costs two reads. True on any
    // other driver. False, with the database as it was, when a table could
    // not be changed (a user without the right to alter it, another client's
    // transaction holding it past LockWaitSeconds): it then works as before,
    // within the old limits, which the session's strict mode guards.
    [[nodiscard]] static bool widen();
    // The mapper's statements that create a table on a MySQL connection,
    // with its text columns LONGTEXT and the table in utf8mb4: made so at
    // once, a new table needs no change after.
    static QStringList createStatements(const QStringList &statements);

    // How long widening a table waits for another client's transaction on
    // it; the opening then goes on without.
    static constexpr int LockWaitSeconds = 3;

    static constexpr const char *Charset = "utf8mb4";
    static constexpr const char *Collation = "utf8mb4_bin";

private:
    ZylBddServerText() = delete;
};

#endif
