#include "ZylAuthController.h"

#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

ZylAuthController::ZylAuthController(QObject *parent)
    : QObject(parent)
{
}

bool ZylAuthController::checkPass(const QString &nom, const QString &pass)
{
    if (!ZylBddUserManager::checkPass(nom, pass))
        return false;
    // A login starts clean: no analysis of the previous session stays open.
    ZylCurrentSession::setCurrentAnalyseId(-1);
    return true;
}

QStringList ZylAuthController::getUsersName()
{
    QStringList names;
    const QList<ZylBddUser *> users = ZylBddUserManager::getUsers();
    for (ZylBddUser *user : users) {
        names.append(user->name());
        delete user;
    }
    return names;
}

QString ZylAuthController::getCurrentUserName()
{
    ZylBddUser *user = ZylBddUserManager::getCurrentUser();
    if (!user)
        return QString();
    const QString name = user->name();
    delete user;
    return name;
}

bool ZylAuthController::deleteUser(const QString &nom)
{
    return ZylBddUserManager::deleteUser(nom);
}

bool ZylAuthController::deleteCurrentUser()
{
    return ZylBddUserManager::deleteCurrentUser();
}

bool ZylAuthController::addUser(const QString &n, const QString &pass, bool isSuperUser)
{
    return ZylBddUserManager::addUser(n, pass, isSuperUser);
}

bool ZylAuthController::isValidUserName(const QString &name)
{
    return ZylBddUserManager::isValidUserName(name);
}

bool ZylAuthController::mayCreateSuperUser()
{
    return ZylBddUserManager::mayCreateSuperUser();
}

bool ZylAuthController::userExist(const QString &o)
{
    return ZylBddUserManager::userExist(o);
}

bool ZylAuthController::checkCurrentUserPass(const QString &pass)
{
    return ZylBddUserManager::checkCurrentUserPass(pass);
}

bool ZylAuthController::changeCurrentUserPass(const QString &pass)
{
    return ZylBddUserManager::changeCurrentUserPass(pass);
}
