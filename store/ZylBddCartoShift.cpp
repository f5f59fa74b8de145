/*
 * Moves, deletes or rewrites whole runs of one analysis's lines with a few SQL statements. A run
 * is a range with both ends included, and each operation stops at the first statement that fails.
 * Runs done before that stay done unless a transaction around them is rolled back.
 */
#include "ZylBddCartoShift.h"

#include "ZylBddSql.h"

namespace {

// Past any map line (ZylCartoExtent): where moved rows wait.
const int kAside = 1 << 24;

QString name(const char *identifier)
{
    return ZylBddSql::name(QLatin1String(identifier));
}

} // namespace

// On SQLite, OR FAIL stops at the refused row but keeps the rows that the statement had already
// changed, so only a rollback undoes them.
QString ZylBddCartoShift::updateMany()
{
    return ZylBddSql::database().driverName() == QLatin1String("QSQLITE") ? QStringLiteral("UPDATE OR FAIL")
                                                                          : QStringLiteral("UPDATE");
}

bool ZylBddCartoShift::move(const QString &table, const QString &column, int idAnalyse,
                            const QVector<ZylBddCartoLines::Run> &runs)
{
    if (runs.isEmpty())
        return true;
    const QString line = ZylBddSql::name(column);
    const QString aside = QStringLiteral("%1 %2 SET %3 = %3 + ? WHERE %4 = ? AND %3 BETWEEN ? AND ?")
                              .arg(updateMany(), ZylBddSql::table(table), line, name("analyse_id"));
    for (const ZylBddCartoLines::Run &run : runs)
        if (!ZylBddSql::run(aside, {run.shift + kAside, idAnalyse, run.first, run.last}))
            return false;
    return ZylBddSql::run(QStringLiteral("%1 %2 SET %3 = %3 - ? WHERE %4 = ? AND %3 >= ?")
                              .arg(updateMany(), ZylBddSql::table(table), line, name("analyse_id")),
                          {kAside, idAnalyse, kAside});
}

bool ZylBddCartoShift::remove(const QString &table, const QString &column, int idAnalyse,
                              const QVector<ZylBddCartoLines::Run> &runs)
{
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 BETWEEN ? AND ?")
                            .arg(ZylBddSql::table(table), name("analyse_id"), ZylBddSql::name(column));
    for (const ZylBddCartoLines::Run &run : runs)
        if (!ZylBddSql::run(sql, {idAnalyse, run.first, run.last}))
            return false;
    return true;
}

bool ZylBddCartoShift::set(const QString &table, const QString &column, int idAnalyse,
                           const QVector<ZylBddCartoLines::Run> &runs, const QString &assignments)
{
    // The assignments enter as SQL text and only three values are bound, so they must hold no
    // placeholder of their own.
    const QString sql = QStringLiteral("%1 %2 SET %3 WHERE %4 = ? AND %5 BETWEEN ? AND ?")
                            .arg(updateMany(), ZylBddSql::table(table), assignments, name("analyse_id"),
                                 ZylBddSql::name(column));
    for (const ZylBddCartoLines::Run &run : runs)
        if (!ZylBddSql::run(sql, {idAnalyse, run.first, run.last}))
            return false;
    return true;
}
