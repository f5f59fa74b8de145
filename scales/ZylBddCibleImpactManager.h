/*
 * Offers the impact target defaults as a static call, with no instance possible.
 */
#ifndef ZYLBDDCIBLEIMPACTMANAGER_H
#define ZYLBDDCIBLEIMPACTMANAGER_H

#include <QObject>

class ZylBddCibleImpactManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultCiblesImpact();

private:
    ZylBddCibleImpactManager() = delete;
};

#endif
