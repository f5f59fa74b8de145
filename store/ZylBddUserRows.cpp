#include "ZylBddUserRows.h"

#include "ZylBddServerKind.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QStringList>

namespace {
// PostgreSQL's lock leaves alone the key checks of rows others add that
// name a user (a rights row); a deletion takes the stronger one itself.
QString lockClause()
{
    switch (ZylBddServerKind::current()) {
    case ZylBddServerKind::SQLite:
        return QString();
    case ZylBddServerKind::PostgreSQL:
        return QStringLiteral(" FOR NO KEY UPDATE");
    default:
        return QStringLiteral(" FOR UPDATE");
    }
}
} // namespace

bool ZylBddUserRows::readLocked(const QVariantList &ids, QHash<int, bool> *superUsers)
{
    superUsers->clear();
    if (ids.isEmpty())
        return true;
    QStringList marks;
    for (int i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    const QString where = QStringLiteral(" WHERE %1 IN (%2)")
                              .arg(ZylBddSql::name(QStringLiteral("id")), marks.join(QLatin1Char(',')));
    return read(where, ids, superUsers);
}

bool ZylBddUserRows::readAllLocked(QHash<int, bool> *superUsers)
{
    return read(QString(), {}, superUsers);
}

// On PostgreSQL locked, then read by a statement of its own: its locking
// read that waited still answers from the state it began in, without the
// users another session added meanwhile (a super-user made while this
// waited). InnoDB's locking read answers with the rows committed last, which
// a plain read of a session kept at repeatable read (a server logging by
// statement) would not: its snapshot may be older than the wait.
bool ZylBddUserRows::read(const QString &where, const QVariantList &values, QHash<int, bool> *superUsers)
{
    superUsers->clear();
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %1")
                            .arg(id, ZylBddSql::name(QStringLiteral("isSuperUser")),
                                 ZylBddSql::table(QStringLiteral("zylbdduser")), where);
    const QString lock = lockClause();
    const bool lockedAnswers = !lock.isEmpty() && ZylBddServerKind::current() != ZylBddServerKind::PostgreSQL;
    bool ok = true;
    if (!lock.isEmpty() && !lockedAnswers) {
        QSqlQuery locked = ZylBddSql::select(sql + lock, values, &ok);
        while (ok && locked.next())
            continue;
        ok = ok && ZylBddSql::fetched(locked);
    }
    QSqlQuery query = ok ? ZylBddSql::select(lockedAnswers ? sql + lock : sql, values, &ok) : QSqlQuery();
    while (ok && query.next())
        superUsers->insert(query.value(0).toInt(), query.value(1).toBool());
    if (ok && ZylBddSql::fetched(query))
        return true;
    qCWarning(lcStore) << "the users could not be read under their lock";
    return false;
}
