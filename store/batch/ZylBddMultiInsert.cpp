#include "ZylBddMultiInsert.h"

#include "ZylBddBatchQuery.h"
#include "ZylBddServerKind.h"
#include "ZylBddSql.h"
#include "ZylBddSqliteStatement.h"
#include "ZylBddStatementSize.h"
#include "ZylStoreLog.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>

#include <sqlite3.h>

namespace {

// MySQL gives the first id of a multi-row insert; the others follow it at
// the server's step when its auto-increment lock hands out consecutive
// values to such an insert (modes 0 and 1; MariaDB's default is 1). Qt's
// driver gives no rows for MariaDB's INSERT ... RETURNING. Asked once per
// connection; 0 when the ids do not follow each other.
qint64 mysqlIdStep(const QSqlDatabase &db)
{
    static QString knownConnection;
    static qint64 knownStep = 0;
    const QVariant handle = db.driver()->handle();
    const quintptr address =
        handle.isValid() && handle.data() ? quintptr(*static_cast<void *const *>(handle.constData())) : 0;
    const QString connection = QStringLiteral("%1 %2 %3:%4/%5")
                                   .arg(address)
                                   .arg(db.connectionName(), db.hostName())
                                   .arg(db.port())
                                   .arg(db.databaseName());
    if (connection == knownConnection)
        return knownStep;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT @@innodb_autoinc_lock_mode, @@auto_increment_increment")) || !query.next())
        return 0;
    const int mode = query.value(0).toInt();
    knownStep = mode == 0 || mode == 1 ? std::max<qint64>(1, query.value(1).toLongLong()) : 0;
    knownConnection = connection;
    return knownStep;
}

} // namespace

ZylBddMultiInsert::ZylBddMultiInsert(const QString &tableName, const QStringList &columns)
    : m_table(tableName)
    , m_columns(columns)
{
}

void ZylBddMultiInsert::add(const QVariantList &values)
{
    m_rows.append(values);
}

bool ZylBddMultiInsert::returnsIds()
{
    const QSqlDatabase db = ZylBddSql::database();
    const QString driver = db.driverName();
    if (driver == QLatin1String("QPSQL"))
        return true;
    if (driver == QLatin1String("QSQLITE"))
        return sqlite3_libversion_number() >= 3035000;
    if (driver == QLatin1String("QMYSQL"))
        return mysqlIdStep(db) > 0;
    return false;
}

int ZylBddMultiInsert::valueLimit()
{
    // Other drivers (ODBC) keep one row per statement: the database behind is unknown.
    return ZylBddStatementSize::valueLimit();
}

void ZylBddMultiInsert::setValueLimitForTests(int limit)
{
    ZylBddStatementSize::setValueLimitForTests(limit);
}

int ZylBddMultiInsert::rowsPerStatement() const
{
    const int columns = std::max(1, int(m_columns.size()));
    return std::max(1, valueLimit() / columns);
}

bool ZylBddMultiInsert::write(QVector<qint64> *newIds)
{
    if (newIds)
        newIds->clear();
    QVector<QVariantList> rows;
    rows.swap(m_rows);
    if (!newIds && ZylBddSql::sqliteHandle()
        && std::all_of(rows.cbegin(), rows.cend(), ZylBddSqliteStatement::binds))
        return writeEachRow(rows);
    if (newIds && !returnsIds()) {
        const KeySource source = keySource();
        if (source == KeySource::LargestLocked && !rows.isEmpty() && !lockTable())
            return false;
        for (const QVariantList &row : rows) {
            if (!writeAlone(row, source, newIds))
                return false;
        }
        return true;
    }
    const int perStatement = rowsPerStatement();
    const auto bytesOf = [&rows](int row) { return ZylBddStatementSize::sizeOf(rows.at(row)); };
    QVector<int> counts;
    QHash<int, int> runs;
    for (int from = 0; from < rows.size(); from += counts.constLast()) {
        counts << ZylBddStatementSize::itemsFrom(from, rows.size(), perStatement, bytesOf);
        ++runs[counts.constLast()];
    }
    int from = 0;
    for (int count : counts) {
        if (!writeBatch(rows, from, count, runs.value(count) > 1, newIds))
            return false;
        from += count;
    }
    return true;
}

// SQLite sends nothing over a network: a row per statement, prepared once
// and stepped by the library itself, is quicker there than rows bound by
// name into a long VALUES list.
bool ZylBddMultiInsert::writeEachRow(const QVector<QVariantList> &rows)
{
    ZylBddSqliteStatement insert(statement(1, false));
    if (!insert.isPrepared())
        return false;
    for (const QVariantList &row : rows) {
        // Values past the columns are not bound, missing ones are NULL: as through QSqlQuery.
        if (!insert.run(row.size() > m_columns.size() ? row.mid(0, m_columns.size()) : row)) {
            qCWarning(lcStore) << "inserting a row into" << m_table << "failed";
            return false;
        }
    }
    return true;
}

QString ZylBddMultiInsert::statement(int count, bool returning) const
{
    QStringList marks;
    for (int i = 0; i < m_columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString row = QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    QStringList names;
    for (const QString &column : m_columns)
        names << ZylBddSql::name(column);
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                      .arg(ZylBddSql::table(m_table), names.join(QStringLiteral(", ")));
    sql.reserve(sql.size() + count * (row.size() + 2) + 20);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += row;
    }
    if (returning)
        sql += QStringLiteral(" RETURNING ") + ZylBddSql::name(QStringLiteral("id"));
    return sql;
}

