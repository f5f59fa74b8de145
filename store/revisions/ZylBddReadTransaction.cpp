#include "ZylBddReadTransaction.h"

#include "ZylBddConnection.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddRepeatableRead.h"
#include "ZylBddSql.h"
#include "ZylStoreLog.h"

#include <QSqlError>
#include <QSqlQuery>

int ZylBddReadTransaction::s_depth = 0;

namespace {

bool begin()
{
    QSqlDatabase db = ZylBddSql::database();
    if (db.driverName() == QLatin1String("QPSQL")) {
        // Read committed, the server's default, gives each statement its
        // own snapshot: the reads would not see one state.
        QSqlQuery query(db);
        return query.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
    }
    if (!ZylBddRepeatableRead::askForNextTransaction() || !db.transaction())
        return false;
    if (ZylBddRepeatableRead::askAsFirstStatement())
        return true;
    // Reads of several states are no transaction of one: none is held.
    if (!db.rollback())
        qCWarning(lcStore) << "read transaction not rolled back:" << db.lastError().text();
    return false;
}

} // namespace

ZylBddReadTransaction::ZylBddReadTransaction()
{
    if (s_depth > 0 || ZylBddGridTransaction::isAnyOpen()) {
        m_nested = true;
        ++s_depth;
        return;
    }
    m_own = begin();
    if (!m_own && ZylBddConnection::regainLostConnection())
        m_own = begin();
    if (m_own) {
        ++s_depth;
        ZylBddRepeatableRead::setOwnOpen(true);
    }
}

ZylBddReadTransaction::~ZylBddReadTransaction()
{
    static_cast<void>(end()); // a failure is said there
}

bool ZylBddReadTransaction::end()
{
    if (!m_own && !m_nested)
        return true;
    --s_depth;
    m_nested = false;
    if (!m_own)
        return true;
    m_own = false;
    ZylBddRepeatableRead::setOwnOpen(false);
    QSqlDatabase db = ZylBddSql::database();
    if (db.commit())
        return true;
    const QString cause = db.lastError().text();
    qCWarning(lcStore) << "read transaction not committed:" << cause;
    // A refused commit leaves the transaction open on some drivers.
    if (!db.rollback())
        qCWarning(lcStore) << "read transaction not rolled back either:" << db.lastError().text();
    ZylBddSql::readDone(false, cause);
    return false;
}
