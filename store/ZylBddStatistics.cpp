#include "ZylBddStatistics.h"

#include "ZylBddPgResult.h"
#include "ZylBddSql.h"
#include "ZylBddVersionCopier.h"
#include "ZylStoreLog.h"

#include <QSqlDriver>

#include <libpq-fe.h>

bool ZylBddStatistics::refresh(const QStringList &tables)
{
    const QSqlDatabase db = ZylBddSql::database();
    if (tables.isEmpty() || db.driverName() != QLatin1String("QPSQL"))
        return true;
    // Inside a transaction ANALYZE would hold its locks until the commit,
    // and other sessions' ANALYZE of the same tables would wait for it.
    PGconn *connection = ZylBddPgResult::connectionOf(db.driver());
    if (!connection || PQtransactionStatus(connection) != PQTRANS_IDLE)
        return true;
    QStringList names;
    for (const QString &table : tables)
        names << ZylBddSql::table(table);
    if (!ZylBddSql::run(QStringLiteral("ANALYZE ") + names.join(QStringLiteral(", ")), {})) {
        qCWarning(lcStore) << "the statistics of the tables filled were not brought up to date";
        return false;
    }
    return true;
}

QStringList ZylBddStatistics::analysisTables()
{
    return ZylBddVersionCopier::tables();
}
