#ifndef ZYLBDDSQLITEWATCH_H
#define ZYLBDDSQLITEWATCH_H

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// The SQLite file of the store and its journal ("-wal"), as they were
// opened. The connection keeps writing to both through its own handles once
// either is deleted or replaced under its name: the saves then go where
// nobody will find them, and a journal left at the path is replayed at the
// next start onto whatever file is there. Every commit of the watched
// connection passes here. One into a lost file is refused. A journal lost
// under an intact file is made safe by the commit that finds it: what was
// saved goes into the file while the connection still holds the old
// journal, and a journal of its own is made at the path.
class ZylBddSqliteWatch
{
    Q_DECLARE_TR_FUNCTIONS(ZylBddSqliteWatch)

public:
    // The file of a connection just opened; nothing for another driver.
    static void watch(const QSqlDatabase &db);
    // Its journal, once the file is prepared: SQLite makes it at the first read.
    static void watchJournal();

    // False, said once through ZylBddStatus, when the file opened is no
    // longer at its path. Its journal is taken away from there at once: it
    // belongs to no file the next start could find.
    [[nodiscard]] static bool fileIntact();

    // Before the watched connection closes; true for any other. False when
    // its file was lost: what the connection still reads is copied into a
    // new file beside it, and ZylBddStatus says where (or that it is lost).
    [[nodiscard]] static bool release(const QSqlDatabase &db);

    // The journal of a database file.
    static QString journalOf(const QString &file);

    // After how many pages of journal a commit checkpoints, as SQLite's own
    // hook does (this watch takes the hook's place).
    static constexpr int AutoCheckpointPages = 1000;
};

#endif
