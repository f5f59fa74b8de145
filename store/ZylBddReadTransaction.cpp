#include "ZylBddReadTransaction.h"

#include "ZylBddSql.h"

ZylBddReadTransaction::ZylBddReadTransaction()
    : m_own(ZylBddSql::database().transaction())
{
}

ZylBddReadTransaction::~ZylBddReadTransaction()
{
    if (m_own)
        ZylBddSql::database().commit();
}
