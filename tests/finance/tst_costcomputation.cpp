/*
 * Checks the costs that the shared cost singleton computes for small analyses, and its lookup of
 * one value in a grid of loss and effort rows. A test puts an analysis, its scenarios, its sheets
 * and then the links between them into the store that init() opened, calls recompute() and reads
 * the two result lists through risque() and secu(). A scenario's value is picked by mode and
 * effort level, divided between the two lists by the ratio, shared equally among its sheets of a
 * list, summed per sheet and finally redistributed by weight. The singleton is common to all runs,
 * so its lists are read after the test's own recompute().
 */
#include "CostFixture.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylFinancementCoutComputation.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// The records of a list as "label|cost|count|scenario" texts, the scenario
// by its index in the case's scenario list and the cost with two decimals.
QStringList describe(const QVector<ZylFicheCoutRecord> &records, const QVector<int> &scenarios)
{
    // Costs such as 33.333 are compared at two decimals, and a mismatch is reported as readable
    // text. A record whose scenario is not in the given list shows index -1, since indexOf() finds
    // nothing.
    QStringList lines;
    for (const ZylFicheCoutRecord &record : records)
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(record.label, QString::number(double(record.cost), 'f', 2))
                     .arg(record.count)
                     .arg(scenarios.indexOf(record.scenarioId));
    return lines;
}

} // namespace

// The cost of the sheets, computed over small analyses built in the store.
class TestCostComputation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void init();
    void cleanup();
    void costsFollowTheRules_data();
    void costsFollowTheRules();
    void listsAreInPositionOrder();
    void weightsKeepTheTotalOfTheirList();
    void noAnalysisEmptiesBothListsAndStillSignals();
    void recordsKeepTheirSheetsWeightAndPosition();
    void scaleValueTakesTheFirstMatchingRow_data();
    void scaleValueTakesTheFirstMatchingRow();

private:
    QVector<ZylFicheCoutRecord> risque() const { return ZylFinancementCoutCalculSingleton::instance()->getCoutsReducRisque(); }
    QVector<ZylFicheCoutRecord> secu() const { return ZylFinancementCoutCalculSingleton::instance()->getCoutsParamSecu(); }

    std::unique_ptr<CostFixture> db;
};

// Runs before each test and again before each data row, so no row sees the analysis of another. If
// the store does not open, QtTest does not run the test itself.
void TestCostComputation::init()
{
    db = std::make_unique<CostFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
}

void TestCostComputation::cleanup()
{
    // Released here and not by the next assignment in init(): make_unique builds the new fixture
    // before the old one goes, so two would exist at once.
    db.reset();
}

