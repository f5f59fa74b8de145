/*
 * Shares the loss and effort of each scenario among the impact targets in proportion to the
 * scenario's impact weights. Targets with an index code each get a record, the loss and effort
 * rows are indexed by key, and one pass over the scenarios then adds each target's share with its
 * low and high bounds. The mode decides which scenario field is the key, so it must match the
 * table given as perteEffort.
 */
#include "ZylCibleImpactComputation.h"

#include "ZylScenarioColumn.h"

#include <QHash>

namespace {

const int indexCodeColumn = 2;
// In a loss and effort row the key is followed by the loss uncertainty in column 2 and its levels
// 1 to 3 in columns 3 to 5, then the effort uncertainty in column 6 and its levels in columns 7 to
// 9.
const int keyColumn = 1;
const int lossUncertaintyColumn = 2;
const int effortUncertaintyColumn = 6;

QVariant cell(const ZylGridRow &row, int column)
{
    // A missing cell gives an invalid QVariant, which reads as 0 or as an empty string, so short
    // rows need no test in the callers.
    return column >= 0 && column < row.size() ? row.at(column).value() : QVariant();
}

// The value of one level (1 to 3) after the uncertainty column; 0 outside.
float levelValue(const ZylGridRow &row, int uncertaintyColumn, int level)
{
    if (level < 1 || level > 3)
        return 0.0f;
    return cell(row, uncertaintyColumn + level).toFloat();
}

float uncertainty(const ZylGridRow &row, int uncertaintyColumn, int level)
{
    if (level < 1 || level > 3)
        return 0.0f;
    // Stored in percent and used as a fraction: 20 becomes 0.2.
    return cell(row, uncertaintyColumn).toFloat() / 100.0f;
}

QString scenarioKey(const ZylGridRow &scenario, int mode)
{
    switch (mode) {
    case 0:
        return cell(scenario, ZylScenarioColumn::IndexSysteme).toString();
    case 1:
        return cell(scenario, ZylScenarioColumn::IndexDanger).toString();
    case 2:
        // Gravity keys are built to match the table's texts, so a Gi of 3 looks up G3.
        return QStringLiteral("G") + QString::number(cell(scenario, ZylScenarioColumn::Gi).toInt());
    default:
        return QString();
    }
}

void add(ZylCibleImpactCoutRecord &record, float share, float eVal, float eUnc, float pVal, float pUnc)
{
    // A share of 0.25 of an effort of 1000 with an uncertainty of 0.2 adds 250 to the effort, 200
    // to its minimum and 300 to its maximum.
    record.effort += share * eVal;
    record.effortMin += (1.0f - eUnc) * share * eVal;
    record.effortMax += (1.0f + eUnc) * share * eVal;
    record.perte += share * pVal;
    record.perteMin += (1.0f - pUnc) * share * pVal;
    record.perteMax += (1.0f + pUnc) * share * pVal;
}

} // namespace

namespace ZylCibleImpactComputation {

QVector<ZylCibleImpactCoutRecord> compute(const ZylGrid &cibles, const ZylGrid &scenarios,
                                          const ZylGrid &perteEffort, int mode)
{
    // Target k (0-based) pairs with the scenario's impact column Lpt + k.
    QVector<int> activeTargets;
    QVector<ZylCibleImpactCoutRecord> records;
    for (int k = 0; k < cibles.size() && k < maxTargets; ++k) {
        const QString code = cell(cibles.at(k), indexCodeColumn).toString();
        if (code.isEmpty())
            continue;
        // Keeps the target's original position, so skipping one without a code does not shift the
        // impact columns of those after it. Entry i here and records[i] describe the same target.
        activeTargets << k;
        ZylCibleImpactCoutRecord record;
        record.label = code;
        records << record;
    }
    if (records.isEmpty())
        return records;

    // The first row of each key decides, as a lookup from the top would.
    QHash<QString, int> rowOfKey;
    if (mode >= 0 && mode <= 2) {
        rowOfKey.reserve(perteEffort.size());
        // Going from the bottom up lets an earlier row overwrite a later one with the same key.
        for (int r = perteEffort.size() - 1; r >= 0; --r)
            rowOfKey[cell(perteEffort.at(r), keyColumn).toString()] = r;
    }

    // Stands in for a key that is not found: its cells all read as 0, so the scenario adds
    // nothing. It lives outside the loop because row is a reference to it.
    const ZylGridRow noRow;
    for (const ZylGridRow &scenario : scenarios) {
        const int e = cell(scenario, ZylScenarioColumn::E).toInt();
        const int p = cell(scenario, ZylScenarioColumn::P).toInt();
        const auto found = rowOfKey.constFind(scenarioKey(scenario, mode));
        const ZylGridRow &row = found == rowOfKey.constEnd() ? noRow : perteEffort.at(found.value());
        const float eVal = levelValue(row, effortUncertaintyColumn, e);
        const float eUnc = uncertainty(row, effortUncertaintyColumn, e);
        const float pVal = levelValue(row, lossUncertaintyColumn, p);
        const float pUnc = uncertainty(row, lossUncertaintyColumn, p);

        // The running sum is kept whole, as the levels are.
        int total = 0;
        for (int k : activeTargets)
            total = int(float(total) + cell(scenario, ZylScenarioColumn::Lpt + k).toFloat());
        // A zero total would be divided by below, so such a scenario is left out for every target.
        if (total == 0)
            continue;
        for (int i = 0; i < activeTargets.size(); ++i) {
            // Weights of 1 and 3 make a total of 4, hence shares of 0.25 and 0.75.
            const float w = cell(scenario, ZylScenarioColumn::Lpt + activeTargets.at(i)).toFloat();
            add(records[i], w / float(total), eVal, eUnc, pVal, pUnc);
        }
    }
    return records;
}

} // namespace ZylCibleImpactComputation
