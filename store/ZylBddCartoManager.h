/*
 * Declares the static call that gives the current analysis its default map.
 */
#ifndef ZYLBDDCARTOMANAGER_H
#define ZYLBDDCARTOMANAGER_H

#include <QObject>

class ZylBddCartoManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultCarto();

private:
    ZylBddCartoManager() = delete;
};

#endif
