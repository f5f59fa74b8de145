#ifndef ZYLPERTEEFFORTMANAGER_H
#define ZYLPERTEEFFORTMANAGER_H

#include "ZylCell.h"

#include <QObject>

// Loss and effort values per danger, per system and per gravity class.
// Grid: id, label, incertitudePerte, indexPerte1-3, incertitudeEffort, indexEffort1-3.
class ZylPerteEffortManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultPerteEffortGravite();

    // The danger and system loads first give every index row without
    // values its default row.
    static ZylGrid getPerteEffortDanger(int idAnalyse);
    static ZylGrid getPerteEffortSysteme(int idAnalyse);
    static ZylGrid getPerteEffortGravite(int idAnalyse);
    static ZylGrid getPerteEffortDanger();
    static ZylGrid getPerteEffortSysteme();
    static ZylGrid getPerteEffortGravite();

    [[nodiscard]] static bool savePerteEffortDanger(const ZylGrid &grid);
    [[nodiscard]] static bool savePerteEffortSysteme(const ZylGrid &grid);
    [[nodiscard]] static bool savePerteEffortGravite(const ZylGrid &grid);

private:
    ZylPerteEffortManager() = delete;
    static ZylGrid loadPerIndex(bool danger, int idAnalyse);
    [[nodiscard]] static bool save(const QString &table, const QString &owner, const ZylGrid &grid, bool stamp);
};

#endif
