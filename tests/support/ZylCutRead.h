#ifndef ZYLCUTREAD_H
#define ZYLCUTREAD_H

#include "ZylBddSql.h"

#include <QByteArray>
#include <QString>

#include <cstring>

#include <sqlite3.h>

// Makes SQLite fail a read after it handed out a given number of rows, as a
// server fails while it sends them: SQLite's trace sees each row go, and an
// interrupt fails the statement's next step (one left with no row to give
// ends first). Given a table, only the rows of statements that read from it
// count. On another driver it cuts nothing (isCutting() is false). The test
// links SQLite.
class ZylCutRead
{
public:
    explicit ZylCutRead(int rows, const QString &table = QString())
        : m_db(ZylBddSql::sqliteHandle())
        , m_left(rows)
        , m_from(table.isEmpty() ? QByteArray() : QStringLiteral("FROM %1").arg(ZylBddSql::table(table)).toUtf8())
    {
        if (m_db && sqlite3_trace_v2(m_db, SQLITE_TRACE_ROW, &ZylCutRead::onRow, this) != SQLITE_OK)
            m_db = nullptr;
    }
    ~ZylCutRead()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    ZylCutRead(const ZylCutRead &) = delete;
    ZylCutRead &operator=(const ZylCutRead &) = delete;

    bool isCutting() const { return m_db != nullptr; }
    // The read was cut: its rows counted up to the cut.
    bool hasCut() const { return m_left <= 0; }

private:
    static int onRow(unsigned type, void *context, void *statement, void *)
    {
        auto *cut = static_cast<ZylCutRead *>(context);
        if (type != SQLITE_TRACE_ROW || cut->hasCut())
            return 0;
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        if (!cut->m_from.isEmpty() && (!sql || !std::strstr(sql, cut->m_from.constData())))
            return 0;
        if (--cut->m_left == 0)
            sqlite3_interrupt(cut->m_db);
        return 0;
    }

    sqlite3 *m_db = nullptr;
    int m_left = 0;
    QByteArray m_from;
};

#endif
