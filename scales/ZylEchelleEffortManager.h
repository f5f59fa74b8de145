/*
 * Offers one static function and, with its constructor deleted, is never instantiated.
 */
#ifndef ZYLECHELLEEFFORTMANAGER_H
#define ZYLECHELLEEFFORTMANAGER_H

#include <QObject>

class ZylEchelleEffortManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultEchelleEffort();

private:
    ZylEchelleEffortManager() = delete;
};

#endif
