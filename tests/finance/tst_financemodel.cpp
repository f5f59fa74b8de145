/*
 * Checks how loss and effort totals become chart data, and how a scenario's loss and effort are
 * shared among impact targets. The earlier tests pass hand-built statistics and grids straight to
 * the static chart and computation functions, with no fixture. The later ones store an analyse
 * through CostFixture and read the results through ZylAnalyseFinancementModel, some after running
 * the shared engine's compute. Small helpers turn charts, rows and records into rounded numbers or
 * strings, so expectations stay readable. Tests that use the engine create its host first, and the
 * fixture is released in cleanup once a test's locals are gone.
 */
#include "CostFixture.h"
#include "ZylAnalyseFinancementModel.h"
#include "ZylBddSql.h"
#include "ZylCibleImpactCostComputation.h"
#include "ZylFinancementCharts.h"
#include "ZylScenarioColumn.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylUsedValues.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

using Statistics = ZylFinancementKey::Statistics;

// Totals of one key: every series holds its value at level 2 (levels 1 and 3 are 0).
struct Totals
{
    // Braced initialisers fill these by position: nominal loss and effort, then the loss bounds,
    // then the effort bounds. Changing the order would silently shift the numbers in the tests.
    double p, e, pMin, pMax, eMin, eMax;
};

// Uses the six series names that the chart code looks up. Nominal, minimum and maximum are
// independent inputs, so a test can give them values that no uncertainty would produce.
QMap<QString, QList<QVariant>> series(const Totals &t)
{
    // A total is the sum of entries 1 to 3, so a single non-zero entry makes the total equal to v.
    auto levels = [](double v) { return QList<QVariant>{0.0, 0.0, v, 0.0}; };
    return {{"PerteValeur", levels(t.p)},      {"EffortValeur", levels(t.e)},
            {"PerteValeurMin", levels(t.pMin)}, {"PerteValeurMax", levels(t.pMax)},
            {"EffortValeurMin", levels(t.eMin)}, {"EffortValeurMax", levels(t.eMax)}};
}

// "x,y name" per Farmer point.
QStringList points(const QVariantMap &chart)
{
    // In a point x is the effort and y the loss, both in thousands.
    QStringList out;
    for (const QVariant &v : chart.value("datasets").toList()) {
        const QVariantMap p = v.toMap();
        // The name is substituted last, so a percent sign in it cannot be taken for a placeholder.
        out << QStringLiteral("%1,%2 %3")
                   .arg(std::round(p.value("x").toDouble() * 1000) / 1000)
                   .arg(std::round(p.value("y").toDouble() * 1000) / 1000)
                   .arg(p.value("name").toString());
    }
    return out;
}

// Returns an empty list when the dataset is missing, and otherwise rounds to 0.001 so float
// results can be compared exactly.
QList<double> dataOf(const QVariantMap &chart, int dataset)
{
    QList<double> out;
    for (const QVariant &v : chart.value("datasets").toList().value(dataset).toMap().value("data").toList())
        out << std::round(v.toDouble() * 1000) / 1000;
    return out;
}

// Cells get their column index from their place in the list, so the order of values is the column
// order the computation reads.
ZylGridRow row(const QVariantList &values)
{
    ZylGridRow r;
    for (int c = 0; c < values.size(); ++c)
        r << ZylCell(values.at(c), 0, c);
    return r;
}

// The code sits in the third column, and an empty one makes the target inactive. The row's
// position, not its code, ties a target to its impact column.
ZylGrid cibles(const QStringList &codes)
{
    ZylGrid grid;
    for (int i = 0; i < codes.size(); ++i)
        grid << row({i + 1, QStringLiteral("Cible %1").arg(i), codes.at(i)});
    return grid;
}

// A scenario row with its system, danger, initial gravity, levels P and E and five impact levels.
ZylGridRow scenario(const QString &systeme, int gi, int p, int e, const QVector<int> &impacts,
                    const QString &danger = QStringLiteral("D1"))
{
    // Creates empty cells for the full column count first, so the writes by column constant below
    // stay in range and unset columns read as invalid variants.
    QVariantList cells;
    for (int c = 0; c < ZylScenarioColumn::Count; ++c)
        cells << QVariant();
    cells[ZylScenarioColumn::IndexDanger] = danger;
    cells[ZylScenarioColumn::IndexSysteme] = systeme;
    cells[ZylScenarioColumn::Gi] = gi;
    cells[ZylScenarioColumn::P] = p;
    cells[ZylScenarioColumn::E] = e;
    // Relies on the impact columns following Lpt in target order. A shorter list leaves the
    // remaining targets without a level.
    for (int k = 0; k < impacts.size(); ++k)
        cells[ZylScenarioColumn::Lpt + k] = impacts.at(k);
    return row(cells);
}

// "label p e pMin pMax eMin eMax" per record, rounded to 0.001.
QStringList describe(const QVector<ZylCibleImpactCoutRecord> &records)
{
    QStringList out;
    // Widens to double before scaling, so the rounding removes float noise such as the tail of
    // 101.25 and prints a short number.
    auto n = [](float v) { return QString::number(std::round(double(v) * 1000) / 1000); };
    for (const ZylCibleImpactCoutRecord &r : records)
        out << QStringList{r.label, n(r.perte), n(r.effort), n(r.perteMin), n(r.perteMax), n(r.effortMin),
                           n(r.effortMax)}.join(QLatin1Char(' '));
    return out;
}

} // namespace

