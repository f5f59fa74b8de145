/*
 * Checks the figures computed per impact target and the chart data built from them. The
 * stored-analysis tests write targets and scenarios through the fixture, let a fresh model
 * compute, and compare each resulting record as one line of text. The chart tests skip the
 * database figures and hand hand-made records straight to the static chart functions, so a wrong
 * chart can be told from a wrong computation. Every test runs between init and cleanup, which give
 * it its own database, analysis and engine host.
 */
#include "ResultsFixture.h"

#include "ZylAnalyseCibleImpactModel.h"
#include "ZylCibleImpactCharts.h"
#include "ZylCibleImpactRecord.h"

#include <QtTest>
#include <memory>

namespace {

// Written as "name:index", in the order of the level columns: the first level of a scenario
// belongs to T, the fifth to E.
const QStringList defaultTargets = {"Technique:T", "Financier:F", "Humain:H", "Management:M", "Environments:E"};
const QString grey = QStringLiteral("rgba(180,180,180,1)");

// Four significant digits hide float rounding while keeping values such as 6.25 exact, so expected
// lines can be compared as plain text.
QString number(float value)
{
    return QString::number(double(value), 'g', 4);
}

// The risk comes first although it is the product of the two values in brackets: a gravity of 2
// and a likelihood of 2.5 read "5 (2,2.5)".
QString block(float r, float g, float v)
{
    return QStringLiteral("%1 (%2,%3)").arg(number(r), number(g), number(v));
}

// A record as one line: index, name, count, weight, class sums, then the
// initial and residual maximum, minimum and mean as "risk (gravity,likelihood)".
QString describe(const ZylCibleImpactRecord &r)
{
    // Each single arg call fills the lowest marker still open, so the calls must stay in the order
    // of the numbers. The two calls with several arguments fill their markers in one pass.
    return QStringLiteral("%1 %2 n%3 p%4 c%5/%6/%7 | I %8 %9 %10 | R %11 %12 %13")
        .arg(r.cibleIndex, r.cibleName)
        .arg(r.nbScenarios)
        .arg(r.poidsCible)
        .arg(r.gvC1)
        .arg(r.gvC2)
        .arg(r.gvC3)
        .arg(block(r.rMaxInit, r.gMaxInit, r.vMaxInit), block(r.rMinInit, r.gMinInit, r.vMinInit),
             block(r.rMoyInit, r.gMoyInit, r.vMoyInit), block(r.rMaxRes, r.gMaxRes, r.vMaxRes),
             block(r.rMinRes, r.gMinRes, r.vMinRes), block(r.rMoyRes, r.gMoyRes, r.vMoyRes));
}

// The maximum, minimum and mean of a block that met no positive risk. It stands for either the
// initial or the residual half of a line.
const QString zeroBlock = QStringLiteral("0 (0,0) 0 (0,0) 0 (0,0)");

// "levels gi vi gr vr", levels comma-separated per target position.
bool writeScenario(int idAnalyse, const QString &text, int position)
{
    // For example "3,0,0,0,0 5 5 0 0" gives level 3 to the first target, an initial gravity and
    // likelihood of 5 and residual ratings of 0. Missing trailing parts also become 0, because
    // value() returns an empty string there and toInt() turns it into 0.
    const QStringList parts = text.split(QLatin1Char(' '));
    QVector<int> levels;
    for (const QString &level : parts.value(0).split(QLatin1Char(',')))
        levels << level.toInt();
    // The fixture answers with a number that is negative on failure; it is reduced to a bool here
    // so that callers can wrap the call in QVERIFY.
    return ResultsFixture::cibleScenario(idAnalyse, levels, parts.value(1).toInt(), parts.value(2).toInt(),
                                         parts.value(3).toInt(), parts.value(4).toInt(), position)
           >= 0;
}

// Comparing as text makes the checks independent of whether a chart stores its values as int,
// float or string.
QStringList texts(const QVariant &list)
{
    QStringList out;
    for (const QVariant &value : list.toList())
        out << value.toString();
    return out;
}

// An index past the end gives an empty map, so a chart with too few datasets fails the comparison
// that follows instead of stopping the program.
QVariantMap dataset(const QVariantMap &chart, int i)
{
    return chart.value("datasets").toList().value(i).toMap();
}

// One inner list per dataset, in chart order, so a single comparison covers the number of
// datasets, their order and their values.
QList<QStringList> data(const QVariantMap &chart)
{
    QList<QStringList> all;
    for (const QVariant &set : chart.value("datasets").toList())
        all << texts(set.toMap().value("data"));
    return all;
}

// The counts, weight, maxima and means keep the defaults of the record type, which the chart tests
// expect to read as 0 for a target they leave untouched.
ZylCibleImpactRecord record(const QString &index, int c1 = 0, int c2 = 0, int c3 = 0)
{
    ZylCibleImpactRecord r;
    r.cibleIndex = index;
    r.cibleName = QStringLiteral("Name ") + index;
    r.gvC1 = c1;
    r.gvC2 = c2;
    r.gvC3 = c3;
    // As computed without any positive risk.
    r.rMinInit = r.rMinRes = 0.0f;
    return r;
}

// Axis titles first, gravity then likelihood, followed by the five step names of each axis in the
// same order.
ZylCibleImpactCharts::FarmerTexts farmerTexts()
{
    return {"Gravité", "Vraisemblance", {"G1", "G2", "G3", "G4", "G5"}, {"V1", "V2", "V3", "V4", "V5"}};
}

} // namespace

