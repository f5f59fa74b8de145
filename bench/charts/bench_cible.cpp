// The analysis per impact target on a temporary SQLite analysis with five
// impact targets and N scenarios with random impact levels and ratings:
// compute() against loading the scenario grid through the store, its growth
// from 1 000 to 10 000 scenarios, and each of the ten chart properties read
// after a compute (goal: under 1 ms each).
#include "ZylAnalyseCibleImpactModel.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylBench.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchScenarioWriter.h"
#include "ZylScenarioColumn.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QRandomGenerator>
#include <QSqlDatabase>

namespace {

const int kRuns = 5;

// A rating of a scenario row: its impact levels and its four ratings at random.
QVariant randomValue(int column, QRandomGenerator &rng)
{
    switch (column) {
    case ZylScenarioColumn::Lpt:
    case ZylScenarioColumn::Lpf:
    case ZylScenarioColumn::Lph:
    case ZylScenarioColumn::Lpm:
    case ZylScenarioColumn::Lpe:
    case ZylScenarioColumn::P:
    case ZylScenarioColumn::E: return rng.bounded(4);
    case ZylScenarioColumn::Gi:
    case ZylScenarioColumn::Vi:
    case ZylScenarioColumn::Gr: return 1 + rng.bounded(5);
    case ZylScenarioColumn::Vr: return rng.bounded(6);
    case ZylScenarioColumn::IndexDanger: return QStringLiteral("D%1").arg(1 + rng.bounded(50));
    case ZylScenarioColumn::IndexSysteme: return QStringLiteral("S%1").arg(1 + rng.bounded(50));
    default: return ZylScenarioColumn::isInteger(column) ? QVariant(0) : QVariant(QStringLiteral("texte"));
    }
}

// N scenarios in the analysis, in one transaction; false when a row failed.
bool insertScenarios(int idAnalyse, int n, QRandomGenerator &rng)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    ZylBenchScenarioWriter writer(idAnalyse);
    bool ok = true;
    for (int k = 0; ok && k < n; ++k) {
        QVariantList values;
        for (int c : ZylBenchScenarioWriter::storedColumns())
            values << randomValue(c, rng);
        ok = writer.write(values, k, 0, 0, QStringLiteral("u%1").arg(k));
        if (!ok)
            ZylBench::say(writer.error());
    }
    return db.commit() && ok;
}

struct Figures
{
    double compute = 0;
    double load = 0;
};

Figures measure(ZylBenchDatabase &store, int n)
{
    QRandomGenerator rng(20261214u + uint(n));
    const int idAnalyse = store.createAnalyse(QStringLiteral("Cibles %1").arg(n));
    if (idAnalyse < 0 || !insertScenarios(idAnalyse, n, rng)) {
        ZylBench::say(QStringLiteral("the analysis of %1 scenarios was not written").arg(n));
        return {};
    }
    ZylAnalyseCibleImpactModel model;
    // In turns, so that both see the same load of the machine.
    const QVector<double> best = ZylBench::bestOfEach(
        kRuns, {[&] { model.compute(); }, [&] { (void)ZylBddScenariosManager::getScenarios(idAnalyse); }});
    return {best.at(0), best.at(1)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // compute() traces every target it computes.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.*.debug=false"));
    ZylBenchDatabase store;
    if (!store.isOpen()) {
        ZylBench::say(store.error());
        return 1;
    }
    const Figures small = measure(store, 1000);
    const Figures large = measure(store, 10000);
    ZylBench::say(QStringLiteral("Analysis per impact target, five targets (baseline: the scenario grid through the store)"));
    ZylBench::reportGoal(QStringLiteral("compute(), 1 000 scenarios"), small.compute, small.load, 2.0);
    ZylBench::reportGoal(QStringLiteral("compute(), 10 000 scenarios"), large.compute, large.load, 2.0);
    ZylBench::reportGoal(QStringLiteral("compute(), 10 000 against 1 000 scenarios"), large.compute, small.compute,
                         12.0);

    // The last analysis written is the current one: 10 000 scenarios.
    ZylAnalyseCibleImpactModel model;
    model.compute();
    ZylBench::say(QStringLiteral("Each property after compute(), 10 000 scenarios:"));
    const QMetaObject *meta = model.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const double ms = ZylBench::bestOf(kRuns, [&] { property.read(&model); });
        ZylBench::reportUnder(QString::fromLatin1(property.name()), ms, 1.0);
    }
    return 0;
}
