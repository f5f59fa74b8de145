#ifndef ZYLBDDREPEATABLEREAD_H
#define ZYLBDDREPEATABLEREAD_H

// The next transaction reads one state of the database whatever isolation
// its server gives by default: MySQL takes the isolation of a transaction
// before it begins, and a server set to read committed (a common setting)
// would give each statement a state of its own.
class ZylBddRepeatableRead
{
public:
    // Asks repeatable read for the next transaction on MySQL, before its
    // BEGIN; elsewhere nothing (PostgreSQL sets it by the transaction's
    // first statement, SQLite's transactions read one state).
    [[nodiscard]] static bool askForNextTransaction();

private:
    ZylBddRepeatableRead() = delete;
};

#endif