// Needed to carry QVector<Totals> in a test data column. The macro specialises a Qt template, so
// it has to stand at global scope, after the anonymous namespace.
Q_DECLARE_METATYPE(Totals)

// The first financing page's charts: the Farmer line, the loss and effort
// radar and the ratio radar per key kind, and the impact-target pass.
class TestFinanceModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    // Qt Test calls this after a test function returns, also after a failure. The engine host and
    // model are locals, so they are destroyed before the fixture.
    void cleanup() { db.reset(); }
    void farmerLinePointsAndBounds_data();
    void farmerLinePointsAndBounds();
    void radarLineTakesTheSeriesOfTheCase_data();
    void radarLineTakesTheSeriesOfTheCase();
    void ratiosAreZeroUnlessBothTermsArePositive();
    void consequencesAreLabelledBySubIndex();
    void missingStatisticsReadAsZero();

    void impactPassSharesByLevel();
    void impactPassLevels_data();
    void impactPassLevels();
    void impactPassModes_data();
    void impactPassModes();
    void impactPassWithoutTargetCodes();

    void modelReadsTheEngineByKeyText();
    void modelImpactChartsFollowTheLastPass();
    void storedPassPicksTheRowOfEachScenario_data();
    void storedPassPicksTheRowOfEachScenario();
    void modelWithoutAnalyseOrEngine();
    void modelKeysAreThoseOfTheCompute();
    void usedConsequencesReadAsTheScenarioGridShowsThem();

private:
    // Remains null in tests that work on hand-built statistics and grids.
    std::unique_ptr<CostFixture> db;
};

// Points are plotted in thousands: loss 1500 and effort 300 become x 0.3 and y 1.5. Two unnamed
// bounds follow the keys: the origin and an upper point rounded up to whole numbers.
void TestFinanceModel::farmerLinePointsAndBounds_data()
{
    QTest::addColumn<QVector<Totals>>("totals");
    QTest::addColumn<int>("typeSecator");
    QTest::addColumn<bool>("crosswise");
    QTest::addColumn<QStringList>("expected");
    //                                p     e    pMin pMax eMin eMax
    const QVector<Totals> two = {{1500, 300, 1000, 2000, 200, 400}, {800, 2600, 600, 900, 2000, 3400}};
    // The largest x is 2.6 and the largest y 1.5, rounded up to 3 and 2. Crosswise swaps them, so
    // the upper point is 2,3.
    QTest::newRow("dangers, nominal: upper point crosswise")
        << two << 0 << true << QStringList{"0.3,1.5 K1", "2.6,0.8 K2", "0,0 NoDrawing", "2,3 NoDrawing"};
    // The same maxima without the swap give 3,2.
    QTest::newRow("impact targets, nominal: upper point straight")
        << two << 0 << false << QStringList{"0.3,1.5 K1", "2.6,0.8 K2", "0,0 NoDrawing", "3,2 NoDrawing"};
    // Takes x from the minimum effort and y from the maximum loss: 200 and 2000 give 0.2,2. A
    // maximum that is already whole, here 2, is not raised further.
    QTest::newRow("case 1: minimum effort, maximum loss")
        << two << 1 << true << QStringList{"0.2,2 K1", "2,0.9 K2", "0,0 NoDrawing", "2,2 NoDrawing"};
    // The largest x is 3.4 and becomes 4, which shows rounding up and not to the nearest; swapped
    // with the largest y of 1, it gives 1,4.
    QTest::newRow("case 2: maximum effort, minimum loss")
        << two << 2 << true << QStringList{"0.4,1 K1", "3.4,0.6 K2", "0,0 NoDrawing", "1,4 NoDrawing"};
    // A case outside 0 to 2 selects no series, yet the keys keep their points at the origin.
    QTest::newRow("case 7: zeros, labels kept")
        << two << 7 << true << QStringList{"0,0 K1", "0,0 K2", "0,0 NoDrawing", "1,1 NoDrawing"};
    // The upper point does not go below 1,1, so the axes keep an extent even when the totals are
    // 0.
    QTest::newRow("all totals 0") << QVector<Totals>{{0, 0, 0, 0, 0, 0}} << 0 << true
                                  << QStringList{"0,0 K1", "0,0 NoDrawing", "1,1 NoDrawing"};
    // With no key at all the chart still holds its two bounding points.
    QTest::newRow("no key still bounds the axes")
        << QVector<Totals>{} << 0 << true << QStringList{"0,0 NoDrawing", "1,1 NoDrawing"};
}

