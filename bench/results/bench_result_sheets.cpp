// The widget result sheets over a large analysis on an SQLite file: the map of
// results on a 100 x 100 map whose situations are all of type "1", the
// synthesis table per danger with 1 000 dangers, and the safety allocation with
// 100 systems. Scenarios get random ratings and cells (fixed seed). Each figure
// is compared with a baseline measured in the same run: a plain QTableWidget
// filled with the same texts, or a raw read of the columns the work needs.

#include "ZylBench.h"
#include "ZylBenchAnalysisRows.h"
#include "ZylBenchDatabase.h"
#include "ZylBenchEngineHost.h"

#include "ZylAllocationSpreadSheet.h"
#include "ZylBddCartoManager.h"
#include "ZylBddSql.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylCurrentSession.h"
#include "ZylResultsEngine.h"
#include "ZylStatsSpreadsheet.h"
#include "ZylUsedValues.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextStream>
#include <memory>

namespace {

const int kSide = 100;
const int kRuns = 5;
const int kAllocationRuns = 15;

bool insertMap()
{
    ZylBddCartoManager::CartoGrid grid = ZylBenchAnalysisRows::typeOneMap(kSide);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            if (r < 3 || c < 3)
                grid[r][c].setValue(QStringLiteral("h%1").arg(c));
    QVector<ZylCartoHeaderSize> widths;
    QVector<ZylCartoHeaderSize> heights;
    for (int i = 0; i < kSide; ++i) {
        widths.append(ZylCartoHeaderSize(80, 0, i));
        heights.append(ZylCartoHeaderSize(0, 25, i));
    }
    return ZylBddCartoManager::saveCarto(grid, widths, heights, {});
}

int buildAnalyse(ZylBenchDatabase &fixture, int dangers, int systemes, int n)
{
    const int idAnalyse = fixture.createAnalyse(QStringLiteral("bench %1 %2 %3").arg(dangers).arg(systemes).arg(n));
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    // The systems are the benchmark's own: the default ones go, with their loss and effort rows.
    bool ok = ZylBddSql::run(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %3 FROM %4 WHERE %5 = ?)")
                                 .arg(ZylBddSql::table("zylbddperteeffortsysteme"), ZylBddSql::name("systeme_id"),
                                      ZylBddSql::name("id"), ZylBddSql::table("zylbddindexsysteme"),
                                      ZylBddSql::name("analyse_id")),
                             {idAnalyse})
              && ZylBddSql::run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                    .arg(ZylBddSql::table("zylbddindexsysteme"), ZylBddSql::name("analyse_id")),
                                {idAnalyse})
                    && ZylBenchAnalysisRows::addDangers(idAnalyse, dangers)
                    && ZylBenchAnalysisRows::addSystemes(idAnalyse, systemes, 3)
                    && ZylBenchAnalysisRows::addRatedScenarios(idAnalyse, n, dangers, systemes, kSide);
    db.commit();
    if (!ok || !insertMap()) {
        QTextStream(stderr) << "the analysis could not be built: " << (ok ? "map" : "rows") << "\n";
        return -1;
    }
    return idAnalyse;
}

// The plain table: a fresh QTableWidget with the given texts.
void plainTable(const QVector<QStringList> &rows)
{
    QTableWidget table;
    table.setRowCount(rows.size());
    table.setColumnCount(rows.isEmpty() ? 0 : rows.first().size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            table.setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
}

QVector<QStringList> textsOf(const QTableWidget &table)
{
    QVector<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < table.columnCount(); ++c)
            texts << (table.item(r, c) ? table.item(r, c)->text() : QString());
        rows << texts;
    }
    return rows;
}

// The two scenario columns the allocation counts, read straight.
int rawAllocationRead(int idAnalyse)
{
    QSqlQuery q(ZylBddSql::database());
    q.setForwardOnly(true);
    q.prepare(ZylBddSql::selectStatement("zylbddscenario", {"indexSysteme", "gi"}, {"analyse_id"}));
    q.addBindValue(idAnalyse);
    q.exec();
    int rows = 0;
    while (q.next()) {
        q.value(0);
        q.value(1);
        ++rows;
    }
    return rows;
}

// What the map of results reads, read straight: the map cells with their format
// and notes, and the ratings and cells of the scenarios.
int rawMapRead(int idAnalyse)
{
    QSqlDatabase db = ZylBddSql::database();
    db.transaction();
    int rows = 0;
    const QStringList cells = {"row", "column", "text", "font", "textColor", "align", "borderLeft",
                               "borderRight", "borderTop", "borderBottom", "borderAll", "borderWidth",
                               "sousSysteme", "itemRisque", "situationRisque", "remarque"};
    const QStringList scenarios = {"id", "gi", "vi", "gr", "vr", "assoCartoRow", "assoCartoColumn"};
    for (const auto &read : {qMakePair(QStringLiteral("zylbddcartocell"), cells),
                             qMakePair(QStringLiteral("zylbddscenario"), scenarios)}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(ZylBddSql::selectStatement(read.first, read.second, {"analyse_id"}));
        q.addBindValue(idAnalyse);
        q.exec();
        while (q.next()) {
            for (int i = 0; i < read.second.size(); ++i)
                q.value(i);
            ++rows;
        }
    }
    db.commit();
    return rows;
}

struct MapFigures
{
    double plain = 0, rebuild = 0;
};

