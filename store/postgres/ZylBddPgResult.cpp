#include "ZylBddPgResult.h"

#include "ZylBddNulRefusal.h"
#include "ZylBddPgInsertKeys.h"
#include "ZylBddPgParams.h"
#include "ZylBddPgStatements.h"
#include "ZylBddPgValue.h"
#include "ZylBddPgWait.h"
#include "ZylStoreLog.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <libpq-fe.h>

namespace {
// The server's codes for a prepared statement it no longer has, and for
// one whose columns changed under it (a table made again).
const char kStatementGone[] = "26000";
const char kResultTypeChanged[] = "0A000";

QString sqlState(const PGresult *result)
{
    return QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
}

// The driver's own words, in the driver's contexts: Qt's catalogue
// translates them as it does the driver's, ours holds none of them.
QString driverText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

QString cannotCreateQuery()
{
    return QStringLiteral("QPSQL: ") + driverText("QPSQLResult", "Unable to create query");
}
}

ZylBddPgResult::ZylBddPgResult(const QSqlDriver *driver, Reuse reuse)
    : QSqlResult(driver)
    , m_reuse(reuse)
{
}

ZylBddPgResult::~ZylBddPgResult()
{
    PQclear(m_result);
}

PGconn *ZylBddPgResult::connectionOf(const QSqlDriver *driver)
{
    if (!driver || !driver->isOpen() || driver->isOpenError())
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    PGconn *connection = *static_cast<PGconn *const *>(handle.constData());
    // The rows of a query of the driver still coming, read row by row, are
    // thrown away as the driver does before its own next statement (that
    // query then says its rows were lost).
    if (connection && PQtransactionStatus(connection) == PQTRANS_ACTIVE) {
        while (PGresult *pending = PQgetResult(connection))
            PQclear(pending);
    }
    return connection;
}

QTimeZone ZylBddPgResult::sessionZone(const QSqlDriver *driver)
{
    PGconn *connection = connectionOf(driver);
    return connection ? ZylBddPgValue::zoneNamed(PQparameterStatus(connection, "TimeZone")) : QTimeZone();
}

QByteArray ZylBddPgResult::numbered(const QString &sql, int *count)
{
    QString text;
    text.reserve(sql.size() + 16);
    QChar quote;
    int n = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            text += QLatin1Char('$') + QString::number(++n);
            continue;
        }
        text += c;
    }
    *count = n;
    return text.toUtf8();
}

void ZylBddPgResult::serveMapper(ZylBddPgInsertKeys *keys)
{
    m_datesAsQtDriver = true;
    m_insertKeys = keys;
}

bool ZylBddPgResult::run(const QString &sql, const QVector<QVariant> &values)
{
    setQuery(sql);
    if (!prepare(sql))
        return false;
    for (int i = 0; i < values.size(); ++i)
        bindValue(i, values.at(i), QSql::In);
    return exec();
}

bool ZylBddPgResult::prepare(const QString &query)
{
    clearRows();
    m_query = query;
    m_sql = numbered(query, &m_marks);
    return true;
}

bool ZylBddPgResult::exec()
{
    clearRows();
    PGconn *connection = connectionOf(driver());
    if (!connection) {
        setLastError(QSqlError(cannotCreateQuery(),
                               driverText("QSqlQuery", "Driver not loaded"),
                               QSqlError::ConnectionError));
        return false;
    }
    QVector<QVariant> values = boundValues();
    if (values.size() != m_marks) {
        setLastError(QSqlError(cannotCreateQuery(),
                               QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(m_marks),
                               QSqlError::StatementError));
        return false;
    }
    return send(connection, values);
}

bool ZylBddPgResult::reset(const QString &query)
{
    clearRows();
    m_query = query;
    m_sql = query.toUtf8();
    m_marks = 0;
    PGconn *connection = connectionOf(driver());
    if (!connection) {
        setLastError(QSqlError(cannotCreateQuery(), driverText("QSqlQuery", "Driver not loaded"),
                               QSqlError::ConnectionError));
        return false;
    }
    m_expired = false;
    m_deadline = ZylBddPgWait::deadlineMilliseconds(connection);
    const QByteArray key = m_insertKeys ? m_insertKeys->take(query) : QByteArray();
    if (!key.isEmpty()) {
        // The key of the mapper's insert, as the server would give it in one session.
        const char *const values[] = {key.constData()};
        return take(connection, wait(connection, PQsendQueryParams(connection, "SELECT $1::bigint AS currval", 1,
                                                                   nullptr, values, nullptr, nullptr, 0)
                                                     == 1));
    }
    return take(connection, wait(connection, PQsendQuery(connection, m_sql.constData()) == 1));
}

