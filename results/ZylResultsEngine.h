#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

struct ZylResultsInputs;

// The computed results of one analysis, held in memory for the result pages
// and the chart models, which read the containers directly after a compute.
// The containers belong to the analysis of the last compute (analyseId());
// clear() empties them all.
class ZylResultsEngine
{
public:
    ZylResultsEngine() = default;

    // RM (gravity x likelihood) frontiers between classes 1 and 2, and 2 and 3.
    QVector<int> rmClassFrontiers;
    // Per gravity g (index g-1): the 0-based likelihood of the lowest class-2
    // (class-3) cell of that column, 5 when there is none.
    QVector<int> firstClass2Likelihood;
    QVector<int> firstClass3Likelihood;
    // [Gi-1][Gr-1] and [Vi-1][Vr-1], 5 x 5.
    QList<QVector<int>> giGrCounts;
    QList<QVector<int>> viVrCounts;
    // [C-1][G x V - 1], 3 x 25.
    QList<QVector<int>> initialClassRmCounts;
    QList<QVector<int>> residualClassRmCounts;
    // Category (danger, system or consequence text) -> series name -> values.
    QMap<QString, QMap<QString, QList<QVariant>>> categoryStatistics;
    // "Danger", "SSyst", "Conseq", "Gi", "Vi", "Ci", "P", "E", "Gr", "Vr", "Cr" -> one text per scenario.
    QMap<QString, QVector<QString>> scenarioColumns;
    // "G1".."G5" -> class per likelihood (index V-1).
    QMap<QString, QVector<int>> acceptabilityByGravity;
    int costMode = 0;
    // Index label (danger, system or "G1".."G5") -> values of levels 1 to 3, or [uncertainty].
    QMap<QString, QVector<QVariant>> effortValues;
    QMap<QString, QVector<QVariant>> effortUncertainties;
    QMap<QString, QVector<QVariant>> lossValues;
    QMap<QString, QVector<QVariant>> lossUncertainties;

    // Computes the current analysis; false, with the engine emptied, when
    // there is none or it has no scenario to compute.
    bool compute();
    // The passes over inputs already read: what compute() runs after reading.
    void computeFrom(const ZylResultsInputs &inputs);

    // The danger texts of the computed scenarios: the categories that a
    // danger named, whatever else named them too.
    const QSet<QString> &dangerCodes() const { return m_dangerCodes; }

    // The analysis the containers were computed for; -1 when empty.
    int analyseId() const { return m_analyseId; }
    void clear();

private:
    void loadInputs(const ZylResultsInputs &inputs);
    void buildCriticityTable();
    void computeStatistics();

    int m_analyseId = -1;
    QSet<QString> m_dangerCodes;
};
