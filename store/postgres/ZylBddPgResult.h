#ifndef ZYLBDDPGRESULT_H
#define ZYLBDDPGRESULT_H

#include <QSqlRecord>
#include <QSqlResult>
#include <QTimeZone>
#include <QVector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;
class ZylBddPgInsertKeys;
class ZylBddPgParams;

// A statement on the PostgreSQL connection of Qt's driver, sent through
// libpq with its values bound as parameters: one round trip, where the
// driver takes three for a statement it prepares (PREPARE, EXECUTE,
// DEALLOCATE). Its rows come back whole and read as the driver reads them.
// Once is for a statement run once (never prepared); Kept keeps a statement
// that repeats prepared for the connection's life (ZylBddPgStatements).
// A text run without prepare() (QSqlQuery::exec(QString)) goes as it is,
// as the driver sends it: several statements, $$ bodies, a literal ?.
// Every reply is awaited within the statement time-out (ZylBddPgWait).
class ZylBddPgResult : public QSqlResult
{
public:
    enum class Reuse { Once, Kept };

    ZylBddPgResult(const QSqlDriver *driver, Reuse reuse);
    ~ZylBddPgResult() override;
    ZylBddPgResult(const ZylBddPgResult &) = delete;
    ZylBddPgResult &operator=(const ZylBddPgResult &) = delete;

    // The connection of the driver when it is open and free for a statement
    // (no other one's rows still coming), else null.
    static PGconn *connectionOf(const QSqlDriver *driver);
    // The zone the server writes and reads its dates without a zone in, for
    // the driver's connection (invalid when unknown).
    static QTimeZone sessionZone(const QSqlDriver *driver);
    // A statement written with ? marks, written with $1, $2... as the server
    // wants them; count receives the number of marks.
    static QByteArray numbered(const QString &sql, int *count);

    // Runs sql with values: the query's exec with them bound.
    bool run(const QString &sql, const QVector<QVariant> &values);
    // A statement of the mapper: a date and time without a zone is read as
    // a local time, as Qt's driver reads it (the mapper's callers correct it,
    // ZylBddSql::driverDate); behind a pooler the keys of its inserts are
    // kept in keys, the connection's, for the mapper's next statement.
    void serveMapper(ZylBddPgInsertKeys *keys);

protected:
    bool prepare(const QString &query) override;
    bool exec() override;
    bool reset(const QString &query) override;
    QVariant data(int i) override;
    bool isNull(int i) override;
    bool fetch(int i) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void detachFromResultSet() override;

private:
    QVariant returnedKey() const;
    static QVariant sessionLastValue(PGconn *connection);
    bool send(PGconn *connection, const QVector<QVariant> &values);
    PGresult *wait(PGconn *connection, bool sent);
    QByteArray insertReturning(PGconn *connection);
    PGresult *sendKept(PGconn *connection, const ZylBddPgParams &params);
    bool refuse(const ZylBddPgParams &params);
    bool take(PGconn *connection, PGresult *result);
    void clearRows();

    Reuse m_reuse;
    QString m_query;  // as written, with ? marks
    QByteArray m_sql; // with $n marks
    int m_marks = 0;
    PGresult *m_result = nullptr;
    int m_rows = 0;
    QSqlRecord m_record;
    QVector<unsigned int> m_types;
    QTimeZone m_sessionZone; // the server's, for its dates without a zone
    bool m_datesAsQtDriver = false;
    ZylBddPgInsertKeys *m_insertKeys = nullptr; // the mapper's, else null
    bool m_expired = false; // the last statement went past its time-out
    int m_deadline = 0;     // milliseconds, asked before sending
};

#endif
