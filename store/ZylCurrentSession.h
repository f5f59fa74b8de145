#ifndef ZYLCURRENTSESSION_H
#define ZYLCURRENTSESSION_H

#include <QVariant>

// The process-wide current user id and current analysis id (-1 until set).
class ZylCurrentSession
{
public:
    static ZylCurrentSession *instance();

    static QVariant currentUserId();
    static void setCurrentUserId(const QVariant &id);
    static QVariant currentAnalyseId();
    static void setCurrentAnalyseId(const QVariant &id);

private:
    ZylCurrentSession() = default;

    QVariant m_userId = -1;
    QVariant m_analyseId = -1;
};

#endif
