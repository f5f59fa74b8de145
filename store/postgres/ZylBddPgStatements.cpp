#include "ZylBddPgStatements.h"

#include "ZylBddPgWait.h"
#include "ZylStoreLog.h"

#include <QRandomGenerator>

#include <libpq-events.h>
#include <libpq-fe.h>

namespace {
// How many texts run once are remembered, waiting for a second run.
constexpr int kSeenLimit = 512;
}

// libpq calls this with the connection's events: the cache goes with the
// connection, and is emptied when it is reset (the server forgot the
// statements then).
struct ZylBddPgStatementsEvents
{
    static int onEvent(PGEventId event, void *info, void *)
    {
        switch (event) {
        case PGEVT_CONNRESET: {
            const auto *reset = static_cast<PGEventConnReset *>(info);
            if (auto *cache = static_cast<ZylBddPgStatements *>(PQinstanceData(reset->conn, onEvent))) {
                cache->m_names.clear();
                cache->m_order.clear();
                cache->m_seen.clear();
            }
            break;
        }
        case PGEVT_CONNDESTROY: {
            const auto *destroy = static_cast<PGEventConnDestroy *>(info);
            delete static_cast<ZylBddPgStatements *>(PQinstanceData(destroy->conn, onEvent));
            PQsetInstanceData(destroy->conn, onEvent, nullptr);
            break;
        }
        default:
            break;
        }
        return 1;
    }
};

ZylBddPgStatements::ZylBddPgStatements(PGconn *connection, bool pooled)
    : m_connection(connection)
    , m_pooled(pooled)
{
    // 64 random bits: two clients' names never meet on a shared server connection.
    m_token = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

// A pooler gives the client a process id of its own making (its key to
// cancel a statement); the server process that answers has another.
bool ZylBddPgStatements::pooled(PGconn *connection, bool *known)
{
    PGresult *result = ZylBddPgWait::exec(connection, "SELECT pg_backend_pid()",
                                          ZylBddPgWait::directDeadlineMilliseconds(), nullptr);
    *known = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
    const bool differs = *known && QByteArray(PQgetvalue(result, 0, 0)).toInt() != PQbackendPID(connection);
    PQclear(result);
    return differs;
}

ZylBddPgStatements *ZylBddPgStatements::of(PGconn *connection)
{
    if (!connection)
        return nullptr;
    if (auto *cache = static_cast<ZylBddPgStatements *>(PQinstanceData(connection, ZylBddPgStatementsEvents::onEvent)))
        return cache;
    // Unknown yet (in a failed transaction): nothing is kept this time.
    bool known = false;
    const bool behindPooler = pooled(connection, &known);
    if (!known)
        return nullptr;
    if (behindPooler)
        qCInfo(lcStore) << "a pooler stands before the server: statements are not kept prepared";
    // Registering twice is refused; the data is set once it is registered.
    if (!PQregisterEventProc(connection, ZylBddPgStatementsEvents::onEvent, "quorvane statements", nullptr))
        return nullptr;
    auto *cache = new ZylBddPgStatements(connection, behindPooler);
    if (!PQsetInstanceData(connection, ZylBddPgStatementsEvents::onEvent, cache)) {
        delete cache;
        return nullptr;
    }
    return cache;
}

QByteArray ZylBddPgStatements::nameFor(const QByteArray &sql, bool *known)
{
    *known = false;
    if (m_pooled)
        return QByteArray();
    const auto found = m_names.constFind(sql);
    *known = found != m_names.constEnd();
    if (*known) {
        touch(sql);
        return found.value();
    }
    if (m_seen.contains(sql)) {
        m_seen.remove(sql);
        return newName();
    }
    if (m_seen.size() >= kSeenLimit)
        m_seen.clear();
    m_seen.insert(sql, 1);
    return QByteArray();
}

void ZylBddPgStatements::add(const QByteArray &sql, const QByteArray &name)
{
    if (m_names.contains(sql))
        return;
    while (m_names.size() >= kCapacity)
        evictOne();
    m_names.insert(sql, name);
    m_order.append(sql);
}

void ZylBddPgStatements::remove(const QByteArray &sql)
{
    m_names.remove(sql);
    m_order.removeOne(sql);
}

QByteArray ZylBddPgStatements::newName()
{
    return "zyl_" + m_token + '_' + QByteArray::number(++m_next);
}

void ZylBddPgStatements::touch(const QByteArray &sql)
{
    if (!m_order.isEmpty() && m_order.constLast() == sql)
        return;
    m_order.removeOne(sql);
    m_order.append(sql);
}

// Frees the least recently run statement on the server; when that fails
// (in a failed transaction) it stays there, unused, until the connection
// closes.
void ZylBddPgStatements::evictOne()
{
    const QByteArray sql = m_order.takeFirst();
    const QByteArray name = m_names.take(sql);
    PGresult *result = ZylBddPgWait::exec(m_connection, ("DEALLOCATE " + name).constData());
    if (PQresultStatus(result) != PGRES_COMMAND_OK)
        qCDebug(lcStore) << "a prepared statement stays on the server:" << PQerrorMessage(m_connection);
    PQclear(result);
}
