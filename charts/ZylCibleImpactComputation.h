#pragma once

#include "ZylBddScenariosManager.h"
#include "ZylCell.h"
#include "ZylCibleImpactRecord.h"

#include <QVector>

// The per-target figures of the analysis per impact target, computed from
// what was already read: the impact targets [id, name, index] in id order,
// the scenarios as numbers (at least figureColumns()) and the acceptability
// grid. The k-th
// target pairs with the k-th impact-level column of the scenarios, whatever
// its index; there are five such columns, so targets past the fifth are
// never analysed.
namespace ZylCibleImpactComputation {

const int kPositions = 5;

// The scenario columns whether a target is selected depends on: the five impact levels.
const QVector<int> &impactColumns();
// The scenario columns the figures read: the impact levels and the four ratings.
const QVector<int> &figureColumns();

// The target positions whose index is not empty and that at least one
// scenario concerns (a non-zero impact level), in position order.
QVector<int> selectedPositions(const ZylGrid &targets, const ZylScenarioNumbers &scenarios);

// Whether the analysis per impact target can be shown: exactly five targets
// and at least one selected.
bool isEnabled(const ZylGrid &targets, const ZylScenarioNumbers &scenarios);

// One record per selected target whose index names a target row.
QVector<ZylCibleImpactRecord> compute(const ZylGrid &targets, const ZylScenarioNumbers &scenarios,
                                      const ZylGrid &acceptabilite);

} // namespace ZylCibleImpactComputation
