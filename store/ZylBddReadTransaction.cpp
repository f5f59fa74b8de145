#include "ZylBddReadTransaction.h"

#include "ZylBddConnection.h"
#include "ZylBddSql.h"

int ZylBddReadTransaction::s_depth = 0;

ZylBddReadTransaction::ZylBddReadTransaction()
    : m_own(ZylBddSql::database().transaction())
{
    if (!m_own && ZylBddConnection::regainLostConnection())
        m_own = ZylBddSql::database().transaction();
    if (m_own)
        ++s_depth;
}

ZylBddReadTransaction::~ZylBddReadTransaction()
{
    if (!m_own)
        return;
    --s_depth;
    ZylBddSql::database().commit();
}