// The analysis per impact target: its figures on small stored analyses, and
// the chart data built from them.
class TestCibleImpactModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void init();
    void cleanup();
    void figuresOfTheTargets_data();
    void figuresOfTheTargets();
    void criticityLookUpOutsideTheScale_data();
    void criticityLookUpOutsideTheScale();
    void computeReplacesTheFigures();
    void onlyTheComputingPropertiesFillAFreshModel();
    void countAndDecisionCharts();
    void kiviatReadsTheFrontiersWhenPresent_data();
    void kiviatReadsTheFrontiersWhenPresent();
    void farmerPointsAndZones_data();
    void farmerPointsAndZones();
    void noTargetLeavesTheConstantParts();

private:
    // The host is declared after the database, so it is destroyed first even if cleanup did not
    // run to its end.
    std::unique_ptr<ResultsFixture> db;
    std::unique_ptr<TestEngineHost> host;
    // Set by init for each test; the writing helpers need it to attach targets and scenarios to
    // the right analysis.
    int idAnalyse = -1;
};

// Qt Test calls this before every data row as well, so scenarios of one row cannot add to the
// counts of the next. The host is made last, once the analysis exists.
void TestCibleImpactModel::init()
{
    db = std::make_unique<ResultsFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    idAnalyse = db->createAnalyse(QStringLiteral("Cibles"));
    QVERIFY(idAnalyse >= 0);
    host = std::make_unique<TestEngineHost>();
}

// Reverse of the order in init: the engine host goes while the database is still there.
void TestCibleImpactModel::cleanup()
{
    host.reset();
    db.reset();
}

