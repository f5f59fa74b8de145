/*
 * Moves the stored local times of a MySQL database to UTC inside one transaction. run bounds the
 * session's lock waits, creates the conventions table, then starts the transaction in which claim
 * inserts the marker row and convert rewrites each table. The claim comes before any date is read,
 * so a program that loses the race never shifts dates a second time. A step that fails leaves its
 * statement and error in m_statement and m_error, and run decides its answer from the latter.
 */
#include "ZylBddUtcUpgrade.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "ZylBddServerText.h"
#include "ZylBddSql.h"
#include "ZylBddUtcDates.h"
#include "ZylStoreLog.h"

namespace {
// MySQL's ER_DUP_ENTRY.
const char *const kDuplicate = "1062";

QString conventions()
{
    return ZylBddSql::table(QLatin1String(ZylBddUtcDates::ConventionsTable));
}

// The UTC offset of a wall-clock time of this program's zone. A time that
// does not exist there (no clock showed it) takes the offset after the change.
int localOffset(const QString &stored)
{
    // In "2021-07-01 12:30:00.5" the date is the first 10 characters and the time the 8 from index
    // 11, so a fraction is ignored. A zero date such as "0000-00-00 00:00:00" does not parse and
    // gets offset 0, which leaves it as it is.
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(stored.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return 0;
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local.offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).toLocalTime().offsetFromUtc();
}
}

ZylBddUtcUpgrade::ZylBddUtcUpgrade(const QVector<Dates> &dates)
    : m_dates(dates)
{
}

bool ZylBddUtcUpgrade::exec(QSqlQuery &query, const QString &sql)
{
    // For statements run from plain text; claim and convert record the failures of their prepared
    // statements themselves.
    if (query.exec(sql))
        return true;
    m_statement = sql;
    m_error = query.lastError();
    return false;
}

bool ZylBddUtcUpgrade::run()
{
    // Runs on every way out of run, and is set up before the first SET so that a failure of the
    // second still undoes the first. DEFAULT brings back the server's global values, not ones the
    // session may have set itself.
    const auto restore = qScopeGuard([] {
        QSqlQuery query(ZylBddSql::database());
        if (!query.exec(QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT"))
            || !query.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")))
            qCWarning(lcStore) << "the lock waits of the session stay short:" << query.lastError().text();
    });
    QSqlQuery query(ZylBddSql::database());
    // Two limits, because MySQL keeps them apart: the first is for metadata locks, which the
    // CREATE TABLE can meet, the second for InnoDB row locks, met by the insert, the locking read
    // and the updates.
    if (!exec(query, QStringLiteral("SET SESSION lock_wait_timeout = %1").arg(LockWaitSeconds))
        || !exec(query, QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(LockWaitSeconds)))
        return false;
    // DDL commits on its own: the table first, its row with the dates.
    if (!exec(query, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 VARCHAR(64) NOT NULL PRIMARY KEY) "
                                    "ENGINE=InnoDB DEFAULT CHARACTER SET %3 COLLATE %4")
                         .arg(conventions(), ZylBddSql::name(QStringLiteral("name")),
                              QLatin1String(ZylBddServerText::Charset), QLatin1String(ZylBddServerText::Collation))))
        return false;
    QSqlDatabase db = ZylBddSql::database();
    if (!db.transaction()) {
        m_statement = QStringLiteral("BEGIN");
        m_error = db.lastError();
        return false;
    }
    // A failed conversion short-circuits, so nothing half done is ever committed.
    if (convertInTransaction() && db.commit())
        return true;
    // An empty m_error here can only mean that the commit failed. A new step in the transaction
    // must therefore fill m_error when it returns false, or its failure would be reported as one
    // of COMMIT.
    if (!m_error.isValid()) {
        m_statement = QStringLiteral("COMMIT");
        m_error = db.lastError();
    }
    if (!db.rollback())
        qCWarning(lcStore) << "the conversion of the dates was not rolled back:" << db.lastError().text();
    // Another program converted them first: nothing is left to do.
    return m_error.nativeErrorCode() == QLatin1String(kDuplicate);
}

bool ZylBddUtcUpgrade::convertInTransaction()
{
    // If another program holds the uncommitted row, this insert waits. When that program commits,
    // the insert fails as a duplicate; when it rolls back, the insert succeeds and the conversion
    // is done here.
    if (!claim())
        return false;
    for (const Dates &dates : qAsConst(m_dates)) {
        if (!convert(dates))
            return false;
    }
    qCInfo(lcStore) << "the dates of the database were converted from the local time of this program to UTC";
    return true;
}

bool ZylBddUtcUpgrade::claim()
{
    QSqlQuery query(ZylBddSql::database());
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                            .arg(conventions(), ZylBddSql::name(QStringLiteral("name")));
    query.prepare(sql);
    query.addBindValue(QString::fromLatin1(ZylBddUtcDates::UtcConvention));
    if (query.exec())
        return true;
    m_statement = sql;
    m_error = query.lastError();
    return false;
}

// Each row moves by the offset its own dates had here (summer or winter
// time); the rows are locked first, so that a client of the previous
// version cannot change one between its read and its update.
bool ZylBddUtcUpgrade::convert(const Dates &dates)
{
    // The dates are read as text so that the driver does not turn them into local QDateTime values
    // first. Each column then moves by its own bound offset: with 7200, 14:00 becomes 12:00; with
    // -18000, subtracting a negative number makes it 19:00.
    const QString id = ZylBddSql::name(QStringLiteral("id"));
    QStringList texts;
    QStringList moves;
    for (const QString &column : dates.columns) {
        texts << QStringLiteral("CAST(%1 AS CHAR)").arg(ZylBddSql::name(column));
        moves << QStringLiteral("%1 = %1 - INTERVAL ? SECOND").arg(ZylBddSql::name(column));
    }
    QSqlQuery read(ZylBddSql::database());
    read.setForwardOnly(true);
    if (!exec(read, QStringLiteral("SELECT %1, %2 FROM %3 FOR UPDATE")
                        .arg(id, texts.join(QStringLiteral(", ")), ZylBddSql::table(dates.table))))
        return false;
    // The rows are collected first and the read finished, so that the updates do not run on the
    // connection in the middle of a result set.
    QVector<QVariantList> rows;
    while (read.next()) {
        QVariantList offsets;
        bool moved = false;
        for (int i = 0; i < dates.columns.size(); ++i) {
            // Column 0 is the id, so date i sits at i + 1. A NULL counts as offset 0 and stays
            // NULL under the subtraction.
            const int offset = read.isNull(i + 1) ? 0 : localOffset(read.value(i + 1).toString());
            moved = moved || offset != 0;
            offsets << offset;
        }
        // Offsets first and the id last, the order of the placeholders in the UPDATE: offsets 3600
        // and 7200 of row 9 give 3600, 7200, 9. A row whose offsets are all 0 needs no update.
        if (moved)
            rows.append(offsets << read.value(0));
    }
    read.finish();
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(ZylBddSql::table(dates.table), moves.join(QStringLiteral(", ")), id);
    QSqlQuery update(ZylBddSql::database());
    // One prepared statement serves all the rows of the table; with no row to move, it is not even
    // prepared.
    if (!rows.isEmpty() && !update.prepare(sql)) {
        m_statement = sql;
        m_error = update.lastError();
        return false;
    }
    for (const QVariantList &row : qAsConst(rows)) {
        for (int i = 0; i < row.size(); ++i)
            update.bindValue(i, row.at(i));
        if (!update.exec()) {
            m_statement = sql;
            m_error = update.lastError();
            return false;
        }
    }
    return true;
}
