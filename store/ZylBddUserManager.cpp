#include "ZylBddUserManager.h"

#include <QDateTime>
#include <QDebug>
#include <QDjangoQuerySet.h>
#include <QHash>
#include <QSqlError>

#include <memory>

#include "ZylBddAnalyseManager.h"
#include "ZylBddAnalyseRights.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddRights.h"
#include "ZylBddUser.h"
#include "ZylBddUserRows.h"
#include "ZylBddSql.h"
#include "ZylCurrentSession.h"
#include "ZylPasswordDigest.h"
#include "ZylStoreLog.h"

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

bool ZylBddUserManager::isValidUserName(const QString &name)
{
    return !name.trimmed().isEmpty();
}

bool ZylBddUserManager::currentUserIsSuperUser()
{
    ZylBddUser *user = getCurrentUser();
    const bool super = user && user->isSuperUser();
    delete user;
    return super;
}

// A database without a super-user lets its logged-in user make the first one:
// its own user "Default" is none, and nobody could grant sharing rights else.
bool ZylBddUserManager::mayCreateSuperUser()
{
    ZylBddUser *user = getCurrentUser();
    if (!user)
        return false;
    const bool super = user->isSuperUser();
    delete user;
    // A failed count (-1) is taken as a super-user present: refused.
    return super || QDjangoQuerySet<ZylBddUser>().filter(equals("isSuperUser", true)).count() == 0;
}

// Every user row locked first, so that the users are read as committed
// once the sessions deleting one of them, or making a super-user, are done:
// the maker is still stored and a super-user, or none is stored yet.
bool ZylBddUserManager::mayStillCreateSuperUser()
{
    QHash<int, bool> users;
    if (!ZylBddUserRows::readAllLocked(&users))
        return false;
    const int me = ZylCurrentSession::currentUserId().toInt();
    if (!users.contains(me))
        return false;
    return users.value(me) || !users.values().contains(true);
}

// Two users of one name lock each other out of the login: compared as the
// login list shows them, without surrounding spaces. Users are few.
bool ZylBddUserManager::nameTaken(const QString &trimmedName, bool *ok)
{
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2")
                                            .arg(ZylBddSql::name(QStringLiteral("name")),
                                                 ZylBddSql::table(QStringLiteral("zylbdduser"))),
                                        {}, ok);
    while (*ok && query.next()) {
        if (query.value(0).toString().trimmed() == trimmedName)
            return true;
    }
    return false;
}

bool ZylBddUserManager::addUser(const QString &name, const QString &password, bool isSuperUser)
{
    if (!isValidUserName(name)) {
        qCWarning(lcStore) << "addUser: a user name must not be empty";
        return false;
    }
    // Asked early, before the slow digest; decided under the insert's locks.
    if (isSuperUser && !mayCreateSuperUser()) {
        qCWarning(lcStore) << "addUser: only a super-user may create a super-user";
        return false;
    }
    // Slow: outside the transaction.
    return addUserWithDigest(name, ZylPasswordDigest::make(password), isSuperUser);
}

bool ZylBddUserManager::addUserWithDigest(const QString &name, const QString &digest, bool isSuperUser)
{
    if (!isValidUserName(name) || !ZylPasswordDigest::isDigest(digest)) {
        qCWarning(lcStore) << "addUser: a user needs a name and a digest of a password";
        return false;
    }
    const QString trimmed = name.trimmed();
    // Checked and written together: another program on the server may be adding the same name.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    if (isSuperUser && !mayStillCreateSuperUser()) {
        qCWarning(lcStore) << "addUser: only a super-user may create a super-user";
        return false;
    }
    bool read = false;
    if (nameTaken(trimmed, &read)) {
        qCWarning(lcStore) << "addUser: a user is already named" << trimmed;
        return false;
    }
    if (!read) {
        qCWarning(lcStore) << "addUser: the user names could not be read";
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    ZylBddUser user;
    user.setName(trimmed);
    user.setPassword(digest);
    user.setIsSuperUser(isSuperUser);
    user.setDateJoined(now);
    user.setDateLastLogin(now);
    if (!transaction.finish(user.save())) {
        qCWarning(lcStore) << "addUser: the user could not be written";
        return false;
    }
    return true;
}