// A batch of the same size as the last one reuses its prepared statement.
// One that repeats stays prepared on the server; one run once goes alone.
bool ZylBddMultiInsert::prepareFor(int count, bool returning, bool repeats)
{
    if (m_preparedRows == count && m_preparedReturning == returning)
        return true;
    m_preparedRows = 0;
    m_query = ZylBddBatchQuery::make(repeats);
    m_query.setForwardOnly(true);
    if (!m_query.prepare(statement(count, returning))) {
        qCWarning(lcStore) << "preparing an insert of" << count << "rows into" << m_table
                           << "failed:" << m_query.lastError().text();
        return false;
    }
    m_preparedRows = count;
    m_preparedReturning = returning;
    return true;
}

bool ZylBddMultiInsert::writeBatch(const QVector<QVariantList> &rows, int from, int count, bool repeats,
                                   QVector<qint64> *newIds)
{
    const QSqlDatabase db = ZylBddSql::database();
    const bool mysql = db.driverName() == QLatin1String("QMYSQL");
    if (!prepareFor(count, newIds && !mysql, repeats))
        return false;
    int slot = 0;
    for (int r = from; r < from + count; ++r) {
        const QVariantList &row = rows.at(r);
        for (int c = 0; c < m_columns.size(); ++c)
            m_query.bindValue(slot++, row.value(c));
    }
    if (!m_query.exec()) {
        qCWarning(lcStore) << "inserting" << count << "rows into" << m_table << "failed:" << m_query.lastError().text();
        return false;
    }
    if (!newIds)
        return true;
    if (mysql)
        return followingIds(count, mysqlIdStep(db), newIds);
    // The ids come from a sequence (an auto-increment, a rowid) taken row by
    // row in the order of the VALUES list, so they rise in that order, but
    // RETURNING gives them in no promised order: sorted, they match the rows.
    QVector<qint64> ids;
    ids.reserve(count);
    while (m_query.next()) {
        bool ok = false;
        ids.append(m_query.value(0).toLongLong(&ok));
        if (!ok)
            return false;
    }
    m_query.finish();
    if (ids.size() != count) {
        qCWarning(lcStore) << "an insert into" << m_table << "gave" << ids.size() << "ids for" << count << "rows";
        return false;
    }
    std::sort(ids.begin(), ids.end());
    *newIds += ids;
    return true;
}

bool ZylBddMultiInsert::followingIds(int count, qint64 step, QVector<qint64> *newIds)
{
    bool ok = false;
    const qint64 first = m_query.lastInsertId().toLongLong(&ok);
    if (!ok || step <= 0 || m_query.numRowsAffected() != count) {
        qCWarning(lcStore) << "an insert of" << count << "rows into" << m_table << "gave no ids";
        return false;
    }
    for (int i = 0; i < count; ++i)
        newIds->append(first + i * step);
    return true;
}

// Where no batch gives the ids, where their keys come from: the insert's own
// RETURNING (PostgreSQL behind ODBC), the driver's value of the session
// (MySQL, SQL Server, SQLite), else the largest of the table, read with the
// table locked against other writers until the caller's transaction ends.
ZylBddMultiInsert::KeySource ZylBddMultiInsert::keySource()
{
    const QSqlDatabase db = ZylBddSql::database();
    if (db.driverName() == QLatin1String("QODBC") && ZylBddServerKind::of(db) == ZylBddServerKind::PostgreSQL)
        return KeySource::Returning;
    if (db.driver()->hasFeature(QSqlDriver::LastInsertId))
        return KeySource::Driver;
    return KeySource::LargestLocked;
}

bool ZylBddMultiInsert::lockTable()
{
    QSqlQuery lock(ZylBddSql::database());
    if (lock.exec(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(ZylBddSql::table(m_table))))
        return true;
    qCWarning(lcStore) << "the new rows' ids of" << m_table
                       << "cannot be told from other sessions' on this database: the table could not be locked:"
                       << lock.lastError().text();
    return false;
}

bool ZylBddMultiInsert::writeAlone(const QVariantList &row, KeySource source, QVector<qint64> *newIds)
{
    const bool returning = source == KeySource::Returning;
    if (!prepareFor(1, returning, true))
        return false;
    for (int c = 0; c < m_columns.size(); ++c)
        m_query.bindValue(c, row.value(c));
    if (!m_query.exec()) {
        qCWarning(lcStore) << "inserting a row into" << m_table << "failed:" << m_query.lastError().text();
        return false;
    }
    QVariant id;
    if (returning) {
        if (m_query.next())
            id = m_query.value(0);
        m_query.finish();
    } else if (source == KeySource::Driver) {
        id = m_query.lastInsertId();
    } else {
        QSqlQuery max(ZylBddSql::database());
        if (max.exec(QStringLiteral("SELECT MAX(%1) FROM %2")
                         .arg(ZylBddSql::name(QStringLiteral("id")), ZylBddSql::table(m_table)))
            && max.next())
            id = max.value(0);
    }
    bool ok = false;
    newIds->append(id.toLongLong(&ok));
    if (!ok)
        qCWarning(lcStore) << "a row inserted into" << m_table << "gave no id";
    return ok;
}
