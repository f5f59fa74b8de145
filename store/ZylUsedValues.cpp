#include "ZylUsedValues.h"

#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylScenarioColumn.h"

#include <QHash>
#include <QSet>

namespace {

const int indexCodeColumn = 2;
const int graviteSubIndexColumn = 3;

QString cellText(const ZylGridRow &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column).value().toString() : QString();
}

// Consequences: a row lists the next distinct scenario text of its prefix,
// in the order the scenarios first use them.
QStringList usedConsequences(const ZylGrid &outer, const ZylGrid &scenarios, int keyColumn, int scenarioColumn)
{
    QHash<QString, QStringList> textsByPrefix;
    QSet<QString> seen;
    for (const ZylGridRow &scenario : scenarios) {
        const QString text = cellText(scenario, scenarioColumn);
        if (seen.contains(text))
            continue;
        seen.insert(text);
        textsByPrefix[text.left(2)].append(text);
    }
    QHash<QString, int> next;
    QStringList values;
    for (const ZylGridRow &row : outer) {
        const QString key = cellText(row, keyColumn);
        const auto texts = textsByPrefix.constFind(key);
        if (texts == textsByPrefix.constEnd())
            continue;
        int &cursor = next[key];
        if (cursor < texts->size())
            values.append(texts->at(cursor++));
    }
    return values;
}

} // namespace

namespace ZylUtils {

QStringList usedValues(const ZylGrid &outer, const ZylGrid &scenarios, int keyColumn,
                       int scenarioColumn, UsedValue what)
{
    if (what == UsedValue::Consequence)
        return usedConsequences(outer, scenarios, keyColumn, scenarioColumn);
    QSet<QString> used;
    for (const ZylGridRow &scenario : scenarios)
        used.insert(cellText(scenario, scenarioColumn));
    QSet<QString> listed;
    QStringList values;
    for (const ZylGridRow &row : outer) {
        const QString key = cellText(row, keyColumn);
        if (!used.contains(key) || listed.contains(key))
            continue;
        listed.insert(key);
        values.append(what == UsedValue::IndexName ? cellText(row, 1) : key);
    }
    return values;
}

QStringList getUsedConsequences()
{
    return usedValues(ZylBddGraviteManager::getGravite(), ZylBddScenariosManager::getScenarios(),
                      graviteSubIndexColumn, ZylScenarioColumn::Consequences, UsedValue::Consequence);
}

QStringList getUsedDangerIndexes()
{
    return usedValues(ZylBddIndexDangerManager::getIndexDanger(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, ZylScenarioColumn::IndexDanger, UsedValue::IndexCode);
}

QStringList getUsedDangerNames()
{
    return usedValues(ZylBddIndexDangerManager::getIndexDanger(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, ZylScenarioColumn::IndexDanger, UsedValue::IndexName);
}

QStringList getUsedSystemeIndexes()
{
    return usedValues(ZylBddIndexSystemeManager::getIndexSysteme(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, ZylScenarioColumn::IndexSysteme, UsedValue::IndexCode);
}

QStringList getUsedSystemeNames()
{
    return usedValues(ZylBddIndexSystemeManager::getIndexSysteme(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, ZylScenarioColumn::IndexSysteme, UsedValue::IndexName);
}

} // namespace ZylUtils
