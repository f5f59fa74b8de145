#ifndef ZYLROWSREAD_H
#define ZYLROWSREAD_H

#include "ZylBddSql.h"

#include <QtGlobal>

#include <sqlite3.h>

// Counts the rows that SQLite hands to the store while it lives, through
// SQLite's own trace: how much a reader read, without timing it. On another
// driver it counts nothing (isCounting() is false). The test links SQLite.
class ZylRowsRead
{
public:
    ZylRowsRead()
        : m_db(ZylBddSql::sqliteHandle())
    {
        if (m_db && sqlite3_trace_v2(m_db, SQLITE_TRACE_ROW, &ZylRowsRead::onRow, this) != SQLITE_OK)
            m_db = nullptr;
    }
    ~ZylRowsRead()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    ZylRowsRead(const ZylRowsRead &) = delete;
    ZylRowsRead &operator=(const ZylRowsRead &) = delete;

    bool isCounting() const { return m_db != nullptr; }
    qint64 rows() const { return m_rows; }

private:
    static int onRow(unsigned type, void *context, void *, void *)
    {
        if (type == SQLITE_TRACE_ROW)
            ++static_cast<ZylRowsRead *>(context)->m_rows;
        return 0;
    }

    sqlite3 *m_db = nullptr;
    qint64 m_rows = 0;
};

#endif
