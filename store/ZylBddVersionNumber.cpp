/*
 * Keeps one analysis row per uuid and version number, by a lock during a save and by a unique
 * index in the database. A save calls lock() and then isTaken() in one transaction: on PostgreSQL
 * the first does the waiting, on MySQL the second does, through its locking read.
 * ensureUniqueIndex() is separate from a save; it looks for the index, then for duplicates, and
 * only then creates it. The checks return whether the query worked and give their answer through a
 * pointer, so a failed read is not mistaken for a no.
 */
#include "ZylBddVersionNumber.h"

#include "ZylBddSchemaUpgrade.h"
#include "ZylBddServerKind.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString kTable = QStringLiteral("zylbddanalyse");

bool isPostgres()
{
    return ZylBddServerKind::current() == ZylBddServerKind::PostgreSQL;
}

bool isMySql()
{
    return ZylBddServerKind::current() == ZylBddServerKind::MySql;
}

// For statements that bind no values and return no rows. The cause is written only on failure and
// otherwise keeps what it held.
bool execute(const QString &sql, QString *cause = nullptr)
{
    QSqlQuery query(ZylBddSql::database());
    if (query.exec(sql))
        return true;
    if (cause)
        *cause = query.lastError().text();
    return false;
}
} // namespace

// PostgreSQL accepts LOCK TABLE only inside a transaction and holds the lock until that
// transaction ends, so the caller must have begun one and must insert its row before committing.
bool ZylBddVersionNumber::lock()
{
    if (!isPostgres())
        return true;
    // SHARE UPDATE EXCLUSIVE conflicts with itself, not with the row locks
    // of inserts, updates and deletes. LOCK takes no snapshot.
    QString cause;
    if (execute(QStringLiteral("LOCK TABLE %1 IN SHARE UPDATE EXCLUSIVE MODE").arg(ZylBddSql::table(kTable)), &cause))
        return true;
    qCWarning(lcStore) << "the version numbers could not be locked:" << cause;
    return false;
}

// The answer in taken counts only when the result is true. On a failed query it is set to false,
// which must not be read as a free number.
bool ZylBddVersionNumber::isTaken(const QString &uuid, int version, bool *taken)
{
    // PostgreSQL needs no locking read here because lock() has already made the other save finish,
    // and SQLite has no FOR UPDATE clause.
    const QString lockRead = isMySql() ? QStringLiteral(" FOR UPDATE") : QString();
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?%5")
                                            .arg(ZylBddSql::name(QStringLiteral("id")), ZylBddSql::table(kTable),
                                                 ZylBddSql::name(QStringLiteral("uuid")),
                                                 ZylBddSql::name(QStringLiteral("version")), lockRead),
                                        {uuid, version}, &ok);
    *taken = ok && query.next();
    return ok && ZylBddSql::fetched(query);
}

void ZylBddVersionNumber::ensureUniqueIndex()
{
    bool exists = false;
    // Stops both when the index is there and when the lookup failed, since without an answer there
    // is no ground for creating anything.
    if (!hasIndex(&exists) || exists)
        return;
    bool duplicates = false;
    if (!hasDuplicates(&duplicates))
        return;
    // A unique index cannot be built over rows that already repeat a key, so the attempt is not
    // made.
    if (duplicates) {
        qCInfo(lcStore) << "some versions share a number: both are kept, and the index of version numbers waits";
        return;
    }
    // Another program that made it at the same moment is no failure.
    if (!createIndex() && !(hasIndex(&exists) && exists))
        qCInfo(lcStore) << "the index of version numbers could not be made; the numbers are still taken under a lock";
}

// Looks the index up by name alone in each server's own catalogue; its columns are not compared.
// An index over other columns would therefore need another name to be created in databases that
// already have this one.
bool ZylBddVersionNumber::hasIndex(bool *exists)
{
    QString sql;
    if (isPostgres())
        sql = QStringLiteral("SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = ?");
    else if (isMySql())
        sql = QStringLiteral("SELECT 1 FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                             "AND INDEX_NAME = ?");
    else
        sql = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(sql, {QString::fromLatin1(IndexName)}, &ok);
    *exists = ok && query.next();
    return ok && ZylBddSql::fetched(query);
}

// Groups by the pair, not by the uuid alone. Rows (A, 1), (A, 2), (A, 2) give one group with a
// count of 2, so found is true; (A, 1), (A, 2), (B, 1) give none. One returned group is enough for
// the answer.
bool ZylBddVersionNumber::hasDuplicates(bool *found)
{
    const QString uuid = ZylBddSql::name(QStringLiteral("uuid"));
    const QString version = ZylBddSql::name(QStringLiteral("version"));
    bool ok = false;
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT %1 FROM %2 GROUP BY %1, %3 HAVING COUNT(*) > 1")
                                            .arg(uuid, ZylBddSql::table(kTable), version),
                                        {}, &ok);
    *found = ok && query.next();
    return ok && ZylBddSql::fetched(query);
}

// On MySQL the uuid is a long text: the index holds its first 64 characters
// (a uuid has 38). Each server's wait for another client's transaction on
// the table is bounded as the upgrade's are.
bool ZylBddVersionNumber::createIndex()
{
    // MySQL refuses to index a text column without a prefix length, hence the suffix on the column
    // name there.
    const QString column = ZylBddSql::name(QStringLiteral("uuid")) + (isMySql() ? QStringLiteral("(64)") : QString());
    const QString sql = QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3, %4)")
                            .arg(ZylBddSql::name(QString::fromLatin1(IndexName)), ZylBddSql::table(kTable), column,
                                 ZylBddSql::name(QStringLiteral("version")));
    const int wait = ZylBddSchemaUpgrade::LockWaitSeconds;
    QString cause;
    bool ok = false;
    // SET LOCAL lasts only until the transaction ends, so the short timeout goes away by itself on
    // commit or rollback. That is why this branch needs a transaction around a single index.
    if (isPostgres()) {
        QSqlDatabase db = ZylBddSql::database();
        ok = db.transaction() && execute(QStringLiteral("SET LOCAL lock_timeout = '%1s'").arg(wait), &cause)
             && execute(sql, &cause) && db.commit();
        if (!ok && !db.rollback())
            qCInfo(lcStore) << "the index's transaction was not rolled back:" << db.lastError().text();
    } else if (isMySql()) {
        // MySQL commits implicitly on CREATE INDEX, so a transaction would not help here; the
        // timeout is set for the session and has to be put back by hand.
        ok = execute(QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(wait), &cause) && execute(sql, &cause);
        // Runs whether or not the index was made, or later statements on this connection would
        // keep the short wait. Its own failure is logged and leaves the result unchanged.
        if (!execute(QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT")))
            qCWarning(lcStore) << "the lock waits of the session stay short";
    } else {
        ok = execute(sql, &cause);
    }
    if (!ok)
        qCInfo(lcStore) << sql << "failed:" << cause;
    return ok;
}
