#pragma once

#include "ZylCell.h"
#include "ZylCibleImpactCoutRecord.h"

#include <QVector>

// Spreads the loss and effort value of every scenario over the impact targets
// it touches, in proportion to its impact level on each. Plain computation
// over grids already read: no store access.
namespace ZylCibleImpactComputation {

// The scenario row has one impact column per target: targets past this count take no part.
constexpr int maxTargets = 5;

// cibles: the impact-target grid [id, name, index] in table order; scenarios:
// scenario grids (ZylScenarioColumn layout; the danger, system, impact,
// Gi, P and E columns are read); perteEffort: the loss and effort grid of the
// cost mode (0 per system, 1 per danger, 2 per gravity class; any other mode
// matches no row). One record per target with an index code among the first
// five, in table order; none when no target has one.
QVector<ZylCibleImpactCoutRecord> compute(const ZylGrid &cibles, const ZylGrid &scenarios,
                                          const ZylGrid &perteEffort, int mode);

} // namespace ZylCibleImpactComputation
