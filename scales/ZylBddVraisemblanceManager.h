/*
 * Groups a static function under a class that cannot be instantiated, its constructor being
 * deleted.
 */
#ifndef ZYLBDDVRAISEMBLANCEMANAGER_H
#define ZYLBDDVRAISEMBLANCEMANAGER_H

#include <QObject>

class ZylBddVraisemblanceManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultVraisemblance();

private:
    ZylBddVraisemblanceManager() = delete;
};

#endif
