/*
 * Builds the financing charts from two sources that both end as ZylFinancementKey lists, which
 * ZylFinancementCharts then draws. Danger, system and consequence charts take their keys from the
 * results engine at each call, while impact charts take them from m_records, which only
 * cibleImpactCompute() fills. That method must therefore run before the impact charts have
 * anything to show, and again after the analysis changes. It reads everything in one transaction,
 * writes missing defaults once that is closed, and leaves the records empty when it fails.
 */
#include "ZylAnalyseFinancementModel.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylCibleImpactCostComputation.h"
#include "ZylFinanceLog.h"
#include "ZylFinancementCharts.h"
#include "ZylPerteEffortManager.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"
#include "ZylUsedValues.h"

#include <memory>

namespace {

// The mode chooses the table of loss and effort values: 0 by system, 1 by danger, 2 by gravity.
// Another mode gives an empty grid, so no values are found for it.
ZylGrid perteEffortOfMode(int mode, int idAnalyse)
{
    switch (mode) {
    case 0:
        return ZylPerteEffortManager::getPerteEffortSysteme(idAnalyse);
    case 1:
        return ZylPerteEffortManager::getPerteEffortDanger(idAnalyse);
    case 2:
        return ZylPerteEffortManager::getPerteEffortGravite(idAnalyse);
    default:
        return ZylGrid();
    }
}

// The set drops repeats: a column holding S1, S1, S2 gives two codes, however many scenarios share
// them.
QSet<QString> codesOf(const QVector<QString> &column)
{
    return QSet<QString>(column.cbegin(), column.cend());
}

} // namespace

ZylAnalyseFinancementModel::ZylAnalyseFinancementModel(QObject *parent)
    : QObject(parent)
{
}

// The engine is made empty when the window has none yet: every total then reads 0.
// After a compute, the dangers, systems and consequences of that compute are the keys
// that have statistics, and listing them needs no new pass over the scenarios;
// before one, the stored scenarios' keys are listed, each with every total 0.
QVector<ZylFinancementKey> ZylAnalyseFinancementModel::statisticKeys(Kind kind)
{
    const ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    // A negative analyseId marks an engine that has not computed yet, and it is treated like a
    // missing engine when the texts are chosen.
    const bool computed = engine && engine->analyseId() >= 0;
    QStringList texts;
    switch (kind) {
    case Kind::Danger:
        texts = computed ? ZylUtils::getDangerIndexesAmong(engine->dangerCodes()) : ZylUtils::getUsedDangerIndexes();
        break;
    case Kind::Systeme:
        // The scenario column holds one code per scenario, hence the reduction to a set before the
        // lookup. If the column is absent, value() returns an empty one and no code is passed.
        texts = computed ? ZylUtils::getSystemeIndexesAmong(codesOf(engine->scenarioColumns.value(QStringLiteral("SSyst"))))
                         : ZylUtils::getUsedSystemeIndexes();
        break;
    case Kind::Consequence:
        texts = computed ? ZylUtils::getConsequencesAmong(engine->scenarioColumns.value(QStringLiteral("Conseq")))
                         : ZylUtils::getUsedConsequences();
        break;
    }
    // The statistics are passed by address and may be null here, which is the case when there is
    // no engine. The last argument is true for consequences alone.
    return ZylFinancementKey::fromStatistics(texts, engine ? &engine->categoryStatistics : nullptr,
                                             kind == Kind::Consequence);
}