// Each row gives the targets, the scenarios, the expected enabling answer and the expected lines.
// In a line, n counts the scenarios concerning the target, p adds up their levels, and c sums the
// initial risks by criticity class. A scenario concerns a target when its level in that column is
// above 0.
void TestCibleImpactModel::figuresOfTheTargets_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("scenarios");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("records");

    // Level 3 is full weight, so 5 x 5 stays 25 in ranking and display. One scenario is its own
    // maximum, minimum and mean.
    QTest::newRow("one scenario at 25")
        << defaultTargets << QStringList{"3,0,0,0,0 5 5 0 0"} << true
        << QStringList{"T Technique n1 p3 c0/0/25 | I 25 (5,5) 25 (5,5) 25 (5,5) | R " + zeroBlock};
    // The weighted risk is 6 x 1/3 = 2, yet the block shows 6: the level ranks scenarios against
    // each other, while the displayed risk is the plain product of gravity and likelihood. The
    // class sum also takes the plain 6.
    QTest::newRow("a level of 1 divides by three")
        << defaultTargets << QStringList{"1,0,0,0,0 3 2 3 2"} << true
        << QStringList{"T Technique n1 p1 c0/6/0 | I 6 (3,2) 6 (3,2) 6 (3,2) | R 6 (3,2) 6 (3,2) 6 (3,2)"};
    // Risks 2 (G3 V2, level 1) and 3 (G1 V3, level 3): the level decides the maximum.
    QTest::newRow("the level weighs the risk")
        << defaultTargets << QStringList{"1,0,0,0,0 3 2 0 0", "3,0,0,0,0 1 3 0 0"} << true
        << QStringList{"T Technique n2 p4 c3/6/0 | I 3 (1,3) 6 (3,2) 5 (2,2.5) | R " + zeroBlock};
    // A likelihood of 0 makes the initial product 0. The scenario still raises n to 1 and p to 2,
    // and its residual ratings 2 x 2 fill the residual half on their own.
    QTest::newRow("Vi 0 counts but adds no risk")
        << defaultTargets << QStringList{"2,0,0,0,0 4 0 2 2"} << true
        << QStringList{"T Technique n1 p2 c0/0/0 | I " + zeroBlock + " | R 4 (2,2) 4 (2,2) 4 (2,2)"};
    // The two halves are judged separately: 4 x 3 = 12 enters the initial block, while 4 x 0
    // leaves the residual one at zero, with no gravity of 4 shown.
    QTest::newRow("residual 0 adds nothing to the residual block")
        << defaultTargets << QStringList{"3,0,0,0,0 4 3 4 0"} << true
        << QStringList{"T Technique n1 p3 c0/0/12 | I 12 (4,3) 12 (4,3) 12 (4,3) | R " + zeroBlock};
    // Two scenarios tie at 6 with ratings (2,3) and (3,2). Their gravities and likelihoods are
    // averaged to 2.5 each, and the maximum becomes 2.5 x 2.5 = 6.25, above either of them. The
    // mean works the same way over all three: gravity 6/3 = 2, likelihood 6/3 = 2, risk 4.
    QTest::newRow("shared maximum")
        << defaultTargets << QStringList{"2,0,0,0,0 2 3 0 0", "2,0,0,0,0 3 2 0 0", "2,0,0,0,0 1 1 0 0"} << true
        << QStringList{"T Technique n3 p6 c1/12/0 | I 6.25 (2.5,2.5) 1 (1,1) 4 (2,2) | R " + zeroBlock};
    // Without a positive risk the block stays 0: the zero risks of the other
    // target's scenario are not its maximum.
    QTest::newRow("a block without risk ignores the other scenarios")
        << defaultTargets << QStringList{"2,0,0,0,0 4 0 0 0", "0,2,0,0,0 4 3 4 3"} << true
        << QStringList{"T Technique n1 p2 c0/0/0 | I " + zeroBlock + " | R " + zeroBlock,
                       "F Financier n1 p2 c0/0/12 | I 12 (4,3) 12 (4,3) 12 (4,3) | R 12 (4,3) 12 (4,3) 12 (4,3)"};
    // The scenario has a level of 3 in the fifth column, but no fifth target exists, so it yields
    // no record. The enabling answer and the computation are independent: a false answer does not
    // empty the results.
    QTest::newRow("four targets: disabled, still computed")
        << QStringList(defaultTargets.mid(0, 4)) << QStringList{"1,0,0,0,3 3 2 0 0"} << false
        << QStringList{"T Technique n1 p1 c0/6/0 | I 6 (3,2) 6 (3,2) 6 (3,2) | R " + zeroBlock};
    // Together with the previous row this pins the rule to exactly five entries, since one fewer
    // and one more both disable.
    QTest::newRow("six targets: disabled, the sixth never analysed")
        << (defaultTargets + QStringList{"Image:I"}) << QStringList{"0,0,0,0,2 3 2 0 0"} << false
        << QStringList{"E Environments n1 p2 c0/6/0 | I 6 (3,2) 6 (3,2) 6 (3,2) | R " + zeroBlock};
    // The remaining targets keep their own columns: F the second, E the fifth.
    QTest::newRow("a cleared index")
        << QStringList{"Technique:", "Financier:F", "Humain:H", "Management:M", "Environments:E"}
        << QStringList{"3,1,0,0,2 2 2 0 0"} << true
        << QStringList{"F Financier n1 p1 c4/0/0 | I 4 (2,2) 4 (2,2) 4 (2,2) | R " + zeroBlock,
                       "E Environments n1 p2 c4/0/0 | I 4 (2,2) 4 (2,2) 4 (2,2) | R " + zeroBlock};
    // Records are made per column, not per index: the two T lines keep their own weights, 1 and 2.
    // Only the name is looked up by index, which is why Financier does not appear.
    QTest::newRow("a duplicated index takes the first name")
        << QStringList{"Technique:T", "Financier:T", "Humain:H", "Management:M", "Environments:E"}
        << QStringList{"1,2,0,0,0 1 1 0 0"} << true
        << QStringList{"T Technique n1 p1 c1/0/0 | I 1 (1,1) 1 (1,1) 1 (1,1) | R " + zeroBlock,
                       "T Technique n1 p2 c1/0/0 | I 1 (1,1) 1 (1,1) 1 (1,1) | R " + zeroBlock};
    // Five entries are stored and all are concerned, but none has an index, so nothing is left to
    // analyse.
    QTest::newRow("no index") << QStringList{"A:", "B:", "C:", "D:", "E:"} << QStringList{"1,1,1,1,1 2 2 2 2"}
                              << false << QStringList{};
    // Five valid targets and ratings of 5 are not enough: with all levels at 0 no record arises,
    // and the analysis is disabled.
    QTest::newRow("no scenario concerned") << defaultTargets << QStringList{"0,0,0,0,0 5 5 5 5"} << false
                                           << QStringList{};
    // Four targets keep an index but have level 0, and the one with level 2 has lost its index.
    // Neither half counts alone, so the answer is false, unlike in the "a cleared index" row.
    QTest::newRow("only a cleared target concerned")
        << QStringList{"Technique:", "Financier:F", "Humain:H", "Management:M", "Environments:E"}
        << QStringList{"2,0,0,0,0 5 5 5 5"} << false << QStringList{};
}

