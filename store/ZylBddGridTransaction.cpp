#include "ZylBddGridTransaction.h"

#include "ZylBddConnection.h"
#include "ZylBddRights.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

int ZylBddGridTransaction::s_depth = 0;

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

// SQLite knows whether the open transaction wrote (a read that wrote nothing
// holds no save to lose); on a server the file is not ours to watch.
static bool wrote()
{
    sqlite3 *db = ZylBddSql::sqliteHandle();
    return db && sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE;
}

ZylBddGridTransaction::ZylBddGridTransaction(Purpose purpose)
    : m_purpose(purpose),
      m_checksRights(purpose == SaveOpenAnalyse && s_depth == 0)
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
    if (m_mode != None)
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
    bool ok = false;
    // A file deleted or replaced takes every write with it at the end.
    if (m_mode == Own)
        ok = (m_purpose == Gather || !wrote() || ZylBddConnection::databaseFileIntact())
             && ZylBddSql::database().commit();
    else
        ok = execute(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    if (!ok) {
        rollback();
        return false;
    }
    m_mode = None;
    --s_depth;
    return true;
}

void ZylBddGridTransaction::rollback()
{
    if (m_mode == None)
        return;
    // A rollback that fails leaves the database holding part of the work:
    // whoever reads the log must learn it.
    if (m_mode == Own) {
        QSqlDatabase db = ZylBddSql::database();
        if (!db.rollback())
            qCCritical(lcStore) << "rollback failed:" << db.lastError().text();
    } else if (!execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint)) {
        qCCritical(lcStore) << "rollback to savepoint" << m_savepoint << "failed";
    } else if (!execute(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint)) {
        qCWarning(lcStore) << "savepoint" << m_savepoint << "could not be released";
    }
    m_mode = None;
    --s_depth;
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
