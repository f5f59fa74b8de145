// The results engine, the global-analysis model and the models per danger
// and per system over a large analysis on
// an SQLite file: a 100 x 100 map whose situations are all of type "1",
// dangers and systems with their loss and effort rows, and N scenarios with
// random ratings (fixed seed). Each figure is compared with a raw read of the
// same scenario rows and map cells with prepared statements in one transaction.

#include "ZylBench.h"
#include "ZylBenchDatabase.h"

#include "AnalyseGlobaleModel.h"
#include "ZylAnalyseDangersModel.h"
#include "ZylAnalyseFonctionModel.h"
#include "ZylBddCartoManager.h"
#include "ZylBddSql.h"
#include "ZylPerteEffortManager.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"
#include "ZylResultsInputs.h"
#include "ZylScenarioColumn.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTextStream>
#include <memory>

namespace {

const int kSide = 100;
const int kRuns = 3;

class BenchHost : public ZylResultsEngineHost
{
public:
    BenchHost() { setInstance(this); }
    ~BenchHost() override { setInstance(nullptr); }
    ZylResultsEngine *resultsEngine() const override { return m_engine.get(); }
    void setResultsEngine(ZylResultsEngine *engine) override { m_engine.reset(engine); }

private:
    std::unique_ptr<ZylResultsEngine> m_engine;
};

void report(const QString &name, double ms, double baseline)
{
    ZylBench::say(QString::asprintf("  %-34s %9.2f ms   x%6.2f of the raw read", qPrintable(name), ms,
                                    ZylBench::ratio(ms, baseline)));
}

bool insertIndexes(int idAnalyse, const QString &table, const QString &prefix, int count, bool systeme)
{
    QStringList fields = {"index", "name", "position", "analyse_id"};
    if (systeme)
        fields << "tij";
    QSqlQuery q(ZylBddSql::database());
    if (!q.prepare(ZylBddSql::insertStatement(table, fields)))
        return false;
    for (int i = 0; i < count; ++i) {
        q.bindValue(0, prefix + QString::number(i + 1));
        q.bindValue(1, QStringLiteral("Name %1").arg(i));
        q.bindValue(2, i);
        q.bindValue(3, idAnalyse);
        if (systeme)
            q.bindValue(4, 1);
        if (!q.exec())
            return false;
    }
    return true;
}

bool insertMap()
{
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < kSide; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < kSide; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            cell.setValue(r >= 3 && c >= 3 ? QStringLiteral("1") : QString(""));
            cell.setFontText(ZylBddCartoManager::defaultFontText());
            cell.setForegroundName(ZylBddCartoManager::defaultTextColor());
            line.append(cell);
        }
        grid.append(line);
    }
    return ZylBddCartoManager::saveCartoCells(grid);
}

QStringList scenarioFields()
{
    QStringList fields;
    for (int c = 1; c < ZylScenarioColumn::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            fields << ZylScenarioColumn::field(c);
    return fields;
}

bool insertScenarios(int idAnalyse, int n, int indexes)
{
    QRandomGenerator rng(20261214);
    QStringList fields = scenarioFields();
    fields << "position" << "height" << "assoCartoRow" << "assoCartoColumn" << "uuid" << "analyse_id";
    QSqlQuery q(ZylBddSql::database());
    if (!q.prepare(ZylBddSql::insertStatement("zylbddscenario", fields)))
        return false;
    for (int k = 0; k < n; ++k) {
        int i = 0;
        for (int c = 1; c < ZylScenarioColumn::Count; ++c) {
            if (ZylScenarioColumn::isDerived(c))
                continue;
            QVariant value;
            switch (c) {
            case ZylScenarioColumn::IndexDanger: value = QStringLiteral("D%1").arg(1 + rng.bounded(indexes)); break;
            case ZylScenarioColumn::IndexSysteme: value = QStringLiteral("S%1").arg(1 + rng.bounded(indexes)); break;
            case ZylScenarioColumn::Consequences: value = QStringLiteral("%1-x").arg(10 + rng.bounded(40)); break;
            case ZylScenarioColumn::Gi:
            case ZylScenarioColumn::Vi: value = 1 + rng.bounded(5); break;
            case ZylScenarioColumn::Gr:
            case ZylScenarioColumn::Vr: value = rng.bounded(6); break;
            case ZylScenarioColumn::P:
            case ZylScenarioColumn::E: value = rng.bounded(4); break;
            default: value = ZylScenarioColumn::isInteger(c) ? QVariant(0) : QVariant(QStringLiteral("texte"));
            }
            q.bindValue(i++, value);
        }
        q.bindValue(i++, k);
        q.bindValue(i++, 30);
        q.bindValue(i++, 3 + rng.bounded(kSide - 3));
        q.bindValue(i++, 3 + rng.bounded(kSide - 3));
        q.bindValue(i++, QStringLiteral("u%1").arg(k));
        q.bindValue(i++, idAnalyse);
        if (!q.exec())
            return false;
    }
    return true;
}

// The baseline: the scenario rows and the map cells, read straight.
int rawRead(int idAnalyse)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    int rows = 0;
    const QStringList scenario = QStringList{"id"} + scenarioFields() + QStringList{"assoCartoRow", "assoCartoColumn"};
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
    bool ok = insertIndexes(idAnalyse, "zylbddindexdanger", "D", indexes, false)
              && insertIndexes(idAnalyse, "zylbddindexsysteme", "S", indexes, true)
              && insertScenarios(idAnalyse, n, indexes);
    db.commit();
    // The loss and effort rows of every index.
    ok = ok && insertMap() && !ZylPerteEffortManager::getPerteEffortDanger().isEmpty()
         && !ZylPerteEffortManager::getPerteEffortSysteme().isEmpty();
    if (!ok) {
        QTextStream(stderr) << "the analysis could not be built\n";
        return f;
    }
    BenchHost host;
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