void TestFinanceModel::farmerLinePointsAndBounds()
{
    QFETCH(QVector<Totals>, totals);
    QFETCH(int, typeSecator);
    QFETCH(bool, crosswise);
    QFETCH(QStringList, expected);
    Statistics statistics;
    QStringList texts;
    for (int i = 0; i < totals.size(); ++i) {
        // The list of texts sets the order of the points; the statistics are only looked up by
        // these texts.
        texts << QStringLiteral("K%1").arg(i + 1);
        statistics.insert(texts.last(), series(totals.at(i)));
    }
    const QVariantMap chart = ZylFinancementCharts::farmerLine(
        ZylFinancementKey::fromStatistics(texts, &statistics, false), typeSecator, crosswise);
    QCOMPARE(points(chart), expected);
    QCOMPARE(chart.value("backgroundColor").toString(), QStringLiteral("#FDFF00"));
    QCOMPARE(chart.value("verticalAxeName").toString(), QStringLiteral("Coût du risque sans traitement P (X 1000)"));
    QCOMPARE(chart.value("horizontalAxeName").toString(), QStringLiteral("Coût du traitement du risque E (X 1000)"));
    QVERIFY(chart.value("risks").toList().isEmpty());
    // The bounding points are whole numbers.
    const QVariantMap upper = chart.value("datasets").toList().last().toMap();
    // Checked by type because points() prints an int 2 and a double 2.0 alike.
    QCOMPARE(upper.value("x").userType(), int(QMetaType::Int));
}

// Case 0 reads nominal totals, case 1 maximum loss with minimum effort, case 2 minimum loss with
// maximum effort, and 7 gives zeros. Unlike the Farmer points, these values are not divided by
// 1000.
void TestFinanceModel::radarLineTakesTheSeriesOfTheCase_data()
{
    QTest::addColumn<int>("typeSecator");
    QTest::addColumn<QList<double>>("losses");
    QTest::addColumn<QList<double>>("efforts");
    QTest::newRow("0") << 0 << QList<double>{1500, 800} << QList<double>{300, 2600};
    QTest::newRow("1") << 1 << QList<double>{2000, 900} << QList<double>{200, 2000};
    QTest::newRow("2") << 2 << QList<double>{1000, 600} << QList<double>{400, 3400};
    QTest::newRow("7") << 7 << QList<double>{0, 0} << QList<double>{0, 0};
}

void TestFinanceModel::radarLineTakesTheSeriesOfTheCase()
{
    QFETCH(int, typeSecator);
    QFETCH(QList<double>, losses);
    QFETCH(QList<double>, efforts);
    const Statistics statistics = {{"A", series({1500, 300, 1000, 2000, 200, 400})},
                                   {"B", series({800, 2600, 600, 900, 2000, 3400})}};
    const QVariantMap chart = ZylFinancementCharts::radarLine(
        ZylFinancementKey::fromStatistics({"A", "B"}, &statistics, false), typeSecator);
    QCOMPARE(chart.value("labels").toStringList(), (QStringList{"A", "B"}));
    // Dataset 0 is the loss and dataset 1 the effort, with one value per key in the order the keys
    // were given.
    QCOMPARE(dataOf(chart, 0), losses);
    QCOMPARE(dataOf(chart, 1), efforts);
    const QVariantList datasets = chart.value("datasets").toList();
    // Has to pass before the at() calls below, which require a valid index; a failed QCOMPARE
    // leaves the function.
    QCOMPARE(datasets.size(), 2);
    QCOMPARE(datasets.at(0).toMap().value("fillColor").toString(), QStringLiteral("#FF3333"));
    QCOMPARE(datasets.at(1).toMap().value("fillColor").toString(), QStringLiteral("#4C4CFD"));
    for (const char *key : {"strokeColor", "pointColor", "pointStrokeColor", "highlightPointStrokeColor"})
        QCOMPARE(datasets.at(1).toMap().value(key).toString(), QStringLiteral("rgba(180,180,180,1)"));
}

void TestFinanceModel::ratiosAreZeroUnlessBothTermsArePositive()
{
    //                    p     e    pMin pMax eMin eMax
    const Statistics statistics = {{"full", series({100, 50, 80, 200, 40, 60})},
                                   {"noEffort", series({100, 0, 80, 200, 40, 60})},
                                   {"noLoss", series({0, 50, 0, 200, 40, 60})},
                                   {"negative", series({-100, 50, 80, -200, 40, 60})}};
    const QVariantMap chart = ZylFinancementCharts::ratioRadar(
        ZylFinancementKey::fromStatistics({"full", "noEffort", "noLoss", "negative"}, &statistics, false));
    // Nominal effort over nominal loss: 50 / 100 is 0.5. The other keys have a zero or negative
    // term and give 0.
    QCOMPARE(dataOf(chart, 0), (QList<double>{0.5, 0, 0, 0}));
    // Minimum effort over maximum loss, the lowest ratio: 40 / 200 is 0.2. Only "negative" gives 0
    // here, as its maximum loss is -200.
    QCOMPARE(dataOf(chart, 1), (QList<double>{0.2, 0.2, 0.2, 0}));
    // Maximum effort over minimum loss, the highest ratio: 60 / 80 is 0.75. "noLoss" has a minimum
    // loss of 0, while "negative" still has 80, so the three datasets are guarded separately.
    QCOMPARE(dataOf(chart, 2), (QList<double>{0.75, 0.75, 0, 0.75}));
    QStringList colours;
    for (const QVariant &d : chart.value("datasets").toList())
        colours << d.toMap().value("fillColor").toString();
    QCOMPARE(colours, (QStringList{"#15B65E", "#3333FD", "#FE11FE"}));
    // Infinite totals never become a NaN on the chart.
    const float inf = std::numeric_limits<float>::infinity();
    // Both terms are positive here, so a sign check alone would let inf / inf through, which is
    // NaN.
    QCOMPARE(ZylFinancementCharts::ratio(inf, inf), 0.0f);
}

