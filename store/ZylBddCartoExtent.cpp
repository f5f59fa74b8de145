#include "ZylBddCartoExtent.h"

#include "ZylBddSql.h"

#include <QSqlQuery>

namespace {

// MAX(column) + 1 over the cells of an analysis matching the extra condition; 0 when there is none.
bool lastPlusOne(int idAnalyse, const QString &column, const QString &condition, int &value)
{
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?%4")
                                            .arg(ZylBddSql::name(column),
                                                 ZylBddSql::table(QStringLiteral("zylbddcartocell")),
                                                 ZylBddSql::name(QStringLiteral("analyse_id")), condition),
                                        {idAnalyse}, &ok);
    if (!ok || !query.next())
        return false;
    value = query.value(0).isNull() ? 0 : query.value(0).toInt() + 1;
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
