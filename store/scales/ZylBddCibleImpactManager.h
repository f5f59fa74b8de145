#ifndef ZYLBDDCIBLEIMPACTMANAGER_H
#define ZYLBDDCIBLEIMPACTMANAGER_H

#include "ZylCell.h"

#include <QObject>

// The impact targets of an analysis.
class ZylBddCibleImpactManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultCiblesImpact();
    static ZylGrid getCiblesImpact(int idAnalyse);
    static ZylGrid getCiblesImpact();
    [[nodiscard]] static bool saveCiblesImpact(const ZylGrid &grid);

private:
    ZylBddCibleImpactManager() = delete;
};

#endif
