#include "ZylCurrentSession.h"

#include "ZylBddRefusal.h"

ZylCurrentSession *ZylCurrentSession::instance()
{
    static ZylCurrentSession holder;
    return &holder;
}

QVariant ZylCurrentSession::currentUserId()
{
    return instance()->m_userId;
}

void ZylCurrentSession::setCurrentUserId(const QVariant &id)
{
    instance()->m_userId = id;
}

QVariant ZylCurrentSession::currentAnalyseId()
{
    return instance()->m_analyseId;
}

void ZylCurrentSession::setCurrentAnalyseId(const QVariant &id)
{
    instance()->m_analyseId = id;
    // What was refused in the former analysis holds nothing of this one.
    ZylBddRefusal::clear();
}
