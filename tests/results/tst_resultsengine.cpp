/*
 * Tests for the engine that turns an analysis's scenarios and its acceptability matrix into count
 * matrices, class frontiers and per-label statistics. They drive it in two ways: `computeFrom()`
 * takes inputs built in memory, while `compute()` works on the current analysis of a
 * `ResultsFixture` database and reports by its return value whether there was anything to compute.
 * Results are then read from the engine's public members, which each run replaces. Ratings count
 * from 1 and result indexes from 0, so gravity 3 is found at index 2. The hand-calculated analysis
 * in `workedAnalyse()` covers the full output, and the later tests each isolate one rule.
 */
#include "ResultsFixture.h"

#include "ZylCriticite.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"
#include "ZylResultsInputs.h"
#include "ZylScenarioColumn.h"

#include <QtTest>
#include <limits>

using Series = QMap<QString, QVariantList>;

namespace {

// Builds a zero-filled table and sets the listed (row, column, value) cells, so an expected count
// matrix names just its non-zero entries. Indexes start at 0 and must lie inside the given size,
// since nothing checks them here. If a cell is listed twice, the later value replaces the earlier
// one rather than adding to it.
QList<QVector<int>> matrix(int rows, int columns, const QVector<std::tuple<int, int, int>> &cells)
{
    QList<QVector<int>> m;
    for (int r = 0; r < rows; ++r)
        m.append(QVector<int>(columns, 0));
    for (const auto &cell : cells)
        m[std::get<0>(cell)][std::get<1>(cell)] = std::get<2>(cell);
    return m;
}

// Class of every cell from its RM, as a function of RM only.
QVector<QVector<int>> matrixByRm(int (*classOf)(int rm))
{
    QVector<QVector<int>> rows;
    // Likelihood runs downwards because the matrix is stored with its highest likelihood first:
    // row 0 is V5 and row 4 is V1, while column 0 is G1. The cell for G3 V2 is therefore row 3,
    // column 2, and gets the class of RM 6.
    for (int v = 5; v >= 1; --v) {
        QVector<int> row;
        for (int g = 1; g <= 5; ++g)
            row.append(classOf(g * v));
        rows.append(row);
    }
    return rows;
}

// Inputs for `computeFrom()` with no database behind them. Without scenarios the engine still has
// a matrix to work on, which is all the frontier tests need. Tests that need costs set the cost
// mode or the loss and effort rows on the returned object.
ZylResultsInputs inputsWith(const QVector<QVector<int>> &matrixRows, const ZylGrid &scenarios = ZylGrid())
{
    ZylResultsInputs inputs;
    inputs.analyseId = 1;
    inputs.acceptabilite = ResultsFixture::acceptabilityGrid(matrixRows);
    inputs.scenarios = scenarios;
    return inputs;
}

} // namespace

// Qt Test calls the private slots by itself, in the order declared. A slot whose name ends in
// `_data` is not a test: it fills the table from which the slot of the same base name is run once
// per row.
class TestResultsEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void criticityLookUp_data();
    void criticityLookUp();
    void workedAnalyse();
    void frontiers_data();
    void frontiers();
    void oneScenarioSeries();
    void costModeTwoEffort();
    void equalRiskKeepsFirstExtreme();
    void sameDangerAndSystemCountTwice();
    void valuesOutsideTheirScaleCountNowhere();
    void ratingsPastTheIntRangeStopAtItsEnds();
    void residualPairOutsideItsScaleCountsNowhere_data();
    void residualPairOutsideItsScaleCountsNowhere();
    void consequenceCategoryGetsSpcInitWhenNeeded();
    void labelWithoutRowAddsNothing();
    void labelsRebuiltAtEveryCompute();
    void resultsOfAnotherAnalyseReadEmpty();
    void computeWithoutAnalyseFails();
    void computeReadsTheStoredCostMode();
};

// Qt Test runs this before the test slots, and a skip raised here leaves out the whole class,
// including the tests that use in-memory inputs alone.
void TestResultsEngine::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
}

void TestResultsEngine::criticityLookUp_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("expected");
    // The first five rows place one coordinate outside 1 to 5, on either side and for either
    // rating. Class 0 stands for "no class" in all of them.
    QTest::newRow("not rated") << 3 << 0 << 0;
    QTest::newRow("no gravity") << 0 << 2 << 0;
    QTest::newRow("gravity 6") << 6 << 2 << 0;
    QTest::newRow("likelihood 6") << 1 << 6 << 0;
    QTest::newRow("negative likelihood") << 1 << -1 << 0;
    // From here both ratings are on the scale, and the expected class is the one held by the
    // default matrix, including its four corners.
    QTest::newRow("G3 V2") << 3 << 2 << 2;
    QTest::newRow("G1 V5") << 1 << 5 << 2;
    QTest::newRow("G5 V1") << 5 << 1 << 2;
    QTest::newRow("G5 V5") << 5 << 5 << 3;
    QTest::newRow("G1 V1") << 1 << 1 << 1;
}

