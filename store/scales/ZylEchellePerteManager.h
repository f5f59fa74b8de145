#ifndef ZYLECHELLEPERTEMANAGER_H
#define ZYLECHELLEPERTEMANAGER_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QObject>

// The loss scale of an analysis.
class ZylEchellePerteManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultEchellePerte();
    // What its page reads and writes.
    static const ZylScaleTable::Layout &layout();
    static ZylGrid getEchellePerte(int idAnalyse);
    static ZylGrid getEchellePerte();
    [[nodiscard]] static bool saveEchellePerte(const ZylGrid &grid);

private:
    ZylEchellePerteManager() = delete;
};

#endif
