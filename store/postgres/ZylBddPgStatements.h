#ifndef ZYLBDDPGSTATEMENTS_H
#define ZYLBDDPGSTATEMENTS_H

#include <QByteArray>
#include <QHash>
#include <QList>

typedef struct pg_conn PGconn;

// The statements kept prepared on one PostgreSQL connection, by their
// text. A statement is prepared the second time it is run (run once, it
// went unprepared): one that repeats then costs one round trip a run, one
// run once never costs a PREPARE. The cache lives as long as the connection
// (libpq tells when it is closed or reset, which also drops the server's
// statements) and holds a bounded number of statements, the least recently
// run freed first.
//
// Behind a pooler in transaction mode (pgbouncer) each transaction may run
// on another server connection, shared with other clients: a statement
// prepared on one is missing on the next, and one of the same name may be
// another client's. There nothing is kept: every statement goes unnamed,
// parsed and run in one message. A pooler is known by the process id the
// connection was given, which is not that of the server process that
// answers. Names also carry a token of the connection, so that two
// clients' statements never share a name even where one went unseen.
class ZylBddPgStatements
{
public:
    // The cache of the connection, made on first use; null when libpq
    // refuses to keep it with the connection.
    static ZylBddPgStatements *of(PGconn *connection);

    // The name of the prepared statement for sql, or an empty name when the
    // statement is to run unprepared this time; known says whether it is
    // prepared already (else it is to be prepared under the name, then added).
    QByteArray nameFor(const QByteArray &sql, bool *known);
    // Records that sql is prepared under name.
    void add(const QByteArray &sql, const QByteArray &name);
    // Forgets sql's statement (its preparing failed, or the server lost it).
    void remove(const QByteArray &sql);
    // A fresh name, never used on this connection nor by another client.
    QByteArray newName();
    // Whether a pooler stands between the connection and the server (then
    // nothing is kept).
    bool isPooled() const { return m_pooled; }

    int size() const { return m_names.size(); }
    static constexpr int kCapacity = 64;

private:
    ZylBddPgStatements(PGconn *connection, bool pooled);
    static bool pooled(PGconn *connection, bool *known);
    void touch(const QByteArray &sql);
    void evictOne();

    PGconn *m_connection;
    QHash<QByteArray, QByteArray> m_names; // sql -> statement name
    QList<QByteArray> m_order;             // least recently run first
    QHash<QByteArray, int> m_seen;         // texts run once, unprepared
    QByteArray m_token;                    // this connection's, in every name
    int m_next = 0;
    bool m_pooled;

    friend struct ZylBddPgStatementsEvents;
};

#endif