// Each pair is looked up twice: in the full default matrix, then in one holding a single row. As
// rows start at the highest likelihood, that single row belongs to V5, so G1 V5 gives 3 there
// while G3 V2 gives 0.
void TestResultsEngine::criticityLookUp()
{
    QFETCH(int, g);
    QFETCH(int, v);
    QFETCH(int, expected);
    QCOMPARE(zylCriticiteFromAcceptabilite(ResultsFixture::acceptabilityGrid(ResultsFixture::defaultMatrix()), g, v),
             expected);
    // A short matrix has no row for the likelihood: no class rather than a read outside it.
    QCOMPARE(zylCriticiteFromAcceptabilite(ResultsFixture::acceptabilityGrid({{3, 3, 3, 3, 3}}), g, v),
             v == 5 && g >= 1 && g <= 5 ? 3 : 0);
}

// Three scenarios followed from the database to every result. Their initial ratings are G3 V2, G4
// V3 and G5 V4, giving RM 6, 12 and 20; their residual ratings are G2 V2, G4 V1 and G5 V4, giving
// RM 4, 4 and 20. The expected figures below can all be recalculated from these pairs and their
// classes.
void TestResultsEngine::workedAnalyse()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    ZylResultsEngine engine;
    QVERIFY(engine.compute());
    QCOMPARE(engine.analyseId(), db.analyseId());

    QCOMPARE(engine.costMode, 0);
    QCOMPARE(engine.rmClassFrontiers, QVector<int>({4, 10}));
    // One entry per gravity, holding the 0-based position of the first likelihood with class 2. G1
    // reads 1, 1, 1, 1, 2 for V1 to V5, hence 4; G5 starts with class 2, hence 0.
    QCOMPARE(engine.firstClass2Likelihood, QVector<int>({4, 2, 1, 1, 0}));
    // The same positions for class 3, where 5 means that the gravity never reaches it. G3 first
    // meets it at V5, so its entry is 4, whereas G1 and G2 have none.
    QCOMPARE(engine.firstClass3Likelihood, QVector<int>({5, 5, 4, 2, 1}));

    const QMap<QString, QVector<QString>> columns = {
        {"Danger", {"D1", "D1", "D2"}}, {"SSyst", {"S1", "S1", "S1"}}, {"Conseq", {"Ca", "Cb", "Cc"}},
        {"Gi", {"3", "4", "5"}},        {"Vi", {"2", "3", "4"}},       {"Ci", {"2", "3", "3"}},
        {"P", {"0", "0", "0"}},         {"E", {"0", "0", "0"}},        {"Gr", {"2", "4", "5"}},
        {"Vr", {"2", "1", "4"}},        {"Cr", {"1", "1", "3"}}};
    QCOMPARE(engine.scenarioColumns, columns);

    // The matrix turned round: one list per gravity, with likelihood rising from V1 to V5, the
    // reverse of the stored row order.
    const QMap<QString, QVector<int>> byGravity = {{"G1", {1, 1, 1, 1, 2}}, {"G2", {1, 1, 2, 2, 2}},
                                                   {"G3", {1, 2, 2, 2, 3}}, {"G4", {1, 2, 3, 3, 3}},
                                                   {"G5", {2, 3, 3, 3, 3}}};
    QCOMPARE(engine.acceptabilityByGravity, byGravity);

    // Rows are the initial rating and columns the residual one, both less 1. The first scenario
    // goes from gravity 3 to 2 and lands in cell (2, 1); a count on the diagonal is a rating left
    // unchanged.
    QCOMPARE(engine.giGrCounts, matrix(5, 5, {{2, 1, 1}, {3, 3, 1}, {4, 4, 1}}));
    QCOMPARE(engine.viVrCounts, matrix(5, 5, {{1, 1, 1}, {2, 0, 1}, {3, 3, 1}}));
    // Three class rows by 25 RM columns, both less 1. Class 2 with RM 6 is cell (1, 5), and class
    // 3 with RM 20 is cell (2, 19).
    QCOMPARE(engine.initialClassRmCounts, matrix(3, 25, {{1, 5, 1}, {2, 11, 1}, {2, 19, 1}}));
    // The first two scenarios end with different pairs, 2 × 2 and 4 × 1, but share class 1 and RM
    // 4, so they add up in one cell.
    QCOMPARE(engine.residualClassRmCounts, matrix(3, 25, {{0, 3, 2}, {2, 19, 1}}));

    // The index rows get their default loss and effort rows, the gravity classes theirs.
    QCOMPARE(engine.effortValues.keys(), QStringList({"D1", "D2", "G1", "G2", "G3", "G4", "G5", "S1"}));
    QCOMPARE(engine.lossValues.value("D1"), QVector<QVariant>({50, 150, 500}));
    QCOMPARE(engine.lossUncertainties.value("S1"), QVector<QVariant>({50}));
    QCOMPARE(engine.effortValues.value("G3"), QVector<QVariant>({250, 500, 50}));
    QCOMPARE(engine.effortUncertainties.value("G3"), QVector<QVariant>({50}));

    const QVariantList zeros4 = {0.0, 0.0, 0.0, 0.0};
    const Series money = {{"EffortValeur", zeros4},   {"EffortValeurMax", zeros4}, {"EffortValeurMin", zeros4},
                          {"PerteValeur", zeros4},    {"PerteValeurMax", zeros4},  {"PerteValeurMin", zeros4}};
    // Adds the six loss and effort series to a category's own series. They are present and zero in
    // this analysis, and the key comparison further down would fail if the engine left them out.
    auto category = [&](Series series) {
        for (auto it = money.constBegin(); it != money.constEnd(); ++it)
            series.insert(it.key(), it.value());
        return series;
    };
    // One category per danger, system and consequence label. The `Moy`, `Min` and `Max` series
    // hold gravity, likelihood and RM in that order. Mean RM is the mean of the products, not the
    // product of the means: D1 has (6 + 12) / 2 = 9, whereas 3.5 × 2.5 would give 8.75. `spcInit`
    // sums initial RM by class, so S1 has 6 in class 2 and 12 + 20 = 32 in class 3. Consequence
    // categories carry no `spcInit`.
    const QMap<QString, Series> expected = {
        {"D1", category({{"nbScenar", {2}}, {"Gi", {0, 0, 1, 1, 0}}, {"Vi", {0, 1, 1, 0, 0}},
                         {"Ci", {0, 1, 1, 0, 0}}, {"Gr", {0, 1, 0, 1, 0}}, {"Vr", {1, 1, 0, 0, 0}},
                         {"Cr", {2, 0, 0, 0, 0}}, {"MoyInit", {3.5, 2.5, 9.0}}, {"MoyRes", {3.0, 1.5, 4.0}},
                         {"MinInit", {3, 2, 6}}, {"MaxInit", {4, 3, 12}}, {"MinRes", {2, 2, 4}},
                         {"MaxRes", {2, 2, 4}}, {"spcInit", {0, 6, 12}}})},
        {"D2", category({{"nbScenar", {1}}, {"Gi", {0, 0, 0, 0, 1}}, {"Vi", {0, 0, 0, 1, 0}},
                         {"Ci", {0, 0, 1, 0, 0}}, {"Gr", {0, 0, 0, 0, 1}}, {"Vr", {0, 0, 0, 1, 0}},
                         {"Cr", {0, 0, 1, 0, 0}}, {"MoyInit", {5.0, 4.0, 20.0}}, {"MoyRes", {5.0, 4.0, 20.0}},
                         {"MinInit", {5, 4, 20}}, {"MaxInit", {5, 4, 20}}, {"MinRes", {5, 4, 20}},
                         {"MaxRes", {5, 4, 20}}, {"spcInit", {0, 0, 20}}})},
        {"S1", category({{"nbScenar", {3}}, {"Gi", {0, 0, 1, 1, 1}}, {"Vi", {0, 1, 1, 1, 0}},
                         {"Ci", {0, 1, 2, 0, 0}}, {"Gr", {0, 1, 0, 1, 1}}, {"Vr", {1, 1, 0, 1, 0}},
                         {"Cr", {2, 0, 1, 0, 0}}, {"MoyInit", {4.0, 3.0, 38.0 / 3}},
                         {"MoyRes", {11.0 / 3, 7.0 / 3, 28.0 / 3}}, {"MinInit", {3, 2, 6}}, {"MaxInit", {5, 4, 20}},
                         {"MinRes", {2, 2, 4}}, {"MaxRes", {5, 4, 20}}, {"spcInit", {0, 6, 32}}})},
        {"Ca", category({{"nbScenar", {1}}, {"Gi", {0, 0, 1, 0, 0}}, {"Vi", {0, 1, 0, 0, 0}},
                         {"Ci", {0, 1, 0, 0, 0}}, {"Gr", {0, 1, 0, 0, 0}}, {"Vr", {0, 1, 0, 0, 0}},
                         {"Cr", {1, 0, 0, 0, 0}}, {"MoyInit", {3.0, 2.0, 6.0}}, {"MoyRes", {2.0, 2.0, 4.0}},
                         {"MinInit", {3, 2, 6}}, {"MaxInit", {3, 2, 6}}, {"MinRes", {2, 2, 4}},
                         {"MaxRes", {2, 2, 4}}})},
        {"Cb", category({{"nbScenar", {1}}, {"Gi", {0, 0, 0, 1, 0}}, {"Vi", {0, 0, 1, 0, 0}},
                         {"Ci", {0, 0, 1, 0, 0}}, {"Gr", {0, 0, 0, 1, 0}}, {"Vr", {1, 0, 0, 0, 0}},
                         {"Cr", {1, 0, 0, 0, 0}}, {"MoyInit", {4.0, 3.0, 12.0}}, {"MoyRes", {4.0, 1.0, 4.0}},
                         {"MinInit", {4, 3, 12}}, {"MaxInit", {4, 3, 12}}, {"MinRes", {4, 1, 4}},
                         {"MaxRes", {4, 1, 4}}})},
        {"Cc", category({{"nbScenar", {1}}, {"Gi", {0, 0, 0, 0, 1}}, {"Vi", {0, 0, 0, 1, 0}},
                         {"Ci", {0, 0, 1, 0, 0}}, {"Gr", {0, 0, 0, 0, 1}}, {"Vr", {0, 0, 0, 1, 0}},
                         {"Cr", {0, 0, 1, 0, 0}}, {"MoyInit", {5.0, 4.0, 20.0}}, {"MoyRes", {5.0, 4.0, 20.0}},
                         {"MinInit", {5, 4, 20}}, {"MaxInit", {5, 4, 20}}, {"MinRes", {5, 4, 20}},
                         {"MaxRes", {5, 4, 20}}})},
    };
    // Comparing the key sets first catches a category too many, which the loop over the expected
    // ones would not notice. `QMap` returns its keys sorted, so the order of insertion plays no
    // part.
    QCOMPARE(engine.categoryStatistics.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const Series actual = engine.categoryStatistics.value(it.key());
        QCOMPARE(actual.keys(), it.value().keys());
        for (auto s = it.value().constBegin(); s != it.value().constEnd(); ++s) {
            const QVariantList values = actual.value(s.key());
            // `QVariant` equality may convert between numeric types, so an int 2 can equal a
            // double 2.0. The type check that follows is what fails when a series changes its
            // number type.
            QVERIFY2(values == s.value(), qPrintable(it.key() + QLatin1Char(' ') + s.key()));
            // Counts, sums and extremes are ints; means, loss and effort doubles.
            const bool isDouble = s.key().startsWith("Moy") || s.key().contains("Valeur");
            for (const QVariant &value : values)
                QCOMPARE(int(value.type()), int(isDouble ? QVariant::Double : QVariant::Int));
        }
    }
}