QVariant ZylBddUserManager::insertUserCopy(const ZylBddUser &source)
{
    ZylBddUser user;
    user.setName(source.name());
    user.setPassword(source.password());
    user.setIsSuperUser(false);
    user.setDateJoined(source.dateJoined());
    user.setDateLastLogin(source.dateLastLogin());
    return user.save() ? user.pk() : QVariant();
}

// Checks the password of a loaded user; a plain-text password that matches
// is rewritten as a digest at once. Any client of a shared server can write
// a user row: a digest asking more iterations than ours ever do is refused
// before any key is derived.
bool ZylBddUserManager::checkUser(ZylBddUser *user, const QString &password)
{
    if (!user)
        return false;
    if (!ZylPasswordDigest::withinBound(user->password())) {
        qCWarning(lcStore).noquote() << "login refused: the stored digest of" << user->name() << "asks"
                                     << ZylPasswordDigest::iterationsOf(user->password()) << "iterations, more than"
                                     << ZylPasswordDigest::MaxIterations;
        return false;
    }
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

bool ZylBddUserManager::mayDeleteUser(const QString &name)
{
    ZylBddUser *user = getCurrentUser();
    const bool may = user && (user->isSuperUser() || user->name() == name);
    delete user;
    return may;
}

// The current user's row and the deleted ones locked, after the analyses
// they hold (as a rights page's save takes its analysis, then its user):
// the current user is still stored, and deletes their own account or is a
// super-user, as committed now.
bool ZylBddUserManager::mayStillDelete(const QVariantList &ids)
{
    const QVariant me = ZylCurrentSession::currentUserId();
    QHash<int, bool> users;
    if (!ZylBddUserRows::readLocked(ids + QVariantList{me}, &users) || !users.contains(me.toInt()))
        return false;
    if (users.value(me.toInt()))
        return true;
    for (const QVariant &id : ids)
        if (id.toInt() != me.toInt())
            return false;
    return true;
}

// Deleting the last user who may open an analysis would leave it to nobody:
// the data would stay in the file, out of everyone's reach. Both rules are
// read under the deletion's locks: two deletions at once, or a deletion of
// the user who deletes, cannot together break what each checks alone.
bool ZylBddUserManager::deleteUsers(const QVariantList &ids, QStringList *heldAlone)
{
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    QStringList titles;
    if (!ZylBddRights::analysesHeldOnlyBy(ids, &titles))
        return false;
    if (!titles.isEmpty()) {
        qCWarning(lcStore) << "user not deleted: the only one with rights on" << titles;
        if (heldAlone)
            *heldAlone = titles;
        return false;
    }
    if (!mayStillDelete(ids)) {
        qCWarning(lcStore) << "user not deleted: only the user or a super-user may delete" << ids;
        return false;
    }
    bool ok = true;
    for (const QVariant &id : ids)
        ok = ok && QDjangoQuerySet<ZylBddUser>().filter(equals("pk", id)).remove();
    return transaction.finish(ok);
}

bool ZylBddUserManager::deleteUser(const QString &name, QStringList *heldAlone)
{
    if (!mayDeleteUser(name)) {
        qCWarning(lcStore) << "deleteUser: only the user or a super-user may delete" << name;
        return false;
    }
    // Every row of the name: an older database may hold two.
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbdduser"), {QStringLiteral("id"), QStringLiteral("name")},
                                   {QStringLiteral("name")}),
        {name}, &ok);
    QVariantList ids;
    while (ok && query.next()) {
        if (query.value(1).toString() == name) // exactly, as in getUserByName
            ids.append(query.value(0));
    }
    return ok && deleteUsers(ids, heldAlone);
}

bool ZylBddUserManager::deleteCurrentUser(QStringList *heldAlone)
{
    ZylBddUser *user = getCurrentUser();
    if (!user)
        return false;
    const QVariant id = user->pk();
    delete user;
    return deleteUsers({id}, heldAlone);
}

ZylBddUser *ZylBddUserManager::getCurrentUser()
{
    // Nobody logged in: no query, so a switch made before any login (the
    // sample writer's) does not read a database that is not open yet.
    if (ZylCurrentSession::currentUserId().toInt() < 0)
        return nullptr;
    return QDjangoQuerySet<ZylBddUser>().get(equals("pk", ZylCurrentSession::currentUserId()));
}

