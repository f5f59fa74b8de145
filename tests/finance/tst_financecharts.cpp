/*
 * Checks the data behind cost radars and level pies by comparing nested QVariantMap charts with
 * short expected lists. The static chart builders are called directly on hand-made values. The
 * other tests build an analyse through CostFixture, store scenarios, then construct models and
 * read their charts. That order matters, because a model takes in the scenarios when it is
 * constructed. The shared fixture pointer is filled at the start of a database test and reset at
 * its end.
 */
#include "CostFixture.h"
#include "ZylAnalyseFinancement2Model.h"
#include "ZylAnalyseFinancement3Model.h"
#include "ZylAnalyseFinancement4Model.h"
#include "ZylAnalyseFinancement5Model.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylChartColors.h"
#include "ZylFinancementScenarios.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Sets just the three fields these radars are tested on; the others keep their default-constructed
// state.
ZylFicheCoutRecord record(const QString &label, float cost, int count)
{
    ZylFicheCoutRecord r;
    r.label = label;
    r.cost = cost;
    r.count = count;
    return r;
}

// A missing key or an index out of range yields an empty list here, so an absent dataset looks
// like an empty one. Tests that care must check the number of datasets as well.
QVariantList dataOf(const QVariantMap &chart, int dataset)
{
    return chart.value("datasets").toList().value(dataset).toMap().value("data").toList();
}

QList<double> numbers(const QVariantList &values)
{
    QList<double> out;
    for (const QVariant &v : values)
        out << qRound(v.toDouble() * 1000) / 1000.0;
    return out;
}

// "name value" per slice, in slice order.
QStringList slices(const QVariantMap &pie)
{
    // Comparing as text makes a fraction visible: 33.33 would not match an expected "p0 33".
    QStringList out;
    for (const QVariant &slice : pie.value("datasets").toList())
        out << slice.toMap().value("name").toString() + QLatin1Char(' ') + slice.toMap().value("value").toString();
    return out;
}

// Wraps plain ints as variants so a whole legend can be compared in one QCOMPARE.
QVariantList ints(std::initializer_list<int> values)
{
    QVariantList out;
    for (int v : values)
        out << v;
    return out;
}

} // namespace

// The cost radars and the loss and effort pies.
class TestFinanceCharts : public QObject
{
    Q_OBJECT

private slots:
    // A skip raised in initTestCase keeps Qt Test from running the test functions that follow.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void radarSpreadsTheNominalValue_data();
    void radarSpreadsTheNominalValue();
    void radarWithoutRecordsHasThreeEmptyDatasets();
    void radarDatasetsCarryTheirColours();
    void everyLiveRadarModelFollowsEachComputation();
    void levelPie_data();
    void levelPie();
    void modelsReadTheScenariosOnce();
    void perteEffortSlicesInStringOrder();

private:
    // Stays null in the tests that call only static functions.
    std::unique_ptr<CostFixture> db;
};

// The expected list joins three one-point datasets. With cost 12.6 and 10 %, the spread is 1.26,
// giving 12.6, 13.86 and 11.34.
void TestFinanceCharts::radarSpreadsTheNominalValue_data()
{
    using V = ZylAnalyseFinancement2Model::Value;
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("cost");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("uncertainty");
    QTest::addColumn<QList<double>>("expected");  // nominal, max, min
    QTest::newRow("total keeps the fraction") << int(V::Total) << 12.6f << 4 << 10 << QList<double>{12.6, 13.86, 11.34};
    // 12.6 / 4 is 3.15, cut to 3 before the spread is applied, hence 3.3 and 2.7 rather than 3.465
    // and 2.835.
    QTest::newRow("unit truncates cost / count") << int(V::Unit) << 12.6f << 4 << 10 << QList<double>{3, 3.3, 2.7};
    // Truncation comes first here too: 12.6 becomes 12, and 10 % of 12 gives 13.2 and 10.8.
    QTest::newRow("truncated total") << int(V::TotalTruncated) << 12.6f << 4 << 10 << QList<double>{12, 13.2, 10.8};
    QTest::newRow("uncertainty 0: three equal series") << int(V::Total) << 12.5f << 1 << 0
                                                       << QList<double>{12.5, 12.5, 12.5};
    // The spread is a percentage of the nominal value, so even 50 % of 0 leaves the three series
    // at 0.
    QTest::newRow("cost 0") << int(V::Unit) << 0.0f << 1 << 50 << QList<double>{0, 0, 0};
}

void TestFinanceCharts::radarSpreadsTheNominalValue()
{
    QFETCH(int, value);
    QFETCH(float, cost);
    QFETCH(int, count);
    QFETCH(int, uncertainty);
    QFETCH(QList<double>, expected);
    const QVariantMap chart = ZylAnalyseFinancement2Model::radar({record("A 1", cost, count)},
                                                                 ZylAnalyseFinancement2Model::Value(value), uncertainty);
    QCOMPARE(chart.value("labels").toList(), QVariantList{"A 1"});
    // One record gives one point per dataset, so appending them in dataset order also checks which
    // series is nominal, maximum and minimum.
    QList<double> got;
    for (int d = 0; d < 3; ++d)
        got << numbers(dataOf(chart, d));
    QCOMPARE(got, expected);
}

