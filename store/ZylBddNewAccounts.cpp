/*
 * Works out which accounts are missing from a database by starting with the wanted names and
 * striking out those its users table holds. It only reads, and *made stays empty when the read
 * fails, so the returned text must be checked first.
 */
#include "ZylBddNewAccounts.h"

#include "ZylBddSchema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString usersTable = QStringLiteral("zylbdduser");
}

QString ZylBddNewAccounts::read(const QSqlDatabase &db, const QString &userName, QStringList *made)
{
    made->clear();
    QStringList missing{QStringLiteral("Default")};
    const QString user = userName.trimmed();
    // Someone switching as "Default" is listed once, not twice.
    if (!missing.contains(user))
        missing.append(user);
    if (!ZylBddSchema::hasTable(db, usersTable)) {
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
    // next() returns false both at the end of the rows and on an error. Without this check, users
    // not reached would be reported as missing.
    read = read && !query.lastError().isValid(); // a read cut short names none
    if (!read)
        return QCoreApplication::translate("ZylBddNewAccounts",
                                           "les utilisateurs de cette base de données n'ont pas pu être lus : %1")
            .arg(query.lastError().text().trimmed());
    *made = missing;
    return QString();
}
