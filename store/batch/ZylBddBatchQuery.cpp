/*
 * Picks the query for a batch statement: a run-once result for an unrepeated statement on a usable
 * PostgreSQL connection, otherwise the kept query.
 */
#include "ZylBddBatchQuery.h"

#include "ZylBddPgResult.h"
#include "ZylBddSql.h"

QSqlQuery ZylBddBatchQuery::make(bool repeats)
{
    const QSqlDatabase db = ZylBddSql::database();
    if (!repeats && db.driverName() == QLatin1String("QPSQL") && ZylBddPgResult::connectionOf(db.driver()))
        return QSqlQuery(new ZylBddPgResult(db.driver(), ZylBddPgResult::Reuse::Once));
    return ZylBddSql::keptQuery();
}
