#ifndef ZYLBDDINDEXSYSTEMEMANAGER_H
#define ZYLBDDINDEXSYSTEMEMANAGER_H

#include "ZylCell.h"

#include <QObject>
#include <QStringList>

// The systeme index list of an analysis: one (name, code) row per
// first-level header of the map; scenarios refer to the code.
class ZylBddIndexSystemeManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultIndexSysteme();
    static ZylGrid getIndexSysteme();
    static ZylGrid getIndexSysteme(int idAnalyse);
    // Rebuilds the list of the current analysis from the map's header texts.
    [[nodiscard]] static bool updateFromCarto(const QStringList &texts);
    // Writes an edited [id, name, code] grid and renames changed codes in the scenarios.
    [[nodiscard]] static bool saveIndexSysteme(const ZylGrid &grid);

private:
    ZylBddIndexSystemeManager() = delete;
};

#endif
