/*
 * Builds the charts of the analysis per danger. The count chart reads the stored map, keeps the
 * counts with their index rows, and its legend and bar then reuse them, so the chart has to be
 * read first. The risk, decision and matrix charts keep nothing: each read combines the engine's
 * statistics with the danger codes in use.
 */
#include "ZylAnalyseDangersModel.h"

#include "ZylCategoryCharts.h"
#include "ZylCategoryReads.h"
#include "ZylUsedValues.h"

using ZylCategoryCharts::Member;

namespace {

// Boxes each number in a QVariant, the form in which the count charts take their series.
QVariantList toList(const QVector<int> &values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

} // namespace

ZylAnalyseDangersModel::ZylAnalyseDangersModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

QVariantMap ZylAnalyseDangersModel::formattedResultsNbDangerScenariosChart()
{
    // Filled by countMap() along with the counts, so rows and counts come from the same call and
    // match by position.
    ZylGrid index;
    const ZylCategoryCharts::BlockCounts counts = ZylCategoryReads::countMap(Member::Danger, index);
    countIndex = index;
    // Set even when the map gave no row, so that the legend and bar then show that empty index
    // instead of reading another one.
    counted = true;
    nsdCounts = toList(counts.situations);
    nscCounts = toList(counts.scenarios);
    return ZylCategoryCharts::countRadar(index, nsdCounts, nscCounts);
}

QVariantList ZylAnalyseDangersModel::formattedResultsNbDangerScenariosLegend() const
{
    // Before the first count chart the rows are read afresh and both count lists are still empty:
    // the legend has names but no numbers.
    return ZylCategoryCharts::countLegend(counted ? countIndex : ZylCategoryReads::indexRows(Member::Danger), nsdCounts,
                                    nscCounts);
}

QVariantMap ZylAnalyseDangersModel::formattedResultsNbDangerScenariosBar() const
{
    return ZylCategoryCharts::countBar(counted ? countIndex : ZylCategoryReads::indexRows(Member::Danger), nsdCounts,
                                    nscCounts);
}

QVariantMap ZylAnalyseDangersModel::formattedResultsKiviatInitChart() const
{
    // Member::Danger makes the chart builder add the two class frontiers a second time, as extra
    // datasets.
    return ZylCategoryCharts::kiviat(ZylCategoryReads::engine(), ZylUtils::getUsedDangerIndexes(), false,
                                     Member::Danger);
}

QVariantMap ZylAnalyseDangersModel::formattedResultsKiviatResChart() const
{
    return ZylCategoryCharts::kiviat(ZylCategoryReads::engine(), ZylUtils::getUsedDangerIndexes(), true,
                                     Member::Danger);
}

QVariantMap ZylAnalyseDangersModel::formattedResultsDiagDecisionInitChart() const
{
    return ZylCategoryCharts::decisionRadar(ZylCategoryReads::engine(), ZylUtils::getUsedDangerIndexes());
}

QVariantList ZylAnalyseDangersModel::formattedResultsDiagDecisionInitLegend() const
{
    // Names and codes are taken from one call because the legend pairs them by position and does
    // not check that they match.
    const ZylUtils::UsedIndexRows used = ZylUtils::getUsedDangerRows();
    return ZylCategoryCharts::decisionLegend(ZylCategoryReads::engine(), used.names, used.codes);
}

QVariantMap ZylAnalyseDangersModel::formattedResultsDiagDecisionInitBarChart() const
{
    return ZylCategoryCharts::decisionBar(ZylCategoryReads::engine(), ZylUtils::getUsedDangerIndexes());
}

QVariantMap ZylAnalyseDangersModel::formattedResultsInitFarmer() const
{
    return farmer(false);
}

QVariantMap ZylAnalyseDangersModel::formattedResultsResFarmer() const
{
    return farmer(true);
}

QVariantMap ZylAnalyseDangersModel::farmer(bool residual) const
{
    // Filled by position: names of the vertical steps, names of the horizontal steps, then the two
    // axis titles. Likelihood is therefore vertical and gravity horizontal.
    const ZylCategoryCharts::FarmerTexts texts{{tr("V1"), tr("V2"), tr("V3"), tr("V4"), tr("V5")},
                                               {tr("G1"), tr("G2"), tr("G3"), tr("G4"), tr("G5")},
                                               tr("Vraisemblance"),
                                               tr("Gravité")};
    return ZylCategoryCharts::farmer(ZylCategoryReads::engine(), ZylUtils::getUsedDangerIndexes(), residual, texts);
}
