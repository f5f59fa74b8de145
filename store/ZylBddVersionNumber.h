#ifndef ZYLBDDVERSIONNUMBER_H
#define ZYLBDDVERSIONNUMBER_H

#include <QString>

// A version number is taken once per analysis: two programs that save the
// same number at the same moment do not both keep it. Within a version's
// transaction the number is read under a lock (lock() first, then
// isTaken()); a unique index on (uuid, version) makes the database refuse a
// second row under one number as well.
class ZylBddVersionNumber
{
public:
    // The first statement of a version save's transaction, before any read:
    // on PostgreSQL (behind ODBC too) a lock on the analysis table that only
    // another version save waits for (a colleague's saves go on), taken
    // before the transaction's snapshot so that the number is then read as
    // the other save committed it. Elsewhere nothing (see isTaken).
    [[nodiscard]] static bool lock();
    // Whether the analysis of this uuid holds a row under that number. On
    // MySQL a locking read: it waits for another save's row not yet
    // committed, and then sees it.
    [[nodiscard]] static bool isTaken(const QString &uuid, int version, bool *taken);

    // Makes the unique index at the opening of a database that has none,
    // unless it holds two rows under one number (saved by an earlier
    // version of the program): those stay as they are, both listed, and the
    // index is made at the first opening after one of them is deleted. A
    // database whose account may not make it works as before (the lock
    // still holds); nothing of it fails the opening.
    static void ensureUniqueIndex();

    static constexpr const char *IndexName = "zylbddanalyse_uuid_version";

private:
    ZylBddVersionNumber() = delete;
    static bool hasIndex(bool *exists);
    static bool hasDuplicates(bool *found);
    static bool createIndex();
};

#endif
