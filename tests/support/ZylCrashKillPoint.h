#ifndef ZYLCRASHKILLPOINT_H
#define ZYLCRASHKILLPOINT_H

#include <QByteArray>

struct sqlite3;

// Where the child of a crash test kills itself (SIGKILL): the n-th insert
// into a table, counted once armed, which reaches the short steps of a write
// as surely as the long ones. It follows SQLite's own trace of the store's
// connection.
class ZylCrashKillPoint
{
public:
    // No kill point when `count` is 0.
    ZylCrashKillPoint(const QByteArray &table, int count);
    ~ZylCrashKillPoint();
    ZylCrashKillPoint(const ZylCrashKillPoint &) = delete;
    ZylCrashKillPoint &operator=(const ZylCrashKillPoint &) = delete;

    // Follows the statements of the open store; false when it is not on SQLite.
    [[nodiscard]] bool install();
    // Counting starts here: the end of the child's first write.
    void arm() { m_armed = true; }

private:
    static int onStatement(unsigned type, void *context, void *statement, void *);
    bool insertsIntoTable(const char *sql) const;

    QByteArray m_table;
    int m_count = 0;
    int m_seen = 0;
    bool m_armed = false;
    sqlite3 *m_db = nullptr;
};

#endif