void TestFinanceModel::consequencesAreLabelledBySubIndex()
{
    const Statistics statistics = {{"31-Pollution du sol", series({2000, 1000, 0, 0, 0, 0})}};
    // The last argument makes a key split its text at the dash: "31" becomes the label and the
    // rest the complete name. The statistics are still looked up by the full text.
    const auto keys = ZylFinancementKey::fromStatistics({"31-Pollution du sol"}, &statistics, true);
    const QVariantMap farmer = ZylFinancementCharts::farmerLine(keys, 0, true);
    const QVariantMap first = farmer.value("datasets").toList().first().toMap();
    QCOMPARE(first.value("name").toString(), QStringLiteral("31"));
    QCOMPARE(first.value("completeName").toString(), QStringLiteral("Pollution du sol"));
    // The bounding points stand for no consequence, so the key is absent rather than empty.
    QVERIFY(!farmer.value("datasets").toList().last().toMap().contains("completeName"));
    QCOMPARE(ZylFinancementCharts::radarLine(keys, 0).value("labels").toStringList(), QStringList{"31"});
    QCOMPARE(ZylFinancementCharts::ratioRadar(keys).value("labels").toStringList(), QStringList{"31"});
}

// The totals must tolerate series shorter than four entries, names that are not there and a null
// statistics pointer, and must still return one value per requested key.
void TestFinanceModel::missingStatisticsReadAsZero()
{
    // A short series and a missing key; entry 0 is never read.
    // Values that are not doubles still read as numbers.
    const Statistics statistics = {{"short", {{"PerteValeur", {999.0, 10.0}}, {"EffortValeur", {999.0}}}},
                                   {"whole", {{"PerteValeur", {999, 4, QStringLiteral("2.5"), 1}}}}};
    const auto keys = ZylFinancementKey::fromStatistics({"short", "absent", "whole"}, &statistics, false);
    // "short" skips 999 and finds only 10 at level 1. "absent" gives 0. "whole" adds 4, the text
    // "2.5" and 1, which makes 7.5.
    QCOMPARE(dataOf(ZylFinancementCharts::radarLine(keys, 0), 0), (QList<double>{10, 0, 7.5}));
    // A lone entry 0 and a series that is not there both read as 0.
    QCOMPARE(dataOf(ZylFinancementCharts::radarLine(keys, 0), 1), (QList<double>{0, 0, 0}));
    // A null pointer keeps the key on the chart with a total of 0.
    QCOMPARE(dataOf(ZylFinancementCharts::radarLine(ZylFinancementKey::fromStatistics({"x"}, nullptr, false), 0), 0),
             QList<double>{0});
}

// A loss and effort row holds an id, its key, the loss uncertainty, losses for levels 1 to 3, the
// effort uncertainty and efforts for levels 1 to 3.
void TestFinanceModel::impactPassSharesByLevel()
{
    // Loss 1000 at level 1 (uncertainty 10 %), effort 400 at level 2 (uncertainty 50 %).
    const ZylGrid perteEffort = {row({1, "S1", 10, 1000, 0, 0, 50, 0, 400, 0})};
    // The active levels are 2, 1, 1 and 0, so T gets 2/4 of loss 1000 and effort 400: 500 and 200.
    // The 10 % and 50 % spreads then give 450 to 550 and 100 to 300. Counting the inactive
    // target's 5 would make the total 9.
    const ZylGrid scenarios = {scenario("S1", 3, 1, 2, {2, 5, 1, 1, 0})};
    const auto records =
        ZylCibleImpactCostComputation::compute(cibles({"T", "", "H", "M", "E"}), scenarios, perteEffort, 0);
    // Total 4: the inactive second target's level is left out.
    QCOMPARE(describe(records), (QStringList{"T 500 200 450 550 100 300", "H 250 100 225 275 50 150",
                                             "M 250 100 225 275 50 150", "E 0 0 0 0 0 0"}));
}

// P picks the loss and E the effort, independently of each other. With one target, any impact
// level above 0 gives it the whole amount.
void TestFinanceModel::impactPassLevels_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("e");
    QTest::addColumn<QVector<int>>("impacts");
    QTest::addColumn<QString>("record");
    // One target T; loss 50/150/500 and effort 50/250/750, no uncertainty.
    QTest::newRow("both levels") << 2 << 3 << QVector<int>{1} << "T 150 750 150 150 750 750";
    // The impact level 2 is 2/2 of the total, so T gets the full loss of 500, and effort level 0
    // adds nothing.
    QTest::newRow("effort level 0 adds the loss only") << 3 << 0 << QVector<int>{2} << "T 500 0 500 500 0 0";
    // Only levels 1 to 3 have a column, so 4 must not read the cell beyond them.
    QTest::newRow("level 4 behaves like 0") << 4 << 4 << QVector<int>{1} << "T 0 0 0 0 0 0";
    // The impact total is 0 here, so there is nothing to share by and no division takes place.
    QTest::newRow("no impact level adds nothing") << 3 << 3 << QVector<int>{0} << "T 0 0 0 0 0 0";
}