void TestCostComputation::costsFollowTheRules_data()
{
    // scenarios: "system danger gi e position"; sheets: "name|poids"; links:
    // "scenario-sheet" by index; expected: "label|cost|count|first scenario".
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QStringList>("scenarios");
    QTest::addColumn<QStringList>("risqueSheets");
    QTest::addColumn<QStringList>("secuSheets");
    QTest::addColumn<QStringList>("risqueLinks");
    QTest::addColumn<QStringList>("secuLinks");
    QTest::addColumn<QStringList>("risque");
    QTest::addColumn<QStringList>("secu");

    // Effort level 3 of S1 is worth 100 in mode 0. At ratio 50 the two actions share 50 as 25
    // each, and the single parameter takes the other 50.
    const QStringList oneScenario{"S1 D1 3 3 0"};
    const QStringList twoActions{"Action 1|1", "Action 2|1"};
    const QStringList oneParam{"Paramètre 1|1"};
    QTest::newRow("ratio 50: half to the actions, half to the parameter")
        << 0 << 50 << oneScenario << twoActions << oneParam << QStringList{"0-0", "0-1"} << QStringList{"0-0"}
        << QStringList{"A 1|25.00|1|0", "A 2|25.00|1|0"} << QStringList{"P 1|50.00|1|0"};
    QTest::newRow("ratio 0: all to the parameter")
        << 0 << 0 << oneScenario << twoActions << oneParam << QStringList{"0-0", "0-1"} << QStringList{"0-0"}
        << QStringList{"A 1|0.00|1|0", "A 2|0.00|1|0"} << QStringList{"P 1|100.00|1|0"};
    QTest::newRow("ratio 100: all to the actions")
        << 0 << 100 << oneScenario << twoActions << oneParam << QStringList{"0-0", "0-1"} << QStringList{"0-0"}
        << QStringList{"A 1|50.00|1|0", "A 2|50.00|1|0"} << QStringList{"P 1|0.00|1|0"};
    // The split is not symmetrical. A scenario without actions still loses the ratio's share, 100
    // - 30 = 70, while one without parameters gives its actions the whole 100, 50 each.
    QTest::newRow("ratio 30, parameters only: the ratio goes to no sheet")
        << 0 << 30 << oneScenario << QStringList{} << oneParam << QStringList{} << QStringList{"0-0"}
        << QStringList{} << QStringList{"P 1|70.00|1|0"};
    QTest::newRow("ratio 30, actions only: the whole value")
        << 0 << 30 << oneScenario << twoActions << QStringList{} << QStringList{"0-0", "0-1"} << QStringList{}
        << QStringList{"A 1|50.00|1|0", "A 2|50.00|1|0"} << QStringList{};
    // The first scenario has level 0 and is passed over, so Action 1 and the parameter, linked to
    // it alone, get no record. Action 2 gets the 10 of level 1 from the second scenario.
    QTest::newRow("effort level 0 makes no entry")
        << 0 << 50 << QStringList{"S1 D1 3 0 0", "S1 D1 3 1 1"} << twoActions << oneParam << QStringList{"0-0", "1-1"}
        << QStringList{"0-0"} << QStringList{"A 2|10.00|1|1"} << QStringList{};
    // Levels 1, 2 and 3 give 10 + 30 + 100 = 140. The scenarios stand at positions 2, 0 and 1, so
    // the record names index 1, although index 0 was created and linked first.
    QTest::newRow("a sheet of three scenarios: one entry, the first scenario in scenario order")
        << 0 << 50 << QStringList{"S1 D1 3 1 2", "S1 D1 3 2 0", "S2 D1 3 3 1"} << QStringList{"Action 7|1"}
        << QStringList{} << QStringList{"0-0", "1-0", "2-0"} << QStringList{} << QStringList{"A 7|140.00|3|1"}
        << QStringList{};
    // Unlike level 0, a key missing from the grid still makes a record: both SX scenarios add 0
    // but raise the count of Action 1 to 2.
    QTest::newRow("a key with no row: entries of cost 0, counted")
        << 0 << 50 << QStringList{"SX D1 3 3 0", "SX D1 3 2 1"} << QStringList{"Action 1|1"} << oneParam
        << QStringList{"0-0", "1-0"} << QStringList{"1-0"} << QStringList{"A 1|0.00|2|0"}
        << QStringList{"P 1|0.00|1|1"};
    QTest::newRow("mode 1 reads the danger rows")
        << 1 << 50 << oneScenario << QStringList{"Action 1|1"} << QStringList{} << QStringList{"0-0"}
        << QStringList{} << QStringList{"A 1|200.00|1|0"} << QStringList{};
    QTest::newRow("mode 2 reads the gravity rows by Gi")
        << 2 << 50 << QStringList{"S1 D1 3 3 0", "S1 D1 4 3 1"} << QStringList{"Action 1|1", "Action 2|1"}
        << QStringList{} << QStringList{"0-0", "1-1"} << QStringList{} << QStringList{"A 1|300.00|1|0", "A 2|0.00|1|1"}
        << QStringList{};
    QTest::newRow("mode -1: every value 0")
        << -1 << 50 << oneScenario << QStringList{"Action 1|1"} << oneParam << QStringList{"0-0"}
        << QStringList{"0-0"} << QStringList{"A 1|0.00|1|0"} << QStringList{"P 1|0.00|1|0"};
    // The weighted costs are 10 x 1 = 10 and 30 x 3 = 90, together 100. They are scaled back to
    // the raw total of 40, which gives 4 and 36.
    QTest::newRow("weights 1 and 3 over raw costs 10 and 30")
        << 0 << 50 << QStringList{"S1 D1 3 1 0", "S1 D1 3 2 1"} << QStringList{"Action 1|1", "Action 2|3"}
        << QStringList{} << QStringList{"0-0", "1-1"} << QStringList{} << QStringList{"A 1|4.00|1|0", "A 2|36.00|1|1"}
        << QStringList{};
    QTest::newRow("all weights 0: costs 0, not a division by 0")
        << 0 << 50 << QStringList{"S1 D1 3 1 0", "S1 D1 3 2 1"} << QStringList{"Action 1|0", "Action 2|0"}
        << QStringList{} << QStringList{"0-0", "1-1"} << QStringList{} << QStringList{"A 1|0.00|1|0", "A 2|0.00|1|1"}
        << QStringList{};
    // Equal raw costs of 10 with weights -1 and 1 give -10 + 10 = 0. The divisor is zero although
    // neither weight is, so testing the weights one by one would not be enough.
    QTest::newRow("stored negative weights summing to 0: costs 0")
        << 0 << 50 << QStringList{"S1 D1 3 1 0", "S1 D1 3 1 1"} << QStringList{"Action 1|-1", "Action 2|1"}
        << QStringList{} << QStringList{"0-0", "1-1"} << QStringList{} << QStringList{"A 1|0.00|1|0", "A 2|0.00|1|1"}
        << QStringList{};
    // A label is the first letter, a space and the second piece of the name cut at single spaces;
    // a one-word name stays whole. With the double space the second piece is empty, which leaves
    // "A " with its trailing space.
    QTest::newRow("labels: second word, single word, double space")
        << 0 << 50 << oneScenario << QStringList{"Action 12|1", "Mesure|1", "Action  12|1"} << QStringList{}
        << QStringList{"0-0", "0-1", "0-2"} << QStringList{}
        << QStringList{"A 12|33.33|1|0", "Mesure|33.33|1|0", "A |33.33|1|0"} << QStringList{};
}

