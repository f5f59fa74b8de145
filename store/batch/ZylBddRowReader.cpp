/*
 * Runs one select and hands out its rows one at a time. On SQLite, when the values can be bound
 * directly, it steps an sqlite3 statement itself; otherwise it reads through a QSqlQuery. A
 * non-null m_statement marks the direct path, and the column getters check it to know where to
 * read. They read the current row, so next() must have returned true first.
 */
#include "ZylBddRowReader.h"

#include "ZylBddSql.h"
#include "ZylBddSqliteStatement.h"
#include "ZylStoreLog.h"

#include <sqlite3.h>

ZylBddRowReader::ZylBddRowReader(const QString &sql, const QVariantList &values)
{
    if (prepareDirect(sql, values))
        return;
    m_query = ZylBddSql::select(sql, values, &m_valid);
}

ZylBddRowReader::~ZylBddRowReader()
{
    sqlite3_finalize(m_statement);
}

// True means the direct path has taken the read, even if preparing or binding failed; false sends
// the constructor to QSqlQuery.
bool ZylBddRowReader::prepareDirect(const QString &sql, const QVariantList &values)
{
    sqlite3 *db = ZylBddSql::sqliteHandle();
    if (!db || !ZylBddSqliteStatement::binds(values))
        return false;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &m_statement, nullptr) != SQLITE_OK) {
        qCWarning(lcStore) << "read not prepared:" << sqlite3_errmsg(db) << sql;
        ZylBddSql::readDone(false, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        // QSqlQuery would refuse it too.
        return true;
    }
    m_valid = bindDirect(values);
    return true;
}

bool ZylBddRowReader::bindDirect(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1: values.at(0) goes to parameter 1.
        if (ZylBddSqliteStatement::bindTo(m_statement, i + 1, values.at(i), nullptr) != SQLITE_OK)
            return false;
    }
    return true;
}

bool ZylBddRowReader::next()
{
    if (!m_valid)
        return false;
    if (!m_statement) {
        if (m_query.next())
            return true;
        // A server may fail while it sends the rows.
        m_valid = ZylBddSql::fetched(m_query);
        return false;
    }
    const int step = sqlite3_step(m_statement);
    if (step == SQLITE_ROW)
        return true;
    QString cause;
    if (step != SQLITE_DONE) {
        // The message is taken at once, before another call on the connection can replace it.
        cause = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        qCWarning(lcStore) << "read stopped:" << cause;
        m_valid = false;
    }
    ZylBddSql::readDone(step == SQLITE_DONE, cause);
    return false;
}

bool ZylBddRowReader::isNull(int column) const
{
    if (!m_statement)
        return m_query.isNull(column);
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

// NULL reads as 0, so isNull() must tell the two apart. A number wider than int needs value(),
// which keeps 64 bits.
int ZylBddRowReader::integer(int column) const
{
    if (!m_statement)
        return m_query.value(column).toInt();
    // A text holding a number reads as QVariant::toInt would read it.
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER)
        return value(column).toInt();
    return static_cast<int>(sqlite3_column_int64(m_statement, column));
}

QString ZylBddRowReader::text(int column) const
{
    const char *data = nullptr;
    int size = 0;
    if (utf8(column, &data, &size))
        return QString::fromUtf8(data, size);
    return value(column).toString();
}

QVariant ZylBddRowReader::value(int column) const
{
    if (!m_statement)
        return m_query.value(column);
    // As Qt's SQLite driver gives them.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default:
        // Only SQLITE_TEXT is left here, for which utf8() succeeds, so text() does not call back
        // into value().
        return text(column);
    }
}

// Gives SQLite's own buffer without a copy: it lasts at most until the next step or the end of the
// statement. The size counts bytes, so é gives 2. On false, data and size are left as they were.
bool ZylBddRowReader::utf8(int column, const char **data, int *size) const
{
    if (!m_statement || sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return false;
    *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    *size = sqlite3_column_bytes(m_statement, column);
    return true;
}
