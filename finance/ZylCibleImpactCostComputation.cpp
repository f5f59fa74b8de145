#include "ZylCibleImpactCostComputation.h"

#include "ZylGridValue.h"
#include "ZylScenarioColumn.h"

#include <QHash>

namespace {

const int indexCodeColumn = 2;
const int keyColumn = 1;
const int lossUncertaintyColumn = 2;
const int effortUncertaintyColumn = 6;

// The values of one loss or effort row as numbers: levels 1 to 3 hold the
// value after the uncertainty column and the uncertainty as a fraction; any
// other level holds 0 for both.
struct LevelCosts
{
    float value[4] = {};
    float uncertainty[4] = {};

    float valueAt(int level) const { return level >= 1 && level <= 3 ? value[level] : 0.0f; }
    float uncertaintyAt(int level) const { return level >= 1 && level <= 3 ? uncertainty[level] : 0.0f; }
};

LevelCosts levelCosts(const ZylGridRow &row, int uncertaintyColumn)
{
    LevelCosts costs;
    for (int level = 1; level <= 3; ++level) {
        costs.value[level] = zylGridValue(row, uncertaintyColumn + level).toFloat();
        costs.uncertainty[level] = zylGridValue(row, uncertaintyColumn).toFloat() / 100.0f;
    }
    return costs;
}

struct RowCosts
{
    LevelCosts perte;
    LevelCosts effort;
};

// The scenario column that picks the loss and effort row; -1 for no row.
int keyColumnOfMode(int mode)
{
    switch (mode) {
    case 0:
        return ZylScenarioColumn::IndexSysteme;
    case 1:
        return ZylScenarioColumn::IndexDanger;
    case 2:
        return ZylScenarioColumn::Gi;
    default:
        return -1;
    }
}

// Finds the loss and effort row of each scenario: by its system or danger
// code (modes 0 and 1, through the place of the code among the texts read) or
// by "G" and its initial gravity (mode 2). The first row of a key decides, as
// a lookup from the top would. Each key is looked up once.
class CostRows
{
public:
    CostRows(const ZylGrid &perteEffort, const ZylScenarioNumbers &scenarios, int mode)
        : m_mode(mode)
    {
        m_costs.reserve(perteEffort.size());
        for (const ZylGridRow &row : perteEffort)
            m_costs.append({levelCosts(row, lossUncertaintyColumn), levelCosts(row, effortUncertaintyColumn)});
        if (mode < 0 || mode > 2)
            return;
        m_rowOfKey.reserve(perteEffort.size());
        for (int r = perteEffort.size() - 1; r >= 0; --r)
            m_rowOfKey[zylGridValue(perteEffort.at(r), keyColumn).toString()] = r;
        m_key = scenarios.columns.indexOf(keyColumnOfMode(mode));
        if (mode == 2)
            return;
        m_rowOfText.reserve(scenarios.texts.size());
        for (const QString &text : scenarios.texts)
            m_rowOfText.append(m_rowOfKey.value(text, -1));
    }

    // The costs of the scenario's row; all 0 when it has none.
    const RowCosts &of(const ZylScenarioNumbers &scenarios, int scenario)
    {
        const int r = rowOf(m_key < 0 ? 0 : scenarios.at(scenario, m_key));
        return r < 0 ? m_none : m_costs.at(r);
    }

private:
    int rowOf(int key)
    {
        if (m_mode < 0 || m_mode > 2)
            return -1;
        if (m_mode != 2)
            return m_key < 0 ? m_rowOfKey.value(QString(), -1) : m_rowOfText.value(key, -1);
        auto found = m_rowOfGravity.constFind(key);
        if (found == m_rowOfGravity.constEnd())
            found = m_rowOfGravity.insert(key, m_rowOfKey.value(QStringLiteral("G") + QString::number(key), -1));
        return found.value();
    }

    int m_mode;
    int m_key = -1;
    QVector<RowCosts> m_costs;
    RowCosts m_none;
    QHash<QString, int> m_rowOfKey;
    QVector<int> m_rowOfText;
    QHash<int, int> m_rowOfGravity;
};

void add(ZylCibleImpactCoutRecord &record, float share, float eVal, float eUnc, float pVal, float pUnc)
{
    record.effort += share * eVal;
    record.effortMin += (1.0f - eUnc) * share * eVal;
    record.effortMax += (1.0f + eUnc) * share * eVal;
    record.perte += share * pVal;
    record.perteMin += (1.0f - pUnc) * share * pVal;
    record.perteMax += (1.0f + pUnc) * share * pVal;
}

} // namespace

namespace ZylCibleImpactCostComputation {

QVector<int> scenarioColumns(int mode)
{
    QVector<int> columns = {ZylScenarioColumn::P,   ZylScenarioColumn::E,   ZylScenarioColumn::Lpt,
                            ZylScenarioColumn::Lpf, ZylScenarioColumn::Lph, ZylScenarioColumn::Lpm,
                            ZylScenarioColumn::Lpe};
    const int key = keyColumnOfMode(mode);
    if (key >= 0)
        columns.prepend(key);
    return columns;
}

QVector<ZylCibleImpactCoutRecord> compute(const ZylGrid &cibles, const ZylScenarioNumbers &scenarios,
                                          const ZylGrid &perteEffort, int mode)
{
    // Target k (0-based) pairs with the scenario's impact column Lpt + k.
    QVector<int> activeImpacts;
    QVector<ZylCibleImpactCoutRecord> records;
    for (int k = 0; k < cibles.size() && k < maxTargets; ++k) {
        const QString code = zylGridValue(cibles.at(k), indexCodeColumn).toString();
        if (code.isEmpty())
            continue;
        activeImpacts << scenarios.columns.indexOf(ZylScenarioColumn::Lpt + k);
        ZylCibleImpactCoutRecord record;
        record.label = code;
        records << record;
    }
    if (records.isEmpty())
        return records;

    CostRows costRows(perteEffort, scenarios, mode);
    const int pColumn = scenarios.columns.indexOf(ZylScenarioColumn::P);
    const int eColumn = scenarios.columns.indexOf(ZylScenarioColumn::E);
    for (int s = 0; s < scenarios.count(); ++s) {
        // The running sum is kept whole, as the levels are.
        int total = 0;
        for (int k : qAsConst(activeImpacts))
            total = int(float(total) + float(scenarios.valueOrZero(s, k)));
        if (total == 0)
            continue;
        const RowCosts &costs = costRows.of(scenarios, s);
        const int e = scenarios.valueOrZero(s, eColumn);
        const int p = scenarios.valueOrZero(s, pColumn);
        const float eVal = costs.effort.valueAt(e);
        const float eUnc = costs.effort.uncertaintyAt(e);
        const float pVal = costs.perte.valueAt(p);
        const float pUnc = costs.perte.uncertaintyAt(p);
        for (int i = 0; i < activeImpacts.size(); ++i) {
            const float w = float(scenarios.valueOrZero(s, activeImpacts.at(i)));
            add(records[i], w / float(total), eVal, eUnc, pVal, pUnc);
        }
    }
    return records;
}

QVector<ZylCibleImpactCoutRecord> compute(const ZylGrid &cibles, const ZylGrid &scenarios,
                                          const ZylGrid &perteEffort, int mode)
{
    return compute(cibles, ZylScenarioNumbers::fromGrid(scenarios, scenarioColumns(mode)), perteEffort, mode);
}

} // namespace ZylCibleImpactCostComputation