void TestFinanceCharts::radarWithoutRecordsHasThreeEmptyDatasets()
{
    const QVariantMap chart = ZylAnalyseFinancement2Model::radar({}, ZylAnalyseFinancement2Model::Value::Unit, 10);
    QVERIFY(chart.value("labels").toList().isEmpty());
    // The count has to be checked by itself, since dataOf would return an empty list for a missing
    // dataset too.
    QCOMPARE(chart.value("datasets").toList().size(), 3);
    for (int d = 0; d < 3; ++d)
        QVERIFY(dataOf(chart, d).isEmpty());
}

void TestFinanceCharts::radarDatasetsCarryTheirColours()
{
    const QVariantList datasets =
        ZylAnalyseFinancement2Model::radar({record("A 1", 1, 1)}, ZylAnalyseFinancement2Model::Value::Total, 0)
            .value("datasets")
            .toList();
    QStringList fills;
    for (const QVariant &d : datasets) {
        fills << d.toMap().value("fillColor").toString();
        for (const char *key : {"strokeColor", "pointColor", "pointStrokeColor", "highlightPointStrokeColor"})
            QCOMPARE(d.toMap().value(key).toString(), QStringLiteral("rgba(180,180,180,1)"));
    }
    // The list is ordered, so a colour is tied to its dataset: nominal first, then maximum, then
    // minimum.
    QCOMPARE(fills, (QStringList{"#F90505", "#4C4CFD", "#15B65E"}));
}

// Keeps two models alive at once to show that a computation started by one also refreshes the
// charts of the other.
void TestFinanceCharts::everyLiveRadarModelFollowsEachComputation()
{
    db = std::make_unique<CostFixture>();
    QVERIFY(db->buildCostAnalyse() >= 0);
    QVERIFY(CostFixture::setUncertainties(10, 20));
    const int s = db->costScenario("S1", "D1", 3, 3, 0);
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s, db->sheet(CostFixture::ReducRisque, "Action 1")));
    QVERIFY(CostFixture::link(CostFixture::ParamSecu, s, db->sheet(CostFixture::ParamSecu, "Paramètre 1")));

    ZylAnalyseFinancement2Model first;
    QCOMPARE(numbers(dataOf(first.coutTotalReducRisqueRadarChart(), 0)), QList<double>{50});
    // Dataset 1 is the maximum: 60 is 50 raised by 20 %, the second uncertainty set above.
    QCOMPARE(numbers(dataOf(first.coutTotalParamSecuRadarChart(), 1)), QList<double>{60});

    // A second model recomputes, and the first one follows.
    const int other = db->sheet(CostFixture::ReducRisque, "Action 2");
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s, other));
    // The spy must be attached before the second model exists, because the signal is expected
    // while that model is being constructed.
    QSignalSpy refreshed(&first, &ZylAnalyseFinancement2Model::financement2RecomputeDone);
    ZylAnalyseFinancement2Model second;
    QCOMPARE(refreshed.count(), 1);
    // With two sheets linked to the scenario, the 50 that one sheet carried is now split into 25
    // and 25.
    QCOMPARE(numbers(dataOf(first.coutTotalReducRisqueRadarChart(), 0)), (QList<double>{25, 25}));
    QCOMPARE(first.coutTotalReducRisqueRadarChart(), second.coutTotalReducRisqueRadarChart());
    db.reset();
}

// The pie holds percentages for levels 0 to 3; the legend holds the counts for the same levels
// followed by their total. For 0, 1, 1, 3 that is 25, 50, 0, 25 and 1, 2, 0, 1, 4.
void TestFinanceCharts::levelPie_data()
{
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<bool>("isPertes");
    QTest::addColumn<QStringList>("pie");
    QTest::addColumn<QVariantList>("legend");
    QTest::newRow("efforts 0, 1, 1, 3") << QVector<int>{0, 1, 1, 3} << false
                                        << QStringList{"e0 25", "e1 50", "e2 0", "e3 25"} << ints({1, 2, 0, 1, 4});
    // A third is cut from 33.3 to 33, so the slices add up to 99 and not 100.
    QTest::newRow("three levels: thirds truncated") << QVector<int>{0, 1, 2} << true
                                                    << QStringList{"p0 33", "p1 33", "p2 33", "p3 0"}
                                                    << ints({1, 1, 1, 0, 3});
    // Levels 4 and -1 are left out of the total as well, so the single level 3 is 1 of 1, or 100
    // %.
    QTest::newRow("levels outside 0 to 3 count nowhere") << QVector<int>{3, 4, -1} << true
                                                         << QStringList{"p0 0", "p1 0", "p2 0", "p3 100"}
                                                         << ints({0, 0, 0, 1, 1});
    // An empty selection keeps its four slices at 0 instead of dividing by a total of 0.
    QTest::newRow("nothing selected: four zeros") << QVector<int>{} << true
                                                  << QStringList{"p0 0", "p1 0", "p2 0", "p3 0"}
                                                  << ints({0, 0, 0, 0, 0});
}

