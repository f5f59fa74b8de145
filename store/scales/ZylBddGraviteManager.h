#ifndef ZYLBDDGRAVITEMANAGER_H
#define ZYLBDDGRAVITEMANAGER_H

#include "ZylCell.h"
#include "ZylScaleTable.h"

#include <QObject>

// The gravity scale of an analysis: five levels of six consequence lines.
class ZylBddGraviteManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultGravite();
    // What its page reads and writes as the user's: the descriptions.
    static const ZylScaleTable::Layout &layout();
    static ZylGrid getGravite(int idAnalyse);
    static ZylGrid getGravite();
    [[nodiscard]] static bool saveGravite(const ZylGrid &grid, int nbConsequencesNSI, int nbScenariosNSI, int rateConsequencesNSI);
    // The page's save: the descriptions changed since held was read (see
    // ZylScaleTable::saveChanged), then the counts of the scenarios (each
    // line's NSI, the analysis's three figures) where they differ from those
    // stored, all or nothing. Nothing is written over another session's
    // change of a description unless keepMine; those rows go into *clashed,
    // when given.
    [[nodiscard]] static ZylBddRevisedSave::Outcome saveGravite(const ZylGrid &grid, ZylBddRevisedRows &held,
                                                                bool keepMine, int nbConsequencesNSI,
                                                                int nbScenariosNSI, int rateConsequencesNSI,
                                                                ZylBddRevisedSave::Conflicts *clashed = nullptr);

private:
    [[nodiscard]] static bool writeCounts(int idAnalyse, const ZylGrid &grid, const QVariantList &figures);
    ZylBddGraviteManager() = delete;
};

#endif
