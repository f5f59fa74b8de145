#ifndef ZYLPERTEEFFORTMANAGER_H
#define ZYLPERTEEFFORTMANAGER_H

#include "ZylCell.h"

#include <QObject>
#include <QStringList>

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
    // The texts of the danger and system grids from column 1 on, as a
    // spreadsheet shows them, without the grid.
    static QList<QStringList> getPerteEffortDangerTexts();
    static QList<QStringList> getPerteEffortSystemeTexts();

    [[nodiscard]] static bool savePerteEffortDanger(const ZylGrid &grid);
    [[nodiscard]] static bool savePerteEffortSysteme(const ZylGrid &grid);
    [[nodiscard]] static bool savePerteEffortGravite(const ZylGrid &grid);

private:
    ZylPerteEffortManager() = delete;
    static ZylGrid loadPerIndex(bool danger, int idAnalyse);
    static QList<QStringList> textsPerIndex(bool danger, int idAnalyse);
    [[nodiscard]] static bool save(const QString &table, const QString &owner, const ZylGrid &grid, bool stamp);
};

#endif