// A server may compare names without case or trailing spaces whatever its
// columns say: the rows it returns are checked against the name exactly.
ZylBddUser *ZylBddUserManager::getUserByName(const QString &name)
{
    QDjangoQuerySet<ZylBddUser> rows = QDjangoQuerySet<ZylBddUser>().filter(equals("name", name));
    const int n = rows.size();
    std::unique_ptr<ZylBddUser> found;
    for (int i = 0; i < n; ++i) {
        auto row = std::make_unique<ZylBddUser>();
        if (!rows.at(i, row.get()) || row->name() != name)
            continue;
        if (found)
            return nullptr; // two users of one name: neither is vouched for
        found = std::move(row);
    }
    return found.release();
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
    bool ok = false;
    return nameTaken(name.trimmed(), &ok) && ok; // a failed read counts as none
}

void ZylBddUserManager::ensureUniqueNames()
{
    QSqlDatabase db = ZylBddSql::database();
    const QString driver = db.driverName();
    const QString index = QStringLiteral("zylbdduser_name_unique");
    // Asked first: PostgreSQL would print a notice at every start, and
    // MySQL has no IF NOT EXISTS for indexes.
    QString known;
    if (driver == QLatin1String("QSQLITE"))
        known = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?");
    else if (driver == QLatin1String("QPSQL"))
        known = QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = ?");
    else if (driver == QLatin1String("QMYSQL"))
        known = QStringLiteral("SELECT COUNT(*) FROM information_schema.statistics WHERE table_schema = DATABASE() "
                               "AND index_name = ?");
    if (!known.isEmpty()) {
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(known, {index}, &ok);
        if (ok && query.next() && query.value(0).toInt() > 0)
            return;
    }
    // MySQL indexes a text column by a prefix only.
    const QString column = ZylBddSql::name(QStringLiteral("name"))
                           + (driver == QLatin1String("QMYSQL") ? QStringLiteral("(191)") : QString());
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                        .arg(index, ZylBddSql::table(QStringLiteral("zylbdduser")), column)))
        qCInfo(lcStore) << "user names are checked without a unique index:" << query.lastError().text();
}

// Users with their rights row on the analysis, if any, in one pass: a left
// join ordered by user, the first rights row of a user standing for them all.
ZylGrid ZylBddUserManager::getUsersRights(int idAnalyse)
{
    ZylGrid grid;
    if (!ZylBddRights::mayChangeRights(idAnalyse)) {
        qCWarning(lcStore) << "getUsersRights: the current user may not see who shares analysis" << idAnalyse;
        return grid;
    }
    const QString users = ZylBddSql::table(QStringLiteral("zylbdduser"));
    const QString rights = ZylBddSql::table(QStringLiteral("zylbddanalyserights"));
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    const QString sql =
        // "+ 0" keeps SQLite on the user index: the analysis index matches
        // every rights row of a shared analysis and made the join quadratic.
        QStringLiteral("SELECT u.%1, u.%2, r.%3, r.%4 FROM %5 u LEFT JOIN %6 r ON r.%7 = u.%1 AND r.%8 + 0 = ? "
                       "ORDER BY u.%1, r.%1")
            .arg(id, ZylBddSql::name(QStringLiteral("name")), ZylBddSql::name(QStringLiteral("readOnly")),
                 ZylBddSql::name(QStringLiteral("readWrite")), users, rights,
                 ZylBddSql::name(QStringLiteral("user_id")), ZylBddSql::name(QStringLiteral("analyse_id")));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {idAnalyse}, &ok);
    if (!ok)
        return grid;
    const QString current = ZylCurrentSession::currentUserId().toString();
    QVariant previous;
    while (query.next()) {
        const QVariant userId = query.value(0);
        if (userId == previous)
            continue; // a further rights row of the same user
        previous = userId;
        if (userId.toString() == current)
            continue;
        const int row = grid.size();
        // No rights row: the joined columns are null, read as false.
        const bool readOnly = query.value(2).toBool();
        const bool readWrite = query.value(3).toBool();
        grid.append({ZylCell(userId.toInt(), row, 0), ZylCell(query.value(1).toString(), row, 1),
                     ZylCell(readOnly, row, 2), ZylCell(readWrite, row, 3)});
    }
    return grid;
}