void TestCibleImpactModel::figuresOfTheTargets()
{
    QFETCH(QStringList, targets);
    QFETCH(QStringList, scenarios);
    QFETCH(bool, enabled);
    QFETCH(QStringList, records);
    QVERIFY(ResultsFixture::setCiblesImpact(idAnalyse, targets));
    // The loop index doubles as the scenario's position, so the stored order is that of the row.
    for (int i = 0; i < scenarios.size(); ++i)
        QVERIFY(writeScenario(idAnalyse, scenarios.at(i), i));

    ZylAnalyseCibleImpactModel model;
    // Asked before compute, on a model without results, so the answer has to come from the stored
    // analysis. The computation follows whatever the answer was.
    QCOMPARE(model.checkIfcomputeIsEnable(), enabled);
    model.compute();
    QStringList lines;
    for (const ZylCibleImpactRecord &r : model.results())
        lines << describe(r);
    // Comparing the whole list also checks the number of records and their order, which follows
    // the target columns.
    QCOMPARE(lines, records);
}

// Ratings off the 1 to 5 scale must neither reach a class sum nor remove the record. The classes
// are written as C1/C2/C3.
void TestCibleImpactModel::criticityLookUpOutsideTheScale_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("classes");
    // The default matrix: G5 V5 is class 3, G1 V1 class 1.
    QTest::newRow("inside") << "1,0,0,0,0 5 5 0 0" << "0/0/25";
    QTest::newRow("gravity 0") << "1,0,0,0,0 0 3 0 0" << "0/0/0";
    // The telling row: 6 x 3 = 18 is a positive risk, so the zeros here come from the failed class
    // look-up and not from a zero product as in the other two rows.
    QTest::newRow("gravity 6") << "1,0,0,0,0 6 3 0 0" << "0/0/0";
    QTest::newRow("likelihood 0") << "1,0,0,0,0 3 0 0 0" << "0/0/0";
}

