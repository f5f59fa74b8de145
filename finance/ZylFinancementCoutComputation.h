#pragma once

#include "ZylBddCostRows.h"
#include "ZylCell.h"
#include "ZylFicheCoutRecord.h"

#include <QVector>

// The cost of every sheet, from rows read once from the store: each scenario
// with an effort level gives its effort value to its linked sheets (a ratio of
// it to the risk-reduction sheets when it also has safety-parameter sheets),
// then each list is re-weighted by the sheets' weights, keeping its total.
// All arithmetic is in 32-bit floating point.
class ZylFinancementCoutComputation
{
public:
    struct Input
    {
        // 0 per system, 1 per danger, 2 per gravity class; any other value
        // gives every scenario the value 0.
        int mode = 0;
        // Percentage of a scenario's value given to its risk-reduction sheets.
        int ratio = 50;
        // [id, label, loss uncertainty, loss 1-3, effort uncertainty, effort 1-3].
        ZylGrid effortGrid;
        ZylBddCostRows rows;
    };

    struct Result
    {
        QVector<ZylFicheCoutRecord> reducRisque;
        QVector<ZylFicheCoutRecord> paramSecu;
    };

    static Result compute(const Input &input);

    // The effort value of a key at a level: column 6 + level of the first row
    // whose label equals the key; 0 without such a row or for a level outside 1 to 3.
    static float scaleValue(const ZylGrid &grid, const QString &key, int level);
    // "A 12" for a risk-reduction sheet named "Action 12"; a one-word name as it is.
    static QString label(const QString &prefix, const QString &name);
};
