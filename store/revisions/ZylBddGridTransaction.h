#ifndef ZYLBDDGRIDTRANSACTION_H
#define ZYLBDDGRIDTRANSACTION_H

#include <QString>

// One grid save as a unit: a transaction of its own, or a savepoint when
// the caller already holds a transaction. Rolled back unless committed.
// The outermost one checks, as it commits, that the current user may still
// write the open analysis: rights change on a server while it is open, and
// while a save waits for a lock. Read after the save's writes, this one
// check is the rights' only one for every save, whichever page it comes from.
class ZylBddGridTransaction
{
public:
    enum Purpose {
        // A save of the open analysis: the current user must still be allowed
        // to write it, and its writes must reach the database file.
        SaveOpenAnalyse,
        // Other writes (creating, importing, deleting another analysis,
        // sharing, accounts) check their own rights; their writes must reach
        // the file too.
        OtherWork,
        // Gathering an analysis (an export, a backup): it may write missing
        // defaults on its way but is worth as much from the open connection
        // alone, even when the file has gone from under it.
        Gather
    };

    enum Isolation {
        // The connection's own: on PostgreSQL and MySQL (ZylBddMySqlIsolation)
        // each statement sees the rows committed when it began.
        Default,
        // Every read of the transaction sees one state of the database (a
        // copy taken whole): repeatable read. Inside a caller's transaction,
        // refused where that one reads committed rows statement by statement.
        Snapshot
    };

    explicit ZylBddGridTransaction(Purpose purpose = SaveOpenAnalyse, Isolation isolation = Default);
    ~ZylBddGridTransaction();
    ZylBddGridTransaction(const ZylBddGridTransaction &) = delete;
    ZylBddGridTransaction &operator=(const ZylBddGridTransaction &) = delete;

    bool isActive() const { return m_mode != None; }
    // The snapshot asked for could not be had: nothing may be written, and
    // finish() answers false.
    bool isRefused() const { return m_refused; }
    [[nodiscard]] bool commit();
    // Logs when the database refuses to roll back.
    void rollback();

    // Commits when ok is true, rolls back otherwise; returns whether the work holds.
    [[nodiscard]] bool finish(bool ok);

    // A grid save, a creation or an import is running on the connection.
    static bool isAnyOpen() { return s_depth > 0; }
    // The outermost transaction open is a gathering: its commit may go to a
    // database file that is gone.
    static bool isGathering() { return s_gathering; }

private:
    enum Mode { None, Own, Savepoint };
    void end();
    [[nodiscard]] bool readsOneState();
    Mode m_mode = None;
    bool m_refused = false;
    bool m_checksRights = false;
    QString m_savepoint;
    static int s_depth;
    static bool s_gathering;
};

#endif
