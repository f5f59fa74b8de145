#pragma once

#include "ZylBddAllocationInputs.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The safety allocation of the gravity classes over the systems, from the
// sheet's inputs and the scenarios' system codes and initial gravities.
// Plain computation: the sheet reads its cells and the store, this turns
// them into counts, allocations and shares.
class ZylAllocationComputation
{
public:
    struct Input
    {
        int complexite = 0;      // percentage, 0 to 100
        QVector<int> weights;    // one per system, in column order
        int nplus[5] = {0, 0, 0, 0, 0}; // index class - 1
        double p0[5] = {0, 0, 0, 0, 0};
    };

    struct ClassResult
    {
        QVector<int> counts;          // scenarios of the class per system
        int countTotal = 0;
        QVector<double> allocations;  // rescaled so that they add up to p0
        QVector<double> weighted;     // rescaled weighted allocations
        QVector<int> shares;          // percent of the weighted allocations, truncated
    };

    struct Result
    {
        int weightSum = 0;
        ClassResult classes[5];       // index class - 1
        QVector<int> totals;          // scenarios of the five classes per system
        int total = 0;
        int nplusSum = 0;
    };

    // codes: one per system column; scenarios: as counted by the store's read.
    static Result compute(const Input &input, const QStringList &codes, const ZylAllocationScenarioCounts &scenarios);
    // The same from the scenarios themselves: scenario i carries systemes[i] and gravites[i].
    static Result compute(const Input &input, const QStringList &codes, const QVector<QString> &systemes,
                          const QVector<int> &gravites);

private:
    ZylAllocationComputation() = delete;
};
