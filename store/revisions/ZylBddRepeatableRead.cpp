/*
 * Gets repeatable read from the servers that need it asked for, and tells whether a transaction
 * already open reads one state. askedOn() sorts the connection by when it takes the request, so a
 * caller runs both ask functions around its BEGIN: at most one sends a statement, the other just
 * answers true. On MySQL the answer also rests on s_ownOpen, which the read transaction sets and
 * clears.
 */
#include "ZylBddRepeatableRead.h"

#include "ZylBddMySqlIsolation.h"
#include "ZylBddServerKind.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

bool ZylBddRepeatableRead::s_ownOpen = false;

namespace {

enum class Asked { BeforeBegin, FirstStatement, Never };

Asked askedOn(const QSqlDatabase &db)
{
    switch (ZylBddServerKind::of(db)) {
    case ZylBddServerKind::MySql:
        return Asked::BeforeBegin;
    case ZylBddServerKind::PostgreSQL:
        return Asked::FirstStatement;
    default:
        return Asked::Never;
    }
}

bool ask(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ")))
        return true;
    qCWarning(lcStore) << "repeatable read refused:" << query.lastError().text();
    return false;
}

} // namespace

bool ZylBddRepeatableRead::askForNextTransaction()
{
    const QSqlDatabase db = ZylBddSql::database();
    return askedOn(db) != Asked::BeforeBegin || ask(db);
}

bool ZylBddRepeatableRead::askAsFirstStatement()
{
    const QSqlDatabase db = ZylBddSql::database();
    return askedOn(db) != Asked::FirstStatement || ask(db);
}

bool ZylBddRepeatableRead::isCallersOneState()
{
    const QSqlDatabase db = ZylBddSql::database();
    const Asked asked = askedOn(db);
    if (asked == Asked::BeforeBegin)
        return s_ownOpen || !ZylBddMySqlIsolation::mayReadCommitted(db);
    if (asked != Asked::FirstStatement)
        return true;
    // A failed query or an empty answer gives false, so the caller's transaction then counts as
    // not reading one state.
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT current_setting('transaction_isolation')")) && query.next()
           && query.value(0).toString() != QLatin1String("read committed");
}