// The table of the mapper's INSERT sent outside a transaction behind a
// pooler, which then returns its row (see ZylBddPgInsertKeys); else empty.
QByteArray ZylBddPgResult::insertReturning(PGconn *connection)
{
    if (!m_insertKeys)
        return QByteArray();
    m_insertKeys->forget();
    if (PQtransactionStatus(connection) != PQTRANS_IDLE)
        return QByteArray();
    const ZylBddPgStatements *kept = ZylBddPgStatements::of(connection);
    return kept && kept->isPooled() ? ZylBddPgInsertKeys::insertedTable(m_sql) : QByteArray();
}

PGresult *ZylBddPgResult::wait(PGconn *connection, bool sent)
{
    bool expired = false;
    PGresult *result = ZylBddPgWait::result(connection, sent, m_deadline, &expired);
    m_expired = m_expired || expired;
    return result;
}

bool ZylBddPgResult::send(PGconn *connection, const QVector<QVariant> &values)
{
    const ZylBddPgParams params(values);
    if (params.refused() >= 0)
        return refuse(params);
    PGresult *result = nullptr;
    m_expired = false;
    m_deadline = ZylBddPgWait::deadlineMilliseconds(connection);
    if (m_reuse == Reuse::Kept)
        result = sendKept(connection, params);
    const QByteArray insertedTable = insertReturning(connection);
    if (!result && !m_expired) {
        const QByteArray sql = insertedTable.isEmpty() ? m_sql : m_sql + " RETURNING *";
        result = wait(connection, PQsendQueryParams(connection, sql.constData(), params.count(), params.types(),
                                                    params.values(), params.lengths(), params.formats(), 0)
                                      == 1);
    }
    if (!take(connection, result))
        return false;
    if (!insertedTable.isEmpty())
        m_insertKeys->remember(insertedTable, m_result);
    return true;
}

// The statement's prepared form, prepared on its second run; null when it
// runs unprepared this time.
PGresult *ZylBddPgResult::sendKept(PGconn *connection, const ZylBddPgParams &params)
{
    ZylBddPgStatements *kept = ZylBddPgStatements::of(connection);
    if (!kept)
        return nullptr;
    // A date and time is typed: its statement is another one than with a NULL there.
    QByteArray key = m_sql;
    for (int i = 0; i < params.count(); ++i) {
        if (params.types()[i] != 0)
            key += '\0' + QByteArray::number(i) + ':' + QByteArray::number(params.types()[i]);
    }
    bool known = false;
    const QByteArray name = kept->nameFor(key, &known);
    if (name.isEmpty())
        return nullptr;
    if (!known) {
        PGresult *prepared = wait(connection, PQsendPrepare(connection, name.constData(), m_sql.constData(),
                                                            params.count(), params.types())
                                                  == 1);
        if (PQresultStatus(prepared) != PGRES_COMMAND_OK)
            return prepared; // its error is the statement's
        PQclear(prepared);
        kept->add(key, name);
    }
    PGresult *result = wait(connection, PQsendQueryPrepared(connection, name.constData(), params.count(),
                                                            params.values(), params.lengths(), params.formats(), 0)
                                            == 1);
    const QString state = sqlState(result);
    if (state == QLatin1String(kStatementGone) || state == QLatin1String(kResultTypeChanged)) {
        kept->remove(key);
        // Outside a transaction nothing was undone by the failure: once
        // more, unprepared.
        if (PQtransactionStatus(connection) == PQTRANS_IDLE) {
            PQclear(result);
            return nullptr;
        }
    }
    return result;
}

// A text holding a NUL: the server's text cannot hold it, and libpq would
// send it cut at the NUL. Said with the column it was meant for.
bool ZylBddPgResult::refuse(const ZylBddPgParams &params)
{
    const QString message = ZylBddNulRefusal::message(m_query, params.refused(), ZylBddNulRefusal::Server::PostgreSql);
    qCWarning(lcStore).noquote() << message;
    setLastError(QSqlError(cannotCreateQuery(), message, QSqlError::StatementError));
    return false;
}

bool ZylBddPgResult::take(PGconn *connection, PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    if (!result && m_expired) {
        // As the server says its own time-out.
        setLastError(QSqlError(cannotCreateQuery(),
                               QString::fromLatin1(ZylBddPgWait::timeoutMessage())
                                   + QStringLiteral("(%1)").arg(QLatin1String(ZylBddPgWait::timeoutCode())),
                               QSqlError::StatementError, QString::fromLatin1(ZylBddPgWait::timeoutCode())));
        return false;
    }
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        // As the driver says it: its message, then the server's code.
        const QString code = sqlState(result);
        QString message = QString::fromUtf8(PQerrorMessage(connection));
        if (result)
            message += QStringLiteral("(%1)").arg(code);
        PQclear(result);
        setLastError(QSqlError(cannotCreateQuery(),
                               message, QSqlError::StatementError, code));
        return false;
    }
    m_result = result;
    m_sessionZone = m_datesAsQtDriver ? QTimeZone()
                                      : ZylBddPgValue::zoneNamed(PQparameterStatus(connection, "TimeZone"));
    const int columns = PQnfields(result);
    m_rows = status == PGRES_TUPLES_OK ? PQntuples(result) : 0;
    m_types.resize(columns);
    for (int c = 0; c < columns; ++c) {
        m_types[c] = PQftype(result, c);
        QSqlField field(QString::fromUtf8(PQfname(result, c)), ZylBddPgValue::typeOf(m_types.at(c)));
        field.setSqlType(int(m_types.at(c)));
        m_record.append(field);
    }
    setSelect(status == PGRES_TUPLES_OK);
    setActive(true);
    return true;
}

