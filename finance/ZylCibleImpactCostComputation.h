#pragma once

#include "ZylBddScenariosManager.h"
#include "ZylCell.h"
#include "ZylCibleImpactCoutRecord.h"

#include <QVector>

// Spreads the loss and effort value of every scenario over the impact targets
// it touches, in proportion to its impact level on each. Plain computation
// over rows already read: no store access.
namespace ZylCibleImpactCostComputation {

// The scenario row has one impact column per target: targets past this count take no part.
constexpr int maxTargets = 5;

// The scenario columns the pass reads in a cost mode: the key of its loss and
// effort rows (system, danger or Gi), P and E and the five impact levels.
QVector<int> scenarioColumns(int mode);

// cibles: the impact-target grid [id, name, index] in table order; scenarios:
// at least scenarioColumns(mode), in scenario order; perteEffort: the loss and
// effort grid of the cost mode (0 per system, 1 per danger, 2 per gravity
// class; any other mode matches no row). One record per target with an index
// code among the first five, in table order; none when no target has one.
QVector<ZylCibleImpactCoutRecord> compute(const ZylGrid &cibles, const ZylScenarioNumbers &scenarios,
                                          const ZylGrid &perteEffort, int mode);

// The same over scenario grids (ZylScenarioColumn layout).
QVector<ZylCibleImpactCoutRecord> compute(const ZylGrid &cibles, const ZylGrid &scenarios,
                                          const ZylGrid &perteEffort, int mode);

} // namespace ZylCibleImpactCostComputation
