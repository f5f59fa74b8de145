/*
 * Declares a static function on a class whose deleted constructor rules out instances.
 */
#ifndef ZYLECHELLEPERTEMANAGER_H
#define ZYLECHELLEPERTEMANAGER_H

#include <QObject>

class ZylEchellePerteManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultEchellePerte();

private:
    ZylEchellePerteManager() = delete;
};

#endif
