#include "ZylBddNewAccounts.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString usersTable = QStringLiteral("zylbdduser");

// As ZylBddSchema::createMissingTables finds a table: by its name in any case.
bool hasUsersTable(const QSqlDatabase &db)
{
    const QStringList tables = db.tables();
    for (const QString &table : tables) {
        if (table.compare(usersTable, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
}

QString ZylBddNewAccounts::read(const QSqlDatabase &db, const QString &userName, QStringList *made)
{
    made->clear();
    QStringList missing{QStringLiteral("Default")};
    const QString user = userName.trimmed();
    if (!missing.contains(user))
        missing.append(user);
    if (!hasUsersTable(db)) {
        *made = missing;
        return QString();
    }
    const QSqlDriver *driver = db.driver();
    QSqlQuery query(db);
    bool read = query.exec(QStringLiteral("SELECT %1 FROM %2")
                               .arg(driver->escapeIdentifier(QStringLiteral("name"), QSqlDriver::FieldName),
                                    driver->escapeIdentifier(usersTable, QSqlDriver::TableName)));
    while (read && query.next())
        missing.removeAll(query.value(0).toString().trimmed());
    read = read && !query.lastError().isValid(); // a read cut short names none
    if (!read)
        return QCoreApplication::translate("ZylBddNewAccounts",
                                           "les utilisateurs de cette base de données n'ont pas pu être lus : %1")
            .arg(query.lastError().text().trimmed());
    *made = missing;
    return QString();
}
