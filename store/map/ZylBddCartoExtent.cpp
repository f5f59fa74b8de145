/*
 * Sizes a stored map with aggregate queries alone, so that a caller learns its bounds without
 * loading a cell. Two measures are given: one from the highest row and column numbers that lie
 * within the largest map, one from plain counts with no such filter, which can therefore exceed
 * the largest map and reveal it. Both set their outputs once their two queries have succeeded, and
 * leave them at zero otherwise.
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
    // The extra condition comes last in the statement and carries no placeholder, so the three
    // bound values keep their order.
    QSqlQuery query = ZylBddSql::select(
        QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ? AND %5 >= 0 AND %5 < ? AND %6 >= 0 AND %6 < ?%4")
            .arg(ZylBddSql::name(column), ZylBddSql::table(QStringLiteral("zylbddcartocell")),
                 ZylBddSql::name(QStringLiteral("analyse_id")), condition, row, col),
        {idAnalyse, ZylCartoExtent::kMaxLines, ZylCartoExtent::kMaxLines}, &ok);
    if (!ok || !query.next())
        return false;
    const qint64 last = query.value(0).toLongLong();
    // MAX over no row is NULL, which would read as 0 and pass for a map of one line. A last row of
    // 4 gives 5.
    value = query.value(0).isNull() || !ZylCartoExtent::isLine(last) ? 0 : int(last) + 1;
    return true;
}

// The single number a count statement gives.
bool count(const QString &sql, const QVariantList &values, qint64 &value)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, values, &ok);
    if (!ok || !query.next())
        return false;
    value = query.value(0).toLongLong();
    return true;
}

} // namespace

bool ZylBddCartoExtent::read(int idAnalyse, ZylCartoExtent &extent)
{
    extent = ZylCartoExtent();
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

bool ZylBddCartoExtent::countStored(int idAnalyse, qint64 &rows, qint64 &firstRowCells)
{
    rows = 0;
    firstRowCells = 0;
    const QString cells = ZylBddSql::table(QStringLiteral("zylbddcartocell"));
    const QString analyse = ZylBddSql::name(QStringLiteral("analyse_id"));
    const QString row = ZylBddSql::name(QStringLiteral("row"));
    // The first stored row is the lowest number present, which need not be 0: with rows 2, 3 and 7
    // stored, rows is 3 and the cells of row 2 are counted.
    qint64 distinctRows = 0;
    qint64 firstCells = 0;
    if (!count(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM %2 WHERE %3 = ?").arg(row, cells, analyse), {idAnalyse},
               distinctRows)
        || !count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 = (SELECT MIN(%3) FROM %1 WHERE %2 = ?)")
                      .arg(cells, analyse, row),
                  {idAnalyse, idAnalyse}, firstCells))
        return false;
    rows = distinctRows;
    firstRowCells = firstCells;
    return true;
}
