#ifndef ZYLPERTEEFFORTMANAGER_H
#define ZYLPERTEEFFORTMANAGER_H

#include "ZylBddRevisedRows.h"
#include "ZylBddRevisedSave.h"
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
    // values its default row (see loadPerIndex): inside a read transaction
    // such a row has its defaults and no id, and nothing is written. *ok,
    // when given, is false when a read failed: the grid may lack rows.
    static ZylGrid getPerteEffortDanger(int idAnalyse, bool *ok = nullptr);
    static ZylGrid getPerteEffortSysteme(int idAnalyse, bool *ok = nullptr);
    static ZylGrid getPerteEffortGravite(int idAnalyse, bool *ok = nullptr);
    static ZylGrid getPerteEffortDanger();
    static ZylGrid getPerteEffortSysteme();
    static ZylGrid getPerteEffortGravite();
    // The texts of the danger and system grids from column 1 on, as a
    // spreadsheet shows them, without the grid.
    static QList<QStringList> getPerteEffortDangerTexts();
    static QList<QStringList> getPerteEffortSystemeTexts();

    // The values of one kind (0 per danger, 1 per system, 2 per gravity
    // class) as a page holds them between its read and its save.
    static ZylBddRevisedRows heldRows(int kind);
    // As the loads above, with each row's values and revision into held (in
    // place of what it held).
    static ZylGrid readPerteEffort(int kind, int idAnalyse, ZylBddRevisedRows &held);
    // Writes the values of the rows held that changed since they were read,
    // with the stamp, in one transaction; nothing changed writes nothing.
    // Nothing is written over another session's change of one of those rows
    // since, unless keepMine (see ZylBddRevisedSave); those rows go into
    // *clashed, when given.
    [[nodiscard]] static ZylBddRevisedSave::Outcome savePerteEffort(int kind, const ZylGrid &grid,
                                                                    ZylBddRevisedRows &held, bool keepMine,
                                                                    ZylBddRevisedSave::Conflicts *clashed = nullptr);

    // Writes the default values of every danger (or system) of the analysis
    // that has none, in a transaction of its own; never inside a read. False,
    // nothing written, when the current user may no longer write the
    // analysis (read under the write's locks; only logged: no user asked it).
    [[nodiscard]] static bool writeMissingDefaults(bool danger, int idAnalyse);
    // Whether a grid of the loads above has rows not stored (no id).
    static bool hasUnstoredRows(const ZylGrid &grid);

    [[nodiscard]] static bool savePerteEffortDanger(const ZylGrid &grid);
    [[nodiscard]] static bool savePerteEffortSysteme(const ZylGrid &grid);
    [[nodiscard]] static bool savePerteEffortGravite(const ZylGrid &grid);

private:
    ZylPerteEffortManager() = delete;
    static ZylGrid loadPerIndex(bool danger, int idAnalyse, ZylBddRevisedRows *held = nullptr, bool *ok = nullptr);
    static bool walkGrid(bool danger, int idAnalyse, ZylBddRevisedRows *held, bool unstored, ZylGrid *grid,
                         bool *complete);
    static ZylGrid loadGravite(int idAnalyse, ZylBddRevisedRows *held, bool *ok = nullptr);
    static QVariantList values(const ZylGridRow &line);
    static QList<QStringList> textsPerIndex(bool danger, int idAnalyse);
    [[nodiscard]] static bool save(const QString &table, const QString &owner, const ZylGrid &grid, bool stamp);
};

#endif
