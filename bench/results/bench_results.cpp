// The results engine, the global-analysis model and the models per danger
// and per system over a large analysis on
// an SQLite file: a 100 x 100 map whose situations are all of type "1",
// dangers and systems with their loss and effort rows, and N scenarios with
// random ratings (fixed seed). Each figure is compared with a raw read of the
// same scenario rows and map cells with prepared statements in one transaction.

#include "ZylBench.h"
#include "ZylBenchAnalysisRows.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchEngineHost.h"
#include "ZylBenchScenarioWriter.h"

#include "AnalyseGlobaleModel.h"
#include "ZylAnalyseDangersModel.h"
#include "ZylAnalyseFonctionModel.h"
#include "ZylBddCartoManager.h"
#include "ZylBddSql.h"
#include "ZylPerteEffortManager.h"
#include "ZylResultsEngine.h"
#include "ZylResultsInputs.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSqlQuery>
#include <QTextStream>

namespace {

const int kSide = 100;
const int kRuns = 3;

void report(const QString &name, double ms, double baseline)
{
    ZylBench::say(QString::asprintf("  %-34s %9.2f ms   x%6.2f of the raw read", qPrintable(name), ms,
                                    ZylBench::ratio(ms, baseline)));
}

// The baseline: the scenario rows and the map cells, read straight.
int rawRead(int idAnalyse)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    int rows = 0;
    const QStringList scenario =
        QStringList{"id"} + ZylBenchScenarioWriter::storedFields() + QStringList{"assoCartoRow", "assoCartoColumn"};
    const QStringList cells = {"row", "column", "text"};
    for (const auto &read : {qMakePair(QStringLiteral("zylbddscenario"), scenario),
                             qMakePair(QStringLiteral("zylbddcartocell"), cells)}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(ZylBddSql::selectStatement(read.first, read.second, {"analyse_id"}));
        q.addBindValue(idAnalyse);
        q.exec();
        QVector<QVariant> values(read.second.size());
        while (q.next()) {
            for (int i = 0; i < values.size(); ++i)
                values[i] = q.value(i);
            ++rows;
        }
    }
    db.commit();
    return rows;
}

void readAllProperties(const QObject &model)
{
    const QMetaObject *meta = model.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        meta->property(i).read(&model);
}

struct Figures
{
    double raw = 0, compute = 0, properties = 0, categories = 0;
};

