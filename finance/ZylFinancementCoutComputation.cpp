/*
 * Splits each scenario's effort value among its linked sheets, then shifts cost between the sheets
 * of a list by weight. The grid and the links are first indexed by hash, so the pass over the
 * scenarios needs no repeated searches. Two accumulators, one per kind of sheet, gather raw shares
 * and their total; weighting needs that finished total, so it runs only after the last scenario,
 * and sorting by position comes last.
 */
#include "ZylFinancementCoutComputation.h"

#include <QHash>

#include <algorithm>

namespace {

// The three effort levels sit just after this column, so level 1 is read from column 7 and level 3
// from column 9.
const int kEffortColumn = 6;

// The row of each label in the grid: the first one wins, as in a walk in grid order.
QHash<QString, int> firstRows(const ZylGrid &grid)
{
    QHash<QString, int> rows;
    rows.reserve(grid.size());
    // insert() replaces: walking backwards leaves the first row of each label.
    for (int i = grid.size() - 1; i >= 0; --i) {
        if (grid.at(i).size() > 1)
            rows.insert(grid.at(i).at(1).value().toString(), i);
    }
    return rows;
}

float effortAt(const ZylGridRow &row, int level)
{
    // A row too short for the level counts as 0 instead of being read past its end.
    if (level < 1 || level > 3 || row.size() <= kEffortColumn + level)
        return 0.0f;
    return row.at(kEffortColumn + level).value().toFloat();
}

// The default branch serves mode 2, giving "G3" for a gravity of 3; compute() doesn't call this
// for modes outside 0 to 2.
QString keyOf(int mode, const ZylCostScenarioRow &scenario)
{
    switch (mode) {
    case 0:
        return scenario.indexSysteme;
    case 1:
        return scenario.indexDanger;
    default:
        return QLatin1Char('G') + QString::number(scenario.gi);
    }
}

// The fiche ids of each scenario's links, in link order.
QHash<int, QVector<int>> byScenario(const QVector<ZylCostLinkRow> &links)
{
    QHash<int, QVector<int>> grouped;
    // Repeated links are kept: a sheet linked twice to a scenario counts twice in the divisor and
    // receives two shares.
    for (const ZylCostLinkRow &link : links)
        grouped[link.scenarioId].append(link.ficheId);
    return grouped;
}

// One list being filled: its records, where each sheet's record is, and its total.
struct Accumulator
{
    QString prefix;
    // Not owned: points into the input of compute(), which must outlive the accumulator.
    const QHash<int, ZylCostSheetRow> *sheets;
    QVector<ZylFicheCoutRecord> records;
    QHash<int, int> indexOf;
    float total = 0.0f;

    void add(int ficheId, int scenarioId, float share)
    {
        const auto found = indexOf.constFind(ficheId);
        if (found != indexOf.constEnd()) {
            ZylFicheCoutRecord &record = records[found.value()];
            record.cost += share;
            record.count += 1;
        } else {
            // A sheet id absent from the map yields a default row, so the link still makes a
            // record and its share stays in the total.
            const ZylCostSheetRow sheet = sheets->value(ficheId);
            ZylFicheCoutRecord record;
            record.ficheId = ficheId;
            record.scenarioId = scenarioId;
            record.label = ZylFinancementCoutComputation::label(prefix, sheet.name);
            record.cost = share;
            record.poids = float(sheet.poids);
            record.poidsRead = sheet.poids;
            record.revision = sheet.revision;
            record.position = sheet.position;
            record.count = 1;
            // The size before the append is the index the new record will take, so this line must
            // stay ahead of it.
            indexOf.insert(ficheId, records.size());
            records.append(record);
        }
        total += share;
    }

