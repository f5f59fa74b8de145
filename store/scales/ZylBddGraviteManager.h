#ifndef ZYLBDDGRAVITEMANAGER_H
#define ZYLBDDGRAVITEMANAGER_H

#include "ZylCell.h"

#include <QObject>

// The gravity scale of an analysis: five levels of six consequence lines.
class ZylBddGraviteManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultGravite();
    static ZylGrid getGravite(int idAnalyse);
    static ZylGrid getGravite();
    [[nodiscard]] static bool saveGravite(const ZylGrid &grid, int nbConsequencesNSI, int nbScenariosNSI, int rateConsequencesNSI);

private:
    ZylBddGraviteManager() = delete;
};

#endif
