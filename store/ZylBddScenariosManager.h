#ifndef ZYLBDDSCENARIOSMANAGER_H
#define ZYLBDDSCENARIOSMANAGER_H

#include <QObject>

class ZylBddScenariosManager : public QObject
{
    Q_OBJECT
public:
    static void createDefaultScenariosHheader();

private:
    ZylBddScenariosManager() = delete;
};

#endif
