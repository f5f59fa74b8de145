#include "ZylBddPgWait.h"

#include "ZylBddConnection.h"
#include "ZylBddPgCancel.h"
#include "ZylBddPgStatements.h"
#include "ZylStoreLog.h"

#include <QDeadlineTimer>

#include <libpq-fe.h>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace {
// The server's code for a statement cancelled, by its time-out or on request.
const char kCancelled[] = "57014";

int deadlineForTests = 0;

// Waits until the connection's socket has something to read; false once the
// deadline passed first.
bool readable(PGconn *connection, const QDeadlineTimer &deadline)
{
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        pollfd socket{PQsocket(connection), POLLIN, 0};
        const int ready = poll(&socket, 1, int(qMin<qint64>(left, 60000)));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true; // an error is libpq's to find when it reads
    }
}

// Keeps the first failed result, else the last one.
void keep(PGresult **kept, PGresult *result)
{
    const ExecStatusType status = PQresultStatus(*kept);
    if (*kept && status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_EMPTY_QUERY) {
        PQclear(result);
        return;
    }
    PQclear(*kept);
    *kept = result;
}

// Collects the replies until the statement is done; false, with what came
// kept, when the deadline passed first.
bool collect(PGconn *connection, const QDeadlineTimer &deadline, PGresult **kept)
{
    for (;;) {
        while (!PQisBusy(connection)) {
            PGresult *result = PQgetResult(connection);
            if (!result)
                return true;
            keep(kept, result);
        }
        if (!readable(connection, deadline))
            return false;
        if (!PQconsumeInput(connection)) {
            // Lost: libpq says so at once, without waiting.
            while (PGresult *result = PQgetResult(connection))
                keep(kept, result);
            return true;
        }
    }
}

// Ends the connection's session, never left waiting: libpq finds it lost at
// once; what came before is kept.
void shut(PGconn *connection, PGresult **kept)
{
    shutdown(PQsocket(connection), SHUT_RDWR);
    (void)collect(connection, QDeadlineTimer(ZylBddConnection::ReplyGraceSeconds * 1000), kept);
}

bool succeeded(const PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return result && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK);
}
}

PGresult *ZylBddPgWait::result(PGconn *connection, bool sent, int milliseconds, bool *expired)
{
    if (expired)
        *expired = false;
    if (!sent)
        return PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR); // carries libpq's message
    PGresult *kept = nullptr;
    if (collect(connection, QDeadlineTimer(milliseconds), &kept))
        return kept;

    ZylBddPgCancel cancel(connection);
    const QDeadlineTimer grace(ZylBddConnection::ReplyGraceSeconds * 1000);
    if (!collect(connection, grace, &kept)) {
        qCWarning(lcStore) << "no reply to a cancelled statement: the connection is shut";
        shut(connection, &kept);
    } else if (!cancel.settled(grace)) {
        // The reply came first, but the cancel may still land on whatever the
        // session sends next: nothing more is sent on it.
        qCWarning(lcStore) << "a cancel not taken in time: the connection is shut";
        shut(connection, &kept);
    }
    if (succeeded(kept))
        return kept; // it ended just in time
    PQclear(kept);
    if (expired)
        *expired = true;
    return nullptr;
}

PGresult *ZylBddPgWait::exec(PGconn *connection, const char *sql, bool *expired)
{
    const int milliseconds = deadlineMilliseconds(connection);
    return exec(connection, sql, milliseconds, expired);
}

PGresult *ZylBddPgWait::exec(PGconn *connection, const char *sql, int milliseconds, bool *expired)
{
    return result(connection, PQsendQuery(connection, sql) == 1, milliseconds, expired);
}

int ZylBddPgWait::deadlineMilliseconds(PGconn *connection)
{
    if (deadlineForTests > 0)
        return deadlineForTests;
    const ZylBddPgStatements *kept = ZylBddPgStatements::of(connection);
    if (kept && kept->isPooled())
        return ZylBddConnection::statementTimeoutSeconds() * 1000;
    return directDeadlineMilliseconds();
}

int ZylBddPgWait::directDeadlineMilliseconds()
{
    return (ZylBddConnection::statementTimeoutSeconds() + ZylBddConnection::ReplyGraceSeconds) * 1000;
}

void ZylBddPgWait::setDeadlineMillisecondsForTests(int milliseconds)
{
    deadlineForTests = qMax(0, milliseconds);
}

const char *ZylBddPgWait::timeoutMessage()
{
    return "ERROR:  canceling statement due to statement timeout\n";
}

const char *ZylBddPgWait::timeoutCode()
{
    return kCancelled;
}
