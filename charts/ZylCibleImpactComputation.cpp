#include "ZylCibleImpactComputation.h"

#include "ZylCriticite.h"
#include "ZylGridValue.h"
#include "ZylScenarioColumn.h"

#include <QLoggingCategory>

#include <cmath>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcCibleImpact, "quorvane.charts.cible", QtInfoMsg)

// The fields of one block (initial or residual) of a record.
struct BlockFields
{
    float &rMax, &rMin, &rMoy;
    float &vMax, &vMin, &vMoy;
    float &gMax, &gMin, &gMoy;
};

// A gravity and a likelihood of a scenario, for one block.
struct Rating
{
    int g, v;
};

float ratio(float sum, int count)
{
    return count > 0 ? sum / float(count) : 0.0f;
}

// V x L x G / 3: the product in single precision, the division in double.
float risk(int g, float level, int v)
{
    const float product = float(v) * level * float(g);
    return float(double(product) / 3.0);
}

// 100 x a risk to the nearest integer, halves upward: risks equal to two
// decimals compare equal.
double hundredths(double value)
{
    return std::floor(value * 100.0 + 0.5);
}

// The place of each impact column among the columns read.
QVector<int> impactPlaces(const ZylScenarioNumbers &scenarios)
{
    QVector<int> places;
    for (int k = 0; k < ZylCibleImpactComputation::kPositions; ++k)
        places.append(scenarios.columns.indexOf(ZylScenarioColumn::Lpt + k));
    return places;
}

// The values the figures use, straight from the numbers read: no second
// table of the scenarios. The initial classes come from a table of the
// twenty-five rated pairs, as every other pair has class 0.
class ScenarioValues
{
public:
    ScenarioValues(const ZylScenarioNumbers &scenarios, const ZylGrid &acceptabilite)
        : m_scenarios(scenarios)
        , m_impacts(impactPlaces(scenarios))
        , m_gi(scenarios.columns.indexOf(ZylScenarioColumn::Gi))
        , m_vi(scenarios.columns.indexOf(ZylScenarioColumn::Vi))
        , m_gr(scenarios.columns.indexOf(ZylScenarioColumn::Gr))
        , m_vr(scenarios.columns.indexOf(ZylScenarioColumn::Vr))
    {
        for (int g = 1; g <= 5; ++g)
            for (int v = 1; v <= 5; ++v)
                m_classes[g][v] = zylCriticiteFromAcceptabilite(acceptabilite, g, v);
    }

    int count() const { return m_scenarios.count(); }
    float level(int s, int k) const { return float(m_scenarios.valueOrZero(s, m_impacts.at(k))); }
    Rating initial(int s) const { return {m_scenarios.valueOrZero(s, m_gi), m_scenarios.valueOrZero(s, m_vi)}; }
    Rating residual(int s) const { return {m_scenarios.valueOrZero(s, m_gr), m_scenarios.valueOrZero(s, m_vr)}; }
    int classInit(int s) const
    {
        const Rating r = initial(s);
        return r.g >= 1 && r.g <= 5 && r.v >= 1 && r.v <= 5 ? m_classes[r.g][r.v] : 0;
    }

private:
    const ZylScenarioNumbers &m_scenarios;
    const QVector<int> m_impacts;
    const int m_gi, m_vi, m_gr, m_vr;
    int m_classes[6][6] = {};
};

// The extremes and means of one block over the scenarios of position k. A
// block without any positive risk keeps 0 everywhere: its extremes would
// otherwise match the zero risks of scenarios that do not concern the target.
// Returns the number of scenarios at the maximum.
int fillBlock(const ScenarioValues &scenarios, int k, Rating (ScenarioValues::*rating)(int) const, BlockFields f)
{
    int counted = 0;
    float gSum = 0.0f, vSum = 0.0f;
    float rMax = 0.0f, rMin = std::numeric_limits<float>::max();
    for (int s = 0; s < scenarios.count(); ++s) {
        const float level = scenarios.level(s, k);
        if (!(level > 0.0f))
            continue;
        const Rating r = (scenarios.*rating)(s);
        const float value = risk(r.g, level, r.v);
        if (!(value > 0.0f))
            continue;
        ++counted;
        rMax = std::max(rMax, value);
        rMin = std::min(rMin, value);
        gSum += float(r.g);
        vSum += float(r.v);
    }
    f.rMax = f.rMin = f.rMoy = f.vMax = f.vMin = f.vMoy = f.gMax = f.gMin = f.gMoy = 0.0f;
    if (counted == 0)
        return 0;
    f.gMoy = ratio(gSum, counted);
    f.vMoy = ratio(vSum, counted);

    const double maxKey = hundredths(double(rMax));
    const double minKey = hundredths(double(rMin));
    int atMax = 0, atMin = 0;
    float gMax = 0.0f, vMax = 0.0f, gMin = 0.0f, vMin = 0.0f;
    for (int s = 0; s < scenarios.count(); ++s) {
        const Rating r = (scenarios.*rating)(s);
        const double key = hundredths(double(float(r.g) * scenarios.level(s, k) * float(r.v)) / 3.0);
        if (key == maxKey) {
            ++atMax;
            gMax += float(r.g);
            vMax += float(r.v);
        }
        if (key == minKey) {
            ++atMin;
            gMin += float(r.g);
            vMin += float(r.v);
        }
    }
    f.gMax = ratio(gMax, atMax);
    f.vMax = ratio(vMax, atMax);
    f.gMin = ratio(gMin, atMin);
    f.vMin = ratio(vMin, atMin);
    // Each risk is shown as the product of the mean likelihood and gravity behind it.
    f.rMax = f.vMax * f.gMax;
    f.rMin = f.vMin * f.gMin;
    f.rMoy = f.vMoy * f.gMoy;
    return atMax;
}

