#pragma once

#include "ZylBddSituations.h"
#include "ZylCell.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class ZylResultsEngine;

// The chart data of the global analysis, computed from values already read:
// the acceptability grid, the engine's containers, the situations of the map.
namespace ZylGlobalCharts {

// {"datasets": [{value, color, name} for C1, C2, C3]}.
QVariantMap classPie(const QVariantList &values);

// Matrix rows as texts: record id then the five classes.
QVariantList matrixRows(const ZylGrid &acceptabilite);
// Matrix cells per class 1, 2, 3.
QVector<int> matrixClassCounts(const ZylGrid &acceptabilite);
// G x V per cell, rows from likelihood 5 to 1, entry 0 standing for the record id.
QVariantList rmTable();
// Sum of G x V over the matrix cells of each class.
QVector<int> matrixClassRmSums(const ZylGrid &acceptabilite);

// Scenarios per class through the statistics of the given danger codes,
// series "Ci" or "Cr": [C1, C2, C3, total].
QVariantList scenariosPerClassLegend(const ZylResultsEngine &engine, const QStringList &dangers,
                                     const QString &series);
QVariantMap scenariosPerClassChart(const ZylResultsEngine &engine, const QStringList &dangers,
                                   const QString &series);

// Sum of G x V per class from a class x RM count matrix: [C1, C2, C3, total] as floats.
QVariantList cumulatedRmLegend(const QList<QVector<int>> &counts);
// The same as percentages of the total (all 0 when the total is 0), rounded
// to one decimal when asked.
QVariantMap cumulatedRmChart(const QList<QVector<int>> &counts, bool rounded);

// The class of a linked scenario, 0 when its pair is off the matrix. The
// residual side uses the residual pair when both values are set, else the
// initial pair.
int situationScenarioClass(const ZylSituationScenario &scenario, const ZylGrid &acceptabilite, bool residual);
// Situations per highest class of their scenarios, from each situation's
// highest class (0: none, counted nowhere).
QVector<int> situationsPerClass(const QVector<int> &highest);

// Rows [i, M[i][0] .. M[i][4]].
QVariantList transitionTable(const QList<QVector<int>> &counts);

} // namespace ZylGlobalCharts