QVariantMap ZylAnalyseFinancementModel::traced(const char *what, const QVariantMap &chart)
{
    // Logs the chart and hands it back unchanged, so that it can wrap a return expression.
    qCDebug(lcFinance) << what << chart;
    return chart;
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsFarmerLineDangerChart(int typeSecator) const
{
    return ZylFinancementCharts::farmerLine(statisticKeys(Kind::Danger), typeSecator, true);
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsFarmerLineConsequenceChart(int typeSecator) const
{
    return ZylFinancementCharts::farmerLine(statisticKeys(Kind::Consequence), typeSecator, true);
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsFarmerLineImpactChart(int typeSecator) const
{
    QVariantMap chart = ZylFinancementCharts::farmerLine(impactKeys(), typeSecator, false);
    // No target, no point: not even the bounding ones.
    if (m_records.isEmpty()) {
        // Only the datasets entry is replaced; the chart keeps whatever else farmerLine put in it.
        chart.insert(QStringLiteral("datasets"), QVariantList());
        return chart;
    }
    return traced("formattedResultsFarmerLineImpactChart", chart);
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsFarmerLineSystemeChart(int typeSecator) const
{
    return ZylFinancementCharts::farmerLine(statisticKeys(Kind::Systeme), typeSecator, true);
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarLineDangerChart(int typeSecator) const
{
    return ZylFinancementCharts::radarLine(statisticKeys(Kind::Danger), typeSecator);
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarLineConsequenceChart(int typeSecator) const
{
    return ZylFinancementCharts::radarLine(statisticKeys(Kind::Consequence), typeSecator);
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarLineImpactChart(int typeSecator) const
{
    // Without records the keys would be empty too, so the chart is taken from emptyRadar() and
    // nothing is logged.
    if (m_records.isEmpty())
        return ZylFinancementCharts::emptyRadar();
    return traced("formattedResultsRadarLineImpactChart", ZylFinancementCharts::radarLine(impactKeys(), typeSecator));
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarLineSystemeChart(int typeSecator) const
{
    return ZylFinancementCharts::radarLine(statisticKeys(Kind::Systeme), typeSecator);
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarEPLineDangerChart() const
{
    // The ratio radars take no sensitivity case, unlike the Farmer lines and the loss and effort
    // radars.
    return ZylFinancementCharts::ratioRadar(statisticKeys(Kind::Danger));
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarEPLineConsequenceChart() const
{
    return ZylFinancementCharts::ratioRadar(statisticKeys(Kind::Consequence));
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarEPLineImpactChart() const
{
    if (m_records.isEmpty())
        return ZylFinancementCharts::emptyRadar();
    return traced("formattedResultsRadarEPLineImpactChart", ZylFinancementCharts::ratioRadar(impactKeys()));
}

QVariantMap ZylAnalyseFinancementModel::formattedResultsRadarEPLineSystemeChart() const
{
    return ZylFinancementCharts::ratioRadar(statisticKeys(Kind::Systeme));
}

bool ZylAnalyseFinancementModel::cibleImpactCompute()
{
    // Cleared before anything can fail, so that a false return never leaves the impact charts on
    // the records of an earlier computation.
    m_records.clear();
    // Declared outside the block below because the results are used after the transaction has
    // closed. The defaults must be written there too, since nothing may be written while it is
    // open.
    ZylGrid cibles;
    std::optional<ZylScenarioNumbers> scenarios;
    ZylGrid perteEffort;
    int mode = -1;
    int idAnalyse = -1;
    {
        // One state of the store for every read, and nothing written in it.
        ZylBddReadTransaction transaction;
        const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
        if (!analyse) {
            qCDebug(lcFinance) << "cibleImpactCompute: no analysis open";
            return false;
        }
        idAnalyse = analyse->pk().toInt();
        cibles = ZylBddCibleImpactManager::getCiblesImpact(idAnalyse);
        mode = analyse->financementCheckBox();
        // The mode is read first because it decides which scenario columns have to be fetched.
        scenarios = ZylBddScenariosManager::getScenarioNumbers(idAnalyse, ZylCibleImpactCostComputation::scenarioColumns(mode));
        if (!scenarios)
            return false;
        perteEffort = perteEffortOfMode(mode, idAnalyse);
        // If the transaction does not end properly, what was read is dropped and no records are
        // made from it.
        if (!transaction.end())
            return false;
    }
    // Dangers or systems read without values count at their defaults, written now.
    if ((mode == 0 || mode == 1) && ZylPerteEffortManager::hasUnstoredRows(perteEffort)
        && !ZylPerteEffortManager::writeMissingDefaults(mode == 1, idAnalyse))
        qCWarning(lcFinance) << "cibleImpactCompute: default loss and effort values not written";
    // The optional is known to hold a value here, as the empty case returned above. The
    // computation uses the grid already read, so a failure to write the defaults only logs a
    // warning and does not change these records.
    m_records = ZylCibleImpactCostComputation::compute(cibles, *scenarios, perteEffort, mode);
    qCDebug(lcFinance) << "cibleImpactCompute:" << m_records.size() << "targets over" << scenarios->count()
                       << "scenarios, cost mode" << mode;
    // True means that there are records to draw, not that their totals differ from zero.
    return !m_records.isEmpty();
}
