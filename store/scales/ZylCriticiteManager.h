#ifndef ZYLCRITICITEMANAGER_H
#define ZYLCRITICITEMANAGER_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QObject>

// The criticity classes of an analysis.
class ZylCriticiteManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultCriticite();
    // What its page reads and writes.
    static const ZylScaleTable::Layout &layout();
    static ZylGrid getCriticite(int idAnalyse);
    static ZylGrid getCriticite();
    [[nodiscard]] static bool saveCriticite(const ZylGrid &grid);

private:
    ZylCriticiteManager() = delete;
};

#endif
