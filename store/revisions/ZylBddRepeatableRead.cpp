#include "ZylBddRepeatableRead.h"

#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

bool ZylBddRepeatableRead::askForNextTransaction()
{
    QSqlDatabase db = ZylBddSql::database();
    if (db.driverName() != QLatin1String("QMYSQL"))
        return true;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ")))
        return true;
    qCWarning(lcStore) << "repeatable read refused:" << query.lastError().text();
    return false;
}