void TestCibleImpactModel::criticityLookUpOutsideTheScale()
{
    QFETCH(QString, scenario);
    QFETCH(QString, classes);
    // The targets are not set here; the analysis keeps those it was created with, and level 1
    // falls on the first.
    QVERIFY(writeScenario(idAnalyse, scenario, 0));
    ZylAnalyseCibleImpactModel model;
    model.compute();
    // The size is checked first because first() must not be called on an empty list.
    QCOMPARE(model.results().size(), 1);
    const ZylCibleImpactRecord &r = model.results().first();
    QCOMPARE(QStringLiteral("%1/%2/%3").arg(r.gvC1).arg(r.gvC2).arg(r.gvC3), classes);
}

// A second compute on the same model has to start from nothing. Appending would give 2 + 3 = 5
// records; replacing gives T, F and the newly concerned E, with T still counted once.
void TestCibleImpactModel::computeReplacesTheFigures()
{
    QVERIFY(writeScenario(idAnalyse, "1,2,0,0,0 2 2 0 0", 0));
    ZylAnalyseCibleImpactModel model;
    model.compute();
    QCOMPARE(model.results().size(), 2);
    QVERIFY(writeScenario(idAnalyse, "0,0,0,0,3 1 1 0 0", 1));
    model.compute();
    QCOMPARE(model.results().size(), 3);
    QCOMPARE(model.results().last().cibleIndex, QStringLiteral("E"));
    QCOMPARE(model.results().first().nbScenarios, 1);
}

// Reading some properties computes as a side effect, reading the others returns what is there.
// Pages depend on this order: a legend or bar chart read before a computing property finds no
// figures.
void TestCibleImpactModel::onlyTheComputingPropertiesFillAFreshModel()
{
    // Levels 2 and 1 concern the first two targets, hence the two records expected from each
    // computing property.
    QVERIFY(writeScenario(idAnalyse, "2,1,0,0,0 3 3 0 0", 0));
    const char *const computing[] = {"formattedResultsNbScenariosCiblesChart", "formattedResultsKiviatInitChart",
                                     "formattedResultsKiviatResChart", "formattedResultsDiagDecisionInitChart",
                                     "formattedResultsInitFarmer"};
    const char *const reading[] = {"formattedResultsNbScenariosCiblesLegend", "formattedResultsNbScenariosCiblesBar",
                                   "formattedResultsDiagDecisionInitLegend",
                                   "formattedResultsDiagDecisionInitBarChart", "formattedResultsResFarmer"};
    for (const char *name : reading) {
        // A new model for each name, since one computing property would otherwise fill the figures
        // for the names after it.
        ZylAnalyseCibleImpactModel model;
        model.property(name);
        QVERIFY2(model.results().isEmpty(), name);
    }
    for (const char *name : computing) {
        ZylAnalyseCibleImpactModel model;
        model.property(name);
        QCOMPARE(model.results().size(), 2);
    }
    // Once filled, the legend follows the figures.
    ZylAnalyseCibleImpactModel model;
    model.property("formattedResultsNbScenariosCiblesChart");
    // Four parallel columns: names, indexes, scenario counts and weights. Entry i of each column
    // belongs to the same target.
    const QVariantList legend = model.property("formattedResultsNbScenariosCiblesLegend").toList();
    QCOMPARE(legend.size(), 4);
    QCOMPARE(texts(legend.at(0)), (QStringList{"Technique", "Financier"}));
    QCOMPARE(texts(legend.at(1)), (QStringList{"T", "F"}));
    QCOMPARE(texts(legend.at(2)), (QStringList{"1", "1"}));
    QCOMPARE(texts(legend.at(3)), (QStringList{"2", "1"}));
}

