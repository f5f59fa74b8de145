#ifndef ZYLBDDSITUATIONS_H
#define ZYLBDDSITUATIONS_H

#include "ZylBddCartoExtent.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

// A scenario as the per-situation results see it.
struct ZylSituationScenario
{
    int id = -1;
    int gi = 0;
    int vi = 0;
    int gr = 0;
    int vr = 0;
};

// A hazardous situation of type "1" of the map with the scenarios linked to it.
struct ZylSituation
{
    int row = 0;
    int column = 0;
    // The cell's text as stored (reads as the integer 1).
    QString text;
    // In ascending id.
    QVector<ZylSituationScenario> scenarios;
};

// The texts of the map's header bands that are not empty: column 0 by row
// (the generic dangers) and row 0 by column (the functions).
struct ZylCartoHeaderTexts
{
    QHash<int, QString> rows;
    QHash<int, QString> columns;
};

// Reads the map cells and the scenarios of an analysis once, in one
// transaction, and groups the scenarios by the situation they are linked to.
class ZylBddSituations
{
public:
    // The situations of type "1" (cells from row 3 and column 3 whose text
    // reads as the integer 1) in row, then column order. False, with
    // situations empty, when a read fails.
    [[nodiscard]] static bool readTypeOne(int idAnalyse, QVector<ZylSituation> &situations);
    // The same situations without their scenario lists: each linked scenario
    // is handed to `visit` with the index of its situation in `situations`,
    // in ascending id, as it is read. A reader that only folds them (highest
    // class, count) keeps no list per situation. `extent`, when given,
    // receives the map's extent, and `headers` its header texts, from the
    // same pass over its cells (both empty when a read fails).
    using SituationVisitor = std::function<void(int situation, const ZylSituationScenario &scenario)>;
    [[nodiscard]] static bool forEachTypeOneScenario(int idAnalyse, QVector<ZylSituation> &situations,
                                                     const SituationVisitor &visit, ZylCartoExtent *extent = nullptr,
                                                     ZylCartoHeaderTexts *headers = nullptr);
    // Every scenario linked to a cell from row 3 and column 3 (the situations'
    // part of the map), in ascending id, handed to `visit` with its cell as it
    // is read: a reader that only folds them (largest risk, highest class)
    // keeps no list. A tie beyond the largest map (ZylCartoExtent) is left
    // out, as are such cells above. False when the read fails.
    using ScenarioVisitor = std::function<void(int row, int column, const ZylSituationScenario &scenario)>;
    [[nodiscard]] static bool forEachLinkedScenario(int idAnalyse, const ScenarioVisitor &visit);

private:
    ZylBddSituations() = delete;
};

#endif
