#ifndef ZYLECHELLEEFFORTMANAGER_H
#define ZYLECHELLEEFFORTMANAGER_H

#include "ZylCell.h"

#include <QObject>

// The effort scale of an analysis.
class ZylEchelleEffortManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultEchelleEffort();
    static ZylGrid getEchelleEffort(int idAnalyse);
    static ZylGrid getEchelleEffort();
    [[nodiscard]] static bool saveEchelleEffort(const ZylGrid &grid);

private:
    ZylEchelleEffortManager() = delete;
};

#endif
