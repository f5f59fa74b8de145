#pragma once

#include "ZylCibleImpactRecord.h"
#include "ZylResultsManagerInterface.h"

#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// Chart data of the analysis per impact target (QML singleton
// "ZylAnalyseCibleImpactModel"). Unlike the other chart models it computes
// its figures itself, from the stored targets and scenarios, in compute();
// the results engine only gives the class frontiers and zones drawn behind
// them. Every property is rebuilt at each read from the figures of the last
// compute; the five marked below compute first when there are none, so a
// fresh instance (the results exporter's engine makes one) fills itself.
class ZylAnalyseCibleImpactModel : public ZylResultsManagerInterface
{
    Q_OBJECT
    // Computes first when empty.
    Q_PROPERTY(QVariantMap formattedResultsNbScenariosCiblesChart READ formattedResultsNbScenariosCiblesChart)
    Q_PROPERTY(QVariantList formattedResultsNbScenariosCiblesLegend READ formattedResultsNbScenariosCiblesLegend)
    Q_PROPERTY(QVariantMap formattedResultsNbScenariosCiblesBar READ formattedResultsNbScenariosCiblesBar)
    // Computes first when empty.
    Q_PROPERTY(QVariantMap formattedResultsKiviatInitChart READ formattedResultsKiviatInitChart)
    // Computes first when empty.
    Q_PROPERTY(QVariantMap formattedResultsKiviatResChart READ formattedResultsKiviatResChart)
    // Computes first when empty.
    Q_PROPERTY(QVariantMap formattedResultsDiagDecisionInitChart READ formattedResultsDiagDecisionInitChart)
    Q_PROPERTY(QVariantList formattedResultsDiagDecisionInitLegend READ formattedResultsDiagDecisionInitLegend)
    Q_PROPERTY(QVariantMap formattedResultsDiagDecisionInitBarChart READ formattedResultsDiagDecisionInitBarChart)
    // Computes first when empty.
    Q_PROPERTY(QVariantMap formattedResultsInitFarmer READ formattedResultsInitFarmer)
    Q_PROPERTY(QVariantMap formattedResultsResFarmer READ formattedResultsResFarmer)

public:
    explicit ZylAnalyseCibleImpactModel(QObject *parent = nullptr);

    // The figures of the last compute, one record per analysed target.
    const QVector<ZylCibleImpactRecord> &results() const { return cibleResults; }

    QVariantMap formattedResultsNbScenariosCiblesChart();
    QVariantList formattedResultsNbScenariosCiblesLegend() const;
    QVariantMap formattedResultsNbScenariosCiblesBar() const;
    QVariantMap formattedResultsKiviatInitChart();
    QVariantMap formattedResultsKiviatResChart();
    QVariantMap formattedResultsDiagDecisionInitChart();
    QVariantList formattedResultsDiagDecisionInitLegend() const;
    QVariantMap formattedResultsDiagDecisionInitBarChart() const;
    QVariantMap formattedResultsInitFarmer();
    QVariantMap formattedResultsResFarmer() const;

public slots:
    // Whether the analysis per impact target can be shown: exactly five
    // targets, and one with an index that a scenario concerns. Reads only.
    bool checkIfcomputeIsEnable();
    // Replaces the figures by those of the current analysis.
    void compute();

private:
    void computeIfEmpty();
    QVariantMap kiviat(bool residual) const;
    QVariantMap farmer(bool residual) const;

    QVector<ZylCibleImpactRecord> cibleResults;
};
