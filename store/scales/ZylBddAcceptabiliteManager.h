#ifndef ZYLBDDACCEPTABILITEMANAGER_H
#define ZYLBDDACCEPTABILITEMANAGER_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QObject>

// The acceptability matrix of an analysis, rows from likelihood V5 down to V1.
class ZylBddAcceptabiliteManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultAcceptabilite();
    // What its page reads and writes.
    static const ZylScaleTable::Layout &layout();
    static ZylGrid getAcceptabilite(int idAnalyse);
    static ZylGrid getAcceptabilite();
    [[nodiscard]] static bool saveAcceptabilite(const ZylGrid &grid);

private:
    ZylBddAcceptabiliteManager() = delete;
};

#endif
