/*
 * Recreates a database on the PostgreSQL server named by environment variables, connects the store
 * to it and logs in a user. Each step needs the one before, and the first failure returns false.
 */
#include "ZylBenchPgServer.h"

#include "ZylBddConnection.h"
#include "ZylBddUser.h"
#include "ZylBddUserManager.h"
#include "ZylCurrentSession.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

namespace {
QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

// Dropped and made again through the server's own database.
bool recreate(const QString &database)
{
    const QString connection = QStringLiteral("bench_admin");
    bool made = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        admin.setHostName(env("QUORVANE_PG_HOST"));
        admin.setPort(env("QUORVANE_PG_PORT").toInt());
        admin.setUserName(env("QUORVANE_PG_USER"));
        // The admin session sits on another database because PostgreSQL refuses to drop the one a
        // session is connected to.
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (admin.open()) {
            QSqlQuery query(admin);
            query.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(database));
            // The result rests on this statement alone: if the drop failed and the old database
            // remains, creating it fails too.
            made = query.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(database));
        }
    }
    // The connection is removed only after the block has destroyed the handle and query that were
    // using it.
    QSqlDatabase::removeDatabase(connection);
    return made;
}
}

bool ZylBenchPgServer::configured()
{
    return !env("QUORVANE_PG_HOST").isEmpty();
}

bool ZylBenchPgServer::openEmptied(const QString &database)
{
    if (!recreate(database))
        return false;
    if (!ZylBddConnection::connectWithParams(QStringLiteral("PostgreSQL"), env("QUORVANE_PG_HOST"),
                                             env("QUORVANE_PG_PORT").toInt(), database, env("QUORVANE_PG_USER"),
                                             QString()))
        return false;
    const std::unique_ptr<ZylBddUser> user(ZylBddUserManager::getUserByName(QStringLiteral("Default")));
    if (!user)
        return false;
    ZylCurrentSession::setCurrentUserId(user->pk());
    return true;
}
