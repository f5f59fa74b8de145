#ifndef ZYLBDDSITUATIONS_H
#define ZYLBDDSITUATIONS_H

#include <QString>
#include <QVector>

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

// Reads the map cells and the scenarios of an analysis once, in one
// transaction, and groups the scenarios by the situation they are linked to.
class ZylBddSituations
{
public:
    // The situations of type "1" (cells from row 3 and column 3 whose text
    // reads as the integer 1) in row, then column order. False, with
    // situations empty, when a read fails.
    [[nodiscard]] static bool readTypeOne(int idAnalyse, QVector<ZylSituation> &situations);

private:
    ZylBddSituations() = delete;
};

#endif
