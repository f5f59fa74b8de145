#ifndef ZYLBDDUSERMANAGER_H
#define ZYLBDDUSERMANAGER_H

#include <QList>
#include <QObject>

#include "ZylCell.h"

class ZylBddAnalyse;
class ZylBddUser;

// Every query on the users and on their rights on analyses.
class ZylBddUserManager : public QObject
{
    Q_OBJECT
public:
    // False, writing nothing, for a name that is empty or only spaces, for
    // a super-user asked by someone who may not make one (mayCreateSuperUser),
    // or when the insert fails.
    [[nodiscard]] static bool addUser(const QString &name, const QString &password, bool isSuperUser);
    [[nodiscard]] static bool checkPass(const QString &name, const QString &password);
    [[nodiscard]] static bool checkCurrentUserPass(const QString &password);
    [[nodiscard]] static bool changeCurrentUserPass(const QString &password);
    [[nodiscard]] static bool deleteUser(const QString &name);
    [[nodiscard]] static bool deleteCurrentUser();
    static ZylBddUser *getCurrentUser();
    static ZylBddUser *getUserByName(const QString &name);
    static QList<ZylBddUser *> getUsers();
    [[nodiscard]] static bool userExist(const QString &name);
    // One query for the users and their rights on the analysis.
    static ZylGrid getUsersRights(int idAnalyse);
    // False as soon as a statement fails; the caller's transaction then
    // holds nothing of it.
    [[nodiscard]] static bool updateUsersRights(const ZylGrid &cells, int idAnalyse);

    // A user name must hold something else than spaces.
    static bool isValidUserName(const QString &name);
    static bool currentUserIsSuperUser();
    // Only a super-user may make another one; while the database holds none,
    // the logged-in user may make the first.
    static bool mayCreateSuperUser();

    // Inserts a user row carrying an already digested password (the copy of
    // a user into another database). Returns the new id, or an invalid value.
    static QVariant insertUserCopy(const ZylBddUser &source);

private:
    ZylBddUserManager() = delete;
    static bool checkUser(ZylBddUser *user, const QString &password);
    static bool replaceRights(ZylBddAnalyse *analyse, const QVariant &userId, bool readOnly, bool readWrite,
                              bool *found);
    static bool insertRights(ZylBddAnalyse *analyse, const QVariant &userId, bool readOnly, bool readWrite);
};

#endif
