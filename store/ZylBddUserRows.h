#ifndef ZYLBDDUSERROWS_H
#define ZYLBDDUSERROWS_H

#include <QHash>
#include <QString>
#include <QVariantList>

// The user rows a write on accounts decides on (who is still there, who is
// a super-user), read in the write's transaction under the rows' lock on a
// server, in id order: a session deleting one of them, or making a
// super-user, is waited for, and the rows are then read as it committed
// them (with those it added); nobody changes them before the write commits.
// SQLite's writer holds the whole file.
class ZylBddUserRows
{
public:
    // The super-user flag of each of these users still stored, by id (a
    // user missing from it is gone). False when the read fails.
    [[nodiscard]] static bool readLocked(const QVariantList &ids, QHash<int, bool> *superUsers);
    // The same for every user: a check over all of them (is there a
    // super-user yet?) comes after another session's that locks them too.
    [[nodiscard]] static bool readAllLocked(QHash<int, bool> *superUsers);

private:
    ZylBddUserRows() = delete;
    [[nodiscard]] static bool read(const QString &where, const QVariantList &values, QHash<int, bool> *superUsers);
};

#endif
