#pragma once

#include "ZylBddScenariosManager.h"
#include "ZylCell.h"

// Everything one compute reads of an analysis, read once from the store so
// that the passes run without SQL (and on fixtures in the tests).
struct ZylResultsInputs
{
    int analyseId = -1;
    // The scenarios in scenario order, with only the columns the passes use:
    // read from the store as columns, or given as a grid (see
    // ZylScenarioColumn) when no column was read.
    ZylScenarioColumns scenarioColumns;
    ZylGrid scenarios;
    // [id, g1..g5] per row, likelihood 5 first.
    ZylGrid acceptabilite;
    // The analysis's choice of loss and effort table.
    int costMode = 0;
    // [id, label, loss uncertainty, loss 1-3, effort uncertainty, effort 1-3] per row.
    ZylGrid perteEffortDanger;
    ZylGrid perteEffortSysteme;
    ZylGrid perteEffortGravite;

    int scenarioCount() const { return scenarioColumns.ids.isEmpty() ? scenarios.size() : scenarioColumns.ids.size(); }

    // Reads the inputs of an analysis; false when the analysis does not exist.
    [[nodiscard]] static bool read(int idAnalyse, ZylResultsInputs &inputs);
};
