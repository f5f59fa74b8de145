#ifndef ZYLSTATEMENTSRUN_H
#define ZYLSTATEMENTSRUN_H

#include "ZylBddSql.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

#include <sqlite3.h>

// Counts, while it lives, the statements SQLite runs for the store, those
// among them that write, and the rows they write (inserted, updated or
// deleted), through SQLite's own trace and change count: what a save costs
// a server in round trips, without timing it. On another driver it counts
// nothing (isCounting() is false). The test links SQLite.
class ZylStatementsRun
{
public:
    ZylStatementsRun()
        : m_db(ZylBddSql::sqliteHandle())
    {
        if (m_db && sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &ZylStatementsRun::onStatement, this) != SQLITE_OK)
            m_db = nullptr;
        if (m_db)
            m_changes = sqlite3_total_changes64(m_db);
    }
    ~ZylStatementsRun()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    ZylStatementsRun(const ZylStatementsRun &) = delete;
    ZylStatementsRun &operator=(const ZylStatementsRun &) = delete;

    bool isCounting() const { return m_db != nullptr; }
    qint64 statements() const { return m_statements; }
    // INSERT, UPDATE and DELETE statements.
    qint64 writes() const { return m_writes.size(); }
    // Their texts, for a failure message.
    QByteArray writeTexts() const { return m_writes.join('\n'); }
    qint64 rowsWritten() const { return m_db ? sqlite3_total_changes64(m_db) - m_changes : 0; }

private:
    static int onStatement(unsigned type, void *context, void *statement, void *text)
    {
        const char *sql = static_cast<const char *>(text);
        // Trigger programs are traced with a leading comment: not statements sent.
        if (type != SQLITE_TRACE_STMT || !sql || qstrncmp(sql, "--", 2) == 0)
            return 0;
        auto *run = static_cast<ZylStatementsRun *>(context);
        ++run->m_statements;
        const QByteArray head = QByteArray(sql).trimmed().left(6).toUpper();
        if (head == "INSERT" || head == "UPDATE" || head == "DELETE")
            run->m_writes << QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))).left(120);
        return 0;
    }

    sqlite3 *m_db = nullptr;
    qint64 m_statements = 0;
    QByteArrayList m_writes;
    qint64 m_changes = 0;
};

#endif
