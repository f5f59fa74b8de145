#ifndef ZYLBENCHANALYSISROWS_H
#define ZYLBENCHANALYSISROWS_H

#include "ZylBddCartoManager.h"

// The index rows and the map of a benchmark's analysis, written straight.
class ZylBenchAnalysisRows
{
public:
    // Dangers "D1" to "D<count>", named "Name 0" on, at positions 0 on.
    [[nodiscard]] static bool addDangers(int idAnalyse, int count);
    // Systems "S1" to "S<count>" likewise, system i of Tij 1 + i % tijLevels.
    [[nodiscard]] static bool addSystemes(int idAnalyse, int count, int tijLevels = 1);
    // n scenarios rated at random (a fixed seed, the same rows every run):
    // dangers among the first `dangers`, systems among the first `systemes`,
    // consequence codes 10 to 49, each tied to a situation cell of a
    // side x side map. Prints why a row could not be written.
    [[nodiscard]] static bool addRatedScenarios(int idAnalyse, int n, int dangers, int systemes, int side);
    // A side x side map whose situation cells (from row and column 3) are all
    // of type "1" and whose header cells are empty, in the default font and colour.
    static ZylBddCartoManager::CartoGrid typeOneMap(int side);
};

#endif