void TestFinanceModel::impactPassLevels()
{
    QFETCH(int, p);
    QFETCH(int, e);
    QFETCH(QVector<int>, impacts);
    QFETCH(QString, record);
    // With both uncertainties 0, minimum and maximum equal the nominal value, which is why each
    // amount appears three times in the expected text.
    const ZylGrid perteEffort = {row({1, "S1", 0, 50, 150, 500, 0, 50, 250, 750})};
    const auto records = ZylCibleImpactCostComputation::compute(cibles({"T"}), {scenario("S1", 3, p, e, impacts)},
                                                            perteEffort, 0);
    QCOMPARE(describe(records), QStringList{record});
}

// The mode decides which scenario value is matched against the key column of the grid. Each
// candidate row has its own effort, so the result shows which row was picked.
void TestFinanceModel::impactPassModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("record");
    // Nominal effort at level 1 of the row the mode picks.
    QTest::newRow("0: by system") << 0 << "T 0 10 0 0 10 10";
    QTest::newRow("1: by danger") << 1 << "T 0 20 0 0 20 20";
    // The initial gravity 3 is turned into the key "G3", so the G4 row with 40 is not used.
    QTest::newRow("2: by initial gravity, row G3") << 2 << "T 0 30 0 0 30 30";
    // An unknown mode still returns a record for the target, filled with zeros.
    QTest::newRow("other: no row") << 5 << "T 0 0 0 0 0 0";
}

void TestFinanceModel::impactPassModes()
{
    QFETCH(int, mode);
    QFETCH(QString, record);
    // S1 appears twice, with 10 and later 99; the expected 10 for mode 0 shows that the first
    // matching row counts. P is 0 in the scenario, so only efforts show up.
    const ZylGrid grid = {row({1, "S1", 0, 0, 0, 0, 0, 10, 0, 0}), row({2, "D1", 0, 0, 0, 0, 0, 20, 0, 0}),
                          row({3, "G3", 0, 0, 0, 0, 0, 30, 0, 0}), row({4, "G4", 0, 0, 0, 0, 0, 40, 0, 0}),
                          row({5, "S1", 0, 0, 0, 0, 0, 99, 0, 0})};
    const auto records =
        ZylCibleImpactCostComputation::compute(cibles({"T"}), {scenario("S1", 3, 0, 1, {1}, "D1")}, grid, mode);
    QCOMPARE(describe(records), QStringList{record});
}

void TestFinanceModel::impactPassWithoutTargetCodes()
{
    const ZylGrid scenarios = {scenario("S1", 3, 1, 1, {1, 1, 1, 1, 1})};
    // With no active target the result is an empty list, not a list of zero records; the pass has
    // nothing to share among.
    QVERIFY(ZylCibleImpactCostComputation::compute(cibles({"", "", ""}), scenarios, {}, 0).isEmpty());
    // A sixth target has no impact column.
    QCOMPARE(ZylCibleImpactCostComputation::compute(cibles({"", "", "", "", "", "X"}), scenarios, {}, 0).size(), 0);
}

// Follows totals from stored scenarios through the engine's compute to the charts, then changes
// the engine's statistics to show where the model reads them.
void TestFinanceModel::modelReadsTheEngineByKeyText()
{
    TestEngineHost host;
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCostAnalyse(0) >= 0);
    // Systems S1 (effort 10/30/100) and S2; loss 50/150/500 by default, uncertainties 50 %.
    QVERIFY(db->costScenario("S1", "D1", 3, 3, 0, 1) > 0);
    QVERIFY(db->costScenario("S2", "D1", 3, 1, 1, 2) > 0);
    // Must follow the inserts, because the compute takes its totals from the scenarios stored by
    // then.
    QVERIFY(ZylResultsEngineHost::engine()->compute());

    ZylAnalyseFinancementModel model;
    // S1 has P 1 and S2 has P 2, so the losses are 50 and 150, the default amounts for those
    // levels.
    QCOMPARE(dataOf(model.formattedResultsRadarLineSystemeChart(0), 0), (QList<double>{50, 150}));
    // S1 has effort level 3, worth 100, and S2 has level 1, worth 10.
    QCOMPARE(dataOf(model.formattedResultsRadarLineSystemeChart(0), 1), (QList<double>{100, 10}));
    // Both scenarios share D1, so its effort is 100 + 10.
    QCOMPARE(dataOf(model.formattedResultsRadarLineDangerChart(0), 1), QList<double>{110});
    // Case 1 pairs minimum effort with maximum loss. For S1, 100 less 50 % is 50 and 50 plus 50 %
    // is 75, shown in thousands as 0.05,0.075.
    QCOMPARE(points(model.formattedResultsFarmerLineSystemeChart(1)),
             (QStringList{"0.05,0.075 S1", "0.005,0.225 S2", "0,0 NoDrawing", "1,1 NoDrawing"}));
    // Effort 110 over a loss of 50 + 150 is 0.55.
    QCOMPARE(dataOf(model.formattedResultsRadarEPLineDangerChart(), 0), QList<double>{0.55});

    // One key space: a danger code equal to a system code reads the same totals.
    ZylResultsEngineHost::engine()->categoryStatistics.insert("D1", series({7, 8, 0, 0, 0, 0}));
    ZylResultsEngineHost::engine()->categoryStatistics.insert("S1", series({7, 8, 0, 0, 0, 0}));
    // The new value shows without another compute or a new model, so the charts look the totals up
    // in the engine on each call.
    QCOMPARE(dataOf(model.formattedResultsRadarLineDangerChart(0), 0), QList<double>{7});
    QCOMPARE(dataOf(model.formattedResultsRadarLineSystemeChart(0), 0), (QList<double>{7, 150}));
}

