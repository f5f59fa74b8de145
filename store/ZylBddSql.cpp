#include "ZylBddSql.h"

#include "ZylBddAnalyseStamp.h"
#include "ZylBddConnection.h"
#include "ZylBddStatus.h"
#include "ZylCurrentSession.h"
#include "ZylStoreLog.h"

#include <QCoreApplication>
#include <QSqlError>

#include <QDjango.h>
#include <QSqlDriver>
#include <QSqlField>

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
    if (!whereColumns.isEmpty())
        sql += QStringLiteral(" WHERE ") + joinNames(whereColumns, QStringLiteral(" = ?"), QStringLiteral(" AND "));
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + joinNames(orderBy, QString(), QStringLiteral(", "));
    return sql;
}

// PostgreSQL's driver prepares a statement on the server, executes it with
// its values written in as literals and frees it: three round trips for a
// statement run once. Such a statement goes as one instead, the values put
// in as the driver writes them for its EXECUTE (it escapes them), each
// number and truth value quoted so that the server takes it for the type
// its place asks, as a parameter of a prepared statement would be.
static bool onceOnServer(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL");
}

static QString literal(const QSqlDriver *driver, const QVariant &value)
{
    QSqlField field;
    field.setType(value.type());
    if (value.isNull())
        field.clear();
    else
        field.setValue(value);
    const QString text = driver->formatValue(field);
    switch (value.type()) {
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        if (!value.isNull() && !text.startsWith(QLatin1Char('\'')))
            return QLatin1Char('\'') + text + QLatin1Char('\'');
        break;
    default:
        break;
    }
    return text;
}

// The statement with each ? mark outside quotes replaced by its value's
// literal; false when the marks and the values do not match.
static bool withValues(const QSqlDriver *driver, const QString &sql, const QVariantList &values, QString *out)
{
    QString text;
    text.reserve(sql.size() + 16 * values.size());
    QChar quote;
    int next = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            if (next >= values.size())
                return false;
            text += literal(driver, values.at(next++));
            continue;
        }
        text += c;
    }
    *out = text;
    return next == values.size();
}

static bool execute(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (onceOnServer(ZylBddSql::database())) {
        QString text;
        if (!withValues(ZylBddSql::database().driver(), sql, values, &text)) {
            qCWarning(lcStore) << "the values do not match the marks of" << sql;
            return false;
        }
        return query.exec(text);
    }
    if (!query.prepare(sql))
        return false;
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return query.exec();
}

bool ZylBddSql::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database());
    return execute(query, sql, values);
}

static QSqlQuery runSelect(const QString &sql, const QVariantList &values, bool *ok)
{
    QSqlQuery query(ZylBddSql::database());
    query.setForwardOnly(true);
    *ok = execute(query, sql, values);
    return query;
}

QSqlQuery ZylBddSql::select(const QString &sql, const QVariantList &values, bool *ok)
{
    bool done = false;
    QSqlQuery query = runSelect(sql, values, &done);
    if (!done && ZylBddConnection::regainLostConnection())
        query = runSelect(sql, values, &done);
    readDone(done, query.lastError().text());
    if (ok)
        *ok = done;
    return query;
}

int ZylBddSql::parameterLimit()
{
    const QSqlDatabase db = database();
    if (sqlite3 *handle = sqliteHandle(db))
        return sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    const QString driver = db.driverName();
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
    if (!query.lastError().isValid())
        return true;
    readDone(false, query.lastError().text());
    return false;
}

int ZylBddSql::currentAnalyseId()
{
    bool converts = false;
    const int id = ZylCurrentSession::currentAnalyseId().toInt(&converts);
    if (!converts || id < 0)
        return -1;
    bool ok = false;
    QSqlQuery query = select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                 .arg(table(QStringLiteral("zylbddanalyse")), name(QStringLiteral("id"))),
                             {id}, &ok);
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
    return result.isNull() ? QStringLiteral("") : result;
}

int ZylBddSql::integer(const QVariant &value)
{
    bool ok = false;
    const int result = value.toInt(&ok);
    return ok ? result : 0;
}
