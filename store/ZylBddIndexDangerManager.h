#ifndef ZYLBDDINDEXDANGERMANAGER_H
#define ZYLBDDINDEXDANGERMANAGER_H

#include "ZylCell.h"

#include <QObject>
#include <QStringList>

// The danger index list of an analysis: one (name, code) row per
// first-level header of the map; scenarios refer to the code.
class ZylBddIndexDangerManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultIndexDanger();
    static ZylGrid getIndexDanger();
    static ZylGrid getIndexDanger(int idAnalyse);
    // Rebuilds the list of the current analysis from the map's header texts.
    [[nodiscard]] static bool updateFromCarto(const QStringList &texts);
    // Writes an edited [id, name, code] grid and renames changed codes in the scenarios.
    [[nodiscard]] static bool saveIndexDanger(const ZylGrid &grid);

private:
    ZylBddIndexDangerManager() = delete;
};

#endif