void TestCostComputation::costsFollowTheRules()
{
    QFETCH(int, mode);
    QFETCH(int, ratio);
    QFETCH(QStringList, scenarios);
    QFETCH(QStringList, risqueSheets);
    QFETCH(QStringList, secuSheets);
    QFETCH(QStringList, risqueLinks);
    QFETCH(QStringList, secuLinks);
    QFETCH(QStringList, risque);
    QFETCH(QStringList, secu);
    QVERIFY(db->buildCostAnalyse(mode, ratio) >= 0);

    QVector<int> scenarioIds;
    for (const QString &row : scenarios) {
        // "S1 D1 3 1 2" reads as system S1, danger D1, Gi 3, effort 1, position 2. The ids keep
        // the order of the rows, so links and expected records can name a scenario by index.
        const QStringList f = row.split(QLatin1Char(' '));
        scenarioIds << db->costScenario(f.at(0), f.at(1), f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt());
        QVERIFY(scenarioIds.last() > 0);
    }
    // The weight is all that follows the bar, so "Action 1|-1" gives -1. The ids are not checked
    // in here because QVERIFY contains a bare return, which does not compile in a lambda that
    // returns a value.
    auto makeSheets = [this](CostFixture::Kind kind, const QStringList &rows) {
        QVector<int> ids;
        for (const QString &sheet : rows)
            ids << db->sheet(kind, sheet.section(QLatin1Char('|'), 0, 0), sheet.section(QLatin1Char('|'), 1).toDouble());
        return ids;
    };
    const QVector<int> risqueIds = makeSheets(CostFixture::ReducRisque, risqueSheets);
    const QVector<int> secuIds = makeSheets(CostFixture::ParamSecu, secuSheets);
    for (const QString &pair : risqueLinks)
        QVERIFY(CostFixture::link(CostFixture::ReducRisque, scenarioIds.at(pair.section('-', 0, 0).toInt()),
                                  risqueIds.at(pair.section('-', 1).toInt())));
    for (const QString &pair : secuLinks)
        QVERIFY(CostFixture::link(CostFixture::ParamSecu, scenarioIds.at(pair.section('-', 0, 0).toInt()),
                                  secuIds.at(pair.section('-', 1).toInt())));

    // Created after the building steps, so it counts this recompute() alone. No event loop runs
    // before the count is read, so the signal has to be emitted before recompute() returns.
    QSignalSpy done(ZylFinancementCoutCalculSingleton::instance(), &ZylFinancementCoutCalculSingleton::recomputeDone);
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QCOMPARE(done.count(), 1);
    // The this-> is needed: QFETCH has declared local lists named risque and secu, which hide the
    // two member functions.
    QCOMPARE(describe(this->risque(), scenarioIds), risque);
    QCOMPARE(describe(this->secu(), scenarioIds), secu);
}

