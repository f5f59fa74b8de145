// The global financing over large analyses on an SQLite file: N scenarios
// with random dangers among 1 000, systems among 50, consequences among the
// gravity sub-indexes, loss and effort levels and impact levels on the five
// impact targets (fixed seed).
// - The impact-target pass is compared with loading the scenario grid through
//   the store (goal: within 2x), and timed at 1 000 and 10 000 scenarios
//   (goal: 10x the scenarios in at most 12x the time).
// - Each of the twelve chart accessors is timed after a compute of the results
//   engine, whose statistics then hold 1 000 danger keys (goal: under 10 ms).
//   The key lists they take from the compute are timed beside the same lists
//   read from the stored scenarios.

#include "ZylBench.h"
#include "ZylBenchAnalysisRows.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchEngineHost.h"
#include "ZylBenchScenarioWriter.h"

#include "ZylAnalyseFinancementModel.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylResultsEngine.h"
#include "ZylScenarioColumn.h"
#include "ZylUsedValues.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTextStream>


namespace {

const int kRuns = 5;
const int kDangers = 1000;
const int kSystemes = 50;

QVariant randomValue(int column, QRandomGenerator &rng)
{
    switch (column) {
    case ZylScenarioColumn::IndexDanger:
        return QStringLiteral("D%1").arg(1 + rng.bounded(kDangers));
    case ZylScenarioColumn::IndexSysteme:
        return QStringLiteral("S%1").arg(1 + rng.bounded(kSystemes));
    case ZylScenarioColumn::Consequences:
        return QStringLiteral("%1%2-Conséquence").arg(1 + rng.bounded(5)).arg(rng.bounded(6));
    case ZylScenarioColumn::Gi:
    case ZylScenarioColumn::Vi:
        return 1 + rng.bounded(5);
    case ZylScenarioColumn::P:
    case ZylScenarioColumn::E:
    case ZylScenarioColumn::Lpt:
    case ZylScenarioColumn::Lpf:
    case ZylScenarioColumn::Lph:
    case ZylScenarioColumn::Lpm:
    case ZylScenarioColumn::Lpe:
        return rng.bounded(4);
    default:
        return ZylScenarioColumn::isInteger(column) ? QVariant(0) : QVariant(QStringLiteral("texte"));
    }
}

bool insertScenarios(int idAnalyse, int n, QRandomGenerator &rng)
{
    ZylBenchScenarioWriter writer(idAnalyse);
    for (int k = 0; k < n; ++k) {
        QVariantList values;
        for (int c : ZylBenchScenarioWriter::storedColumns())
            values << randomValue(c, rng);
        if (!writer.write(values, k, 0, 0, QStringLiteral("u%1").arg(k))) {
            QTextStream(stderr) << writer.error() << '\n';
            return false;
        }
    }
    return true;
}

// An analysis of n scenarios, current; its id, or -1.
int build(ZylBenchDatabase &fixture, int n)
{
    QRandomGenerator rng(20261214 + n);
    const int idAnalyse = fixture.createAnalyse(QStringLiteral("bench %1").arg(n));
    if (idAnalyse < 0)
        return -1;
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    const bool ok = ZylBenchAnalysisRows::addDangers(idAnalyse, kDangers)
                    && ZylBenchAnalysisRows::addSystemes(idAnalyse, kSystemes) && insertScenarios(idAnalyse, n, rng);
    db.commit();
    return ok ? idAnalyse : -1;
}

// The pass alone, after one untimed pass has made the loss and effort rows of every index.
double passTime(ZylAnalyseFinancementModel &model)
{
    bool found = model.cibleImpactCompute();
    const double ms = ZylBench::bestOf(kRuns, [&] { found = model.cibleImpactCompute(); });
    if (!found)
        ZylBench::say(QStringLiteral("    the pass found no impact target"));
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The impact-target accessors trace every map they build.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.*.debug=false"));
    ZylBenchDatabase fixture;
    if (!fixture.isOpen()) {
        QTextStream(stderr) << fixture.error() << '\n';
        return 1;
    }
    ZylBenchEngineHost host;
    ZylAnalyseFinancementModel model;

    ZylBench::say(QStringLiteral("Impact-target pass, five targets (best of %1 runs)").arg(kRuns));
    const int small = build(fixture, 1000);
    if (small < 0)
        return 1;
    const double passSmall = passTime(model);
    const int large = build(fixture, 10000);
    if (large < 0)
        return 1;
    // The pass and its baseline in turns, so that both see the same load of the machine.
    bool found = model.cibleImpactCompute();
    const QVector<double> best = ZylBench::bestOfEach(
        kRuns, {[&] { found = model.cibleImpactCompute(); }, [&] { (void)ZylBddScenariosManager::getScenarios(large); }});
    if (!found)
        ZylBench::say(QStringLiteral("    the pass found no impact target"));
    const double passLarge = best.at(0);
    const double grid = best.at(1);
    ZylBench::reportGoal(QStringLiteral("cibleImpactCompute, 10 000 scenarios"), passLarge, grid, 2.0);
    ZylBench::say(QStringLiteral("    baseline: ZylBddScenariosManager::getScenarios, the whole grid"));
    ZylBench::reportGoal(QStringLiteral("growth 1 000 -> 10 000 scenarios"), passLarge, passSmall, 12.0);

    ZylBench::say(QStringLiteral("Chart accessors after a compute, %1 dangers, 10 000 scenarios").arg(kDangers));
    if (!ZylResultsEngineHost::engine()->compute()) {
        QTextStream(stderr) << "the results could not be computed\n";
        return 1;
    }
    ZylBench::say(QStringLiteral("    %1 keys in the engine's statistics")
                      .arg(ZylResultsEngineHost::engine()->categoryStatistics.size()));
    const struct
    {
        const char *name;
        std::function<QVariantMap()> call;
    } accessors[] = {
        {"formattedResultsFarmerLineDangerChart", [&] { return model.formattedResultsFarmerLineDangerChart(0); }},
        {"formattedResultsFarmerLineConsequenceChart", [&] { return model.formattedResultsFarmerLineConsequenceChart(0); }},
        {"formattedResultsFarmerLineImpactChart", [&] { return model.formattedResultsFarmerLineImpactChart(0); }},
        {"formattedResultsFarmerLineSystemeChart", [&] { return model.formattedResultsFarmerLineSystemeChart(0); }},
        {"formattedResultsRadarLineDangerChart", [&] { return model.formattedResultsRadarLineDangerChart(1); }},
        {"formattedResultsRadarLineConsequenceChart", [&] { return model.formattedResultsRadarLineConsequenceChart(1); }},
        {"formattedResultsRadarLineImpactChart", [&] { return model.formattedResultsRadarLineImpactChart(1); }},
        {"formattedResultsRadarLineSystemeChart", [&] { return model.formattedResultsRadarLineSystemeChart(1); }},
        {"formattedResultsRadarEPLineDangerChart", [&] { return model.formattedResultsRadarEPLineDangerChart(); }},
        {"formattedResultsRadarEPLineConsequenceChart", [&] { return model.formattedResultsRadarEPLineConsequenceChart(); }},
        {"formattedResultsRadarEPLineImpactChart", [&] { return model.formattedResultsRadarEPLineImpactChart(); }},
        {"formattedResultsRadarEPLineSystemeChart", [&] { return model.formattedResultsRadarEPLineSystemeChart(); }},
    };
    // What every danger or consequence accessor reads first: its key list,
    // taken from the compute, against the same list read from the scenarios.
    const ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    ZylBench::say(QStringLiteral("    key lists from the compute: dangers %1 ms, consequences %2 ms")
                      .arg(ZylBench::bestOf(kRuns, [&] { (void)ZylUtils::getDangerIndexesAmong(engine->dangerCodes()); }),
                           0, 'f', 2)
                      .arg(ZylBench::bestOf(kRuns, [&] {
                          (void)ZylUtils::getConsequencesAmong(engine->scenarioColumns.value(QStringLiteral("Conseq")));
                      }), 0, 'f', 2));
    ZylBench::say(QStringLiteral("    key lists from the scenarios: dangers %1 ms, consequences %2 ms")
                      .arg(ZylBench::bestOf(kRuns, [] { (void)ZylUtils::getUsedDangerIndexes(); }), 0, 'f', 2)
                      .arg(ZylBench::bestOf(kRuns, [] { (void)ZylUtils::getUsedConsequences(); }), 0, 'f', 2));
    for (const auto &accessor : accessors) {
        int points = 0;
        const double ms = ZylBench::bestOf(kRuns, [&] {
            points = accessor.call().value(QStringLiteral("datasets")).toList().size();
        });
        ZylBench::reportUnder(QString::fromLatin1(accessor.name), ms, 10.0);
        Q_UNUSED(points);
    }
    return 0;
}