// Each row gives a matrix, the two RM limits between classes, and for each gravity the first
// position of class 2 and of class 3, with 5 for none.
void TestResultsEngine::frontiers_data()
{
    QTest::addColumn<QVector<QVector<int>>>("rows");
    QTest::addColumn<QVector<int>>("frontiers");
    QTest::addColumn<QVector<int>>("first2");
    QTest::addColumn<QVector<int>>("first3");
    // Here class depends on RM alone. G3 reaches class 3 at V4, RM 12, hence position 3; G2 stops
    // at RM 10 and never does, hence 5.
    QTest::newRow("class growing with RM")
        << matrixByRm([](int rm) { return rm <= 4 ? 1 : rm <= 10 ? 2 : 3; }) << QVector<int>{4, 10}
        << QVector<int>{4, 2, 1, 1, 0} << QVector<int>{5, 5, 3, 2, 2};
    // With every cell in class 1 the first limit is the largest possible RM, 5 × 5 = 25. The
    // second limit is 0 in each row of this table that has no class 2.
    QTest::newRow("class 1 only") << matrixByRm([](int) { return 1; }) << QVector<int>{25, 0}
                                  << QVector<int>(5, 5) << QVector<int>(5, 5);
    // Class 1 gives way straight to class 3 after RM 6. G2 first passes that at V4 with RM 8, so
    // its class 3 position is 3.
    QTest::newRow("no class 2") << matrixByRm([](int rm) { return rm <= 6 ? 1 : 3; }) << QVector<int>{6, 0}
                                << QVector<int>(5, 5) << QVector<int>{5, 3, 2, 1, 1};
    // No cell holds class 1, so the first limit comes out as 1000, far above any RM of the scale.
    // An empty matrix gives the same pair, but its class 3 positions are 5 instead of 0.
    QTest::newRow("class 3 only") << matrixByRm([](int) { return 3; }) << QVector<int>{1000, 0}
                                  << QVector<int>(5, 5) << QVector<int>(5, 0);
    // Gravity 1 holds 1, 2, 2, 3, 3 for V = 1..5; the rest class 1.
    QTest::newRow("column 1 2 2 3 3")
        << QVector<QVector<int>>{{3, 1, 1, 1, 1}, {3, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}
        << QVector<int>{1, 3} << QVector<int>{1, 5, 5, 5, 5} << QVector<int>{3, 5, 5, 5, 5};
    QTest::newRow("no matrix") << QVector<QVector<int>>() << QVector<int>{1000, 0} << QVector<int>(5, 5)
                               << QVector<int>(5, 5);
}

// Uses inputs without scenarios: frontiers come from the acceptability matrix alone and must be
// filled even when there is nothing to count.
void TestResultsEngine::frontiers()
{
    QFETCH(QVector<QVector<int>>, rows);
    QFETCH(QVector<int>, frontiers);
    QFETCH(QVector<int>, first2);
    QFETCH(QVector<int>, first3);
    ZylResultsEngine engine;
    engine.computeFrom(inputsWith(rows));
    QCOMPARE(engine.rmClassFrontiers, frontiers);
    QCOMPARE(engine.firstClass2Likelihood, first2);
    QCOMPARE(engine.firstClass3Likelihood, first3);
}

// With a single scenario, mean, minimum and maximum must all equal its own ratings, 3, 2 and 6
// initially and 2, 2 and 4 residually. The danger, system and consequence categories agree except
// for `spcInit`, which the consequence lacks.
void TestResultsEngine::oneScenarioSeries()
{
    ZylResultsEngine engine;
    engine.computeFrom(inputsWith(ResultsFixture::defaultMatrix(),
                                  {ResultsFixture::scenarioRow("D", "S", "K", 3, 2, 2, 0, 0, 2, 2, 1)}));
    QCOMPARE(engine.categoryStatistics.keys(), QStringList({"D", "K", "S"}));
    for (const QString &key : QStringList{"D", "K", "S"}) {
        const Series s = engine.categoryStatistics.value(key);
        QCOMPARE(s.value("nbScenar"), QVariantList{1});
        QCOMPARE(s.value("Gi"), QVariantList({0, 0, 1, 0, 0}));
        QCOMPARE(s.value("MoyInit"), QVariantList({3.0, 2.0, 6.0}));
        QCOMPARE(s.value("MoyRes"), QVariantList({2.0, 2.0, 4.0}));
        QCOMPARE(s.value("MinInit"), QVariantList({3, 2, 6}));
        QCOMPARE(s.value("MaxInit"), QVariantList({3, 2, 6}));
        QCOMPARE(s.value("MinRes"), QVariantList({2, 2, 4}));
        QCOMPARE(s.value("MaxRes"), QVariantList({2, 2, 4}));
        QCOMPARE(s.value("EffortValeur"), QVariantList({0.0, 0.0, 0.0, 0.0}));
        QCOMPARE(s.contains("spcInit"), key != "K");
        if (key != "K")
            QCOMPARE(s.value("spcInit"), QVariantList({0, 6, 0}));
    }
    QCOMPARE(engine.giGrCounts[2][1], 1);
    QCOMPARE(engine.viVrCounts[1][1], 1);
    QCOMPARE(engine.initialClassRmCounts[1][5], 1);
    QCOMPARE(engine.residualClassRmCounts[0][3], 1);
}

// In cost mode 2 the effort comes from the row of the scenario's gravity, here G3. Level 2 picks
// the second of its three amounts, 20, and the 10 % uncertainty widens that to 18 and 22. The
// second scenario has level 0 and adds nothing.
void TestResultsEngine::costModeTwoEffort()
{
    ZylResultsInputs inputs = inputsWith(ResultsFixture::defaultMatrix(),
                                         {ResultsFixture::scenarioRow("D", "S", "K", 3, 2, 2, 0, 2, 0, 0, 0),
                                          ResultsFixture::scenarioRow("D", "S", "K", 3, 2, 2, 0, 0, 0, 0, 0)});
    inputs.costMode = 2;
    inputs.perteEffortGravite = {ResultsFixture::perteEffortRow("G3", 0, {1, 2, 3}, 10, {10, 20, 30})};
    ZylResultsEngine engine;
    engine.computeFrom(inputs);
    for (const QString &key : QStringList{"D", "K", "S"}) {
        const Series s = engine.categoryStatistics.value(key);
        QCOMPARE(s.value("EffortValeur"), QVariantList({0.0, 0.0, 20.0, 0.0}));
        QCOMPARE(s.value("EffortValeurMax"), QVariantList({0.0, 0.0, 22.0, 0.0}));
        QCOMPARE(s.value("EffortValeurMin"), QVariantList({0.0, 0.0, 18.0, 0.0}));
        QCOMPARE(s.value("PerteValeur"), QVariantList({0.0, 0.0, 0.0, 0.0}));
    }
    // A residual left empty stands in with the initial values.
    QCOMPARE(engine.scenarioColumns.value("Gr"), QVector<QString>({"3", "3"}));
    QCOMPARE(engine.scenarioColumns.value("Cr"), QVector<QString>({"2", "2"}));
}

// Both scenarios have RM 6, as 3 × 2 and as 2 × 3. Extremes are chosen by RM and change only for a
// strictly lower or higher one, so the first pair stays both minimum and maximum. The three values
// always come from one scenario rather than being taken separately.
void TestResultsEngine::equalRiskKeepsFirstExtreme()
{
    ZylResultsEngine engine;
    engine.computeFrom(inputsWith(ResultsFixture::defaultMatrix(),
                                  {ResultsFixture::scenarioRow("D", "S", "K", 3, 2, 2, 0, 0, 0, 0, 0),
                                   ResultsFixture::scenarioRow("D", "S", "K", 2, 3, 2, 0, 0, 0, 0, 0)}));
    QCOMPARE(engine.categoryStatistics["D"].value("MinInit"), QVariantList({3, 2, 6}));
    QCOMPARE(engine.categoryStatistics["D"].value("MaxInit"), QVariantList({3, 2, 6}));
}

// When one label serves as both danger and system, the scenario enters that category twice. Counts
// double, so X has two scenarios and two entries at gravity 4, while the means stay at 4, 2 and 8
// because sum and divisor double together.
void TestResultsEngine::sameDangerAndSystemCountTwice()
{
    ZylResultsEngine engine;
    engine.computeFrom(inputsWith(ResultsFixture::defaultMatrix(),
                                  {ResultsFixture::scenarioRow("X", "X", "", 4, 2, 2, 0, 0, 0, 0, 0),
                                   ResultsFixture::scenarioRow("Y", "Z", "", 1, 1, 1, 0, 0, 0, 0, 0)}));
    const Series x = engine.categoryStatistics.value("X");
    QCOMPARE(x.value("nbScenar"), QVariantList{2});
    QCOMPARE(x.value("Gi"), QVariantList({0, 0, 0, 2, 0}));
    QCOMPARE(x.value("MoyInit"), QVariantList({4.0, 2.0, 8.0}));
    // Scenarios without a consequence share the category of the empty text.
    QCOMPARE(engine.categoryStatistics.value("").value("nbScenar"), QVariantList{2});
}

void TestResultsEngine::valuesOutsideTheirScaleCountNowhere()
{
    // Gravity 7, class 4, residual gravity 9, levels 5: indexes outside every
    // matrix, histogram and series.
    ZylResultsEngine engine;
    // The initial likelihood of 5 is the one rating here that fits its scale, so `Vi` gets an
    // entry while the others stay empty. The scenario itself still counts in `nbScenar`. Class 4
    // is refused although the `Ci` series has five places, because classes end at 3.
    engine.computeFrom(inputsWith(ResultsFixture::defaultMatrix(),
                                  {ResultsFixture::scenarioRow("D", "S", "K", 7, 5, 4, 5, -1, 9, 6, 4)}));
    for (const auto &m : {engine.giGrCounts, engine.viVrCounts, engine.initialClassRmCounts,
                          engine.residualClassRmCounts})
        for (const QVector<int> &row : m)
            QCOMPARE(std::accumulate(row.begin(), row.end(), 0), 0);
    const Series s = engine.categoryStatistics.value("D");
    QCOMPARE(s.value("nbScenar"), QVariantList{1});
    QCOMPARE(s.value("Gi"), QVariantList({0, 0, 0, 0, 0}));
    QCOMPARE(s.value("Vi"), QVariantList({0, 0, 0, 0, 1}));
    QCOMPARE(s.value("Ci"), QVariantList({0, 0, 0, 0, 0}));
    QCOMPARE(s.value("Gr"), QVariantList({0, 0, 0, 0, 0}));
    QCOMPARE(s.value("Cr"), QVariantList({0, 0, 0, 0, 0}));
    QCOMPARE(s.value("spcInit"), QVariantList({0, 0, 0}));
    QCOMPARE(s.value("EffortValeur"), QVariantList({0.0, 0.0, 0.0, 0.0}));
    QCOMPARE(s.value("PerteValeur"), QVariantList({0.0, 0.0, 0.0, 0.0}));
}

// Another writer of a shared database may leave any int in a rating: the
// products and sums stop at the ends of the int range, never wrap round.
void TestResultsEngine::ratingsPastTheIntRangeStopAtItsEnds()
{
    const int big = std::numeric_limits<int>::max();
    // The row is built with gravity 0 and then overwritten, giving the largest int with likelihood
    // 2. Its RM would be twice that int and stops at the maximum.
    ZylGridRow first = ResultsFixture::scenarioRow("D", "S", "K", 0, 2, 2, 0, 0, 0, 0, 0);
    first[ZylScenarioColumn::Gi].setValue(big);
    ZylGridRow second = first;
    // The negative likelihood sends the product the other way, so this RM stops at the smallest
    // int and becomes the category's minimum.
    second[ZylScenarioColumn::Vi].setValue(-2);
    ZylResultsEngine engine;
    // The order matters for the sum of risks. The two large ones stop at the maximum, then adding
    // the smallest int gives -1, and the mean is -1/3. With the negative risk in the middle, the
    // total would end one below the maximum instead.
    engine.computeFrom(inputsWith(ResultsFixture::defaultMatrix(), {first, first, second}));
    const Series s = engine.categoryStatistics.value("D");
    QCOMPARE(s.value("nbScenar"), QVariantList{3});
    QCOMPARE(s.value("MaxInit"), QVariantList({big, 2, big}));
    QCOMPARE(s.value("MinInit"), QVariantList({big, -2, std::numeric_limits<int>::min()}));
    // Three times the largest gravity sum to the largest int; the risks to
    // it, then one below the smallest.
    QCOMPARE(s.value("MoyInit").value(0).toDouble(), big / 3.0);
    QCOMPARE(s.value("MoyInit").value(2).toDouble(), -1.0 / 3.0);
}

// Each row describes a residual rating that must be left out, even where its product looks usable.
// 9 × 1 = 9 and -1 × -3 = 3 both fall within RM 1 to 25, so checking the product alone would let
// them in.
void TestResultsEngine::residualPairOutsideItsScaleCountsNowhere_data()
{
    // Residual cells as stored; an empty or 0 residual takes the initial value.
    QTest::addColumn<QVariant>("gi");
    QTest::addColumn<QVariant>("vi");
    QTest::addColumn<QVariant>("gr");
    QTest::addColumn<QVariant>("vr");
    QTest::addColumn<QVariant>("cr");
    QTest::newRow("gravity 9, likelihood 1") << QVariant(2) << QVariant(2) << QVariant(9) << QVariant(1) << QVariant(2);
    QTest::newRow("gravity 6") << QVariant(2) << QVariant(2) << QVariant(6) << QVariant(2) << QVariant(3);
    QTest::newRow("likelihood 6") << QVariant(2) << QVariant(2) << QVariant(1) << QVariant(6) << QVariant(2);
    QTest::newRow("both negative") << QVariant(2) << QVariant(2) << QVariant(-1) << QVariant(-3) << QVariant(1);
    QTest::newRow("negative gravity") << QVariant(2) << QVariant(2) << QVariant(-2) << QVariant(2) << QVariant(1);
    // The pair 2 × 2 is on the scale, but the class is not, and that is enough to leave the whole
    // residual rating out of the means and extremes too.
    QTest::newRow("class 4") << QVariant(2) << QVariant(2) << QVariant(2) << QVariant(2) << QVariant(4);
    // A residual gravity of 0 takes the initial gravity, which is 0 as well, so the pair remains
    // off the scale after the replacement.
    QTest::newRow("gravity 0 twice") << QVariant(0) << QVariant(3) << QVariant(0) << QVariant(3) << QVariant(1);
    // The empty likelihood becomes the initial 1, which makes the pair 9 × 1. The scale has to be
    // checked after the initial values are filled in, not before.
    QTest::newRow("empty likelihood over 1") << QVariant(2) << QVariant(1) << QVariant(9) << QVariant(QString())
                                             << QVariant(2);
    QTest::newRow("empty likelihood twice") << QVariant(2) << QVariant(QString()) << QVariant(3)
                                            << QVariant(QString()) << QVariant(2);
}

// Runs the row's scenario beside a valid one. The valid residual, 2 × 2 in class 1, must be the
// single entry of the class and RM matrix.
void TestResultsEngine::residualPairOutsideItsScaleCountsNowhere()
{
    QFETCH(QVariant, gi);
    QFETCH(QVariant, vi);
    QFETCH(QVariant, gr);
    QFETCH(QVariant, vr);
    QFETCH(QVariant, cr);
    ZylGridRow outside = ResultsFixture::scenarioRow("D", "S", "K", 0, 0, 2, 0, 0, 0, 0, 0);
    outside[ZylScenarioColumn::Gi].setValue(gi);
    outside[ZylScenarioColumn::Vi].setValue(vi);
    outside[ZylScenarioColumn::Gr].setValue(gr);
    outside[ZylScenarioColumn::Vr].setValue(vr);
    outside[ZylScenarioColumn::Cr].setValue(cr);
    // A pair within the scales, in categories of its own, shows that the series count at all.
    const ZylGridRow within = ResultsFixture::scenarioRow("D2", "S2", "K2", 3, 2, 2, 0, 0, 2, 2, 1);
    ZylResultsEngine engine;
    engine.computeFrom(inputsWith(ResultsFixture::defaultMatrix(), {outside, within}));

    QCOMPARE(engine.residualClassRmCounts, matrix(3, 25, {{0, 3, 1}}));
    for (const QString &key : QStringList{"D", "S", "K"}) {
        const Series s = engine.categoryStatistics.value(key);
        // The scenario is still counted even though its residual rating is not. With no residual
        // left to average, means and extremes are 0 rather than the result of a division by zero
        // or a leftover starting value.
        QCOMPARE(s.value("nbScenar"), QVariantList{1});
        QCOMPARE(s.value("MoyRes"), QVariantList({0.0, 0.0, 0.0}));
        QCOMPARE(s.value("MinRes"), QVariantList({0, 0, 0}));
        QCOMPARE(s.value("MaxRes"), QVariantList({0, 0, 0}));
    }
    QCOMPARE(engine.categoryStatistics.value("D2").value("MoyRes"), QVariantList({2.0, 2.0, 4.0}));
}

// A category first created by a consequence has no `spcInit`; meeting the same label later as a
// danger must add it. The sum then holds 5 × 5 = 25 in class 3 only: the earlier RM of 6 is not
// added, since that scenario knew X as a consequence. Both scenarios count in `nbScenar`.
void TestResultsEngine::consequenceCategoryGetsSpcInitWhenNeeded()
{
    ZylResultsEngine engine;
    engine.computeFrom(inputsWith(ResultsFixture::defaultMatrix(),
                                  {ResultsFixture::scenarioRow("D", "S", "X", 3, 2, 2, 0, 0, 0, 0, 0),
                                   ResultsFixture::scenarioRow("X", "S", "K", 5, 5, 3, 0, 0, 0, 0, 0)}));
    // "X" was made by a consequence, then met as a danger.
    QCOMPARE(engine.categoryStatistics.value("X").value("spcInit"), QVariantList({0, 0, 25}));
    QCOMPARE(engine.categoryStatistics.value("X").value("nbScenar"), QVariantList{2});
    QVERIFY(!engine.categoryStatistics.value("K").contains("spcInit"));
}

// The first scenario has level 3 but no loss or effort row for its labels, so it adds nothing. The
// second finds the row of system S: level 1 gives loss 100, with 50 % uncertainty 50 to 150, and
// effort 10, with 20 % up to 12. These amounts reach danger D too, because a scenario's costs go
// to each category it belongs to.
void TestResultsEngine::labelWithoutRowAddsNothing()
{
    ZylResultsInputs inputs = inputsWith(ResultsFixture::defaultMatrix(),
                                         {ResultsFixture::scenarioRow("D", "Unknown", "K", 3, 2, 2, 3, 3, 0, 0, 0),
                                          ResultsFixture::scenarioRow("D", "S", "K", 3, 2, 2, 1, 1, 0, 0, 0)});
    inputs.perteEffortSysteme = {ResultsFixture::perteEffortRow("S", 50, {100, 200, 300}, 20, {10, 20, 30})};
    ZylResultsEngine engine;
    engine.computeFrom(inputs);
    const Series d = engine.categoryStatistics.value("D");
    QCOMPARE(d.value("PerteValeur"), QVariantList({0.0, 100.0, 0.0, 0.0}));
    QCOMPARE(d.value("PerteValeurMax"), QVariantList({0.0, 150.0, 0.0, 0.0}));
    QCOMPARE(d.value("PerteValeurMin"), QVariantList({0.0, 50.0, 0.0, 0.0}));
    QCOMPARE(d.value("EffortValeur"), QVariantList({0.0, 10.0, 0.0, 0.0}));
    QCOMPARE(d.value("EffortValeurMax"), QVariantList({0.0, 12.0, 0.0, 0.0}));
    QCOMPARE(engine.categoryStatistics.value("Unknown").value("PerteValeur"), QVariantList({0.0, 0.0, 0.0, 0.0}));
}

// Reuses one engine for two runs, with a danger index removed in between. The four loss and effort
// maps must be rebuilt, not merged, or D3 would survive from the first run.
void TestResultsEngine::labelsRebuiltAtEveryCompute()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    QVERIFY(ResultsFixture::setDangerIndexes(db.analyseId(), {"D1", "D2", "D3"}));
    ZylResultsEngine engine;
    QVERIFY(engine.compute());
    QVERIFY(engine.lossValues.contains("D3"));
    QVERIFY(ResultsFixture::setDangerIndexes(db.analyseId(), {"D1", "D2"}));
    QVERIFY(engine.compute());
    QVERIFY(!engine.lossValues.contains("D3"));
    QVERIFY(!engine.effortValues.contains("D3"));
    QVERIFY(!engine.lossUncertainties.contains("D3"));
    QVERIFY(!engine.effortUncertainties.contains("D3"));
}

