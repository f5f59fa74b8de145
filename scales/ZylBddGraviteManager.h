/*
 * Exposes the gravity defaults through a static call, without any instance.
 */
#ifndef ZYLBDDGRAVITEMANAGER_H
#define ZYLBDDGRAVITEMANAGER_H

#include <QObject>

class ZylBddGraviteManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultGravite();

private:
    ZylBddGraviteManager() = delete;
};

#endif
