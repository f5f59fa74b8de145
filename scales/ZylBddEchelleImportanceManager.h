/*
 * Keeps the importance scale defaults behind a static call; the class cannot be instantiated.
 */
#ifndef ZYLBDDECHELLEIMPORTANCEMANAGER_H
#define ZYLBDDECHELLEIMPORTANCEMANAGER_H

#include <QObject>

class ZylBddEchelleImportanceManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultEchelleImportance();

private:
    ZylBddEchelleImportanceManager() = delete;
};

#endif
