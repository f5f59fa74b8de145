/*
 * Selects rows of the analysis table with a lock clause chosen from the kind of server, and lets
 * the number of rows found decide. holdSource looks by id and needs its one row; lockFamily looks
 * by uuid and accepts an empty family, leaving the count to its caller. Both belong inside a
 * transaction the caller has already opened, since the row locks last until that transaction ends.
 */
#include "ZylBddFamilyLock.h"

#include "ZylBddServerKind.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The ids of the analysis rows where `column` is the value, read under the
// lock `clause`. Not said as a failed read: the caller's save or deletion
// fails, and is said.
bool lockedRows(const QString &column, const QVariant &value, const QString &clause, int *rows)
{
    QSqlQuery query(ZylBddSql::database());
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? %4")
                            .arg(ZylBddSql::name(QStringLiteral("id")), ZylBddSql::table(QStringLiteral("zylbddanalyse")),
                                 ZylBddSql::name(column), clause);
    bool ok = query.prepare(sql);
    query.addBindValue(value);
    ok = ok && query.exec();
    *rows = 0;
    // The rows are walked to the end for the count. next() also returns false on an error, hence
    // the look at lastError afterwards.
    while (ok && query.next())
        ++*rows;
    if (ok && !query.lastError().isValid())
        return true;
    qCWarning(lcStore) << "the analysis could not be locked:" << query.lastError().text();
    return false;
}
} // namespace

bool ZylBddFamilyLock::holdSource(int idAnalyse)
{
    QString clause;
    const ZylBddServerKind::Kind server = ZylBddServerKind::current();
    if (server == ZylBddServerKind::PostgreSQL)
        clause = QStringLiteral("FOR KEY SHARE");
    else if (server == ZylBddServerKind::MySql)
        clause = QStringLiteral("LOCK IN SHARE MODE");
    else
        return true;
    int rows = 0;
    if (!lockedRows(QStringLiteral("id"), idAnalyse, clause, &rows))
        return false;
    if (rows == 0)
        qCWarning(lcStore) << "the analysis" << idAnalyse << "is no longer stored";
    // No row means failure here, even though the query itself went well.
    return rows == 1;
}

bool ZylBddFamilyLock::lockFamily(const QString &uuid, int *rows)
{
    const ZylBddServerKind::Kind server = ZylBddServerKind::current();
    const bool locks = server == ZylBddServerKind::PostgreSQL || server == ZylBddServerKind::MySql;
    // With nothing to lock and no count asked for, the query would serve no purpose.
    if (!locks && !rows)
        return true;
    int found = 0;
    // Without row locks the clause is empty and the same select just counts.
    if (!lockedRows(QStringLiteral("uuid"), uuid, locks ? QStringLiteral("FOR UPDATE") : QString(), &found))
        return false;
    if (rows)
        *rows = found;
    return true;
}
