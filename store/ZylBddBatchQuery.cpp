/*
 * Picks the query object by use: a kept one for repeated statements, otherwise a new one, backed
 * by ZylBddPgResult on PostgreSQL when its connection is found.
 */
#include "ZylBddBatchQuery.h"

#include "ZylBddPgResult.h"
#include "ZylBddSql.h"

QSqlQuery ZylBddBatchQuery::make(bool repeats)
{
    if (repeats)
        return ZylBddSql::keptQuery();
    const QSqlDatabase db = ZylBddSql::database();
    if (db.driverName() == QLatin1String("QPSQL") && ZylBddPgResult::connectionOf(db.driver()))
        return QSqlQuery(new ZylBddPgResult(db.driver(), ZylBddPgResult::Reuse::Once));
    return QSqlQuery(db);
}
