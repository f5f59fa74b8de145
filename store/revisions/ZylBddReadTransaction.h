#ifndef ZYLBDDREADTRANSACTION_H
#define ZYLBDDREADTRANSACTION_H

// Several reads that must see one state of the store: a transaction of their
// own when none is open, committed (nothing was written) when they are done.
// Inside another read transaction or a save's transaction it sends nothing:
// a second BEGIN would be refused (SQLite), warned about and then ended by
// the inner commit (PostgreSQL) or would commit the outer one (MySQL). On
// PostgreSQL and MySQL the transaction reads one snapshot (repeatable read),
// whatever the server's default; SQLite's do already. A server connection
// found lost when the transaction begins is opened again first.
// Nothing is written inside one: a write there would be kept or lost with a
// commit that nobody checks; write before or after, in a transaction of its own.
class ZylBddReadTransaction
{
public:
    ZylBddReadTransaction();
    // Ends it as end() does; a failure is said, as a failed read.
    ~ZylBddReadTransaction();
    ZylBddReadTransaction(const ZylBddReadTransaction &) = delete;
    ZylBddReadTransaction &operator=(const ZylBddReadTransaction &) = delete;

    // Ends the transaction now: false when the server refused its commit
    // (the reads may not have seen one state), said as a failed read. An
    // inner one leaves the end to the outer one: true.
    [[nodiscard]] bool end();

    // Reads of one transaction are running on the connection.
    static bool isAnyOpen() { return s_depth > 0; }

private:
    bool m_own = false;
    bool m_nested = false;
    static int s_depth;
};

#endif