void TestCostComputation::listsAreInPositionOrder()
{
    QVERIFY(db->buildCostAnalyse() >= 0);
    const int s = db->costScenario("S1", "D1", 3, 3, 0);
    // Linked in the order c, a, b, d; positions 2, 0, 1 and 0 again: equal
    // positions keep the order of the computation.
    const int a = db->sheet(CostFixture::ReducRisque, "Action a", 1, 0);
    const int b = db->sheet(CostFixture::ReducRisque, "Action b", 1, 1);
    const int c = db->sheet(CostFixture::ReducRisque, "Action c", 1, 2);
    const int d = db->sheet(CostFixture::ReducRisque, "Action d", 1, 0);
    for (int fiche : {c, a, b, d})
        QVERIFY(CostFixture::link(CostFixture::ReducRisque, s, fiche));
    const int p = db->sheet(CostFixture::ParamSecu, "Param p", 1, 5);
    const int q = db->sheet(CostFixture::ParamSecu, "Param q", 1, 3);
    QVERIFY(CostFixture::link(CostFixture::ParamSecu, s, p));
    QVERIFY(CostFixture::link(CostFixture::ParamSecu, s, q));

    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QStringList labels;
    for (const ZylFicheCoutRecord &record : risque())
        labels << record.label;
    // a and d tie at position 0 and come out in link order, then b at 1 and c at 2. An unstable
    // sort could return d before a.
    QCOMPARE(labels, (QStringList{"A a", "A d", "A b", "A c"}));
    labels.clear();
    for (const ZylFicheCoutRecord &record : secu())
        labels << record.label;
    QCOMPARE(labels, (QStringList{"P q", "P p"}));
}

void TestCostComputation::weightsKeepTheTotalOfTheirList()
{
    QVERIFY(db->buildCostAnalyse(0, 60) >= 0);
    const QVector<int> scenarios{db->costScenario("S1", "D1", 3, 3, 0), db->costScenario("S2", "D1", 3, 2, 1),
                                 db->costScenario("S1", "D1", 3, 1, 2)};
    const QVector<int> actions{db->sheet(CostFixture::ReducRisque, "Action 1", 0.5),
                               db->sheet(CostFixture::ReducRisque, "Action 2", 2.25),
                               db->sheet(CostFixture::ReducRisque, "Action 3", 7)};
    const int param = db->sheet(CostFixture::ParamSecu, "Paramètre 1", 4);
    // Each scenario is linked to its own action and the next, the last wrapping round to the
    // first. The raw costs are 30 + 5 = 35, 30 + 15 = 45 and 15 + 5 = 20, together 100; weighting
    // moves cost between them but keeps that sum.
    for (int i = 0; i < scenarios.size(); ++i) {
        QVERIFY(CostFixture::link(CostFixture::ReducRisque, scenarios.at(i), actions.at(i)));
        QVERIFY(CostFixture::link(CostFixture::ReducRisque, scenarios.at(i), actions.at((i + 1) % 3)));
    }
    QVERIFY(CostFixture::link(CostFixture::ParamSecu, scenarios.at(0), param));
    ZylFinancementCoutCalculSingleton::instance()->recompute();

    // Raw: scenario 0 gives 60 % of 100 over two actions, 40 to the parameter;
    // scenarios 1 and 2 give 30 and 10 whole, split in two.
    float total = 0.0f;
    for (const ZylFicheCoutRecord &record : risque())
        total += record.cost;
    QVERIFY2(qAbs(total - 100.0f) < 1e-3f, qPrintable(QString::number(double(total))));
    QCOMPARE(secu().size(), 1);
    // A lone sheet keeps its raw cost under any positive weight: 40 x 4 = 160, scaled back to the
    // total of 40, is 40 again.
    QCOMPARE(secu().first().cost, 40.0f);
}