void ZylBddPgResult::clearRows()
{
    PQclear(m_result);
    m_result = nullptr;
    m_rows = 0;
    m_record.clear();
    m_types.clear();
    setAt(QSql::BeforeFirstRow);
    setActive(false);
}

QVariant ZylBddPgResult::data(int i)
{
    if (!m_result || i < 0 || i >= m_types.size() || at() < 0 || at() >= m_rows)
        return QVariant();
    return ZylBddPgValue::fromText(PQgetvalue(m_result, at(), i), PQgetlength(m_result, at(), i), m_types.at(i),
                                   PQgetisnull(m_result, at(), i), m_sessionZone);
}

bool ZylBddPgResult::isNull(int i)
{
    if (!m_result || i < 0 || i >= m_types.size() || at() < 0 || at() >= m_rows)
        return true;
    return PQgetisnull(m_result, at(), i);
}

bool ZylBddPgResult::fetch(int i)
{
    if (!isActive() || i < 0 || i >= m_rows)
        return false;
    setAt(i);
    return true;
}

bool ZylBddPgResult::fetchFirst()
{
    return fetch(0);
}

bool ZylBddPgResult::fetchLast()
{
    return fetch(m_rows - 1);
}

int ZylBddPgResult::size()
{
    return isSelect() && m_result ? m_rows : -1;
}

int ZylBddPgResult::numRowsAffected()
{
    return m_result ? QByteArray(PQcmdTuples(m_result)).toInt() : -1;
}

QSqlRecord ZylBddPgResult::record() const
{
    return m_record;
}

// The key of the row the statement inserted, from its own RETURNING (the
// column "id", else its only column); else, on a direct connection, the
// last value a sequence gave in the session, as Qt's driver answers. Behind
// a pooler the session's sequences are another client's: no answer there.
QVariant ZylBddPgResult::lastInsertId() const
{
    if (!isActive())
        return QVariant();
    const QVariant returned = returnedKey();
    if (returned.isValid())
        return returned;
    PGconn *connection = connectionOf(driver());
    const ZylBddPgStatements *kept = ZylBddPgStatements::of(connection);
    return kept && !kept->isPooled() ? sessionLastValue(connection) : QVariant();
}

QVariant ZylBddPgResult::returnedKey() const
{
    if (PQresultStatus(m_result) != PGRES_TUPLES_OK || PQntuples(m_result) != 1
        || qstrncmp(PQcmdStatus(m_result), "INSERT", 6) != 0)
        return QVariant();
    int column = PQfnumber(m_result, "id");
    if (column < 0 && PQnfields(m_result) == 1)
        column = 0;
    if (column < 0 || PQgetisnull(m_result, 0, column))
        return QVariant();
    return ZylBddPgValue::fromText(PQgetvalue(m_result, 0, column), PQgetlength(m_result, 0, column),
                                   PQftype(m_result, column), false, m_sessionZone);
}

// lastval() fails where no sequence gave a value in the session, and a
// failure ends the transaction it runs in: there it is asked within a
// savepoint, and the savepoint undone on failure.
QVariant ZylBddPgResult::sessionLastValue(PGconn *connection)
{
    const PGTransactionStatusType status = PQtransactionStatus(connection);
    if (status != PQTRANS_IDLE && status != PQTRANS_INTRANS)
        return QVariant();
    const bool inTransaction = status == PQTRANS_INTRANS;
    PGresult *result =
        ZylBddPgWait::exec(connection, inTransaction ? "SAVEPOINT zyl_lastval; SELECT lastval()" : "SELECT lastval()");
    QVariant id;
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1)
        id = QByteArray(PQgetvalue(result, 0, 0)).toLongLong();
    PQclear(result);
    if (inTransaction) {
        PQclear(ZylBddPgWait::exec(connection, id.isValid() ? "RELEASE SAVEPOINT zyl_lastval"
                                                            : "ROLLBACK TO SAVEPOINT zyl_lastval; "
                                                              "RELEASE SAVEPOINT zyl_lastval"));
        if (PQtransactionStatus(connection) != PQTRANS_INTRANS)
            qCWarning(lcStore) << "the transaction failed while its last key was asked:" << PQerrorMessage(connection);
    }
    return id;
}

void ZylBddPgResult::detachFromResultSet()
{
    // The rows are all here already; finish() only ends the reading.
}
