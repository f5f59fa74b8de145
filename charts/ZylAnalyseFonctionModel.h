#pragma once

#include "ZylCell.h"
#include "ZylResultsManagerInterface.h"

#include <QVariantList>
#include <QVariantMap>

// Chart data of the analysis per function, phase and sub-system (QML singleton
// "ZylAnalyseFonctionsModel"). Every property is rebuilt at each read: the
// counts from the stored map, the others from the window's results engine.
// The counts of the last read of the count chart, with the index rows read
// with them, are kept for its table and bar chart, so pages read the count
// chart first.
class ZylAnalyseFonctionModel : public ZylResultsManagerInterface
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap formattedResultsNbSystemeScenariosChart READ formattedResultsNbSystemeScenariosChart)
    Q_PROPERTY(QVariantList formattedResultsNbSystemeScenariosLegend READ formattedResultsNbSystemeScenariosLegend)
    Q_PROPERTY(QVariantMap formattedResultsNbSystemeScenariosBar READ formattedResultsNbSystemeScenariosBar)
    Q_PROPERTY(QVariantMap formattedResultsKiviatInitChart READ formattedResultsKiviatInitChart)
    Q_PROPERTY(QVariantMap formattedResultsKiviatResChart READ formattedResultsKiviatResChart)
    Q_PROPERTY(QVariantMap formattedResultsDiagDecisionInitChart READ formattedResultsDiagDecisionInitChart)
    Q_PROPERTY(QVariantList formattedResultsDiagDecisionInitLegend READ formattedResultsDiagDecisionInitLegend)
    Q_PROPERTY(QVariantMap formattedResultsDiagDecisionInitBarChart READ formattedResultsDiagDecisionInitBarChart)
    Q_PROPERTY(QVariantMap formattedResultsInitFarmer READ formattedResultsInitFarmer)
    Q_PROPERTY(QVariantMap formattedResultsResFarmer READ formattedResultsResFarmer)

public:
    explicit ZylAnalyseFonctionModel(QObject *parent = nullptr);

    QVariantMap formattedResultsNbSystemeScenariosChart();
    QVariantList formattedResultsNbSystemeScenariosLegend() const;
    QVariantMap formattedResultsNbSystemeScenariosBar() const;
    QVariantMap formattedResultsKiviatInitChart() const;
    QVariantMap formattedResultsKiviatResChart() const;
    QVariantMap formattedResultsDiagDecisionInitChart() const;
    QVariantList formattedResultsDiagDecisionInitLegend() const;
    QVariantMap formattedResultsDiagDecisionInitBarChart() const;
    QVariantMap formattedResultsInitFarmer() const;
    QVariantMap formattedResultsResFarmer() const;

private:
    QVariantMap farmer(bool residual) const;

    // Situations and scenarios per index row, as the last count chart read them.
    QVariantList nsdCounts;
    QVariantList nscCounts;
    // The index rows the counts were read with, for the table and the bar.
    ZylGrid countIndex;
    bool counted = false;
};