// Replaces every rights row of one user on the analysis by a new one with
// the grid's flags, keeping each row's creator flag and user.
bool ZylBddUserManager::replaceRights(ZylBddAnalyse *analyse, const QVariant &userId, bool readOnly, bool readWrite,
                                      bool *found)
{
    QDjangoQuerySet<ZylBddAnalyseRights> existing = QDjangoQuerySet<ZylBddAnalyseRights>().filter(
        equals("analyse_id", analyse->pk()) && equals("user_id", userId));
    const int n = existing.size();
    *found = n > 0;
    if (n < 0)
        return false;
    QList<QVariant> oldIds;
    ZylBddAnalyseRights old;
    for (int i = 0; i < n; ++i) {
        if (!existing.at(i, &old))
            return false;
        ZylBddAnalyseRights fresh;
        fresh.setAnalyse(analyse);
        fresh.setUser(old.user());
        fresh.setReadOnly(readOnly);
        fresh.setReadWrite(readWrite);
        fresh.setIsUserTheCreator(old.isUserTheCreator());
        if (!fresh.save())
            return false;
        oldIds.append(old.pk());
    }
    for (const QVariant &id : oldIds) {
        if (!QDjangoQuerySet<ZylBddAnalyseRights>().filter(equals("pk", id)).remove())
            return false;
    }
    return true;
}

// A first rights row for a user who had none; a user id that names nobody is skipped.
bool ZylBddUserManager::insertRights(ZylBddAnalyse *analyse, const QVariant &userId, bool readOnly, bool readWrite)
{
    ZylBddUser *user = QDjangoQuerySet<ZylBddUser>().get(equals("pk", userId));
    if (!user)
        return true;
    ZylBddAnalyseRights fresh;
    fresh.setAnalyse(analyse);
    fresh.setUser(user);
    fresh.setReadOnly(readOnly);
    fresh.setReadWrite(readWrite);
    fresh.setIsUserTheCreator(false);
    const bool ok = fresh.save();
    delete user;
    return ok;
}

bool ZylBddUserManager::updateUsersRights(const ZylGrid &cells, int idAnalyse)
{
    ZylBddAnalyse *analyse = ZylBddAnalyseManager::getAnalyseById(idAnalyse);
    if (!analyse) {
        qDebug() << "ZylBddUserManager::updateUsersRights(QVector<QVector<ZylCell> > cells ,int idAnalyse)"
                 << "Analyse inconnu";
        return false;
    }
    // The analysis locked by its stamp first, as the rights page's save
    // takes it; the current user's own rights then as committed.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    bool ok = ZylBddSql::stampAnalyse(idAnalyse);
    if (ok && !ZylBddRights::mayStillChangeRights(idAnalyse)) {
        qCWarning(lcStore) << "updateUsersRights: only the creator or a super-user may change who shares analysis"
                           << idAnalyse;
        ok = false;
    }
    for (const ZylGridRow &line : cells) {
        if (!ok || line.size() < 4)
            continue;
        const QVariant userId = line.at(0).value();
        const bool readOnly = line.at(2).value().toBool();
        const bool readWrite = line.at(3).value().toBool();
        bool found = false;
        ok = replaceRights(analyse, userId, readOnly, readWrite, &found);
        if (ok && !found && (readOnly || readWrite))
            ok = insertRights(analyse, userId, readOnly, readWrite);
        if (!ok)
            qCWarning(lcStore) << "updateUsersRights: the rights of user" << userId << "could not be written";
    }
    delete analyse;
    return transaction.finish(ok);
}

namespace {
// A rights row as the page holds and offers it: user, read-only, read-write, creator.
QVariantList rightsValues(const QVariantList &stored)
{
    return {stored.value(0).toInt(), stored.value(1).toBool(), stored.value(2).toBool(), stored.value(3).toBool()};
}
} // namespace

ZylBddRevisedRows ZylBddUserManager::heldRights()
{
    return ZylBddRevisedRows(QStringLiteral("zylbddanalyserights"),
                             {QStringLiteral("user_id"), QStringLiteral("readOnly"), QStringLiteral("readWrite"),
                              QStringLiteral("isUserTheCreator")});
}