void TestFinanceModel::modelImpactChartsFollowTheLastPass()
{
    TestEngineHost host;
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    // The argument is the mode stored with the analyse; 2 selects rows by initial gravity.
    QVERIFY(db->buildCostAnalyse(2) >= 0);
    const int analyse = ZylBddSql::currentAnalyseId();
    QVERIFY(StoreFixture::scenario(analyse, {{"indexSysteme", "S1"}, {"indexDanger", "D1"}, {"gi", 3}, {"e", 2},
                                             {"p", 1}, {"lpt", 1}, {"lpf", 3}}, 0) > 0);
    ZylAnalyseFinancementModel model;

    // Before any pass the impact charts are empty.
    QVERIFY(model.formattedResultsFarmerLineImpactChart(0).value("datasets").toList().isEmpty());
    // Before a pass the radar has no labels and a single white dataset, not the usual pair for
    // loss and effort.
    const QVariantMap empty = model.formattedResultsRadarLineImpactChart(0);
    QVERIFY(!empty.contains("labels"));
    QCOMPARE(empty.value("datasets").toList().size(), 1);
    QCOMPARE(empty.value("datasets").toList().first().toMap().value("fillColor").toString(), QStringLiteral("white"));

    // Mode 2: the scenario's row is G3, effort 90 at level 2 (uncertainty 50 %),
    // loss 50 at level 1 (uncertainty 150 %: the minimum loss goes below 0).
    QVERIFY(model.cibleImpactCompute());
    // The impact levels 1 and 3 give T a quarter and F three quarters. Of loss 50 and effort 90, T
    // gets 12.5 and 22.5. The minimum loss is 50 less 150 %, or -25, and T's quarter of it is
    // -6.25.
    QCOMPARE(describe(model.records()).mid(0, 2), (QStringList{"T 12.5 22.5 -6.25 31.25 11.25 33.75",
                                                                "F 37.5 67.5 -18.75 93.75 33.75 101.25"}));
    // Dataset 2 divides by the minimum loss, which is negative for T and F and 0 for the others,
    // so the whole series is 0.
    QCOMPARE(dataOf(model.formattedResultsRadarEPLineImpactChart(), 2), (QList<double>{0, 0, 0, 0, 0}));
    QCOMPARE(model.formattedResultsRadarLineImpactChart(0).value("labels").toStringList(),
             (QStringList{"T", "F", "H", "M", "E"}));
    // Sharing scales loss and effort alike, so T and F both keep 90 / 50 = 1.8.
    QCOMPARE(dataOf(model.formattedResultsRadarEPLineImpactChart(), 0), (QList<double>{1.8, 1.8, 0, 0, 0}));
    // Skips the five target points. The shared amounts are far below one thousand, so the upper
    // bound is 1,1.
    QCOMPARE(points(model.formattedResultsFarmerLineImpactChart(0)).mid(5),
             (QStringList{"0,0 NoDrawing", "1,1 NoDrawing"}));

    // Every code cleared: the pass answers false and the charts are empty again.
    QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = '' WHERE %3 = ?")
                               .arg(StoreFixture::q("zylbddcibleimpact"), StoreFixture::q("index"),
                                    StoreFixture::q("analyse_id")),
                           {analyse}));
    // Results of the earlier pass must not survive a failed one, so the records and the charts
    // read from them are checked for emptiness.
    QVERIFY(!model.cibleImpactCompute());
    QVERIFY(model.records().isEmpty());
    QVERIFY(model.formattedResultsFarmerLineImpactChart(0).value("datasets").toList().isEmpty());
}