// Results obtained through the host belong to the analysis they were computed for. Once another
// analysis is current, fetching the engine again returns it emptied, with id -1. The pointer is
// therefore fetched afresh after each change instead of relying on the one held before.
void TestResultsEngine::resultsOfAnotherAnalyseReadEmpty()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    // Declared after the database fixture, so it is destroyed before it when the test ends.
    TestEngineHost host;
    ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    QVERIFY(engine);
    QCOMPARE(engine->analyseId(), -1);
    QVERIFY(engine->compute());
    QVERIFY(!ZylResultsEngineHost::engine()->categoryStatistics.isEmpty());

    const int other = db.createAnalyse(QStringLiteral("Autre"));
    QVERIFY(other >= 0);
    engine = ZylResultsEngineHost::engine();
    QCOMPARE(engine->analyseId(), -1);
    QVERIFY(engine->categoryStatistics.isEmpty());
    QVERIFY(engine->giGrCounts.isEmpty());
    QVERIFY(engine->lossValues.isEmpty());
    QVERIFY(engine->rmClassFrontiers.isEmpty());

    // Back on the first analysis, the results come with the next compute only.
    db.setCurrent(db.analyseId());
    // Returning to the first analysis does not bring its results back: they were dropped at the
    // switch, and a caller has to run `compute()` again.
    QVERIFY(ZylResultsEngineHost::engine()->categoryStatistics.isEmpty());
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    QCOMPARE(ZylResultsEngineHost::engine()->analyseId(), db.analyseId());
}

