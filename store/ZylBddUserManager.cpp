#include "ZylBddUserManager.h"

#include <QDateTime>
#include <QDebug>
#include <QDjangoQuerySet.h>

#include "ZylBddAnalyseManager.h"
#include "ZylBddAnalyseRights.h"
#include "ZylBddUser.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"

namespace {
QDjangoWhere equals(const char *column, const QVariant &value)
{
    return QDjangoWhere(QString::fromLatin1(column), QDjangoWhere::Equals, value);
}

QDjangoQuerySet<ZylBddUser> currentUserRows()
{
    return QDjangoQuerySet<ZylBddUser>().filter(equals("pk", ZylCurrentSession::currentUserId()));
}
}

void ZylBddUserManager::addUser(const QString &name, const QString &password, bool isSuperUser)
{
    const QDateTime now = QDateTime::currentDateTime();
    ZylBddUser user;
    user.setName(name);
    user.setPassword(ZylPasswordDigest::make(password));
    user.setIsSuperUser(isSuperUser);
    user.setDateJoined(now);
    user.setDateLastLogin(now);
    user.save();
}

QVariant ZylBddUserManager::insertUserCopy(const ZylBddUser &source)
{
    ZylBddUser user;
    user.setName(source.name());
    user.setPassword(source.password());
    user.setIsSuperUser(source.isSuperUser());
    user.setDateJoined(source.dateJoined());
    user.setDateLastLogin(source.dateLastLogin());
    return user.save() ? user.pk() : QVariant();
}

// Checks the password of a loaded user; a plain-text password that matches
// is rewritten as a digest at once.
bool ZylBddUserManager::checkUser(ZylBddUser *user, const QString &password)
{
    if (!user)
        return false;
    bool plainText = false;
    if (!ZylPasswordDigest::check(user->password(), password, &plainText))
        return false;
    if (plainText) {
        QDjangoQuerySet<ZylBddUser>()
            .filter(equals("pk", user->pk()))
            .update({{QStringLiteral("password"), ZylPasswordDigest::make(password)}});
    }
    return true;
}

bool ZylBddUserManager::checkPass(const QString &name, const QString &password)
{
    ZylBddUser *user = getUserByName(name);
    const bool ok = checkUser(user, password);
    if (ok)
        ZylCurrentSession::setCurrentUserId(user->pk());
    delete user;
    return ok;
}

bool ZylBddUserManager::checkCurrentUserPass(const QString &password)
{
    ZylBddUser *user = getCurrentUser();
    const bool ok = checkUser(user, password);
    delete user;
    return ok;
}

bool ZylBddUserManager::changeCurrentUserPass(const QString &password)
{
    return currentUserRows().update({{QStringLiteral("password"), ZylPasswordDigest::make(password)}}) > 0;
}

void ZylBddUserManager::deleteUser(const QString &name)
{
    QDjangoQuerySet<ZylBddUser>().filter(equals("name", name)).remove();
}

bool ZylBddUserManager::deleteCurrentUser()
{
    return currentUserRows().remove();
}

ZylBddUser *ZylBddUserManager::getCurrentUser()
{
    return QDjangoQuerySet<ZylBddUser>().get(equals("pk", ZylCurrentSession::currentUserId()));
}

ZylBddUser *ZylBddUserManager::getUserByName(const QString &name)
{
    return QDjangoQuerySet<ZylBddUser>().get(equals("name", name));
}

QList<ZylBddUser *> ZylBddUserManager::getUsers()
{
    QList<ZylBddUser *> users;
    QDjangoQuerySet<ZylBddUser> rows = QDjangoQuerySet<ZylBddUser>().all();
    const int n = rows.size();
    ZylBddUser row;
    for (int i = 0; i < n; ++i) {
        if (!rows.at(i, &row))
            continue;
        auto *user = new ZylBddUser;
        user->setName(row.name());
        user->setPassword(row.password());
        user->setDateJoined(row.dateJoined());
        user->setDateLastLogin(row.dateLastLogin());
        user->setIsSuperUser(row.isSuperUser());
        users.append(user);
    }
    return users;
}