// T has different values in all its fields, so a swapped field or class shows up; F checks that a
// second record lands in the second position of every dataset.
void TestCibleImpactModel::countAndDecisionCharts()
{
    ZylCibleImpactRecord t = record("T", 4, 6, 25);
    t.nbScenarios = 3;
    t.poidsCible = 7;
    const QVector<ZylCibleImpactRecord> records{t, record("F", 1, 0, 0)};

    const QVariantMap radar = ZylCibleImpactCharts::countRadar(records);
    QCOMPARE(texts(radar.value("labels")), (QStringList{"T", "F"}));
    // Counts, then weights, then a third dataset of five zeros whose length does not follow the
    // two records.
    QCOMPARE(data(radar), (QList<QStringList>{{"3", "0"}, {"7", "0"}, {"0", "0", "0", "0", "0"}}));
    QCOMPARE(dataset(radar, 0).value("fillColor").toString(), QStringLiteral("#FF00FF"));
    QCOMPARE(dataset(radar, 2).value("fillColor").toString(), QStringLiteral("white"));
    // The trailing underscore keeps the loop variable from hiding the constant grey it is compared
    // against.
    for (const char *grey_ : {"strokeColor", "pointColor", "pointStrokeColor", "highlightPointStrokeColor"})
        QCOMPARE(dataset(radar, 1).value(grey_).toString(), grey);
    QVERIFY(!dataset(radar, 0).contains("strokeDashed"));

    const QVariantMap bar = ZylCibleImpactCharts::countBar(records);
    QCOMPARE(data(bar), (QList<QStringList>{{"3", "0"}, {"7", "0"}}));
    QCOMPARE(dataset(bar, 0).value("highlightFillColor").toString(), QStringLiteral("rgba(255,0,255,0.5)"));
    QCOMPARE(dataset(bar, 1).value("highlightFillColor").toString(), QStringLiteral("rgba(255,50,50,0.5)"));

    // Cumulated on the radar, class by class on the bars, C3 first.
    const QVariantMap decision = ZylCibleImpactCharts::decisionRadar(records);
    // For T the first ring is 4 + 6 + 25 = 35, the second 4 + 6 = 10 and the third 4. F has 1 in
    // class 1 alone, so all its rings stand at 1.
    QCOMPARE(data(decision), (QList<QStringList>{{"35", "1"}, {"10", "1"}, {"4", "1"}}));
    QCOMPARE(dataset(decision, 0).value("strokeDashed").toString(), QStringLiteral("false"));
    const QVariantMap bars = ZylCibleImpactCharts::decisionBar(records);
    QCOMPARE(data(bars), (QList<QStringList>{{"25", "0"}, {"6", "0"}, {"4", "1"}}));
    QCOMPARE(dataset(bars, 0).value("highlightFillColor").toString(), QStringLiteral("rgba(255,50,50,0.5)"));
    QCOMPARE(dataset(bars, 1).value("highlightFillColor").toString(), QStringLiteral("rgba(255,255,0,0.5)"));
    QCOMPARE(dataset(bars, 2).value("highlightFillColor").toString(), QStringLiteral("rgba(0,255,0,0.5)"));

    // Unlike the charts, the legend runs towards the highest class: names come first and the C3
    // sums last.
    const QVariantList legend = ZylCibleImpactCharts::decisionLegend(records);
    QCOMPARE(legend.size(), 5);
    QCOMPARE(texts(legend.at(0)), (QStringList{"Name T", "Name F"}));
    QCOMPARE(texts(legend.at(4)), (QStringList{"25", "0"}));
}

// The two frontiers come from the engine and may be absent. A missing one is read as 0, each by
// itself: with {4} the lower is 4 and the upper 0.
void TestCibleImpactModel::kiviatReadsTheFrontiersWhenPresent_data()
{
    QTest::addColumn<QVector<int>>("frontiers");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("computed engine") << QVector<int>{5, 12} << "5" << "12";
    QTest::newRow("engine not computed") << QVector<int>{} << "0" << "0";
    QTest::newRow("one frontier") << QVector<int>{4} << "4" << "0";
}

