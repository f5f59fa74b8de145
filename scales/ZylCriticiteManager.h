/*
 * Offers one static function; the deleted constructor rules out any instance.
 */
#ifndef ZYLCRITICITEMANAGER_H
#define ZYLCRITICITEMANAGER_H

#include <QObject>

class ZylCriticiteManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultCriticite();

private:
    ZylCriticiteManager() = delete;
};

#endif
