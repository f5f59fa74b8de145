#include "ZylBddServerText.h"

#include <QMap>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

#include "ZylBddSchema.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

namespace {
// Per table of the store, the clauses that bring it up to date.
using Changes = QMap<QString, QStringList>;

QString charset()
{
    return QString::fromLatin1(ZylBddServerText::Charset);
}

QString collation()
{
    return QString::fromLatin1(ZylBddServerText::Collation);
}

bool isStoreTable(const QString &table)
{
    static const QStringList names = [] {
        QStringList lower;
        for (const QString &name : ZylBddSchema::tableNames())
            lower.append(name.toLower());
        return lower;
    }();
    return names.contains(table.toLower());
}

// Reads rows of (table, column, nullable) of one statement into changes:
// the table's default first, then the column when the row names one.
bool readChanges(const QString &sql, Changes *changes)
{
    QSqlQuery query(ZylBddSql::database());
    query.prepare(sql);
    query.addBindValue(collation());
    if (!query.exec()) {
        qCWarning(lcStore) << "the text columns of the server could not be read:" << query.lastError().text();
        return false;
    }
    while (query.next()) {
        const QString table = query.value(0).toString();
        if (!isStoreTable(table))
            continue; // not ours: left as it is
        QStringList &clauses = (*changes)[table];
        const QString tableDefault = QStringLiteral("DEFAULT CHARACTER SET %1 COLLATE %2").arg(charset(), collation());
        if (clauses.isEmpty())
            clauses.append(tableDefault);
        if (query.value(1).isNull())
            continue;
        const bool nullable = query.value(2).toString() == QLatin1String("YES");
        clauses.append(QStringLiteral("MODIFY %1 LONGTEXT CHARACTER SET %2 COLLATE %3%4")
                           .arg(ZylBddSql::name(query.value(1).toString()), charset(), collation(),
                                nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL")));
    }
    return true;
}

// Another client's open transaction on a table holds its metadata lock,
// which ALTER waits for (and every reader of the table behind the ALTER):
// the session's waits are bounded while the tables are changed.
bool boundLockWaits(QSqlQuery &query)
{
    const int seconds = ZylBddServerText::LockWaitSeconds;
    return query.exec(QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(seconds))
           && query.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(seconds));
}

// The server's own waits again, as every other statement of the session has them.
void restoreLockWaits()
{
    QSqlQuery query(ZylBddSql::database());
    if (!query.exec(QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT"))
        || !query.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")))
        qCWarning(lcStore) << "the lock waits of the session stay short:" << query.lastError().text();
}

bool isLockWaitTimeout(const QSqlError &error)
{
    return error.nativeErrorCode() == QLatin1String("1205"); // ER_LOCK_WAIT_TIMEOUT
}
}

QStringList ZylBddServerText::createStatements(const QStringList &statements)
{
    if (statements.isEmpty())
        return statements;
    // The first creates the table, each column named in backquotes before its type.
    QStringList made = statements;
    QString &table = made.first();
    table.replace(QStringLiteral("` text"), QStringLiteral("` longtext"));
    table += QStringLiteral(" DEFAULT CHARACTER SET %1 COLLATE %2").arg(charset(), collation());
    return made;
}

bool ZylBddServerText::widen()
{
    if (ZylBddSql::database().driverName() != QLatin1String("QMYSQL"))
        return true;
    Changes changes;
    const bool read =
        readChanges(QStringLiteral("SELECT TABLE_NAME, NULL, NULL FROM information_schema.TABLES "
                                   "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_COLLATION <> ?"),
                    &changes)
        && readChanges(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, IS_NULLABLE FROM information_schema.COLUMNS "
                                      "WHERE TABLE_SCHEMA = DATABASE() "
                                      "AND DATA_TYPE IN ('tinytext', 'text', 'mediumtext', 'longtext') "
                                      "AND (DATA_TYPE <> 'longtext' OR COLLATION_NAME <> ?)"),
                       &changes);
    if (!read)
        return false;
    if (changes.isEmpty())
        return true;
    QSqlQuery bound(ZylBddSql::database());
    const bool bounded = boundLockWaits(bound);
    const auto restore = qScopeGuard(restoreLockWaits);
    if (!bounded) {
        qCWarning(lcStore) << "the text columns are not widened: the lock waits could not be bounded:"
                           << bound.lastError().text();
        return false;
    }
    bool ok = true;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // The server converts the rows it holds; one statement per table
        // leaves it changed whole or not at all.
        QSqlQuery query(ZylBddSql::database());
        const QString sql = QStringLiteral("ALTER TABLE %1 %2").arg(ZylBddSql::table(it.key()), it.value().join(QStringLiteral(", ")));
        if (!query.exec(sql)) {
            qCWarning(lcStore) << "table" << it.key() << "keeps its text columns:" << query.lastError().text();
            ok = false;
            // Another client works on the tables: one wait is enough for
            // this opening, the next one tries again.
            if (isLockWaitTimeout(query.lastError()))
                break;
        }
    }
    return ok;
}