void TestFinanceCharts::levelPie()
{
    QFETCH(QVector<int>, levels);
    QFETCH(bool, isPertes);
    QFETCH(QStringList, pie);
    QFETCH(QVariantList, legend);
    const QVariantMap chart = ZylFinancementScenarios::levelPie(levels, isPertes);
    QCOMPARE(slices(chart), pie);
    QStringList colours;
    for (const QVariant &slice : chart.value("datasets").toList())
        colours << slice.toMap().value("color").toString();
    // The colours follow the level and are the same for losses, efforts and an empty selection.
    QCOMPARE(colours, (QStringList{"#D3D800", "#009ED4", "#B81A5D", "#F18700"}));
    QCOMPARE(ZylFinancementScenarios::levelLegend(levels), legend);
}

void TestFinanceCharts::modelsReadTheScenariosOnce()
{
    db = std::make_unique<CostFixture>();
    QVERIFY(db->buildCostAnalyse() >= 0);
    // system danger gi e position p
    QVERIFY(db->costScenario("S2", "D1", 3, 0, 0, 1) > 0);
    QVERIFY(db->costScenario("S1", "D1", 3, 1, 1, 1) > 0);
    QVERIFY(db->costScenario("S1", "D2", 3, 1, 2, 2) > 0);
    QVERIFY(db->costScenario("S1", "D2", 3, 3, 3, 0) > 0);
    ZylAnalyseFinancement3Model global;
    ZylAnalyseFinancement4Model perIndex;
    QVERIFY(db->costScenario("S1", "D1", 3, 2, 4, 2) > 0); // made after: not seen
    // The four scenarios have efforts 0, 1, 1, 3. Had the late one with effort 2 been read, the
    // slices would be 20, 40, 20, 20.
    QCOMPARE(slices(global.vEffortsGlobales()), (QStringList{"e0 25", "e1 50", "e2 0", "e3 25"}));
    QCOMPARE(global.vPertesGlobalesLegend(), ints({1, 2, 1, 0, 4}));
    QCOMPARE(perIndex.dangers(), (QStringList{"D1", "D2"}));
    // S2 precedes S1, in line with scenario positions rather than the alphabet.
    QCOMPARE(perIndex.systemes(), (QStringList{"S2", "S1"}));
    // The first flag selects by danger and the second reads losses: D2 has loss levels 2 and 0,
    // half each.
    QCOMPARE(slices(perIndex.vPertesEfforts("D2", true, true)), (QStringList{"p0 50", "p1 0", "p2 50", "p3 0"}));
    // Both flags false select by system and read efforts: S1 has levels 1, 1 and 3, three
    // scenarios in total.
    QCOMPARE(perIndex.vPertesEffortsLegend("S1", false, false), ints({0, 2, 0, 1, 3}));
    QCOMPARE(slices(perIndex.vPertesEfforts("nobody", false, true)), (QStringList{"p0 0", "p1 0", "p2 0", "p3 0"}));
    db.reset();
}

void TestFinanceCharts::perteEffortSlicesInStringOrder()
{
    db = std::make_unique<CostFixture>();
    QVERIFY(db->buildCostAnalyse() >= 0);
    // Dangers first seen in the order Z, B, A; A only at effort level 2.
    QVERIFY(db->costScenario("S2", "Z", 3, 1, 0) > 0);
    QVERIFY(db->costScenario("S1", "B", 3, 1, 1) > 0);
    QVERIFY(db->costScenario("S1", "A", 3, 2, 2) > 0);
    QVERIFY(db->costScenario("S1", "B", 3, 1, 3) > 0);
    ZylAnalyseFinancement5Model spread;
    // At effort level 1, B occurs twice and Z once, so 2/3 and 1/3 are cut to 66 and 33. B comes
    // first although Z was stored first.
    QCOMPARE(slices(spread.perteEffort(true, false, 1)), (QStringList{"B 66", "Z 33"}));
    QCOMPARE(slices(spread.perteEffort(false, false, 1)), (QStringList{"S1 66", "S2 33"}));
    QCOMPARE(slices(spread.perteEffort(true, false, 2)), (QStringList{"A 100"}));
    // A level that no scenario has gives no slices at all, unlike levelPie, which keeps four
    // zeros.
    QVERIFY(slices(spread.perteEffort(true, true, 3)).isEmpty());
    // Checks membership only, so no test depends on which palette colour a slice gets.
    const QStringList palette = ZylChartColors::list();
    for (const QVariant &slice : spread.perteEffort(true, false, 1).value("datasets").toList())
        QVERIFY(palette.contains(slice.toMap().value("color").toString()));
    db.reset();
}

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestFinanceCharts)
#include "tst_financecharts.moc"
