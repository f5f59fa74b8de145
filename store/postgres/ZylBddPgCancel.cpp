/*
 * Sends a cancel request from a detached thread and lets the caller wait a bounded time for its
 * outcome. The thread sets done under the shared mutex and signals it; settled waits for that.
 */
#include "ZylBddPgCancel.h"

#include "ZylStoreLog.h"

#include <QDeadlineTimer>

#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct ZylBddPgCancel::State
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

ZylBddPgCancel::ZylBddPgCancel(PGconn *connection)
    : m_state(std::make_shared<State>())
{
    // The PGcancel holds its own copy of what the request needs, so the thread never uses the
    // connection itself.
    PGcancel *cancel = PQgetCancel(connection);
    if (!cancel) {
        m_state->done = true; // no statement can be cancelled there
        return;
    }
    // The thread keeps the state: it may outlive this wait.
    std::thread([cancel, state = m_state] {
        char error[256] = {};
        if (!PQcancel(cancel, error, int(sizeof error)))
            qCWarning(lcStore) << "a statement past its time-out could not be cancelled:" << error;
        PQfreeCancel(cancel);
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->done = true;
        state->ended.notify_all();
    }).detach();
}

bool ZylBddPgCancel::settled(const QDeadlineTimer &deadline)
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // Past the deadline this is 0, a plain check of done.
    const auto left = std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime()));
    return m_state->ended.wait_for(lock, left, [this] { return m_state->done; });
}
