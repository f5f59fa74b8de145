#include "ZylBddFamilyLock.h"

#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
QString driver()
{
    return ZylBddSql::database().driverName();
}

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
    if (driver() == QLatin1String("QPSQL"))
        clause = QStringLiteral("FOR KEY SHARE");
    else if (driver() == QLatin1String("QMYSQL"))
        clause = QStringLiteral("LOCK IN SHARE MODE");
    else
        return true;
    int rows = 0;
    if (!lockedRows(QStringLiteral("id"), idAnalyse, clause, &rows))
        return false;
    if (rows == 0)
        qCWarning(lcStore) << "the analysis" << idAnalyse << "is no longer stored";
    return rows == 1;
}

bool ZylBddFamilyLock::lockFamily(const QString &uuid)
{
    if (driver() != QLatin1String("QPSQL") && driver() != QLatin1String("QMYSQL"))
        return true;
    int rows = 0;
    return lockedRows(QStringLiteral("uuid"), uuid, QStringLiteral("FOR UPDATE"), &rows);
}
