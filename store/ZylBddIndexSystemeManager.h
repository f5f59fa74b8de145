#ifndef ZYLBDDINDEXSYSTEMEMANAGER_H
#define ZYLBDDINDEXSYSTEMEMANAGER_H

#include <QObject>

class ZylBddIndexSystemeManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultIndexSysteme();

private:
    ZylBddIndexSystemeManager() = delete;
};

#endif
