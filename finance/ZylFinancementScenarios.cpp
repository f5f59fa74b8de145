/*
 * Reduces the scenarios of the current analysis to danger, system and the two levels, and turns
 * lists of levels into chart data. The pie and the legend share one counting function, so they
 * agree on which levels count.
 */
#include "ZylFinancementScenarios.h"

#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylScenarioColumn.h"

#include <QSet>

namespace {

// Index k of the result holds the number of levels equal to k: 0, 1, 1, 3, 5 gives 1, 2, 0, 1, the
// 5 being dropped.
QVector<int> countLevels(const QVector<int> &levels)
{
    QVector<int> counts(4, 0);
    for (int level : levels) {
        if (level >= 0 && level <= 3)
            ++counts[level];
    }
    return counts;
}

} // namespace

ZylFinancementScenarios ZylFinancementScenarios::load()
{
    ZylFinancementScenarios scenarios;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // With no current analysis the result is empty, not an error.
    if (idAnalyse < 0)
        return scenarios;
    const ZylGrid grid = ZylBddScenariosManager::getScenarios(
        idAnalyse, {ZylScenarioColumn::IndexDanger, ZylScenarioColumn::IndexSysteme, ZylScenarioColumn::P,
                    ZylScenarioColumn::E});
    QSet<QString> dangers;
    QSet<QString> systemes;
    scenarios.rows.reserve(grid.size());
    for (const ZylGridRow &line : grid) {
        // Cells are read at their position in the full column list, even though four columns are
        // requested, so a shorter row cannot be indexed and is skipped.
        if (line.size() < ZylScenarioColumn::Count)
            continue;
        Row row;
        row.danger = line.at(ZylScenarioColumn::IndexDanger).value().toString();
        row.systeme = line.at(ZylScenarioColumn::IndexSysteme).value().toString();
        // A value that does not convert to a number becomes 0 and is then counted as level 0.
        row.p = line.at(ZylScenarioColumn::P).value().toInt();
        row.e = line.at(ZylScenarioColumn::E).value().toInt();
        // The set makes the duplicate test fast; the list beside it keeps the order of first
        // appearance, which a QSet does not.
        if (!dangers.contains(row.danger)) {
            dangers.insert(row.danger);
            scenarios.dangers << row.danger;
        }
        if (!systemes.contains(row.systeme)) {
            systemes.insert(row.systeme);
            scenarios.systemes << row.systeme;
        }
        scenarios.rows.append(row);
    }
    return scenarios;
}

QVariantMap ZylFinancementScenarios::levelPie(const QVector<int> &levels, bool isPertes)
{
    static const char *const colors[] = {"#D3D800", "#009ED4", "#B81A5D", "#F18700"};
    const QVector<int> counts = countLevels(levels);
    const int total = counts.at(0) + counts.at(1) + counts.at(2) + counts.at(3);
    const QString prefix = isPertes ? QStringLiteral("p") : QStringLiteral("e");
    QVariantList slices;
    for (int k = 0; k < 4; ++k) {
        // Truncation can leave the sum under 100: counts of 1, 1, 1, 0 give 33, 33, 33, 0. The
        // test on the total avoids dividing by zero.
        const int value = total > 0 ? int(100.0f * float(counts.at(k)) / float(total)) : 0;
        slices << QVariantMap{{QStringLiteral("value"), value},
                              {QStringLiteral("color"), QLatin1String(colors[k])},
                              {QStringLiteral("name"), prefix + QString::number(k)}};
    }
    return {{QStringLiteral("datasets"), slices}};
}

QVariantList ZylFinancementScenarios::levelLegend(const QVector<int> &levels)
{
    const QVector<int> counts = countLevels(levels);
    // The last entry is the total the pie's percentages are taken from, not the size of the list
    // passed in.
    return {counts.at(0), counts.at(1), counts.at(2), counts.at(3),
            counts.at(0) + counts.at(1) + counts.at(2) + counts.at(3)};
}
