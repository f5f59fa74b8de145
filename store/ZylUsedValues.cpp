/*
 * Works out which index codes, index names and consequence texts the scenarios use, listed in the
 * order of the index or gravite rows. The scenario texts are gathered first, as a set for the
 * indexes and as an ordered list for consequences, and a walk over the rows then picks the
 * matches. The getUsed functions read both sides from the store, the Among functions take texts
 * the caller already holds, and usedValues() is given both sides as grids.
 */
#include "ZylUsedValues.h"

#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexStore.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylScenarioColumn.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace {

// Key positions in the rows of getIndexDanger() and getIndexSysteme(), and on the next line in
// those of getGravite(); they are not scenario columns.
const int indexCodeColumn = 2;
const int graviteSubIndexColumn = 3;

// A column the row lacks gives an empty text, so a short row is matched as if its key were empty.
QString cellText(const ZylGridRow &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column).value().toString() : QString();
}

// Consequences: a row lists the next distinct scenario text of its prefix,
// in the order the scenarios first use them (distinct: the texts, in that order).
QStringList usedConsequenceTexts(const ZylGrid &outer, const QStringList &distinct, int keyColumn)
{
    // The key is the first two characters: "G1 burn" and "G1 cut" both go under "G1". A shorter
    // text is its own key.
    QHash<QString, QStringList> textsByPrefix;
    for (const QString &text : distinct)
        textsByPrefix[text.left(2)].append(text);
    QHash<QString, int> next;
    QStringList values;
    for (const ZylGridRow &row : outer) {
        const QString key = cellText(row, keyColumn);
        const auto texts = textsByPrefix.constFind(key);
        if (texts == textsByPrefix.constEnd())
            continue;
        // Each prefix has its own cursor, which operator[] starts at 0. With three texts under
        // "G1", the first two rows keyed "G1" list the first two texts; a third row would list the
        // last, and a fourth nothing.
        int &cursor = next[key];
        if (cursor < texts->size())
            values.append(texts->at(cursor++));
    }
    return values;
}

// Each text once, in the order it first comes.
QStringList distinctInOrder(const QVector<QString> &texts)
{
    // The set answers whether a text was seen; the list keeps the order, which a QSet does not.
    QStringList distinct;
    QSet<QString> seen;
    for (const QString &text : texts) {
        if (seen.contains(text))
            continue;
        seen.insert(text);
        distinct << text;
    }
    return distinct;
}

QStringList usedConsequences(const ZylGrid &outer, const ZylGrid &scenarios, int keyColumn, int scenarioColumn)
{
    QVector<QString> texts;
    texts.reserve(scenarios.size());
    for (const ZylGridRow &scenario : scenarios)
        texts << cellText(scenario, scenarioColumn);
    return usedConsequenceTexts(outer, distinctInOrder(texts), keyColumn);
}

// The distinct texts of one scenario column of the analysis, as the
// scenario grid holds them, read without loading whole scenario rows.
QSet<QString> scenarioTexts(int column, int idAnalyse)
{
    QSet<QString> texts;
    // A negative id gives the empty set without running a query.
    if (idAnalyse < 0)
        return texts;
    bool ok = false;
    // Names cannot be bound as values, so they go into the text through name() and table(), and
    // only the id is bound. The column must be a stored one: field() is empty for Ci and Cr.
    QSqlQuery query = ZylBddSql::select(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ?")
                                            .arg(ZylBddSql::name(ZylScenarioColumn::field(column)),
                                                 ZylBddSql::table(QStringLiteral("zylbddscenario")),
                                                 ZylBddSql::name(QStringLiteral("analyse_id"))),
                                        {idAnalyse}, &ok);
    while (ok && query.next())
        texts.insert(ZylBddSql::text(query.value(0)));
    return texts;
}

