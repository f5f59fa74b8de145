/*
 * Relays bytes unchanged between PostgreSQL clients and a server while counting the requests and
 * answers that pass. An accepting thread starts one relay thread for each connection, and each
 * relay owns a Link that gathers the bytes of both directions until whole messages can be read.
 * The relays share only the atomic counters, the delay and the stop flag, which take(),
 * setDelayMs() and the destructor use from outside. A chunk is always counted before it is passed
 * on, so a client that has its answer finds it already counted.
 */
#include "ZylBenchPgProxy.h"

#include <QByteArray>
#include <QSet>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace {

// The protocol's requests a server answers with one byte, before the startup.
constexpr quint32 kSslRequest = 80877103;
constexpr quint32 kGssRequest = 80877104;

// Needs four readable bytes, which the callers check first. Going through unsigned char keeps a
// byte of 0x80 or more from turning negative before the shifts.
quint32 bigEndian(const char *data)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// A single send may take only part of the data, so it repeats until all is gone. MSG_NOSIGNAL
// turns a closed peer into a false result, where the default signal would end the process.
bool sendAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// Skips leading spaces and opening brackets, then returns the word in capitals, empty if there is
// none. " (insert into t" gives INSERT, with end at 8, just after the word.
QByteArray firstWord(const QByteArray &sql, int *end = nullptr)
{
    int i = 0;
    while (i < sql.size() && (QChar(sql.at(i)).isSpace() || sql.at(i) == '('))
        ++i;
    int j = i;
    while (j < sql.size() && (QChar(sql.at(j)).isLetterOrNumber() || sql.at(j) == '_'))
        ++j;
    if (end)
        *end = j;
    return sql.mid(i, j - i).toUpper();
}

bool isWriteVerb(const QByteArray &verb)
{
    return verb == "INSERT" || verb == "UPDATE" || verb == "DELETE";
}

// Moves *at past the zero byte, so that calls in a row read successive strings. Without a zero
// byte the rest of the payload is taken.
QByteArray cString(const QByteArray &payload, int *at)
{
    const int zero = payload.indexOf('\0', *at);
    const int end = zero < 0 ? payload.size() : zero;
    const QByteArray text = payload.mid(*at, end - *at);
    *at = end + 1;
    return text;
}

} // namespace

// What one connection's bytes say so far, in each direction.
struct ZylBenchPgProxy::Link
{
    QByteArray fromClient;
    QByteArray fromServer;
    bool started = false;    // the startup message went: every message is typed
    int serverSingleBytes = 0; // answers of one byte to come
    // Names of the prepared statements that write, whether they came as a Parse message or as a
    // PREPARE query.
    QSet<QByteArray> writeStatements;
    QByteArray bound;
    int executed = 0; // since the relay last took them

    // The number of writes in the client's complete messages, taken off the buffer.
    int clientWrites()
    {
        int writes = 0;
        for (;;) {
            // Messages before and including the startup have no type byte: a length that counts
            // itself, then a code. After an encryption request the client still has its startup to
            // send, so started stays false.
            if (!started) {
                if (fromClient.size() < 8)
                    return writes;
                const quint32 length = bigEndian(fromClient.constData());
                if (quint32(fromClient.size()) < length)
                    return writes;
                const quint32 code = bigEndian(fromClient.constData() + 4);
                if (code == kSslRequest || code == kGssRequest)
                    ++serverSingleBytes;
                else
                    started = true;
                fromClient.remove(0, int(length));
                continue;
            }
            if (fromClient.size() < 5)
                return writes;
            // The length counts itself but not the type byte: a message of length 9 takes 10 bytes
            // in the buffer and has a payload of 5. An incomplete one stays there until the next
            // read.
            const quint32 length = bigEndian(fromClient.constData() + 1);
            if (quint32(fromClient.size()) < length + 1)
                return writes;
            const char type = fromClient.at(0);
            const QByteArray payload = fromClient.mid(5, int(length) - 4);
            fromClient.remove(0, int(length) + 1);
            writes += messageWrites(type, payload);
        }
    }

    int messageWrites(char type, const QByteArray &payload)
    {
        int at = 0;
        if (type == 'Q' || type == 'E')
            ++executed;
        if (type == 'Q')
            return queryWrites(cString(payload, &at));
        if (type == 'P') {
            const QByteArray name = cString(payload, &at);
            const QByteArray sql = cString(payload, &at);
            // A name can be prepared again with other SQL, so a statement that does not write must
            // take its name off the list, or its executions would count as writes.
            if (isWriteVerb(firstWord(sql)))
                writeStatements.insert(name);
            else
                writeStatements.remove(name);
        } else if (type == 'B') {
            // The first string of a Bind message names the portal and is skipped; the second names
            // the statement. The Execute that follows is judged by that last bound statement.
            cString(payload, &at);
            bound = cString(payload, &at);
        } else if (type == 'E') {
            return writeStatements.contains(bound) ? 1 : 0;
        }
        return 0;
    }

