#include "ZylBddGridTransaction.h"

#include "ZylBddConnection.h"
#include "ZylBddRights.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

int ZylBddGridTransaction::s_depth = 0;
bool ZylBddGridTransaction::s_gathering = false;

static bool execute(const QString &sql)
{
    QSqlQuery query(ZylBddSql::database());
    return query.exec(sql);
}

// Whether the caller already holds a transaction of its own. SQLite refuses
// a second BEGIN, but PostgreSQL and MySQL accept one (MySQL even commits the
// open transaction), so ask them. The question is also the first statement
// of a save on a server: a connection lost since the last one is opened
// again before anything is written.
static bool callerTransaction()
{
    const QString driver = ZylBddSql::database().driverName();
    QString sql;
    if (driver == QLatin1String("QPSQL"))
        sql = QStringLiteral("SELECT now() <> statement_timestamp()");
    else if (driver == QLatin1String("QMYSQL"))
        sql = QStringLiteral("SELECT @@in_transaction");
    else
        return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery query(ZylBddSql::database());
        if (query.exec(sql))
            return query.next() && query.value(0).toBool();
        if (attempt == 0 && !ZylBddConnection::regainLostConnection())
            break;
    }
    return false;
}

// SQLite turns a commit it refuses (the database file is lost) into a
// rollback: nothing is left to roll back then.
static bool transactionEnded()
{
    sqlite3 *db = ZylBddSql::sqliteHandle();
    return db && sqlite3_get_autocommit(db) != 0;
}

ZylBddGridTransaction::ZylBddGridTransaction(Purpose purpose)
    : m_checksRights(purpose == SaveOpenAnalyse && s_depth == 0)
{
    if (s_depth == 0 && !callerTransaction() && ZylBddSql::database().transaction()) {
        m_mode = Own;
    } else {
        // The caller (or an outer save) already holds a transaction.
        const QString name = QStringLiteral("zyl_grid_%1").arg(s_depth);
        if (execute(QStringLiteral("SAVEPOINT ") + name)) {
            m_mode = Savepoint;
            m_savepoint = name;
        }
    }
    if (m_mode == None)
        return;
    if (s_depth == 0)
        s_gathering = purpose == Gather;
    ++s_depth;
}

ZylBddGridTransaction::~ZylBddGridTransaction()
{
    rollback();
}

bool ZylBddGridTransaction::commit()
{
    if (m_mode == None)
        return false;
    if (m_checksRights && !ZylBddRights::mayWriteCurrent()) {
        rollback();
        return false;
    }
    // The connection refuses the commit when the database file is lost.
    const bool ok = m_mode == Own ? ZylBddSql::database().commit()
                                  : execute(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    if (!ok) {
        rollback();
        return false;
    }
    end();
    return true;
}

void ZylBddGridTransaction::end()
{
    m_mode = None;
    if (--s_depth == 0)
        s_gathering = false;
}

void ZylBddGridTransaction::rollback()
{
    if (m_mode == None)
        return;
    // A rollback that fails leaves the database holding part of the work:
    // whoever reads the log must learn it.
    if (transactionEnded()) {
        qCInfo(lcStore) << "the transaction had already been rolled back";
    } else if (m_mode == Own) {
        QSqlDatabase db = ZylBddSql::database();
        if (!db.rollback())
            qCCritical(lcStore) << "rollback failed:" << db.lastError().text();
    } else if (!execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint)) {
        qCCritical(lcStore) << "rollback to savepoint" << m_savepoint << "failed";
    } else if (!execute(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint)) {
        qCWarning(lcStore) << "savepoint" << m_savepoint << "could not be released";
    }
    end();
}

bool ZylBddGridTransaction::finish(bool ok)
{
    if (m_mode == None) // a driver without transactions: nothing to undo
        return ok && (!m_checksRights || ZylBddRights::mayWriteCurrent());
    if (ok && commit())
        return true;
    rollback();
    return false;
}