// The scenarios set no P, so the losses stay 0 and only efforts differ. By system, T gets half of
// S1's 10 plus S2's whole 100, which is 105, and F gets 5; SX has no row and adds nothing.
void TestFinanceModel::storedPassPicksTheRowOfEachScenario_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("records");
    // Efforts (uncertainty 50 %) of S1 and S2 10/30/100, D1 20/60/200, G3 30/90/300; SX and G4 have none.
    QTest::newRow("0: by system") << 0
                                  << QStringList{"T 0 105 0 0 52.5 157.5", "F 0 5 0 0 2.5 7.5", "H 0 0 0 0 0 0",
                                                 "M 0 0 0 0 0 0", "E 0 0 0 0 0 0"};
    // The three scenarios share D1. T gets 10 + 200, F gets 10 + 15, and H gets 45, its three
    // quarters of 60.
    QTest::newRow("1: by danger") << 1
                                  << QStringList{"T 0 210 0 0 105 315", "F 0 25 0 0 12.5 37.5",
                                                 "H 0 45 0 0 22.5 67.5", "M 0 0 0 0 0 0", "E 0 0 0 0 0 0"};
    // The G4 scenario finds no row, so T keeps only 15 of G3's 30. F gets 15 + 22.5 and H gets
    // 67.5 of the 90.
    QTest::newRow("2: by initial gravity") << 2
                                           << QStringList{"T 0 15 0 0 7.5 22.5", "F 0 37.5 0 0 18.75 56.25",
                                                          "H 0 67.5 0 0 33.75 101.25", "M 0 0 0 0 0 0",
                                                          "E 0 0 0 0 0 0"};
}

// The pass over the stored scenarios, which it reads as numbers with each
// system and danger code once: every scenario meets the row of its own key.
void TestFinanceModel::storedPassPicksTheRowOfEachScenario()
{
    QFETCH(int, mode);
    QFETCH(QStringList, records);
    TestEngineHost host;
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    // The mode goes into the analyse itself, since cibleImpactCompute takes no argument and has to
    // find it there.
    const int analyse = db->buildCostAnalyse(mode);
    QVERIFY(analyse >= 0);
    // Written out of order; shares of T and F 1:1, T alone, F and H 1:3.
    QVERIFY(StoreFixture::scenario(analyse, {{"indexSysteme", "SX"}, {"indexDanger", "D1"}, {"gi", 3}, {"e", 2},
                                             {"lpf", 1}, {"lph", 3}}, 2) > 0);
    // Its initial gravity 4 has no row in the gravity grid, so in mode 2 this scenario contributes
    // nothing.
    QVERIFY(StoreFixture::scenario(analyse, {{"indexSysteme", "S2"}, {"indexDanger", "D1"}, {"gi", 4}, {"e", 3},
                                             {"lpt", 2}}, 1) > 0);
    QVERIFY(StoreFixture::scenario(analyse, {{"indexSysteme", "S1"}, {"indexDanger", "D1"}, {"gi", 3}, {"e", 1},
                                             {"lpt", 1}, {"lpf", 1}}, 0) > 0);
    // The engine's compute is not called here: the impact pass works from the stored data alone.
    ZylAnalyseFinancementModel model;
    QVERIFY(model.cibleImpactCompute());
    QCOMPARE(describe(model.records()), records);
}

// Covers two states in which the model has nothing to show: an engine that has not computed, and
// no current analyse.
void TestFinanceModel::modelWithoutAnalyseOrEngine()
{
    TestEngineHost host;
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCostAnalyse(0) >= 0);
    QVERIFY(db->costScenario("S1", "D1", 3, 3, 0, 1) > 0);
    // No compute yet: the engine is made empty and every total is 0.
    ZylAnalyseFinancementModel model;
    // The keys appear although nothing was computed, so they come from the stored scenarios, while
    // the totals read as 0.
    QCOMPARE(points(model.formattedResultsFarmerLineDangerChart(0)),
             (QStringList{"0,0 D1", "0,0 NoDrawing", "1,1 NoDrawing"}));
    // Loss and effort are both 0, so the ratio is 0 instead of the NaN that 0 / 0 would give.
    QCOMPARE(dataOf(model.formattedResultsRadarEPLineSystemeChart(), 0), QList<double>{0});

    // With no analyse current, the pass must answer false and leave no records.
    db->setCurrent(-1);
    QVERIFY(!model.cibleImpactCompute());
    QVERIFY(model.records().isEmpty());
}

