#ifndef ZYLUSEDVALUES_H
#define ZYLUSEDVALUES_H

#include "ZylCell.h"

#include <QSet>
#include <QStringList>

// The danger, system and consequence values that the scenarios of the
// current analysis use, for the shell, the result pages and the charts.
namespace ZylUtils {

QStringList getUsedConsequences();
QStringList getUsedDangerIndexes();
QStringList getUsedDangerNames();
QStringList getUsedSystemeIndexes();
QStringList getUsedSystemeNames();

// The codes and the names of the used index rows together, from one read of
// the index table and of the scenarios: name k belongs to code k.
struct UsedIndexRows
{
    QStringList codes;
    QStringList names;
};
UsedIndexRows getUsedDangerRows();
// The same for an analysis already looked up (a page that reads several lists).
UsedIndexRows getUsedDangerRows(int idAnalyse);
// The codes of the danger index rows that are among `codes`, each once, in
// index-list order: the used codes when the caller already knows which
// texts the scenarios hold.
QStringList getDangerIndexesAmong(const QSet<QString> &codes);
UsedIndexRows getUsedSystemeRows();
UsedIndexRows getUsedSystemeRows(int idAnalyse);
// The same for the system index rows.
QStringList getSystemeIndexesAmong(const QSet<QString> &codes);
// The consequences of `texts` (one per scenario, as the scenario grid shows
// them, in scenario order) listed as getUsedConsequences lists those of the
// stored scenarios: when the caller already holds the texts.
QStringList getConsequencesAmong(const QVector<QString> &texts);

// The walk behind the lists above: for each row of outer, in order, the first
// scenario that matches it and whose key is not listed yet gives one value.
// A scenario matches when its scenarioColumn equals the row's keyColumn, or for
// consequences when its first two characters do.
enum class UsedValue { IndexCode, IndexName, Consequence };
QStringList usedValues(const ZylGrid &outer, const ZylGrid &scenarios, int keyColumn,
                       int scenarioColumn, UsedValue what);

} // namespace ZylUtils

#endif
