#ifndef ZYLBDDVRAISEMBLANCEMANAGER_H
#define ZYLBDDVRAISEMBLANCEMANAGER_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QObject>

// The likelihood scale of an analysis.
class ZylBddVraisemblanceManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultVraisemblance();
    // What its page reads and writes.
    static const ZylScaleTable::Layout &layout();
    static ZylGrid getVraisemblance(int idAnalyse);
    static ZylGrid getVraisemblance();
    [[nodiscard]] static bool saveVraisemblance(const ZylGrid &grid);

private:
    ZylBddVraisemblanceManager() = delete;
};

#endif
