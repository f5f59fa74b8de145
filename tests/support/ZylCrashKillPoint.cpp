/*
 * Counts the inserts SQLite reports for one table and kills the process at the chosen one.
 * install() registers onStatement() with this object as its context, and counting waits for arm().
 * The object must stay at its address while registered, and the connection must still be open when
 * the destructor takes the trace off.
 */
#include "ZylCrashKillPoint.h"

#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cctype>
#include <csignal>

ZylCrashKillPoint::ZylCrashKillPoint(const QByteArray &table, int count)
    : m_table(table)
    , m_count(count)
{
}

ZylCrashKillPoint::~ZylCrashKillPoint()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

bool ZylCrashKillPoint::install()
{
    if (m_count <= 0)
        return true;
    const QVariant handle = QDjango::database().driver()->handle();
    // Another driver's handle has another type, and the cast below would misread it.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
    if (!db || sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onStatement, this) != SQLITE_OK)
        return false;
    m_db = db;
    return true;
}

int ZylCrashKillPoint::onStatement(unsigned type, void *context, void *statement, void *)
{
    auto *point = static_cast<ZylCrashKillPoint *>(context);
    if (type != SQLITE_TRACE_STMT || !point->m_armed)
        return 0;
    // SQLite reports a statement as it starts, so with a count of 3 two inserts have run and the
    // third has not.
    if (point->insertsIntoTable(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)))
        && ++point->m_seen == point->m_count)
        std::raise(SIGKILL); // no clean-up of any kind, as when killed from outside
    return 0;
}

// The table name as a whole word: "zylbddanalyse" is not "zylbddanalyserights".
bool ZylCrashKillPoint::insertsIntoTable(const char *sql) const
{
    if (!sql || qstrnicmp(sql, "INSERT", 6) != 0)
        return false;
    const QByteArray text(sql);
    const int at = text.indexOf(m_table);
    if (at < 0)
        return false;
    const int end = at + m_table.size();
    // A name that ends the text counts as followed by a space, and so as a whole word.
    const char after = end < text.size() ? text.at(end) : ' ';
    return !std::isalnum(static_cast<unsigned char>(after)) && after != '_';
}