// The index rows whose code some scenario uses, each code once, in
// index-list order: their codes and names together, from one walk of the rows.
ZylUtils::UsedIndexRows usedIndexRows(const ZylGrid &outer, const QSet<QString> &used, int keyColumn)
{
    QSet<QString> listed;
    ZylUtils::UsedIndexRows rows;
    for (const ZylGridRow &row : outer) {
        const QString key = cellText(row, keyColumn);
        if (!used.contains(key) || listed.contains(key))
            continue;
        // When rows share a code, the first one gives the name. Both lists grow in the same step,
        // and a row without a name adds an empty text, so their positions stay aligned.
        listed.insert(key);
        rows.codes.append(key);
        rows.names.append(cellText(row, 1));
    }
    return rows;
}

// The codes of one index list that are among codes, each once, in list
// order, from a read of the code column alone.
QStringList indexCodesAmong(const ZylBddIndexStore::Side &side, const QSet<QString> &codes)
{
    if (codes.isEmpty())
        return {};
    QSet<QString> listed;
    QStringList values;
    // Walks the index list rather than the wanted codes, because a QSet has no order to give the
    // result.
    for (const QString &code : ZylBddIndexStore::codes(side, ZylBddSql::currentAnalyseId())) {
        if (codes.contains(code) && !listed.contains(code)) {
            listed.insert(code);
            values.append(code);
        }
    }
    return values;
}

} // namespace

namespace ZylUtils {

QStringList usedValues(const ZylGrid &outer, const ZylGrid &scenarios, int keyColumn,
                       int scenarioColumn, UsedValue what)
{
    // Consequences depend on the order of the scenarios and may give several rows of one key
    // different texts. Index codes need only membership, so a set is enough below.
    if (what == UsedValue::Consequence)
        return usedConsequences(outer, scenarios, keyColumn, scenarioColumn);
    QSet<QString> used;
    for (const ZylGridRow &scenario : scenarios)
        used.insert(cellText(scenario, scenarioColumn));
    const UsedIndexRows rows = usedIndexRows(outer, used, keyColumn);
    return what == UsedValue::IndexName ? rows.names : rows.codes;
}

QStringList getUsedConsequences()
{
    return usedConsequenceTexts(ZylBddGraviteManager::getGravite(),
                                ZylBddScenariosManager::getConsequenceTexts(ZylBddSql::currentAnalyseId()),
                                graviteSubIndexColumn);
}

QStringList getUsedDangerIndexes()
{
    // The names are built too and dropped here; a caller that wants both lists should take
    // getUsedDangerRows() once.
    return getUsedDangerRows().codes;
}

QStringList getUsedDangerNames()
{
    return getUsedDangerRows().names;
}

QStringList getUsedSystemeIndexes()
{
    return getUsedSystemeRows().codes;
}

QStringList getUsedSystemeNames()
{
    return getUsedSystemeRows().names;
}

UsedIndexRows getUsedDangerRows()
{
    return getUsedDangerRows(ZylBddSql::currentAnalyseId());
}

UsedIndexRows getUsedDangerRows(int idAnalyse)
{
    // Both reads take the same id, so the index rows and the scenario texts belong to one
    // analysis.
    return usedIndexRows(ZylBddIndexDangerManager::getIndexDanger(idAnalyse),
                         scenarioTexts(ZylScenarioColumn::IndexDanger, idAnalyse), indexCodeColumn);
}

QStringList getDangerIndexesAmong(const QSet<QString> &codes)
{
    return indexCodesAmong(ZylBddIndexStore::danger(), codes);
}

QStringList getSystemeIndexesAmong(const QSet<QString> &codes)
{
    return indexCodesAmong(ZylBddIndexStore::systeme(), codes);
}

QStringList getConsequencesAmong(const QVector<QString> &texts)
{
    // The texts must come in scenario order: the first appearance of each decides which row lists
    // it.
    return usedConsequenceTexts(ZylBddGraviteManager::getGravite(), distinctInOrder(texts), graviteSubIndexColumn);
}

UsedIndexRows getUsedSystemeRows()
{
    return getUsedSystemeRows(ZylBddSql::currentAnalyseId());
}

UsedIndexRows getUsedSystemeRows(int idAnalyse)
{
    return usedIndexRows(ZylBddIndexSystemeManager::getIndexSysteme(idAnalyse),
                         scenarioTexts(ZylScenarioColumn::IndexSysteme, idAnalyse), indexCodeColumn);
}

} // namespace ZylUtils
