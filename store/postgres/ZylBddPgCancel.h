#ifndef ZYLBDDPGCANCEL_H
#define ZYLBDDPGCANCEL_H

#include <memory>

class QDeadlineTimer;
typedef struct pg_conn PGconn;

// A cancel request for the statement running on a PostgreSQL connection.
// libpq's PQcancel returns once the server took the request (a pooler
// returns once the server it forwarded the request to took it): a statement
// sent after that is never the one cancelled. PQcancel has no time-out of its
// own (a stopped server takes nothing), so it runs aside and is awaited
// within a bound.
class ZylBddPgCancel
{
public:
    // Sends the request for the statement running now.
    explicit ZylBddPgCancel(PGconn *connection);
    // Whether the request was taken, or refused, before the deadline: it can
    // no longer reach a later statement. False while it may still land.
    bool settled(const QDeadlineTimer &deadline);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

#endif
