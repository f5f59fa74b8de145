#ifndef ZYLBDDNEWACCOUNTS_H
#define ZYLBDDNEWACCOUNTS_H

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The accounts a switch would add to the database it opened, read before
// the store takes it: "Default" where no user bears that name (a database
// no program has prepared yet: ZylBddConnection::initDatabase), and the copy
// of the user who switches where no user bears theirs (carryUserOver).
// Names are compared as ZylBddUserManager::userExist compares them.
class ZylBddNewAccounts
{
public:
    // Empty, with the names in *made, once the users of db were read (a
    // database without the users table has none yet); the problem otherwise.
    static QString read(const QSqlDatabase &db, const QString &userName, QStringList *made);

private:
    ZylBddNewAccounts() = delete;
};

#endif
