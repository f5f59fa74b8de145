#ifndef ZYLBDDUSERMANAGER_H
#define ZYLBDDUSERMANAGER_H

#include <QList>
#include <QObject>

#include "ZylCell.h"

class ZylBddUser;

// Every query on the users and on their rights on analyses.
class ZylBddUserManager : public QObject
{
    Q_OBJECT
public:
    static void addUser(const QString &name, const QString &password, bool isSuperUser);
    static bool checkPass(const QString &name, const QString &password);
    static bool checkCurrentUserPass(const QString &password);
    static bool changeCurrentUserPass(const QString &password);
    static void deleteUser(const QString &name);
    static bool deleteCurrentUser();
    static ZylBddUser *getCurrentUser();
    static ZylBddUser *getUserByName(const QString &name);
    static QList<ZylBddUser *> getUsers();
    static bool userExist(const QString &name);
    static ZylGrid getUsersRights(int idAnalyse);
    static void updateUsersRights(const ZylGrid &cells, int idAnalyse);

    // Inserts a user row carrying an already digested password (the copy of
    // a user into another database). Returns the new id, or an invalid value.
    static QVariant insertUserCopy(const ZylBddUser &source);

private:
    ZylBddUserManager() = delete;
    static bool checkUser(ZylBddUser *user, const QString &password);
};

#endif