MapFigures measureMap(ZylBenchDatabase &fixture, int n)
{
    MapFigures f;
    const int idAnalyse = buildAnalyse(fixture, 50, 50, n);
    if (idAnalyse < 0)
        return f;
    ZylCartoResultsSpreadsheet page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    const QVector<QStringList> texts = textsOf(*page.cartoTable());
    // The page rebuilds from the store at every show: the goal compares it
    // with a plain table that reads the same rows straight and is filled with
    // the same texts. The plain table that reads nothing and the read alone
    // are printed beside it.
    const QVector<double> best = ZylBench::bestOfEach(kRuns, {[&] { page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial); },
                                                              [&] { plainTable(texts); },
                                                              [&] {
                                                                  rawMapRead(idAnalyse);
                                                                  plainTable(texts);
                                                              },
                                                              [&] { rawMapRead(idAnalyse); }});
    f.rebuild = best.at(0);
    f.plain = best.at(1);
    QTextStream(stdout) << QString::asprintf("Map of results, 100 x 100 map, %d scenarios:\n", n);
    ZylBench::reportGoal(QStringLiteral("map of results, %1 scenarios: populateFromBdd(Initial) / plain table, read and filled")
                             .arg(n),
                         f.rebuild, best.at(2), 2.5);
    ZylBench::report(QStringLiteral("  populateFromBdd(Initial) / plain table filled"), f.rebuild, f.plain);
    ZylBench::report(QStringLiteral("  populateFromBdd(Initial) / raw read of its rows"), f.rebuild, best.at(3));
    // Reading the rows alone costs more than filling a table that reads nothing.
    ZylBench::report(QStringLiteral("  raw read of its rows / plain table filled"), best.at(3), f.plain);
    return f;
}

void measureSynthese(ZylBenchDatabase &fixture)
{
    if (buildAnalyse(fixture, 1000, 50, 10000) < 0)
        return;
    ZylBenchEngineHost host;
    ZylResultsEngineHost::engine()->compute();
    ZylStatsSpreadsheet page;
    page.populateStatsDanger();
    const QVector<QStringList> texts = textsOf(*page.getTable());
    const QVector<double> best = ZylBench::bestOfEach(
        kRuns, {[&] { page.populateStatsDanger(); }, [&] { plainTable(texts); }, [] { ZylUtils::getUsedDangerRows(); }});
    const double fill = best.at(0);
    const double plain = best.at(1);
    QTextStream(stdout) << QString::asprintf("Synthesis per danger, %d dangers used, 10 000 scenarios:\n",
                                             page.getTable()->rowCount() - 2);
    ZylBench::reportGoal(QStringLiteral("synthesis per danger: populateStatsDanger() / plain table"), fill, plain, 2.0);
    // The page reads its rows from the store (the used index rows); the plain table reads nothing.
    ZylBench::report(QStringLiteral("  of which the used danger rows read"), best.at(2), plain);
}

// One analysis of the allocation with its own sheet, bound to it.
struct AllocationCase
{
    int scenarios = 0;
    int idAnalyse = -1;
    std::unique_ptr<ZylAllocationSpreadSheet> sheet;
    double compute = 1e12, raw = 1e12;
};

// Both sizes are taken in turns, each computation beside its raw read, so that
// the growth compares figures taken under the same load. A few milliseconds at
// 10 000 scenarios need more runs than the pages for a steady best.
void measureAllocation(ZylBenchDatabase &fixture)
{
    AllocationCase cases[2];
    cases[0].scenarios = 10000;
    cases[1].scenarios = 100000;
    for (AllocationCase &c : cases) {
        c.idAnalyse = buildAnalyse(fixture, 50, 100, c.scenarios);
        if (c.idAnalyse < 0)
            return;
        c.sheet.reset(new ZylAllocationSpreadSheet);
        c.sheet->compute();
    }
    for (int run = 0; run < kAllocationRuns; ++run) {
        for (AllocationCase &c : cases) {
            // The sheet saves and rebuilds when the current analysis changes: outside the figure.
            ZylCurrentSession::setCurrentAnalyseId(c.idAnalyse);
            c.compute = qMin(c.compute, ZylBench::msOf([&] { c.sheet->compute(); }));
            c.raw = qMin(c.raw, ZylBench::msOf([&] { rawAllocationRead(c.idAnalyse); }));
        }
    }
    for (const AllocationCase &c : cases) {
        QTextStream(stdout) << QString::asprintf("Allocation, 100 systems, %d scenarios:\n", c.scenarios);
        ZylBench::report(QStringLiteral("  compute() / raw read of system and Gi"), c.compute, c.raw);
    }
    ZylBench::reportGoal(QStringLiteral("allocation, 100 000 against 10 000 scenarios"), cases[1].compute,
                         cases[0].compute, 11.0);
    QTextStream(stdout) << QString::asprintf("  the raw read's own growth: x%.2f\n", cases[1].raw / cases[0].raw);
    ZylBench::reportUnder(QStringLiteral("allocation, 10 000 scenarios"), cases[0].compute, 50);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZylBenchDatabase fixture;
    if (!fixture.isOpen())
        return 1;
    QTextStream(stdout) << "Widget result sheets (best of " << kRuns << ", SQLite file)\n";

    const MapFigures small = measureMap(fixture, 10000);
    const MapFigures large = measureMap(fixture, 100000);
    ZylBench::reportGoal(QStringLiteral("map of results, 100 000 against 10 000 scenarios"), large.rebuild,
                         small.rebuild, 11.0);
    ZylBench::reportUnder(QStringLiteral("map of results, 10 000 scenarios"), small.rebuild, 200);

    measureSynthese(fixture);

    measureAllocation(fixture);
    return 0;
}
