#include "ZylBddReadTransaction.h"

#include "ZylBddConnection.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"

#include <QSqlQuery>

int ZylBddReadTransaction::s_depth = 0;

namespace {

bool begin()
{
    QSqlDatabase db = ZylBddSql::database();
    if (db.driverName() != QLatin1String("QPSQL"))
        return db.transaction();
    // Read committed, the server's default, gives each statement its own
    // snapshot: the reads would not see one state.
    QSqlQuery query(db);
    return query.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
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
    if (m_own)
        ++s_depth;
}

ZylBddReadTransaction::~ZylBddReadTransaction()
{
    if (!m_own && !m_nested)
        return;
    --s_depth;
    if (m_own)
        ZylBddSql::database().commit();
}