void TestCostComputation::noAnalysisEmptiesBothListsAndStillSignals()
{
    // A list is filled first, since an empty result proves nothing unless there were records to
    // clear.
    QVERIFY(db->buildCostAnalyse() >= 0);
    const int s = db->costScenario("S1", "D1", 3, 3, 0);
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s, db->sheet(CostFixture::ReducRisque, "Action 1")));
    ZylFinancementCoutCalculSingleton *costs = ZylFinancementCoutCalculSingleton::instance();
    costs->recompute();
    QCOMPARE(costs->getCoutsReducRisque().size(), 1);

    db->setCurrent(-1);
    QSignalSpy done(costs, &ZylFinancementCoutCalculSingleton::recomputeDone);
    costs->recompute();
    QCOMPARE(done.count(), 1);
    QVERIFY(costs->getCoutsReducRisque().isEmpty());
    QVERIFY(costs->getCoutsParamSecu().isEmpty());
}

void TestCostComputation::recordsKeepTheirSheetsWeightAndPosition()
{
    QVERIFY(db->buildCostAnalyse() >= 0);
    const int s = db->costScenario("S1", "D1", 3, 3, 0);
    const int fiche = db->sheet(CostFixture::ReducRisque, "Action 4", 2.5, 7);
    QVERIFY(CostFixture::link(CostFixture::ReducRisque, s, fiche));
    ZylFinancementCoutCalculSingleton::instance()->recompute();
    QCOMPARE(risque().size(), 1);
    const ZylFicheCoutRecord record = risque().first();
    QCOMPARE(record.ficheId, fiche);
    QCOMPARE(record.scenarioId, s);
    QCOMPARE(record.poids, 2.5f);
    QCOMPARE(record.position, 7);
    QCOMPARE(record.reserved, 0);
    QCOMPARE(record.cost, 100.0f);
}

void TestCostComputation::scaleValueTakesTheFirstMatchingRow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("value");
    QTest::newRow("level 1") << "S1" << 1 << 10.0f;
    QTest::newRow("level 3") << "S1" << 3 << 100.0f;
    QTest::newRow("first of two rows") << "S2" << 2 << 7.0f;
    // Levels run from 1 to 3; one outside that range gives 0 instead of reading beyond the row's
    // values.
    QTest::newRow("level 0") << "S1" << 0 << 0.0f;
    QTest::newRow("level 4") << "S1" << 4 << 0.0f;
    QTest::newRow("no row") << "SX" << 1 << 0.0f;
    QTest::newRow("case-sensitive") << "s1" << 1 << 0.0f;
}

void TestCostComputation::scaleValueTakesTheFirstMatchingRow()
{
    QFETCH(QString, key);
    QFETCH(int, level);
    QFETCH(float, value);
    const ZylGrid grid{ResultsFixture::perteEffortRow("S1", 50, {1, 2, 3}, 50, {10, 30, 100}),
                       ResultsFixture::perteEffortRow("S2", 50, {1, 2, 3}, 50, {5, 7, 9}),
                       ResultsFixture::perteEffortRow("S2", 50, {1, 2, 3}, 50, {50, 70, 90})};
    QCOMPARE(ZylFinancementCoutCalculSingleton::scaleValue(grid, key, level), value);
}

// No window is used, so a QCoreApplication is enough and the tests need no display.
QTEST_GUILESS_MAIN(TestCostComputation)
#include "tst_costcomputation.moc"
