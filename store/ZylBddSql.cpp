/*
 * Builds SQL with quoted names and runs it on QDjango's connection, choosing by driver how a
 * statement travels: through libpq, through a text-guarding result, or through a plain QSqlQuery.
 * run() and select() share runQuery; select() adds one retry on a regained connection and hands
 * the outcome to readDone, which raises or clears the ReadFailed status. fetched() reports a
 * failure met while rows were being taken in the same way. The remaining functions find and stamp
 * the open analysis, and convert values and dates between the store and the driver.
 */
#include "ZylBddSql.h"

#include "ZylBddAnalyseStamp.h"
#include "ZylBddConnection.h"
#include "ZylBddPgResult.h"
#include "ZylBddStatus.h"
#include "ZylBddTextGuardResult.h"
#include "ZylBddUtcDates.h"
#include "ZylCurrentSession.h"
#include "ZylStoreLog.h"

#include <QCoreApplication>
#include <QSqlError>

#include <QDjango.h>
#include <QSqlDriver>

#include <sqlite3.h>

QSqlDatabase ZylBddSql::database()
{
    return QDjango::database();
}

sqlite3 *ZylBddSql::sqliteHandle()
{
    return sqliteHandle(database());
}

sqlite3 *ZylBddSql::sqliteHandle(const QSqlDatabase &db)
{
    if (db.driverName() != QLatin1String("QSQLITE") || !db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // constData() is untyped, so the cast below holds only when the variant really carries a
    // sqlite3*; the type name is the proof. It points to the stored pointer, hence the
    // dereference.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QString ZylBddSql::name(const QString &identifier)
{
    return database().driver()->escapeIdentifier(identifier, QSqlDriver::FieldName);
}

QString ZylBddSql::table(const QString &tableName)
{
    return database().driver()->escapeIdentifier(tableName, QSqlDriver::TableName);
}

// With the suffix " = ?" and the separator " AND ", the columns id and row give id = ? AND row =
// ?, each name quoted by the driver.
static QString joinNames(const QStringList &columns, const QString &suffix, const QString &separator)
{
    QStringList parts;
    parts.reserve(columns.size());
    for (const QString &column : columns)
        parts << ZylBddSql::name(column) + suffix;
    return parts.join(separator);
}

QString ZylBddSql::insertStatement(const QString &tableName, const QStringList &columns)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table(tableName), joinNames(columns, QString(), QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Values are bound in the order of the text: first those of columns, then those of whereColumns.
// With two columns set and one condition, the condition's value is the third. whereColumns must
// not be empty, since WHERE is always written.
QString ZylBddSql::updateStatement(const QString &tableName, const QStringList &columns,
                                   const QStringList &whereColumns)
{
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(table(tableName), joinNames(columns, QStringLiteral(" = ?"), QStringLiteral(", ")),
             joinNames(whereColumns, QStringLiteral(" = ?"), QStringLiteral(" AND ")));
}

QString ZylBddSql::selectStatement(const QString &tableName, const QStringList &columns,
                                   const QStringList &whereColumns, const QStringList &orderBy)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2")
        .arg(joinNames(columns, QString(), QStringLiteral(", ")), table(tableName));
    // An empty list drops its whole clause: no conditions reads every row, no orderBy leaves the
    // order to the database.
    if (!whereColumns.isEmpty())
        sql += QStringLiteral(" WHERE ") + joinNames(whereColumns, QStringLiteral(" = ?"), QStringLiteral(" AND "));
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + joinNames(orderBy, QString(), QStringLiteral(", "));
    return sql;
}

// PostgreSQL's driver takes three round trips for a statement with values
// (PREPARE, EXECUTE, DEALLOCATE): a statement run once goes through libpq
// in one, its values bound as parameters.
static bool onLibpq(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") && ZylBddPgResult::connectionOf(db.driver()) != nullptr;
}

static QSqlQuery runQuery(const QString &sql, const QVariantList &values, bool *ok)
{
    const QSqlDatabase db = ZylBddSql::database();
    if (onLibpq(db)) {
        auto *result = new ZylBddPgResult(db.driver(), ZylBddPgResult::Reuse::Once);
        *ok = result->run(sql, values.toVector());
        // The query takes ownership of the result, also when run() failed, so the caller can still
        // read lastError() from it.
        return QSqlQuery(result);
    }
    QSqlQuery query = ZylBddTextGuardResult::needed(db) ? QSqlQuery(new ZylBddTextGuardResult(db)) : QSqlQuery(db);
    // Set before the statement runs, so that Qt need not cache the rows: callers can only go
    // forward with next().
    query.setForwardOnly(true);
    *ok = query.prepare(sql);
    // Values go by position from 0; a failed prepare skips both the binding and the exec.
    for (int i = 0; *ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    *ok = *ok && query.exec();
    return query;
}

// Unlike select(), never runs the statement again: a write whose answer was lost with the
// connection may already have been done.
bool ZylBddSql::run(const QString &sql, const QVariantList &values)
{
    bool ok = false;
    runQuery(sql, values, &ok);
    return ok;
}

static ZylBddSql::ReadHook &readHook()
{
    // Made at the first call, so it does not depend on the order in which static objects are
    // built.
    static ZylBddSql::ReadHook hook;
    return hook;
}

void ZylBddSql::setReadHookForTests(ReadHook hook)
{
    readHook() = std::move(hook);
}

QSqlQuery ZylBddSql::select(const QString &sql, const QVariantList &values, bool *ok)
{
    bool done = false;
    QSqlQuery query = runQuery(sql, values, &done);
    // The second run replaces both the query and done, and readDone comes after it: a read saved
    // by the retry is not announced as a failure.
    if (!done && ZylBddConnection::regainLostConnection())
        query = runQuery(sql, values, &done);
    readDone(done, query.lastError().text());
    if (done && readHook())
        readHook()(sql);
    if (ok)
        *ok = done;
    return query;
}

QSqlQuery ZylBddSql::keptQuery()
{
    const QSqlDatabase db = database();
    if (onLibpq(db))
        return QSqlQuery(new ZylBddPgResult(db.driver(), ZylBddPgResult::Reuse::Kept));
    if (ZylBddTextGuardResult::needed(db))
        return QSqlQuery(new ZylBddTextGuardResult(db));
    return QSqlQuery(db);
}

int ZylBddSql::parameterLimit()
{
    const QSqlDatabase db = database();
    // A new limit of -1 changes nothing and returns the current one.
    if (sqlite3 *handle = sqliteHandle(db))
        return sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    const QString driver = db.driverName();
    // Both protocols count the parameters in 16 bits. An SQLite connection that is closed has no
    // handle and falls through to 999.
    if (driver == QLatin1String("QPSQL") || driver == QLatin1String("QMYSQL"))
        return 65535;
    return 999;
}

void ZylBddSql::readDone(bool ok, const QString &cause)
{
    if (ok) {
        ZylBddStatus::recover(ZylBddStatus::ReadFailed);
        return;
    }
    if (!database().isOpen())
        return;
    ZylBddStatus::fail(ZylBddStatus::ReadFailed,
                       QCoreApplication::translate("ZylBddSql",
                                                   "La lecture de la base de données a échoué : %1\n"
                                                   "Ce qui est affiché peut être incomplet.")
                           .arg(cause.trimmed()));
}

bool ZylBddSql::fetched(const QSqlQuery &query)
{
    // next() returns false both at the end of the rows and on an error; only lastError() tells
    // them apart. A success is not passed to readDone, so it does not end a run of failures.
    if (!query.lastError().isValid())
        return true;
    readDone(false, query.lastError().text());
    return false;
}

int ZylBddSql::openAnalyseId()
{
    bool converts = false;
    const int id = ZylCurrentSession::currentAnalyseId().toInt(&converts);
    // A session id that is empty, not a number or negative gives -1.
    return converts && id >= 0 ? id : -1;
}

int ZylBddSql::currentAnalyseId()
{
    const int id = openAnalyseId();
    if (id < 0)
        return -1;
    bool ok = false;
    QSqlQuery query = select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                 .arg(table(QStringLiteral("zylbddanalyse")), name(QStringLiteral("id"))),
                             {id}, &ok);
    // A failed read gives -1 as well, so -1 alone does not prove that the row is gone.
    if (!ok || !query.next() || query.value(0).toInt() != 1)
        return -1;
    return id;
}

bool ZylBddSql::stampAnalyse(int idAnalyse)
{
    return idAnalyse >= 0 && ZylBddAnalyseStamp::stamp(idAnalyse);
}

QString ZylBddSql::text(const QVariant &value)
{
    const QString result = value.toString();
    // Qt binds a null QString as NULL, which a NOT NULL column refuses; the literal is empty but
    // not null.
    return result.isNull() ? QStringLiteral("") : result;
}

QDateTime ZylBddSql::driverDate(const QDateTime &read)
{
    const QSqlDatabase db = database();
    if (ZylBddUtcDates::usedBy(db))
        return ZylBddUtcDates::fromUtcWallClock(read);
    if (!read.isValid() || read.timeSpec() != Qt::LocalTime || db.driverName() != QLatin1String("QPSQL"))
        return read;
    const QTimeZone zone = ZylBddPgResult::sessionZone(db.driver());
    // Keeps the clock reading and changes only its zone: 12:00 written in a UTC session and read
    // as 12:00 local becomes 12:00 UTC, which is 13:00 on a machine one hour ahead. An unknown
    // session zone leaves the date as read.
    return zone.isValid() ? QDateTime(read.date(), read.time(), zone).toLocalTime() : read;
}

QDateTime ZylBddSql::boundDate(const QDateTime &date)
{
    // Undoes the first case of driverDate; with other drivers the date passes unchanged.
    return ZylBddUtcDates::usedBy(database()) ? ZylBddUtcDates::asUtcWallClock(date) : date;
}

int ZylBddSql::integer(const QVariant &value)
{
    bool ok = false;
    const int result = value.toInt(&ok);
    // NULL and text that is no integer both become 0, so the caller cannot tell them from a stored
    // 0.
    return ok ? result : 0;
}
