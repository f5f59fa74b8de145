/*
 * Wraps an inner QSqlQuery on the same connection in a QSqlResult, so that values can be checked
 * and converted on the way in and dates on the way out. A prepared statement passes through
 * prepare and then exec, while one given as plain text passes through reset. After a run, took
 * copies the inner query's outcome here, and after a cursor move, moved copies its position or
 * error. Rows, sizes and keys are read straight from the inner query.
 */
#include "ZylBddTextGuardResult.h"

#include "ZylBddNulRefusal.h"
#include "ZylBddUtcDates.h"
#include "ZylStoreLog.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

ZylBddTextGuardResult::ZylBddTextGuardResult(const QSqlDatabase &db)
    : QSqlResult(db.driver())
    , m_query(db)
    , m_utcDates(ZylBddUtcDates::usedBy(db))
{
    // Both need it: the inner query decides how the driver fetches, this object what its own user
    // may ask. Qt wants it set before a statement is prepared.
    m_query.setForwardOnly(true);
    setForwardOnly(true);
}

bool ZylBddTextGuardResult::needed(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QMYSQL") || db.driverName() == QLatin1String("QODBC");
}

QString ZylBddTextGuardResult::refusal(const QString &sql, int mark)
{
    return ZylBddNulRefusal::message(sql, mark, ZylBddNulRefusal::Server::Other);
}

int ZylBddTextGuardResult::firstWithNul(const QVector<QVariant> &values)
{
    // The index is zero-based in bind order: for 7, "a", "b\0c" it is 2. A byte array may hold
    // zero bytes and passes.
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).userType() == QMetaType::QString && values.at(i).toString().contains(QChar(0)))
            return i;
    }
    return -1;
}

bool ZylBddTextGuardResult::prepare(const QString &query)
{
    // Kept for exec, whose refusal message is built from the text and the refused position.
    m_sql = query;
    return took(m_query.prepare(query));
}

bool ZylBddTextGuardResult::exec()
{
    const QVector<QVariant> values = boundValues();
    const int refused = firstWithNul(values);
    if (refused >= 0) {
        const QString message = refusal(m_sql, refused);
        qCWarning(lcStore).noquote() << message;
        // The inner query has not been touched, so its state may be that of an earlier run; this
        // object must not look active because of it.
        setActive(false);
        setLastError(QSqlError(QString(), message, QSqlError::StatementError));
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(i, m_utcDates ? ZylBddUtcDates::bound(values.at(i)) : values.at(i));
    return took(m_query.exec());
}

bool ZylBddTextGuardResult::reset(const QString &query)
{
    m_sql = query;
    return took(m_query.exec(query));
}

// The driver's outcome as this statement's.
bool ZylBddTextGuardResult::took(bool ok)
{
    setLastError(m_query.lastError());
    setSelect(m_query.isSelect());
    // A successful prepare returns true but leaves the inner query inactive, hence both
    // conditions.
    setActive(ok && m_query.isActive());
    setAt(QSql::BeforeFirstRow);
    return ok;
}

bool ZylBddTextGuardResult::moved(bool ok)
{
    // Running out of rows is no error: the last error changes only when the inner query reports
    // one.
    if (ok)
        setAt(m_query.at());
    else if (m_query.lastError().isValid())
        setLastError(m_query.lastError());
    return ok;
}

QVariant ZylBddTextGuardResult::data(int i)
{
    return m_utcDates ? ZylBddUtcDates::read(m_query.value(i)) : m_query.value(i);
}

bool ZylBddTextGuardResult::isNull(int i)
{
    return m_query.isNull(i);
}

bool ZylBddTextGuardResult::fetch(int i)
{
    return moved(m_query.seek(i));
}

bool ZylBddTextGuardResult::fetchNext()
{
    return moved(m_query.next());
}

bool ZylBddTextGuardResult::fetchFirst()
{
    return moved(m_query.first());
}

bool ZylBddTextGuardResult::fetchLast()
{
    return moved(m_query.last());
}

int ZylBddTextGuardResult::size()
{
    return m_query.size();
}

int ZylBddTextGuardResult::numRowsAffected()
{
    return m_query.numRowsAffected();
}

QSqlRecord ZylBddTextGuardResult::record() const
{
    return m_query.record();
}

QVariant ZylBddTextGuardResult::lastInsertId() const
{
    return m_query.lastInsertId();
}

void ZylBddTextGuardResult::detachFromResultSet()
{
    // Frees the rows but keeps the statement prepared, so it can be executed again.
    m_query.finish();
}