QVector<int> candidatePositions(const ZylGrid &targets)
{
    QVector<int> positions;
    for (int k = 0; k < targets.size() && k < ZylCibleImpactComputation::kPositions; ++k)
        if (!zylGridValue(targets.at(k), 2).toString().isEmpty())
            positions.append(k);
    return positions;
}

} // namespace

namespace ZylCibleImpactComputation {

const QVector<int> &impactColumns()
{
    static const QVector<int> columns = {ZylScenarioColumn::Lpt, ZylScenarioColumn::Lpf, ZylScenarioColumn::Lph,
                                         ZylScenarioColumn::Lpm, ZylScenarioColumn::Lpe};
    return columns;
}

const QVector<int> &figureColumns()
{
    static const QVector<int> columns = impactColumns()
                                        + QVector<int>{ZylScenarioColumn::Gi, ZylScenarioColumn::Vi,
                                                       ZylScenarioColumn::Gr, ZylScenarioColumn::Vr};
    return columns;
}

QVector<int> selectedPositions(const ZylGrid &targets, const ZylScenarioNumbers &scenarios)
{
    const QVector<int> candidates = candidatePositions(targets);
    const QVector<int> impacts = impactPlaces(scenarios);
    // A level concerns its target when it is not 0.
    bool concerned[kPositions] = {};
    for (int row = 0; row < scenarios.count(); ++row)
        for (int k : candidates)
            concerned[k] = concerned[k] || scenarios.valueOrZero(row, impacts.at(k)) != 0;
    QVector<int> selected;
    for (int k : candidates)
        if (concerned[k])
            selected.append(k);
    return selected;
}

bool isEnabled(const ZylGrid &targets, const ZylScenarioNumbers &scenarios)
{
    return targets.size() == kPositions && !selectedPositions(targets, scenarios).isEmpty();
}

QVector<ZylCibleImpactRecord> compute(const ZylGrid &targets, const ZylScenarioNumbers &scenarios,
                                      const ZylGrid &acceptabilite)
{
    QVector<ZylCibleImpactRecord> records;
    const QVector<int> selected = selectedPositions(targets, scenarios);
    if (selected.isEmpty())
        return records;
    const ScenarioValues values(scenarios, acceptabilite);
    for (int k : selected) {
        ZylCibleImpactRecord record;
        record.cibleIndex = zylGridValue(targets.at(k), 2).toString();
        // Targets sharing an index share the name of the first stored one.
        bool named = false;
        for (const ZylGridRow &target : targets) {
            if (zylGridValue(target, 2).toString() == record.cibleIndex) {
                record.cibleName = zylGridValue(target, 1).toString();
                named = true;
                break;
            }
        }
        if (!named)
            continue;
        for (int s = 0; s < values.count(); ++s) {
            const float level = values.level(s, k);
            if (!(level > 0.0f))
                continue;
            ++record.nbScenarios;
            record.poidsCible = int(float(record.poidsCible) + level);
            const Rating initial = values.initial(s);
            const int gv = initial.g * initial.v;
            const int classInit = initial.v > 0 ? values.classInit(s) : 0;
            if (classInit == 1)
                record.gvC1 += gv;
            else if (classInit == 2)
                record.gvC2 += gv;
            else if (classInit == 3)
                record.gvC3 += gv;
        }
        fillBlock(values, k, &ScenarioValues::initial,
                  {record.rMaxInit, record.rMinInit, record.rMoyInit, record.vMaxInit, record.vMinInit,
                   record.vMoyInit, record.gMaxInit, record.gMinInit, record.gMoyInit});
        const int atMaxRes = fillBlock(values, k, &ScenarioValues::residual,
                  {record.rMaxRes, record.rMinRes, record.rMoyRes, record.vMaxRes, record.vMinRes, record.vMoyRes,
                   record.gMaxRes, record.gMinRes, record.gMoyRes});
        qCDebug(lcCibleImpact) << "target" << record.cibleIndex << "rMaxRes" << record.rMaxRes << "at max" << atMaxRes
                               << "gMaxRes"
                               << record.gMaxRes << "vMaxRes" << record.vMaxRes;
        records.append(record);
    }
    return records;
}

} // namespace ZylCibleImpactComputation
