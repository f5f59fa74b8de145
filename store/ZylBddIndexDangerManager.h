#ifndef ZYLBDDINDEXDANGERMANAGER_H
#define ZYLBDDINDEXDANGERMANAGER_H

#include <QObject>

class ZylBddIndexDangerManager : public QObject
{
    Q_OBJECT
public:
    static bool createDefaultIndexDanger();

private:
    ZylBddIndexDangerManager() = delete;
};

#endif
