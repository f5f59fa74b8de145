/*
 * Builds the charts of the analysis per function, which the used-value helpers call "Systeme".
 * Counts go from the stored map through countMap() into fields shared by the count chart, its
 * legend and its bar. The remaining charts are assembled at each read from the engine's statistics
 * and the codes in use, with ZylCategoryCharts doing the layout.
 */
#include "ZylAnalyseFonctionModel.h"

#include "ZylCategoryCharts.h"
#include "ZylCategoryReads.h"
#include "ZylUsedValues.h"

using ZylCategoryCharts::Member;

namespace {

// The unnamed namespace keeps this helper local, so functions of the same name and signature in
// other source files do not clash at link time.
QVariantList toList(const QVector<int> &values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

} // namespace

ZylAnalyseFonctionModel::ZylAnalyseFonctionModel(QObject *parent)
    : ZylResultsManagerInterface(parent)
{
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsNbSystemeScenariosChart()
{
    ZylGrid index;
    // Member::Fonction makes the count follow the columns of the map, where Member::Danger follows
    // its rows.
    const ZylCategoryCharts::BlockCounts counts = ZylCategoryReads::countMap(Member::Fonction, index);
    countIndex = index;
    // Tells "read, but empty" from "not read yet", which an empty countIndex alone could not do.
    counted = true;
    nsdCounts = toList(counts.situations);
    nscCounts = toList(counts.scenarios);
    return ZylCategoryCharts::countRadar(index, nsdCounts, nscCounts);
}

QVariantList ZylAnalyseFonctionModel::formattedResultsNbSystemeScenariosLegend() const
{
    // The kept index goes with the kept counts. Reading the index again after a count could add or
    // move a row and shift the numbers against the names.
    return ZylCategoryCharts::countLegend(counted ? countIndex : ZylCategoryReads::indexRows(Member::Fonction), nsdCounts,
                                    nscCounts);
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsNbSystemeScenariosBar() const
{
    return ZylCategoryCharts::countBar(counted ? countIndex : ZylCategoryReads::indexRows(Member::Fonction), nsdCounts,
                                    nscCounts);
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsKiviatInitChart() const
{
    // The codes serve both as axis labels and as lookup keys in the engine; a code without
    // statistics is drawn with risk 0.
    return ZylCategoryCharts::kiviat(ZylCategoryReads::engine(), ZylUtils::getUsedSystemeIndexes(), false,
                                     Member::Fonction);
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsKiviatResChart() const
{
    return ZylCategoryCharts::kiviat(ZylCategoryReads::engine(), ZylUtils::getUsedSystemeIndexes(), true,
                                     Member::Fonction);
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsDiagDecisionInitChart() const
{
    return ZylCategoryCharts::decisionRadar(ZylCategoryReads::engine(), ZylUtils::getUsedSystemeIndexes());
}

QVariantList ZylAnalyseFonctionModel::formattedResultsDiagDecisionInitLegend() const
{
    // One call gives both lists, so that name, code and class sums of a row stay aligned in the
    // legend.
    const ZylUtils::UsedIndexRows used = ZylUtils::getUsedSystemeRows();
    return ZylCategoryCharts::decisionLegend(ZylCategoryReads::engine(), used.names, used.codes);
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsDiagDecisionInitBarChart() const
{
    return ZylCategoryCharts::decisionBar(ZylCategoryReads::engine(), ZylUtils::getUsedSystemeIndexes());
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsInitFarmer() const
{
    return farmer(false);
}

QVariantMap ZylAnalyseFonctionModel::formattedResultsResFarmer() const
{
    return farmer(true);
}

QVariantMap ZylAnalyseFonctionModel::farmer(bool residual) const
{
    // The order of the fields decides the axes: the first list and first title are vertical, the
    // second ones horizontal. All are plain texts, so the compiler would accept a swap.
    const ZylCategoryCharts::FarmerTexts texts{{tr("V1"), tr("V2"), tr("V3"), tr("V4"), tr("V5")},
                                               {tr("G1"), tr("G2"), tr("G3"), tr("G4"), tr("G5")},
                                               tr("Vraisemblance"),
                                               tr("Gravité")};
    return ZylCategoryCharts::farmer(ZylCategoryReads::engine(), ZylUtils::getUsedSystemeIndexes(), residual, texts);
}
