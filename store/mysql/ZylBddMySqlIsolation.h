#ifndef ZYLBDDMYSQLISOLATION_H
#define ZYLBDDMYSQLISOLATION_H

#include <QSqlDatabase>

// The isolation of a MySQL session's transactions. InnoDB's default,
// repeatable read, fixes a transaction's snapshot at its first plain read:
// a save that read before it waited for another session's lock would then
// check a state older than the rows its writes change. The session reads
// committed rows instead, statement by statement, as on PostgreSQL: every
// check a save makes once its locks are taken sees what committed meanwhile.
// Reads meant as one state ask repeatable read for their own transaction
// (ZylBddRepeatableRead).
//
// A server that logs statements in its binary log (binlog_format STATEMENT)
// refuses every InnoDB write at read committed: there the session keeps
// repeatable read, and a save's first plain read comes after its lock on
// the analysis (ZylBddAnalyseStamp writes before it reads), so its snapshot
// already holds every save of the analysis that committed before.
class ZylBddMySqlIsolation
{
public:
    // Sets it on a MySQL connection just opened (or opened again); true on
    // any other driver. False, logged, when the server could not be asked
    // or refused it: the session keeps the server's isolation.
    [[nodiscard]] static bool apply(QSqlDatabase db);
    // Whether the session's transactions, begun without asking, may read
    // committed rows statement by statement: true when they do, and when
    // the server cannot tell.
    [[nodiscard]] static bool mayReadCommitted(const QSqlDatabase &db);

private:
    ZylBddMySqlIsolation() = delete;
    [[nodiscard]] static bool binaryLogByStatement(const QSqlDatabase &db, bool *byStatement);
};

#endif
