#ifndef ZYLBENCHPGPROXY_H
#define ZYLBENCHPGPROXY_H

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A PostgreSQL server seen through a proxy on loopback, which reads the
// protocol on its way: it counts the round trips (each ends with the
// server's "ready for query"), the statements executed (a simple query, or
// an execution of a prepared one: a PREPARE or a DEALLOCATE sent as a query
// counts as one, a Parse message as none) and, of them, the writes (INSERT,
// UPDATE, DELETE, also when prepared first and executed later). It can hold
// each message of the client for a delay, as a distant server would.
class ZylBenchPgProxy
{
public:
    struct Counts
    {
        int statements = 0; // round trips, the cost
        int executed = 0;
        int writes = 0;
    };

    ZylBenchPgProxy(const QString &serverHost, int serverPort);
    ~ZylBenchPgProxy();
    ZylBenchPgProxy(const ZylBenchPgProxy &) = delete;
    ZylBenchPgProxy &operator=(const ZylBenchPgProxy &) = delete;

    // Listens on a free loopback port; false when it cannot.
    [[nodiscard]] bool start();
    int port() const { return m_port; }

    // The counts since the last take, set back to zero.
    Counts take();
    void setDelayMs(int ms) { m_delayMs = ms; }

private:
    struct Link;
    void acceptLoop();
    void relay(int client);

    QString m_serverHost;
    int m_serverPort;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_delayMs{0};
    std::atomic<int> m_statements{0};
    std::atomic<int> m_writes{0};
    std::atomic<int> m_executed{0};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_relays;
};

#endif