// The users and their rights rows as one state: a user deleted between two
// reads would be shown without the right he held.
ZylGrid ZylBddUserManager::readUsersRights(int idAnalyse, ZylBddRevisedRows &held, bool *ok)
{
    held.reset(idAnalyse);
    ZylBddReadTransaction oneState;
    ZylGrid grid = getUsersRights(idAnalyse);
    *ok = ZylBddRights::mayChangeRights(idAnalyse) && held.read(idAnalyse) && oneState.end();
    if (!*ok)
        return grid;
    // The flags shown are those held, each user's first row: what the save
    // compares the page's with.
    QHash<int, QVariantList> firstOfUser;
    for (int id : held.ids()) {
        const QVariantList values = rightsValues(held.values(id));
        held.hold(id, held.revision(id), values);
        if (!firstOfUser.contains(values.at(0).toInt()))
            firstOfUser.insert(values.at(0).toInt(), values);
    }
    for (ZylGridRow &line : grid) {
        const QVariantList values = firstOfUser.value(line.at(0).value().toInt());
        const int row = line.at(0).row();
        line[2] = ZylCell(values.value(1, false).toBool(), row, 2);
        line[3] = ZylCell(values.value(2, false).toBool(), row, 3);
    }
    return grid;
}

ZylBddRevisedSave::Outcome ZylBddUserManager::saveUsersRights(const ZylGrid &cells, int idAnalyse,
                                                              ZylBddRevisedRows &held, bool keepMine,
                                                              QVector<int> *clashedUsers)
{
    const ZylBddRevisedRows before = held;
    QHash<int, QVector<int>> rowsOfUser;
    for (int id : held.ids())
        rowsOfUser[held.values(id).value(0).toInt()] << id;
    ZylBddRevisedSave save(held);
    // No key keeps one row per user: a user given rights by another session
    // since the read has his row, which this save asks to write over.
    save.setAddedKey(0);
    for (const ZylGridRow &line : cells) {
        if (line.size() < 4)
            continue;
        const int userId = line.at(0).value().toInt();
        const bool readOnly = line.at(2).value().toBool();
        const bool readWrite = line.at(3).value().toBool();
        const QVector<int> ids = rowsOfUser.value(userId);
        for (int id : ids) {
            const QVariantList read = held.values(id);
            const QVariantList mine{userId, readOnly, readWrite, read.value(3).toBool()};
            // A user's two flags are one choice: written together, so that
            // keeping mine over another session's change keeps both.
            if (mine != read)
                held.hold(id, held.revision(id), {read.value(0), QVariant(), QVariant(), read.value(3)});
            save.offer(id, mine);
        }
        if (ids.isEmpty() && (readOnly || readWrite))
            save.add({userId, readOnly, readWrite, false});
    }
    // Not a save of the open analysis: its own rights are read once the
    // save holds the analysis's lock and its rows', as committed then.
    ZylBddGridTransaction transaction(ZylBddGridTransaction::OtherWork);
    ZylBddRevisedSave::Outcome outcome = save.write(idAnalyse, keepMine);
    // Refused, the save asks nothing about others' changes either.
    if (outcome != ZylBddRevisedSave::Outcome::Failed && !ZylBddRights::mayStillChangeRights(idAnalyse)) {
        qCWarning(lcStore) << "saveUsersRights: only the creator or a super-user may change who shares analysis"
                           << idAnalyse;
        outcome = ZylBddRevisedSave::Outcome::Failed;
    }
    if (clashedUsers) {
        clashedUsers->clear();
        const ZylBddRevisedSave::Conflicts &clashed = save.conflicts();
        for (int id : clashed.changed + clashed.deleted)
            if (before.contains(id))
                *clashedUsers << before.values(id).value(0).toInt();
        for (const QVariant &user : clashed.addedKeys)
            *clashedUsers << user.toInt();
    }
    const bool finished = transaction.finish(outcome != ZylBddRevisedSave::Outcome::Failed);
    if (!finished || outcome != ZylBddRevisedSave::Outcome::Written)
        held = before; // nothing reached the store
    return finished ? outcome : ZylBddRevisedSave::Outcome::Failed;
}