bool ZylBddUserManager::userExist(const QString &name)
{
    return QDjangoQuerySet<ZylBddUser>().filter(equals("name", name)).count() > 0;
}

ZylGrid ZylBddUserManager::getUsersRights(int idAnalyse)
{
    ZylGrid grid;
    QDjangoQuerySet<ZylBddUser> users = QDjangoQuerySet<ZylBddUser>().all();
    const int n = users.size();
    const QVariant current = ZylCurrentSession::currentUserId();
    ZylBddUser user;
    for (int i = 0; i < n; ++i) {
        if (!users.at(i, &user) || user.pk() == current)
            continue;
        const int row = grid.size();
        QDjangoQuerySet<ZylBddAnalyseRights> rights = QDjangoQuerySet<ZylBddAnalyseRights>().filter(
            equals("user_id", user.pk()) && equals("analyse_id", idAnalyse));
        bool readOnly = false;
        bool readWrite = false;
        ZylBddAnalyseRights first;
        if (rights.size() > 0 && rights.at(0, &first)) {
            readOnly = first.readOnly();
            readWrite = first.readWrite();
        }
        grid.append({ZylCell(user.pk(), row, 0), ZylCell(user.name(), row, 1),
                     ZylCell(readOnly, row, 2), ZylCell(readWrite, row, 3)});
    }
    return grid;
}

void ZylBddUserManager::updateUsersRights(const ZylGrid &cells, int idAnalyse)
{
    ZylBddAnalyse *analyse = ZylBddAnalyseManager::getAnalyseById(idAnalyse);
    if (!analyse) {
        qDebug() << "ZylBddUserManager::updateUsersRights(QVector<QVector<ZylCell> > cells ,int idAnalyse)"
                 << "Analyse inconnu";
        return;
    }
    if (!ZylBddAnalyseManager::isAccessible(idAnalyse)) {
        qWarning() << "ZylBddUserManager::updateUsersRights: analysis not open to the current user";
        delete analyse;
        return;
    }
    for (const ZylGridRow &line : cells) {
        if (line.size() < 4)
            continue;
        const QVariant userId = line.at(0).value();
        const bool readOnly = line.at(2).value().toBool();
        const bool readWrite = line.at(3).value().toBool();
        QDjangoQuerySet<ZylBddAnalyseRights> existing = QDjangoQuerySet<ZylBddAnalyseRights>().filter(
            equals("analyse_id", idAnalyse) && equals("user_id", userId));
        const int n = existing.size();
        if (n > 0) {
            QList<QVariant> oldIds;
            ZylBddAnalyseRights old;
            for (int i = 0; i < n; ++i) {
                if (!existing.at(i, &old))
                    continue;
                ZylBddAnalyseRights fresh;
                fresh.setAnalyse(analyse);
                fresh.setUser(old.user());
                fresh.setReadOnly(readOnly);
                fresh.setReadWrite(readWrite);
                fresh.setIsUserTheCreator(old.isUserTheCreator());
                fresh.save();
                oldIds.append(old.pk());
            }
            for (const QVariant &id : oldIds)
                QDjangoQuerySet<ZylBddAnalyseRights>().filter(equals("pk", id)).remove();
        } else if (readOnly || readWrite) {
            ZylBddUser *user = QDjangoQuerySet<ZylBddUser>().get(equals("pk", userId));
            if (!user)
                continue;
            ZylBddAnalyseRights fresh;
            fresh.setAnalyse(analyse);
            fresh.setUser(user);
            fresh.setReadOnly(readOnly);
            fresh.setReadWrite(readWrite);
            fresh.setIsUserTheCreator(false);
            fresh.save();
            delete user;
        }
    }
    delete analyse;
}
