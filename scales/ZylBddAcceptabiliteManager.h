/*
 * Groups the acceptability defaults behind a static call; the deleted constructor rules out
 * instances.
 */
#ifndef ZYLBDDACCEPTABILITEMANAGER_H
#define ZYLBDDACCEPTABILITEMANAGER_H

#include <QObject>

class ZylBddAcceptabiliteManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultAcceptabilite();

private:
    ZylBddAcceptabiliteManager() = delete;
};

#endif
