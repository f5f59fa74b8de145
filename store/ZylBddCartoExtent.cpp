/*
 * Measures a stored map with two MAX queries instead of loading its cells, one for the row count
 * and one for the length of row 0. The caller's extent is filled only when both succeed.
 */
#include "ZylBddCartoExtent.h"

#include "ZylBddSql.h"

#include <QSqlQuery>

namespace {

// MAX(column) + 1 over the cells of an analysis matching the extra condition
// whose row and column lie in the largest map; 0 when there is none.
bool lastPlusOne(int idAnalyse, const QString &column, const QString &condition, int &value)
{
    const QString row = ZylBddSql::name(QStringLiteral("row"));
    const QString col = ZylBddSql::name(QStringLiteral("column"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ? AND %5 >= 0 AND %5 < ? AND %6 >= 0 AND %6 < ?%4")
            .arg(ZylBddSql::name(column), ZylBddSql::table(QStringLiteral("zylbddcartocell")),
                 ZylBddSql::name(QStringLiteral("analyse_id")), condition, row, col),
        {idAnalyse, ZylCartoExtent::kMaxLines, ZylCartoExtent::kMaxLines}, &ok);
    // MAX without GROUP BY gives one row even when no cell matches, so a missing row means a
    // failure.
    if (!ok || !query.next())
        return false;
    const qint64 last = query.value(0).toLongLong();
    // A last row of 14 gives 15; NULL, meaning no matching cell, gives 0.
    value = query.value(0).isNull() || !ZylCartoExtent::isLine(last) ? 0 : int(last) + 1;
    return true;
}

} // namespace

bool ZylBddCartoExtent::read(int idAnalyse, ZylCartoExtent &extent)
{
    extent = ZylCartoExtent();
    // A negative id stands for no analysis: the extent stays empty and that is a success.
    if (idAnalyse < 0)
        return true;
    ZylCartoExtent read;
    if (!lastPlusOne(idAnalyse, QStringLiteral("row"), QString(), read.rows)
        || !lastPlusOne(idAnalyse, QStringLiteral("column"),
                        QStringLiteral(" AND %1 = 0").arg(ZylBddSql::name(QStringLiteral("row"))),
                        read.firstRowLength))
        return false;
    extent = read;
    return true;
}
