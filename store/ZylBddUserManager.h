#ifndef ZYLBDDUSERMANAGER_H
#define ZYLBDDUSERMANAGER_H

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
#include "ZylCell.h"

class ZylBddAnalyse;
class ZylBddUser;

// Every query on the users and on their rights on analyses.
class ZylBddUserManager : public QObject
{
    Q_OBJECT
public:
    // False, writing nothing, for a name that is empty or only spaces or that
    // a user already has (spaces around it left aside), for a super-user asked
    // by someone who may not make one (mayCreateSuperUser, read again under
    // the insert's locks), or when the insert fails. The name is stored
    // without its surrounding spaces.
    [[nodiscard]] static bool addUser(const QString &name, const QString &password, bool isSuperUser);
    // The same with a password already digested (ZylPasswordDigest).
    [[nodiscard]] static bool addUserWithDigest(const QString &name, const QString &digest, bool isSuperUser);
    [[nodiscard]] static bool checkPass(const QString &name, const QString &password);
    [[nodiscard]] static bool checkCurrentUserPass(const QString &password);
    [[nodiscard]] static bool changeCurrentUserPass(const QString &password);
    // Refused unless the current user is that user or a super-user, and
    // while the user is the only one who may open an analysis: its titles
    // then go to heldAlone. Both are read under the deletion's locks.
    [[nodiscard]] static bool deleteUser(const QString &name, QStringList *heldAlone = nullptr);
    [[nodiscard]] static bool deleteCurrentUser(QStringList *heldAlone = nullptr);
    static bool mayDeleteUser(const QString &name);
    static ZylBddUser *getCurrentUser();
    static ZylBddUser *getUserByName(const QString &name);
    static QList<ZylBddUser *> getUsers();
    // Names are compared without their surrounding spaces.
    [[nodiscard]] static bool userExist(const QString &name);
    // One query for the users and their rights on the analysis; empty for an
    // analysis whose rights the current user may not change.
    static ZylGrid getUsersRights(int idAnalyse);
    // Refused for an analysis whose rights the current user may not change,
    // read once the analysis is locked (ZylBddRights::mayStillChangeRights).
    // False as soon as a statement fails; nothing of it is then written.
    [[nodiscard]] static bool updateUsersRights(const ZylGrid &cells, int idAnalyse);
    // The rights rows of an analysis as a page holds them for its save.
    static ZylBddRevisedRows heldRights();
    // As getUsersRights, with each user's flags from the rights rows read
    // into held; *ok is false when the rows could not be read or the current
    // user may not change who shares the analysis.
    static ZylGrid readUsersRights(int idAnalyse, ZylBddRevisedRows &held, bool *ok);
    // Writes only the flags the page changed since held was read: another
    // session's change of other users' rights stays. Over its change of the
    // same user's rights, or rights it gave a user the page gives rights to
    // (no row when read), nothing is written unless keepMine, which keeps
    // one row per user. The users whose rights clashed so go into
    // *clashedUsers, when given. Failed, nothing written nor asked, when the
    // current user may no longer change who shares the analysis, read once
    // the save holds its locks (ZylBddRights::mayStillChangeRights).
    [[nodiscard]] static ZylBddRevisedSave::Outcome saveUsersRights(const ZylGrid &cells, int idAnalyse,
                                                                    ZylBddRevisedRows &held, bool keepMine,
                                                                    QVector<int> *clashedUsers = nullptr);
    // Backs the name check of addUser on a shared server; a database that
    // already holds two users of one name keeps going without it.
    static void ensureUniqueNames();

    // A user name must hold something else than spaces.
    static bool isValidUserName(const QString &name);
    static bool currentUserIsSuperUser();
    // Only a super-user may make another one; while the database holds none,
    // the logged-in user may make the first.
    static bool mayCreateSuperUser();

    // Inserts a user row carrying an already digested password (the copy of
    // a user into another database), as a plain user: a super-user of one
    // database is none in another. Returns the new id, or an invalid value.
    static QVariant insertUserCopy(const ZylBddUser &source);

private:
    ZylBddUserManager() = delete;
    static bool checkUser(ZylBddUser *user, const QString &password);
    static bool nameTaken(const QString &trimmedName, bool *ok);
    static bool deleteUsers(const QVariantList &ids, QStringList *heldAlone);
    [[nodiscard]] static bool mayStillDelete(const QVariantList &ids);
    [[nodiscard]] static bool mayStillCreateSuperUser();
    static bool replaceRights(ZylBddAnalyse *analyse, const QVariant &userId, bool readOnly, bool readWrite,
                              bool *found);
    static bool insertRights(ZylBddAnalyse *analyse, const QVariant &userId, bool readOnly, bool readWrite);
};

#endif
