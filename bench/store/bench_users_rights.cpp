// The users-and-rights listing of the sharing page for 1 000 users, against
// a raw read of the same rows (the users, then the rights of the analysis)
// and against the former way, one rights query per user, all in the same
// run on a temporary SQLite file. Prints the times and the ratios.

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddAnalyseRights.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

namespace {
const int userCount = 1000;
const int rounds = 15;

bool fillUsers(int analyseId)
{
    QSqlDatabase db = QDjango::database();
    if (!db.transaction())
        return false;
    QSqlQuery user(db);
    user.prepare(QStringLiteral("INSERT INTO zylbdduser (name, password, email, dateJoined, dateLastLogin, "
                                "isSuperUser) VALUES (?, 'x', '', ?, ?, 0)"));
    QSqlQuery rights(db);
    rights.prepare(QStringLiteral("INSERT INTO zylbddanalyserights (user_id, analyse_id, readOnly, readWrite, "
                                  "isUserTheCreator) VALUES (?, ?, ?, ?, 0)"));
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < userCount; ++i) {
        user.bindValue(0, QStringLiteral("utilisateur %1").arg(i));
        user.bindValue(1, now);
        user.bindValue(2, now);
        if (!user.exec())
            return false;
        if (i % 2 == 0) { // every other user shares the analysis
            rights.bindValue(0, user.lastInsertId());
            rights.bindValue(1, analyseId);
            rights.bindValue(2, i % 4 == 0);
            rights.bindValue(3, true);
            if (!rights.exec())
                return false;
        }
    }
    return db.commit();
}

// The least any listing must do: read the users, then the rights of the analysis.
int rawRead(int analyseId)
{
    QSqlDatabase db = QDjango::database();
    QHash<qlonglong, QPair<bool, bool>> flags;
    QSqlQuery rights(db);
    rights.setForwardOnly(true);
    rights.prepare(QStringLiteral("SELECT user_id, readOnly, readWrite FROM zylbddanalyserights WHERE analyse_id = ?"));
    rights.addBindValue(analyseId);
    rights.exec();
    while (rights.next())
        flags.insert(rights.value(0).toLongLong(), {rights.value(1).toBool(), rights.value(2).toBool()});
    QSqlQuery users(db);
    users.setForwardOnly(true);
    users.exec(QStringLiteral("SELECT id, name FROM zylbdduser"));
    int shared = 0;
    while (users.next()) {
        const QString name = users.value(1).toString();
        shared += flags.value(users.value(0).toLongLong()).second && !name.isEmpty() ? 1 : 0;
    }
    return shared;
}

// The former listing: every user through the mapper, then one rights query per user.
int onePerUser(int analyseId)
{
    int rows = 0;
    QDjangoQuerySet<ZylBddUser> users = QDjangoQuerySet<ZylBddUser>().all();
    const int n = users.size();
    ZylBddUser user;
    for (int i = 0; i < n; ++i) {
        if (!users.at(i, &user))
            continue;
        QDjangoQuerySet<ZylBddAnalyseRights> rights = QDjangoQuerySet<ZylBddAnalyseRights>().filter(
            QDjangoWhere(QStringLiteral("user_id"), QDjangoWhere::Equals, user.pk())
            && QDjangoWhere(QStringLiteral("analyse_id"), QDjangoWhere::Equals, analyseId));
        ZylBddAnalyseRights first;
        if (rights.size() > 0)
            rights.at(0, &first);
        ++rows;
    }
    return rows;
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ZylBenchDatabase database;
    if (!database.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(database.error()));
        return 1;
    }
    const int analyseId = database.createAnalyse(QStringLiteral("Partage"));
    if (analyseId < 0)
        return 1;
    if (!fillUsers(analyseId))
        return 1;

    int rows = 0;
    const double ours = ZylBench::bestOf(rounds, [&] { rows = ZylBddUserManager::getUsersRights(analyseId).size(); });
    const double raw = ZylBench::bestOf(rounds, [&] { rawRead(analyseId); });
    const double former = ZylBench::bestOf(rounds, [&] { onePerUser(analyseId); });
    std::printf("users-and-rights listing, %d users (%d rows listed), best of %d:\n", userCount + 1, rows, rounds);
    ZylBench::report(QStringLiteral("  ours (one query) / raw read (two selects)"), ours, raw);
    ZylBench::report(QStringLiteral("  former (one query a user) / ours"), former, ours);
    return rows == userCount ? 0 : 1;
}
