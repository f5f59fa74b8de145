#ifndef ZYLBDDCIBLEIMPACTMANAGER_H
#define ZYLBDDCIBLEIMPACTMANAGER_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QObject>

// The impact targets of an analysis.
class ZylBddCibleImpactManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultCiblesImpact();
    // What its page reads and writes.
    static const ZylScaleTable::Layout &layout();
    static ZylGrid getCiblesImpact(int idAnalyse);
    static ZylGrid getCiblesImpact();
    [[nodiscard]] static bool saveCiblesImpact(const ZylGrid &grid);

private:
    ZylBddCibleImpactManager() = delete;
};

#endif
