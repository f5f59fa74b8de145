#include "ZylBddGridTransaction.h"

#include "ZylBddConnection.h"
#include "ZylBddPgResult.h"
#include "ZylBddRepeatableRead.h"
#include "ZylBddRights.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>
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
    const QSqlDatabase db = ZylBddSql::database();
    const QString driver = db.driverName();
    // libpq knows it without asking the server; a connection lost since the
    // last statement makes the BEGIN fail, and is opened again then.
    if (PGconn *connection = driver == QLatin1String("QPSQL") ? ZylBddPgResult::connectionOf(db.driver()) : nullptr) {
        const PGTransactionStatusType status = PQtransactionStatus(connection);
        if (status != PQTRANS_UNKNOWN)
            return status != PQTRANS_IDLE;
    }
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

// A session whose server reads committed rows statement by statement would
// otherwise copy a version, or gather a project file, from several states.
static bool beginOnce(bool snapshot)
{
    if (snapshot && !ZylBddRepeatableRead::askForNextTransaction())
        return false;
    return ZylBddSql::database().transaction();
}

// A BEGIN refused on a server whose connection was lost since its last
// statement: once more on the connection opened again.
static bool begin(bool snapshot)
{
    if (beginOnce(snapshot))
        return true;
    return ZylBddSql::database().driverName() != QLatin1String("QSQLITE") && ZylBddConnection::regainLostConnection()
           && beginOnce(snapshot);
}

ZylBddGridTransaction::ZylBddGridTransaction(Purpose purpose, Isolation isolation)
    : m_checksRights(purpose == SaveOpenAnalyse && s_depth == 0)
{
    const bool snapshot = isolation == Snapshot;
    if (s_depth == 0 && !callerTransaction() && begin(snapshot)) {
        m_mode = Own;
        ZylBddRepeatableRead::setOwnOpen(snapshot);
    } else {
        // The caller (or an outer save) already holds a transaction.
        const QString name = QStringLiteral("zyl_grid_%1").arg(s_depth);
        if (execute(QStringLiteral("SAVEPOINT ") + name)) {
            m_mode = Savepoint;
            m_savepoint = name;
        }
    }
    if (m_mode == None) {
        // A driver without transactions has no snapshot to give either.
        m_refused = snapshot && ZylBddSql::database().driver()->hasFeature(QSqlDriver::Transactions);
        return;
    }
    if (s_depth == 0)
        s_gathering = purpose == Gather;
    ++s_depth;
    if (snapshot && !readsOneState()) {
        qCWarning(lcStore) << "the transaction could not read one state of the database";
        rollback();
        m_refused = true;
    }
}

// PostgreSQL sets a transaction's isolation by its first statement, before
// any read (fine behind a pooler in transaction mode, and behind ODBC);
// within a caller's transaction it can only be asked. MySQL's was set
// before it began.
bool ZylBddGridTransaction::readsOneState()
{
    return m_mode == Own ? ZylBddRepeatableRead::askAsFirstStatement() : ZylBddRepeatableRead::isCallersOneState();
}

ZylBddGridTransaction::~ZylBddGridTransaction()
{
    rollback();
}

bool ZylBddGridTransaction::commit()
{
    if (m_mode == None)
        return false;
    // After every write of the save, so after all of its locks.
    bool unread = false;
    if (m_checksRights && !ZylBddRights::mayWriteCurrent(&unread)) {
        const bool own = m_mode == Own;
        rollback();
        if (unread && own)
            ZylBddRights::tellIfWriteGone();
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
    if (m_mode == Own)
        ZylBddRepeatableRead::setOwnOpen(false);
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
    if (m_refused)
        return false;
    if (m_mode == None) // a driver without transactions: nothing to undo
        return ok && (!m_checksRights || ZylBddRights::mayWriteCurrent());
    if (ok && commit())
        return true;
    rollback();
    return false;
}