    // A simple query: a write, a PREPARE of one (remembered), an EXECUTE of one.
    int queryWrites(const QByteArray &sql)
    {
        int end = 0;
        const QByteArray verb = firstWord(sql, &end);
        if (isWriteVerb(verb))
            return 1;
        const QByteArray rest = sql.mid(end);
        int nameEnd = 0;
        const QByteArray name = firstWord(rest, &nameEnd);
        if (verb == "PREPARE") {
            // The search runs on a copy in capitals, so a small "as" is found too, and starts
            // after the name, passing over any parameter types. In "PREPARE p1 AS INSERT INTO t"
            // the word after " AS " is INSERT, so P1 is remembered.
            const int as = rest.toUpper().indexOf(" AS ", nameEnd);
            if (as >= 0 && isWriteVerb(firstWord(rest.mid(as + 4))))
                writeStatements.insert(name);
        } else if (verb == "EXECUTE") {
            return writeStatements.contains(name) ? 1 : 0;
        } else if (verb == "DEALLOCATE") {
            writeStatements.remove(name);
        }
        return 0;
    }

    // The number of statements the server's complete messages end.
    int serverReadies()
    {
        int readies = 0;
        for (;;) {
            // The one-byte answers have no type or length. Read as ordinary messages, they would
            // throw off the reading of all that follows.
            if (serverSingleBytes > 0) {
                if (fromServer.isEmpty())
                    return readies;
                fromServer.remove(0, 1);
                --serverSingleBytes;
                continue;
            }
            if (fromServer.size() < 5)
                return readies;
            const quint32 length = bigEndian(fromServer.constData() + 1);
            if (quint32(fromServer.size()) < length + 1)
                return readies;
            // The server also sends this message at the end of a login, so each new connection
            // adds one round trip.
            if (fromServer.at(0) == 'Z')
                ++readies;
            fromServer.remove(0, int(length) + 1);
        }
    }
};

ZylBenchPgProxy::ZylBenchPgProxy(const QString &serverHost, int serverPort)
    : m_serverHost(serverHost)
    , m_serverPort(serverPort)
{
}

ZylBenchPgProxy::~ZylBenchPgProxy()
{
    // The order matters: the flag and the shutdown end the accept loop, and the socket is closed
    // only once its thread is joined. No relay can be added after that, so the list can be walked
    // to the end.
    m_stop = true;
    if (m_listen >= 0)
        ::shutdown(m_listen, SHUT_RDWR);
    if (m_acceptor.joinable())
        m_acceptor.join();
    if (m_listen >= 0)
        ::close(m_listen);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::thread &relay : m_relays)
        relay.join();
}

bool ZylBenchPgProxy::start()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listen < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname() then reads back for port().
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(m_listen, 8) != 0
        || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    // Call start() only once on a proxy: assigning over a thread still running ends the program.
    m_acceptor = std::thread([this] { acceptLoop(); });
    return true;
}

ZylBenchPgProxy::Counts ZylBenchPgProxy::take()
{
    Counts counts;
    // Each exchange reads and clears in one step, so no count is lost between the two. The three
    // are taken one after another, so take them while no request is under way.
    counts.statements = m_statements.exchange(0);
    counts.writes = m_writes.exchange(0);
    counts.executed = m_executed.exchange(0);
    return counts;
}

void ZylBenchPgProxy::acceptLoop()
{
    while (!m_stop) {
        pollfd wait{m_listen, POLLIN, 0};
        // The wait is cut at 100 ms so that m_stop is looked at even when no client comes.
        if (::poll(&wait, 1, 100) <= 0)
            continue;
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_relays.emplace_back([this, client] { relay(client); });
    }
}

void ZylBenchPgProxy::relay(int client)
{
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(m_serverPort));
    ::inet_pton(AF_INET, m_serverHost.toLatin1().constData(), &address.sin_addr);
    // When the server cannot be reached the client is simply closed, and sees its connection drop.
    if (server < 0 || ::connect(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(client);
        if (server >= 0)
            ::close(server);
        return;
    }
    Link link;
    char buffer[65536];
    pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    bool open = true;
    while (open && !m_stop) {
        if (::poll(ends, 2, 100) <= 0)
            continue;
        for (int side = 0; side < 2 && open; ++side) {
            // Hang-ups and errors are read as well: recv() then returns zero or less, which ends
            // the relay.
            if (!(ends[side].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::recv(ends[side].fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                open = false;
                break;
            }
            if (side == 0) {
                link.fromClient.append(buffer, int(got));
                // Parsing before sending also lets the Link expect a one-byte answer before the
                // server can give it.
                m_writes += link.clientWrites();
                m_executed += std::exchange(link.executed, 0);
                // A distant server: the request travels a while before it lands.
                if (m_delayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs.load()));
                // The delay is spent once for each chunk read, so messages that arrive together
                // wait once. Answers from the server get no delay of their own.
                open = sendAll(server, buffer, got);
            } else {
                link.fromServer.append(buffer, int(got));
                m_statements += link.serverReadies();
                open = sendAll(client, buffer, got);
            }
        }
    }
    ::close(client);
    ::close(server);
}
