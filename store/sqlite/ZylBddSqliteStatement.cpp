/*
 * Prepares one statement on the handle that ZylBddSql gives and runs it again and again with fresh
 * values. The first bind() of a run clears the former values and run() ends the set, m_bound
 * telling whether one is under way; run() with a list goes through both. Without a prepared
 * statement, bind() and run(changed) just return false.
 */
#include "ZylBddSqliteStatement.h"

#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <algorithm>

#include <sqlite3.h>

namespace {

bool bindsDirectly(const QVariant &value)
{
    // A null is taken whatever its type, because bindTo() looks at isNull() first and binds NULL.
    if (value.isNull())
        return true;
    switch (value.type()) {
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::Double:
    case QVariant::String:
        return true;
    default:
        return false;
    }
}

} // namespace

ZylBddSqliteStatement::ZylBddSqliteStatement(const QString &sql)
{
    sqlite3 *db = ZylBddSql::sqliteHandle();
    if (!db)
        return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &m_statement, nullptr) != SQLITE_OK) {
        qCWarning(lcStore) << "write not prepared:" << sqlite3_errmsg(db) << sql;
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

ZylBddSqliteStatement::~ZylBddSqliteStatement()
{
    sqlite3_finalize(m_statement);
}

bool ZylBddSqliteStatement::binds(const QVariantList &values)
{
    return std::all_of(values.cbegin(), values.cend(), bindsDirectly);
}

bool ZylBddSqliteStatement::bind(int place, const QVariant &value)
{
    if (!m_statement)
        return false;
    if (!m_bound) {
        // The last run's values go: an unbound place is NULL, as through QSqlQuery.
        sqlite3_reset(m_statement);
        // A reset alone keeps the bound values, so a place skipped this time would write the last
        // run's value again.
        sqlite3_clear_bindings(m_statement);
        m_bound = true;
    }
    // Places count from 1: a text at place 3 needs three entries. Growing the vector moves the
    // QByteArray objects but not their characters, so the pointers SQLite already holds stay good.
    if (value.type() == QVariant::String && m_texts.size() < place)
        m_texts.resize(place);
    QByteArray *text = value.type() == QVariant::String ? &m_texts[place - 1] : nullptr;
    const int result = bindTo(m_statement, place, value, text);
    if (result != SQLITE_OK)
        qCWarning(lcStore) << "write not bound:" << sqlite3_errmsg(sqlite3_db_handle(m_statement))
                           << value.typeName();
    return result == SQLITE_OK;
}

int ZylBddSqliteStatement::bindTo(sqlite3_stmt *statement, int place, const QVariant &value, QByteArray *text)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, place);
    switch (value.type()) {
    case QVariant::String: {
        const QByteArray bytes = static_cast<const QString *>(value.constData())->toUtf8();
        if (!text)
            return sqlite3_bind_text(statement, place, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        *text = bytes;
        return sqlite3_bind_text(statement, place, text->constData(), text->size(), SQLITE_STATIC);
    }
    case QVariant::Double:
        return sqlite3_bind_double(statement, place, value.toDouble());
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
        // 64 bits hold the whole range of an unsigned int: 4294967295 stays positive.
        return sqlite3_bind_int64(statement, place, value.toLongLong());
    default:
        return SQLITE_MISUSE;
    }
}

bool ZylBddSqliteStatement::run(const QVariantList &values, int *changed)
{
    for (int i = 0; i < values.size(); ++i) {
        if (!bind(i + 1, values.at(i))) {
            // Ends the half-bound set, so that the next bind() or run() clears the values already
            // placed.
            m_bound = false;
            if (changed)
                *changed = 0;
            return false;
        }
    }
    return run(changed);
}

bool ZylBddSqliteStatement::run(int *changed)
{
    if (changed)
        *changed = 0;
    if (!m_statement)
        return false;
    // No value was bound since the last run, so each parameter of this one is NULL.
    if (!m_bound) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    m_bound = false;
    sqlite3 *db = sqlite3_db_handle(m_statement);
    int step = sqlite3_step(m_statement);
    // A statement that returns rows is finished only after the last one; the rows themselves are
    // dropped.
    while (step == SQLITE_ROW)
        step = sqlite3_step(m_statement);
    if (step != SQLITE_DONE) {
        qCWarning(lcStore) << "write failed:" << sqlite3_errmsg(db);
        sqlite3_reset(m_statement);
        return false;
    }
    if (changed)
        *changed = sqlite3_changes(db);
    sqlite3_reset(m_statement);
    return true;
}
