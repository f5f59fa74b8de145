#ifndef ZYLPERTEEFFORTMANAGER_H
#define ZYLPERTEEFFORTMANAGER_H

#include <QObject>

class ZylPerteEffortManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultPerteEffortGravite();

private:
    ZylPerteEffortManager() = delete;
};

#endif
