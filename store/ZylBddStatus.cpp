#include "ZylBddStatus.h"

#include "ZylStoreLog.h"

// Announcements travel queued to the shell, and spied on in tests.
ZylBddStatus::ZylBddStatus()
{
    qRegisterMetaType<ZylBddStatus::Problem>();
}

ZylBddStatus *ZylBddStatus::instance()
{
    static ZylBddStatus status;
    return &status;
}

void ZylBddStatus::fail(Problem problem, const QString &message)
{
    ZylBddStatus *status = instance();
    const bool news = status->m_messages[problem].isEmpty();
    // A failure always carries words: an empty one would end its own run.
    status->m_messages[problem] = message.isEmpty() ? QStringLiteral("?") : message;
    if (!news)
        return;
    qCWarning(lcStore).noquote() << message;
    emit status->problemFound(problem, status->m_messages[problem]);
}

void ZylBddStatus::tell(Problem problem, const QString &message)
{
    recover(problem);
    fail(problem, message);
    recover(problem);
}

void ZylBddStatus::recover(Problem problem)
{
    instance()->m_messages[problem].clear();
}

void ZylBddStatus::recoverAll()
{
    for (int problem = 0; problem < ProblemCount; ++problem)
        recover(Problem(problem));
}

bool ZylBddStatus::isFailing(Problem problem)
{
    return !instance()->m_messages[problem].isEmpty();
}

QString ZylBddStatus::message(Problem problem)
{
    return instance()->m_messages[problem];
}