void TestCibleImpactModel::kiviatReadsTheFrontiersWhenPresent()
{
    QFETCH(QVector<int>, frontiers);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    ZylCibleImpactRecord t = record("T");
    t.rMaxInit = 6.25f;
    t.rMoyInit = 4.0f;
    t.rMinInit = 1.0f;
    t.rMaxRes = 2.0f;
    const QVector<ZylCibleImpactRecord> records{t, record("H")};
    const QVariantMap init = ZylCibleImpactCharts::kiviat(records, frontiers, false);
    // A constant 25, the upper and lower frontiers, the maximum, mean and minimum risk, then both
    // frontiers again. The constants are repeated once per record so that every dataset has one
    // value per label.
    QCOMPARE(data(init), (QList<QStringList>{{"25", "25"}, {upper, upper}, {lower, lower}, {"6.25", "0"},
                                              {"4", "0"}, {"1", "0"}, {upper, upper}, {lower, lower}}));
    const QStringList fills = {"#ff3232", "#FFFF00", "#00FF00", "#0063C6", "#969696", "#CCFFFF", "", ""};
    // The last two datasets repeat the frontiers as dashed lines without fill; their stroke
    // colours are those the filled frontier areas use.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(dataset(init, i).value("fillColor").toString(), fills.at(i));
        QCOMPARE(dataset(init, i).value("strokeDashed").toString(), i < 6 ? QStringLiteral("false") : QStringLiteral("true"));
    }
    QCOMPARE(dataset(init, 6).value("strokeColor").toString(), QStringLiteral("#FFFF00"));
    QCOMPARE(dataset(init, 7).value("strokeColor").toString(), QStringLiteral("#00FF00"));
    // The residual chart swaps the three risk datasets and keeps the same frontiers.
    const QVariantMap res = ZylCibleImpactCharts::kiviat(records, frontiers, true);
    QCOMPARE(texts(dataset(res, 3).value("data")), (QStringList{"2", "0"}));
    QCOMPARE(texts(dataset(res, 2).value("data")), (QStringList{lower, lower}));
}

// Each zone value is a number of steps counted from the top, so its height is 5 minus the value.
// Zone A {4,2,1,1,0} gives 1, 3, 4, 4, 5, each written twice to draw a stair, plus a closing 5.
// Zone B {5,5,4,2,1} gives 0, 0, 1, 3, 4 twice each, after a leading 0.
void TestCibleImpactModel::farmerPointsAndZones_data()
{
    QTest::addColumn<QVector<int>>("zoneA");
    QTest::addColumn<QVector<int>>("zoneB");
    QTest::addColumn<QStringList>("firstY");
    QTest::addColumn<QStringList>("secondY");
    QTest::newRow("computed zones") << QVector<int>{4, 2, 1, 1, 0} << QVector<int>{5, 5, 4, 2, 1}
                                    << QStringList{"1", "1", "3", "3", "4", "4", "4", "4", "5", "5", "5"}
                                    << QStringList{"0", "0", "0", "0", "0", "1", "1", "3", "3", "4", "4"};
    // Without zones just the fixed end of each outline remains: the closing 5 of the first and the
    // leading 0 of the second.
    QTest::newRow("empty zones") << QVector<int>{} << QVector<int>{} << QStringList{"5"} << QStringList{"0"};
}

