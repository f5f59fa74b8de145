#include "ZylBddServerKind.h"

#include "ZylBddSql.h"

#include <QSqlDriver>

ZylBddServerKind::Kind ZylBddServerKind::of(const QSqlDatabase &db)
{
    const QString driver = db.driverName();
    if (driver == QLatin1String("QSQLITE"))
        return SQLite;
    if (driver == QLatin1String("QPSQL"))
        return PostgreSQL;
    if (driver == QLatin1String("QMYSQL"))
        return MySql;
    // Qt's ODBC driver asks the data source its server's name once, at the opening.
    if (driver == QLatin1String("QODBC") && db.driver()->dbmsType() == QSqlDriver::PostgreSQL)
        return PostgreSQL;
    return Other;
}

ZylBddServerKind::Kind ZylBddServerKind::current()
{
    return of(ZylBddSql::database());
}
