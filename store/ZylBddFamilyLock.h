#ifndef ZYLBDDFAMILYLOCK_H
#define ZYLBDDFAMILYLOCK_H

#include <QString>

// An analysis and its saved versions (its family: the rows of one uuid) are
// deleted together, and a version saved at the same moment must not outlive
// them. A version save holds the row it copies from until it commits: a
// deletion under way is waited for and fails the save, a deletion that comes
// later waits for the save. The deletion locks the whole family before it
// deletes, so that the version committed while it waited goes too. SQLite
// has one writer at a time: nothing to lock there. PostgreSQL behind ODBC
// locks as PostgreSQL does (ZylBddServerKind).
class ZylBddFamilyLock
{
public:
    // In a version save's transaction, before its first read of the
    // analysis: false when the row is gone or could not be locked. On
    // PostgreSQL a key share lock, which a colleague's stamp of the row
    // neither waits for nor fails (a deletion does, under the save's
    // repeatable read); on MySQL a shared lock, whose read sees the row as
    // last committed.
    [[nodiscard]] static bool holdSource(int idAnalyse);
    // In a deletion's transaction, before it deletes: every row of the
    // family locked, once the version saves under way have committed. rows,
    // when given, counts them (none: the family is gone); SQLite's are read
    // without a lock.
    [[nodiscard]] static bool lockFamily(const QString &uuid, int *rows = nullptr);

private:
    ZylBddFamilyLock() = delete;
};

#endif