void TestCibleImpactModel::farmerPointsAndZones()
{
    QFETCH(QVector<int>, zoneA);
    QFETCH(QVector<int>, zoneB);
    QFETCH(QStringList, firstY);
    QFETCH(QStringList, secondY);
    ZylCibleImpactRecord t = record("T");
    t.gMoyInit = 3.0f;
    t.vMoyInit = 2.0f;
    // Without a positive initial risk H has no mean and no point.
    ZylCibleImpactRecord h = record("H");
    h.gMoyRes = 1.0f;
    h.vMoyRes = 4.0f;
    const QVector<ZylCibleImpactRecord> records{t, h};
    const QVariantMap init = ZylCibleImpactCharts::farmer(records, zoneA, zoneB, false, farmerTexts());
    const QVariantList points = init.value("datasets").toList();
    // One point for T plus the two fixed corner points. A mean is shifted by half a step to the
    // middle of its cell: gravity 3 becomes 2.5, likelihood 2 becomes 1.5.
    QCOMPARE(points.size(), 3);
    QCOMPARE(points.at(0).toMap(), (QVariantMap{{"x", 2.5}, {"y", 1.5}, {"name", "T"}}));
    QCOMPARE(points.at(1).toMap(), (QVariantMap{{"x", 0}, {"y", 0}, {"name", "NoDrawing"}}));
    QCOMPARE(points.at(2).toMap(), (QVariantMap{{"x", 5}, {"y", 5}, {"name", "NoDrawing"}}));
    const QVariantList risks = init.value("risks").toList();
    QCOMPARE(risks.size(), 2);
    QCOMPARE(texts(risks.at(0).toMap().value("y")), firstY);
    QCOMPARE(texts(risks.at(1).toMap().value("y")), secondY);
    QCOMPARE(texts(risks.at(0).toMap().value("x")).size(), firstY.size());
    // The x values step along with the heights: the first outline moves right before it rises, the
    // second starts with a doubled 0. For empty zones the length check above is enough.
    if (!zoneA.isEmpty()) {
        QCOMPARE(texts(risks.at(0).toMap().value("x")), (QStringList{"0", "1", "1", "2", "2", "3", "3", "4", "4", "5", "5"}));
        QCOMPARE(texts(risks.at(1).toMap().value("x")), (QStringList{"0", "0", "1", "1", "2", "2", "3", "3", "4", "4", "5"}));
    }
    QCOMPARE(texts(init.value("risksFillColor")), (QStringList{"#3BDB33", "#FFFF00", "#FF3232"}));
    QCOMPARE(init.value("horizontalAxeName").toString(), QStringLiteral("Gravité"));
    QCOMPARE(texts(init.value("verticalAxeNames")), (QStringList{"V1", "V2", "V3", "V4", "V5"}));

    const QVariantMap res = ZylCibleImpactCharts::farmer(records, zoneA, zoneB, true, farmerTexts());
    // The roles are reversed for the residual map: T has no residual mean, so H moves to the first
    // place, at 1 - 0.5 and 4 - 0.5.
    QCOMPARE(res.value("datasets").toList().at(0).toMap(), (QVariantMap{{"x", 0.5}, {"y", 3.5}, {"name", "H"}}));
}

void TestCibleImpactModel::noTargetLeavesTheConstantParts()
{
    // A stored analysis whose scenarios concern no target.
    QVERIFY(writeScenario(idAnalyse, "0,0,0,0,0 5 5 5 5", 0));
    // The risk zones come from the engine; the 11 outline points expected below need them
    // computed, since empty zones would leave a single point.
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylAnalyseCibleImpactModel model;
    const QVariantMap radar = model.property("formattedResultsNbScenariosCiblesChart").toMap();
    QVERIFY(model.results().isEmpty());
    QVERIFY(radar.value("labels").toList().isEmpty());
    QCOMPARE(data(radar), (QList<QStringList>{{}, {}, {"0", "0", "0", "0", "0"}}));
    const QVariantMap kiviat = model.property("formattedResultsKiviatInitChart").toMap();
    // The datasets are still all present, but each is empty because its length follows the number
    // of records.
    QCOMPARE(kiviat.value("datasets").toList().size(), 8);
    QVERIFY(data(kiviat).at(1).isEmpty());
    const QVariantMap farmer = model.property("formattedResultsResFarmer").toMap();
    // Just the two fixed corner points remain when there is no target to place.
    QCOMPARE(farmer.value("datasets").toList().size(), 2);
    QCOMPARE(farmer.value("risks").toList().at(0).toMap().value("y").toList().size(), 11);
    QCOMPARE(farmer.value("horizontalAxeName").toString(), QStringLiteral("Gravité"));
    for (const QVariant &column : model.property("formattedResultsDiagDecisionInitLegend").toList())
        QVERIFY(column.toList().isEmpty());
}

// No window or display is needed: the charts are tested as data, never drawn.
QTEST_GUILESS_MAIN(TestCibleImpactModel)

#include "tst_cibleimpactmodel.moc"