// A failed `compute()` must also clear what an earlier success left, otherwise old figures would
// be shown for no analysis. The successful first run is there so that there is something to clear.
void TestResultsEngine::computeWithoutAnalyseFails()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    ZylResultsEngine engine;
    QVERIFY(engine.compute());
    db.setCurrent(-1);
    QVERIFY(!engine.compute());
    QCOMPARE(engine.analyseId(), -1);
    QVERIFY(engine.categoryStatistics.isEmpty());
    // An analysis without scenarios has nothing to compute either.
    db.createAnalyse(QStringLiteral("Vide"));
    QVERIFY(!engine.compute());
}

// The analysis row gives the cost mode; an id that names no analysis any
// more computes nothing.
void TestResultsEngine::computeReadsTheStoredCostMode()
{
    // The mode is changed in the stored row before the engine exists, so a result of 2 can only
    // have come from reading the database.
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = 2 WHERE %3 = ?")
                                           .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("financementCheckBox"),
                                                StoreFixture::q("id")),
                                       {db.analyseId()}));
    ZylResultsEngine engine;
    QVERIFY(engine.compute());
    QCOMPARE(engine.costMode, 2);
    QVERIFY(!engine.categoryStatistics.isEmpty());

    // An id with no row behind it is treated like no analysis at all: the run fails, the id goes
    // back to -1 and the cost mode returns from 2 to 0.
    db.setCurrent(db.analyseId() + 1000);
    QVERIFY(!engine.compute());
    QCOMPARE(engine.analyseId(), -1);
    QCOMPARE(engine.costMode, 0);
}

// Provides `main()` with a `QCoreApplication`, so no display is needed. The `.moc` include after
// it is required because the `Q_OBJECT` class is defined in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(TestResultsEngine)
#include "tst_resultsengine.moc"