    // Moves cost between the sheets by their weights, keeping the total. A
    // weighted sum that is not above 0 (all weights or all costs 0, negative
    // weights) has nothing to share out: every cost is 0, never a division by 0.
    void weight()
    {
        // Costs of 100 and 300 with weights 1 and 3 give sum = 1000 and total = 400, so they
        // become 40 and 360, still 400 together. Run it once: it overwrites the raw costs it
        // reads.
        float sum = 0.0f;
        for (const ZylFicheCoutRecord &record : records)
            sum += record.cost * record.poids;
        for (ZylFicheCoutRecord &record : records)
            record.cost = sum > 0.0f ? record.poids * record.cost * total / sum : 0.0f;
    }

    // Equal positions keep the order of the computation.
    QVector<ZylFicheCoutRecord> sorted()
    {
        // Reordering the records makes the indexes in indexOf stale, so nothing may be added after
        // this.
        std::stable_sort(records.begin(), records.end(),
                         [](const ZylFicheCoutRecord &a, const ZylFicheCoutRecord &b) { return a.position < b.position; });
        return records;
    }
};

} // namespace

float ZylFinancementCoutComputation::scaleValue(const ZylGrid &grid, const QString &key, int level)
{
    for (const ZylGridRow &row : grid) {
        if (row.size() > 1 && row.at(1).value().toString() == key && level >= 1 && level <= 3)
            return effortAt(row, level);
    }
    return 0.0f;
}

QString ZylFinancementCoutComputation::label(const QString &prefix, const QString &name)
{
    // Only the second word is kept: with prefix "A ", "Action 12 bis" becomes "A 12".
    const QStringList parts = name.split(QLatin1Char(' '));
    return parts.size() >= 2 ? prefix + parts.at(1) : name;
}

ZylFinancementCoutComputation::Result ZylFinancementCoutComputation::compute(const Input &input)
{
    const bool hasGrid = input.mode >= 0 && input.mode <= 2;
    const QHash<QString, int> rowOf = hasGrid ? firstRows(input.effortGrid) : QHash<QString, int>();
    const QHash<int, QVector<int>> risqueLinks = byScenario(input.rows.risqueLinks);
    const QHash<int, QVector<int>> secuLinks = byScenario(input.rows.secuLinks);
    const int ratio = input.ratio;

    Accumulator risque{QStringLiteral("A "), &input.rows.risqueSheets, {}, {}, 0.0f};
    Accumulator secu{QStringLiteral("P "), &input.rows.secuSheets, {}, {}, 0.0f};
    const QVector<int> none;
    for (const ZylCostScenarioRow &scenario : input.rows.scenarios) {
        // Level 0 leaves no trace, not even a record for the linked sheets. Another level outside
        // 1 to 3 does create records, with a share of 0.
        if (scenario.e == 0)
            continue;
        float value = 0.0f;
        if (hasGrid) {
            const auto row = rowOf.constFind(keyOf(input.mode, scenario));
            if (row != rowOf.constEnd())
                value = effortAt(input.effortGrid.at(row.value()), scenario.e);
        }
        const auto a = risqueLinks.constFind(scenario.id);
        const auto b = secuLinks.constFind(scenario.id);
        // Both branches are const lvalues of one type, so the reference binds to the stored list
        // without a copy; none must outlive it.
        const QVector<int> &risqueFiches = a != risqueLinks.constEnd() ? a.value() : none;
        const QVector<int> &secuFiches = b != secuLinks.constEnd() ? b.value() : none;
        const int nA = risqueFiches.size();
        const int nB = secuFiches.size();
        for (int fiche : risqueFiches) {
            // With a value of 1000, a ratio of 50, two risk-reduction sheets and one
            // safety-parameter sheet, each of the two gets 50 * 1000 / 200 = 250 and the other
            // gets 500. The loop body runs only when nA is above 0, so the division is never by 0.
            const float share = nB == 0 ? value / nA : ratio * value / (nA * 100);
            risque.add(fiche, scenario.id, share);
        }
        for (int fiche : secuFiches) {
            const float share = (1.0f - ratio / 100.0f) * value / nB;
            secu.add(fiche, scenario.id, share);
        }
    }
    risque.weight();
    secu.weight();
    return {risque.sorted(), secu.sorted()};
}
