/*
 * Passes login and account requests on to ZylBddUserManager, and turns the outcome of a deletion
 * into a text to show. Both ways of deleting an account end in reportDeletion(), which keeps its
 * message in m_lastError until the next deletion; no other request touches it.
 */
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
    // The users are handed over to the caller, so each is deleted once its name is copied.
    for (ZylBddUser *user : users) {
        names.append(user->name());
        delete user;
    }
    return names;
}

QString ZylAuthController::getCurrentUserName()
{
    ZylBddUser *user = ZylBddUserManager::getCurrentUser();
    // Without a current user the name is empty.
    if (!user)
        return QString();
    const QString name = user->name();
    delete user;
    return name;
}

bool ZylAuthController::reportDeletion(bool deleted, bool allowed, const QStringList &heldAlone)
{
    if (deleted) {
        m_lastError.clear();
        return true;
    }
    // Sole access is looked at before the right to delete, so it is the reason given when both
    // apply.
    if (!heldAlone.isEmpty()) {
        // A long list or a long title must not push the message's buttons off the window.
        const int shown = 10;
        const int width = 80;
        QStringList titles;
        for (const QString &title : heldAlone.mid(0, shown)) {
            // A title of 80 characters stays whole; one of 81 becomes its first 79 and an
            // ellipsis, 80 again.
            const QString text = title.size() > width ? title.left(width - 1) + QChar(0x2026) : title;
            titles.append(QStringLiteral("- ") + (text.isEmpty() ? tr("(sans titre)") : text));
        }
        // With 12 titles, 10 are listed and the last line counts the other 2.
        if (heldAlone.size() > shown)
            titles.append(tr("et %n autre(s)", nullptr, heldAlone.size() - shown));
        m_lastError = tr("Le compte ne peut pas être supprimé : il est le seul à avoir accès à ces analyses. "
                         "Partagez-les avec un autre utilisateur ou supprimez-les d'abord.\n%1")
                          .arg(titles.join(QLatin1Char('\n')));
    } else if (!allowed) {
        m_lastError = tr("Seul un super-utilisateur peut supprimer le compte d'un autre utilisateur.");
    } else {
        m_lastError = tr("Le compte n'a pas pu être supprimé de la base de données.");
    }
    return false;
}

bool ZylAuthController::deleteUser(const QString &nom)
{
    QStringList heldAlone;
    const bool allowed = ZylBddUserManager::mayDeleteUser(nom);
    // heldAlone goes by reference, so reportDeletion() reads it after deleteUser() has filled it,
    // whatever the order in which the arguments are evaluated.
    return reportDeletion(ZylBddUserManager::deleteUser(nom, &heldAlone), allowed, heldAlone);
}

bool ZylAuthController::deleteCurrentUser()
{
    QStringList heldAlone;
    // With allowed set to true, the message about super-users cannot appear here.
    return reportDeletion(ZylBddUserManager::deleteCurrentUser(&heldAlone), true, heldAlone);
}

QString ZylAuthController::lastError() const
{
    return m_lastError;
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
