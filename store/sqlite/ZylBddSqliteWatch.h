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
// connection passes here, and a timer of the thread that opened it looks
// every TickMilliseconds when no save comes. One commit into a lost file is
// refused; what the connection still reads is copied into a new file as
// soon as the loss is found. A journal lost under an intact file is made
// safe by the commit or the tick that finds it: what was saved goes into
// the file while the connection still holds the old journal, and a journal
// of its own is made at the path. The journal watched is the one SQLite
// uses, beside the file a symbolic link leads to.
class ZylBddSqliteWatch
{
    Q_DECLARE_TR_FUNCTIONS(ZylBddSqliteWatch)

public:
    // The file of a connection just opened; nothing for another driver.
    static void watch(const QSqlDatabase &db);
    // Its journal, once the file is prepared: SQLite makes it at the first read.
    static void watchJournal();
    // True when path names the file that the store's connection opened
    // (by that name or another, a link), still in place.
    static bool isOpenFile(const QString &path);

    // False, said once through ZylBddStatus, when the file opened is no
    // longer at its path. Its journal is set aside from there at once (it
    // belongs to no file the next start could find), and removed once the
    // copy, made as soon as the event loop runs, holds what it has.
    [[nodiscard]] static bool fileIntact();

    // Before the watched connection closes; true for any other. False when
    // its file was lost: what the connection still reads is copied (again,
    // when a commit reached it since) into a new file beside it, or in the
    // recovery folder, and ZylBddStatus says where (or that it is lost).
    [[nodiscard]] static bool release(const QSqlDatabase &db);

    // Where a copy goes when the lost file's folder takes none (gone, or
    // renamed with the file in it). Empty: the user's data location.
    static void setRecoveryFolder(const QString &folder);

    // The journal of a database file.
    static QString journalOf(const QString &file);

    // After how many pages of journal a commit checkpoints, as SQLite's own
    // hook does (this watch takes the hook's place).
    static constexpr int AutoCheckpointPages = 1000;
    // How often the file and its journal are looked at between saves.
    static constexpr int TickMilliseconds = 1000;
};

#endif