// After a compute the keys come from what the compute read, and must list
// exactly what the stored scenarios use, in index-list and gravity order;
// later edits leave them as the compute left them, with its totals.
void TestFinanceModel::modelKeysAreThoseOfTheCompute()
{
    TestEngineHost host;
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    const int analyse = db->buildCostAnalyse(0);
    QVERIFY(analyse >= 0);
    // D4 and S3 unused, D2 listed twice, DX and SX in no list.
    QVERIFY(CostFixture::setDangerIndexes(analyse, {"D3", "D4", "D2", "D1", "D2"}));
    QVERIFY(CostFixture::setSystemeIndexes(analyse, {"S2", "S3", "S1"}));
    // Positions differ from the order of this table. The D3 entry has to stay last, because the
    // loop below keeps only the id of the last insert and that scenario is edited later.
    const struct
    {
        const char *danger, *systeme, *consequence;
        int position;
    } stored[] = {{"D1", "S1", "42-Blessures", 4}, {"D2", "S2", "31-Pollution", 0}, {"D1", "SX", "31-Autre", 2},
                  {"DX", "S1", "31-Pollution", 1}, {"D3", "S2", "23-Arrêt", 3}};
    int moved = -1;
    for (const auto &s : stored)
        moved = StoreFixture::scenario(analyse, {{"indexDanger", s.danger}, {"indexSysteme", s.systeme},
                                                 {"consequences", s.consequence}, {"e", 1}}, s.position);
    QVERIFY(moved > 0);
    QVERIFY(ZylResultsEngineHost::engine()->compute());

    ZylAnalyseFinancementModel model;
    auto labels = [](const QVariantMap &chart) { return chart.value("labels").toStringList(); };
    // The bounding points have no complete name and add empty strings at the end, so callers cut
    // the list to the keys.
    auto completeNames = [](const QVariantMap &chart) {
        QStringList names;
        for (const QVariant &p : chart.value("datasets").toList())
            names << p.toMap().value("completeName").toString();
        return names;
    };
    // This is the order of the index list: unused D4 is dropped, the repeated D2 appears once and
    // the unlisted DX is left out.
    const QStringList dangers = {"D3", "D2", "D1"};
    // S3 is dropped as unused and SX because the list does not have it.
    const QStringList systemes = {"S2", "S1"};
    QCOMPARE(labels(model.formattedResultsRadarLineDangerChart(0)), dangers);
    // Compared before the edit below, while the stored scenarios still match what the compute
    // read.
    QCOMPARE(labels(model.formattedResultsRadarLineDangerChart(0)), ZylUtils::getUsedDangerIndexes());
    QCOMPARE(labels(model.formattedResultsRadarEPLineSystemeChart()), systemes);
    QCOMPARE(labels(model.formattedResultsRadarEPLineSystemeChart()), ZylUtils::getUsedSystemeIndexes());
    QStringList codes;
    QStringList descriptions;
    // Splits texts such as "23-..." by fixed places: two characters of sub-index, the dash, then
    // the description. The stored codes must therefore have two digits.
    for (const QString &text : ZylUtils::getUsedConsequences()) {
        codes << text.left(2);
        descriptions << text.mid(3);
    }
    // Shown by their gravity line: the two texts of 31 are one consequence.
    QCOMPARE(codes, (QStringList{"23", "31", "42"}));
    QCOMPARE(labels(model.formattedResultsRadarLineConsequenceChart(0)), codes);
    // The Farmer points carry the description as complete name; the cut to 3 removes the two
    // bounding points.
    QCOMPARE(completeNames(model.formattedResultsFarmerLineConsequenceChart(0)).mid(0, 3), descriptions);
    // Taken before the update, so the comparison at the end would notice totals that were read
    // again.
    const QList<double> efforts = dataOf(model.formattedResultsRadarLineDangerChart(0), 1);

    // D3's only scenario moves to D4: the charts keep the compute's keys and totals.
    QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = 'D4' WHERE %3 = ?")
                               .arg(StoreFixture::q("zylbddscenario"), StoreFixture::q("indexDanger"),
                                    StoreFixture::q("id")),
                           {moved}));
    // Read afresh, the stored scenarios would now list D4 in place of D3.
    QCOMPARE(labels(model.formattedResultsRadarLineDangerChart(0)), dangers);
    QCOMPARE(dataOf(model.formattedResultsRadarLineDangerChart(0), 1), efforts);
}

// Compares two ways of finding the used consequences: the direct query and the scan of the
// scenario grid. The stored data holds cases where they could drift apart.
void TestFinanceModel::usedConsequencesReadAsTheScenarioGridShowsThem()
{
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCostAnalyse(0) >= 0);
    const int analyse = ZylBddSql::currentAnalyseId();
    // Repeats, two texts of one sub-index, an unknown sub-index, an empty text, out of position order.
    const QStringList stored = {"31-Pollution", "42-Blessures", "31-Pollution", "31-Autre", "99-Inconnu", "",
                                "23-Arrêt"};
    // Runs parallel to the stored texts. In position order, "31-Autre" comes first and
    // "31-Pollution" fourth, so a reader going by insertion order would meet the other text of 31
    // first.
    const QVector<int> positions = {3, 1, 5, 0, 2, 6, 4};
    for (int i = 0; i < stored.size(); ++i)
        QVERIFY(StoreFixture::scenario(analyse, {{"indexSysteme", "S1"}, {"consequences", stored.at(i)}},
                                       positions.at(i)) > 0);
    // Loads just the consequence column, as the scan needs nothing else from the scenarios.
    const QStringList fromGrid = ZylUtils::usedValues(
        ZylBddGraviteManager::getGravite(), ZylBddScenariosManager::getScenarios(analyse, {ZylScenarioColumn::Consequences}),
        3, ZylScenarioColumn::Consequences, ZylUtils::UsedValue::Consequence);
    // Two empty lists would compare equal and prove nothing, so the reference must hold something
    // first.
    QVERIFY(!fromGrid.isEmpty());
    QCOMPARE(ZylUtils::getUsedConsequences(), fromGrid);
}

// QTEST_MAIN creates the application object, with GUI support where the linked modules provide it.
// The moc include is needed because the Q_OBJECT class is defined here.
QTEST_MAIN(TestFinanceModel)
#include "tst_financemodel.moc"
