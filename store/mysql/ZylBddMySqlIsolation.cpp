#include "ZylBddMySqlIsolation.h"

#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

bool ZylBddMySqlIsolation::apply(QSqlDatabase db)
{
    if (db.driverName() != QLatin1String("QMYSQL"))
        return true;
    bool byStatement = false;
    if (!binaryLogByStatement(db, &byStatement))
        return false;
    if (byStatement) {
        qCInfo(lcStore) << "the server logs statements in its binary log: the session keeps repeatable read";
        return true;
    }
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED")))
        return true;
    qCWarning(lcStore) << "read committed refused:" << query.lastError().text();
    return false;
}

// InnoDB logs row by row only at read committed: a statement written to a
// binary log kept by statement is refused. A session that does not log
// (sql_log_bin off) writes nothing there.
bool ZylBddMySqlIsolation::binaryLogByStatement(const QSqlDatabase &db, bool *byStatement)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT @@log_bin, @@SESSION.sql_log_bin, @@SESSION.binlog_format"))
        || !query.next()) {
        qCWarning(lcStore) << "the binary log's format could not be read:" << query.lastError().text();
        return false;
    }
    *byStatement = query.value(0).toBool() && query.value(1).toBool()
                   && query.value(2).toString().compare(QLatin1String("STATEMENT"), Qt::CaseInsensitive) == 0;
    return true;
}

bool ZylBddMySqlIsolation::mayReadCommitted(const QSqlDatabase &db)
{
    // MySQL 8 knows only the new name, MariaDB before 11.1 only the old one.
    for (const char *name : {"tx_isolation", "transaction_isolation"}) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT @@SESSION.%1").arg(QLatin1String(name))) && query.next()) {
            const QString level = query.value(0).toString();
            return level.startsWith(QLatin1String("READ"), Qt::CaseInsensitive);
        }
    }
    qCWarning(lcStore) << "the session's isolation could not be read";
    return true;
}
