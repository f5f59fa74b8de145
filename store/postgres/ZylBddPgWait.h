#ifndef ZYLBDDPGWAIT_H
#define ZYLBDDPGWAIT_H

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

// The wait for a statement's reply on a PostgreSQL connection, bounded: the
// window never waits on a server without a time-out. Behind a pooler in
// transaction mode a session's statement_timeout stays on one server
// connection, and a statement may wait in the pooler's queue before any
// server runs it: there the deadline is the statement time-out itself. On a
// direct connection the server's own time-out comes first; the deadline,
// a little later, ends a server or network that stalled.
//
// At the deadline the statement is cancelled (a pooler forwards the
// cancel) and its reply awaited a short while more: a statement that ended
// meanwhile keeps its own outcome, one cancelled fails. The result is given
// only once the server took the cancel (ZylBddPgCancel): a statement that
// ended first leaves no cancel to reach the session's next one. Where no
// reply comes even then, or the cancel is not taken, the connection is shut,
// never left waiting nor with a cancel still on its way.
class ZylBddPgWait
{
public:
    // The result of the statement just sent (sent: whether the PQsend call
    // succeeded; when not, libpq's error is the result), awaited for the
    // milliseconds of deadlineMilliseconds() asked before sending. Of
    // several statements in one text, the first failed one, else the last.
    // Null with expired set when the deadline passed and the statement did
    // not succeed.
    static PGresult *result(PGconn *connection, bool sent, int milliseconds, bool *expired);
    // sql as it is (several statements may follow one another), as PQexec
    // runs it but bounded.
    static PGresult *exec(PGconn *connection, const char *sql, bool *expired = nullptr);
    // The same with a deadline of its own, for the statements that tell
    // whether a pooler stands between (the deadline follows from that).
    static PGresult *exec(PGconn *connection, const char *sql, int milliseconds, bool *expired);

    // How long the connection's statements may take; asked before a
    // statement is sent (it may ask the server whether a pooler stands
    // between, once per connection).
    static int deadlineMilliseconds(PGconn *connection);
    static int directDeadlineMilliseconds();
    // Tests shorten the deadline below a second (0: as the time-out says).
    static void setDeadlineMillisecondsForTests(int milliseconds);

    // The server's words for a statement ended by its time-out.
    static const char *timeoutMessage();
    static const char *timeoutCode();
};

#endif
