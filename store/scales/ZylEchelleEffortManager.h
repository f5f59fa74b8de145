#ifndef ZYLECHELLEEFFORTMANAGER_H
#define ZYLECHELLEEFFORTMANAGER_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QObject>

// The effort scale of an analysis.
class ZylEchelleEffortManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultEchelleEffort();
    // What its page reads and writes.
    static const ZylScaleTable::Layout &layout();
    static ZylGrid getEchelleEffort(int idAnalyse);
    static ZylGrid getEchelleEffort();
    [[nodiscard]] static bool saveEchelleEffort(const ZylGrid &grid);

private:
    ZylEchelleEffortManager() = delete;
};

#endif