// perProperty: one figure per property too, to see where the time goes.
Figures measure(ZylBenchDatabase &fixture, int indexes, int n, bool perProperty = false)
{
    Figures f;
    const int idAnalyse = fixture.createAnalyse(QStringLiteral("bench %1 %2").arg(indexes).arg(n));
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    bool ok = ZylBenchAnalysisRows::addDangers(idAnalyse, indexes) && ZylBenchAnalysisRows::addSystemes(idAnalyse, indexes)
              && ZylBenchAnalysisRows::addRatedScenarios(idAnalyse, n, indexes, indexes, kSide);
    db.commit();
    // The loss and effort rows of every index.
    ok = ok && ZylBddCartoManager::saveCartoCells(ZylBenchAnalysisRows::typeOneMap(kSide))
         && !ZylPerteEffortManager::getPerteEffortDanger().isEmpty()
         && !ZylPerteEffortManager::getPerteEffortSysteme().isEmpty();
    if (!ok) {
        QTextStream(stderr) << "the analysis could not be built\n";
        return f;
    }
    ZylBenchEngineHost host;
    AnalyseGlobaleModel model;
    ZylAnalyseDangersModel dangers;
    ZylAnalyseFonctionModel fonctions;
    f.raw = ZylBench::bestOf(kRuns, [&] { rawRead(idAnalyse); });
    f.compute = ZylBench::bestOf(kRuns, [&] { ZylResultsEngineHost::engine()->compute(); });
    f.properties = ZylBench::bestOf(kRuns, [&] { readAllProperties(model); });
    const double dangerReads = ZylBench::bestOf(kRuns, [&] { readAllProperties(dangers); });
    const double fonctionReads = ZylBench::bestOf(kRuns, [&] { readAllProperties(fonctions); });
    f.categories = dangerReads + fonctionReads;
    QTextStream(stdout) << QString::asprintf("%d dangers and %d systems, %d scenarios:\n", indexes, indexes, n);
    report(QStringLiteral("raw read (baseline)"), f.raw, f.raw);
    report(QStringLiteral("compute()"), f.compute, f.raw);
    report(QStringLiteral("every global-model property"), f.properties, f.raw);
    report(QStringLiteral("compute + every property"), f.compute + f.properties, f.raw);
    report(QStringLiteral("every danger-model property"), dangerReads, f.raw);
    report(QStringLiteral("every function-model property"), fonctionReads, f.raw);
    if (perProperty) {
        // compute() is the read of its inputs and the passes over them.
        ZylResultsInputs inputs;
        report(QStringLiteral("  read of the inputs"),
               ZylBench::bestOf(kRuns, [&] { (void)ZylResultsInputs::read(idAnalyse, inputs); }), f.raw);
        ZylResultsEngine passes;
        report(QStringLiteral("  passes over the inputs"), ZylBench::bestOf(kRuns, [&] { passes.computeFrom(inputs); }),
               f.raw);
        const QMetaObject *global = model.metaObject();
        for (int i = global->propertyOffset(); i < global->propertyCount(); ++i)
            report(QString::fromLatin1(global->property(i).name()),
                   ZylBench::bestOf(kRuns, [&] { global->property(i).read(&model); }), f.raw);
        for (const QObject *categories : {static_cast<const QObject *>(&dangers), static_cast<const QObject *>(&fonctions)}) {
            const QMetaObject *meta = categories->metaObject();
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
                report(QString::fromLatin1(meta->property(i).name()).mid(16),
                       ZylBench::bestOf(kRuns, [&] { meta->property(i).read(categories); }), f.raw);
        }
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ZylBenchDatabase fixture;
    if (!fixture.isOpen()) {
        QTextStream(stderr) << fixture.error() << '\n';
        return 1;
    }
    QTextStream(stdout) << "Results engine, global-analysis model and models per danger and per system (best of " << kRuns
                        << ", SQLite file, 100 x 100 map of type \"1\")\n";
    // A scenario count as argument measures that count alone, with 50 dangers
    // and 50 systems or the count given next, and each property of the models
    // per danger and per system: a short run to profile.
    if (argc > 1) {
        measure(fixture, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50,
                QString::fromLocal8Bit(argv[1]).toInt(), true);
        return 0;
    }
    for (int indexes : {50, 1000}) {
        const Figures small = measure(fixture, indexes, 10000);
        const Figures large = measure(fixture, indexes, 100000);
        const QString at = QStringLiteral(", %1 dangers and systems").arg(indexes);
        ZylBench::reportGoal(QStringLiteral("compute, 100 000 against 10 000 scenarios") + at, large.compute,
                             small.compute, 11.0);
        ZylBench::reportGoal(QStringLiteral("every global-model property, 100 000 against 10 000 scenarios") + at,
                             large.properties, small.properties, 11.0);
        ZylBench::reportGoal(QStringLiteral("danger and function models, 100 000 against 10 000 scenarios") + at,
                             large.categories, small.categories, 11.0);
        QTextStream(stdout) << QString::asprintf("  the raw read's own growth: x%.2f\n", large.raw / small.raw);
        ZylBench::reportUnder(QStringLiteral("compute + every property, 10 000 scenarios") + at,
                              small.compute + small.properties, 200);
        ZylBench::reportUnder(QStringLiteral("every danger and function model property, 10 000 scenarios") + at,
                              small.categories, 200);
    }
    return 0;
}
