/*
 * Tests the figures of AnalyseGlobaleModel: acceptability matrix, scenarios per class, cumulated
 * mean risk, situations by highest class and transition tables. The database tests store an
 * analysis through ResultsFixture, then read the model's getters. The engine-based figures also
 * need a TestEngineHost and a compute(), while the acceptability and situation figures come
 * without one. Other tests feed hand-written scenario rows to an engine through engineOf() and
 * call ZylGlobalCharts directly, with no database. A legend lists the three classes, followed by a
 * total except for the acceptability ones; a pie holds the three class values.
 */
#include "ResultsFixture.h"

#include "AnalyseGlobaleModel.h"
#include "ZylBddCartoManager.h"
#include "ZylGlobalCharts.h"
#include "ZylResultsEngine.h"
#include "ZylBddSql.h"
#include "ZylResultsInputs.h"

#include <QtTest>

namespace {

// Takes the "value" of each slice in order, so that a pie can be compared with a plain list. A map
// without "datasets" gives an empty list; a slice without "value" gives an invalid QVariant, which
// keeps the others in their positions.
QVariantList pieValues(const QVariantMap &pie)
{
    QVariantList values;
    const QVariantList datasets = pie.value("datasets").toList();
    for (const QVariant &slice : datasets)
        values.append(slice.toMap().value("value"));
    return values;
}

// Checks what pieValues() leaves out: the single key, the slice names and the colours, class 1
// first. A failed QCOMPARE in a helper records the failure but returns from the helper only, so
// the calling test goes on.
void checkPieShape(const QVariantMap &pie)
{
    QCOMPARE(pie.keys(), QStringList{"datasets"});
    const QVariantList datasets = pie.value("datasets").toList();
    // A wrong size ends the check here, since at(k) below needs three slices.
    QCOMPARE(datasets.size(), 3);
    const QStringList names = {"C1", "C2", "C3"};
    const QStringList colors = {"#00FF00", "#FFFF00", "#FF0000"};
    for (int k = 0; k < 3; ++k) {
        const QVariantMap slice = datasets.at(k).toMap();
        QCOMPARE(slice.value("name").toString(), names.at(k));
        QCOMPARE(slice.value("color").toString(), colors.at(k));
    }
}

// Values compared as floats, each of the float type.
void compareFloats(const QVariantList &actual, const QVector<float> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // The type is checked on its own because QVariant converts between number types when it
        // compares: an int 2 would pass for a float 2.
        QCOMPARE(int(actual.at(i).userType()), int(QMetaType::Float));
        // QCOMPARE allows floats a small relative error, so 600.0f / 38 need not match to the last
        // bit. An expected 0 still needs a 0.
        QCOMPARE(actual.at(i).toFloat(), expected.at(i));
    }
}

// Builds an expected transition table. A row holds the zero-based initial level, then the counts
// for residual levels 1 to 5: {2, 0, 1, 0, 0, 0} is one scenario going from level 3 to level 2.
QVariantList transitions(const QVector<QVector<int>> &rows)
{
    QVariantList list;
    for (const QVector<int> &row : rows) {
        QVariantList line;
        for (int value : row)
            line.append(value);
        // The QVariant wrapper keeps the row as one nested element; append(line) would pick the
        // overload that adds its values one by one.
        list.append(QVariant(line));
    }
    return list;
}

// Computes an engine from the given rows with no fixture opened. The rows carry their classes next
// to their levels, and callers keep them in step with the default matrix used here: G4 V2 is class
// 2.
ZylResultsEngine engineOf(const ZylGrid &scenarios)
{
    ZylResultsInputs inputs;
    inputs.analyseId = 1;
    inputs.acceptabilite = ResultsFixture::acceptabilityGrid(ResultsFixture::defaultMatrix());
    inputs.scenarios = scenarios;
    ZylResultsEngine engine;
    engine.computeFrom(inputs);
    return engine;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in _data is not a test: it supplies the rows of the slot whose name it
// extends.
class TestAnalyseGlobale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void propertiesInOrder();
    void workedAnalyse();
    void acceptabilityMatrices_data();
    void acceptabilityMatrices();
    void scenariosPerClass();
    void cumulatedMeanRisk();
    void transitionTable();
    void situationsPerMaxClass();
    void scenariosPerClassCountTheLastCompute();
};

void TestAnalyseGlobale::initTestCase()
{
    // A skip raised in initTestCase() leaves out every test of the class.
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
}

void TestAnalyseGlobale::propertiesInOrder()
{
    // The order counts as well as the names: entry i is matched with the i-th property that the
    // class itself declares.
    const QStringList expected = {
        "formattedResultsacceptabilite",        "formattedResultsacceptabiliteLegend",
        "formattedResultsacceptabiliteRM",      "formattedResultsacceptabiliteChart",
        "formattedResultsacceptabiliteRMChart", "formattedResultsacceptabiliteRMLegend",
        "formattedResultNSC_CinitLegend",       "formattedResultNSC_CinitChart",
        "formattedResultNSC_CResChart",         "formattedResultNSC_CResLegend",
        "formattedResultNSCRM_CInitChart",      "formattedResultNSCRM_CInitLegend",
        "formattedResultNSCRM_CResChart",       "formattedResultNSCRM_CResLegend",
        "formattedResultNSCMAX_CInitChart",     "formattedResultNSCMAX_CInitLegend",
        "formattedResultNSCMAX_CResChart",      "formattedResultNSCMAX_CResLegend",
        "formattedResultGiGrTable",             "formattedResultViVrTable"};
    const QMetaObject &meta = AnalyseGlobaleModel::staticMetaObject;
    QCOMPARE(meta.superClass()->className(), "ZylResultsManagerInterface");
    // propertyOffset() is the number of inherited properties, so a property added to the model
    // without an entry above fails here.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaProperty p = meta.property(meta.propertyOffset() + i);
        QCOMPARE(QString::fromLatin1(p.name()), expected.at(i));
        QVERIFY(!p.isWritable());
        // Without a notify signal nothing announces a new value, so a reader has to read again
        // after a compute.
        QVERIFY(!p.hasNotifySignal());
        // The end of the name decides the expected type: a pie is a map, while legends, matrices
        // and tables are lists.
        const bool isMap = expected.at(i).endsWith("Chart");
        QCOMPARE(p.userType(), int(isMap ? QMetaType::QVariantMap : QMetaType::QVariantList));
    }
}

// Follows one analysis before a compute, after it, and once another analysis is opened. The steps
// build on each other, so their order matters.
void TestAnalyseGlobale::workedAnalyse()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    TestEngineHost host;
    AnalyseGlobaleModel model;

    // Before any compute: the acceptability and situation values already
    // hold, the engine-based ones are empty.
    QVERIFY(!host.resultsEngine());
    QCOMPARE(model.formattedResultNSC_CinitLegend(), QVariantList({0, 0, 0, 0}));
    // The host had no engine two lines above: the first engine-based getter created it.
    QVERIFY(host.resultsEngine());
    QCOMPARE(model.formattedResultNSC_CResLegend(), QVariantList({0, 0, 0, 0}));
    compareFloats(pieValues(model.formattedResultNSC_CinitChart()), {0, 0, 0});
    compareFloats(model.formattedResultNSCRM_CInitLegend(), {0, 0, 0, 0});
    compareFloats(pieValues(model.formattedResultNSCRM_CInitChart()), {0, 0, 0});
    compareFloats(pieValues(model.formattedResultNSCRM_CResChart()), {0, 0, 0});
    QVERIFY(model.formattedResultGiGrTable().isEmpty());
    QVERIFY(model.formattedResultViVrTable().isEmpty());
    QCOMPARE(model.formattedResultNSCMAX_CInitLegend(), QVariantList({0, 0, 2, 2}));

    QVERIFY(host.resultsEngine()->compute());

    // The default matrix, likelihood 5 first.
    const QVariantList rows = model.formattedResultsacceptabilite();
    QCOMPARE(rows.size(), 5);
    const QVector<QStringList> classes = {{"2", "2", "3", "3", "3"}, {"1", "2", "2", "3", "3"},
                                          {"1", "2", "2", "3", "3"}, {"1", "1", "2", "2", "3"},
                                          {"1", "1", "1", "1", "2"}};
    // A row starts with a positive number, then gives the classes for gravity 1 to 5; mid(1) drops
    // that first cell.
    for (int r = 0; r < 5; ++r) {
        const QStringList row = rows.at(r).toStringList();
        QCOMPARE(row.size(), 6);
        QVERIFY(row.at(0).toInt() > 0);
        QCOMPARE(row.mid(1), classes.at(r));
    }
    QCOMPARE(model.formattedResultsacceptabiliteLegend(), QVariantList({8, 9, 8}));
    QCOMPARE(model.formattedResultsacceptabiliteRM().size(), 5);
    // Here the first cell is 0 and the others are gravity x likelihood: 1 x 5 to 5 x 5 in the
    // first row, 1 x 1 to 5 x 1 in the last.
    QCOMPARE(model.formattedResultsacceptabiliteRM().at(0).toStringList(),
             QStringList({"0", "5", "10", "15", "20", "25"}));
    QCOMPARE(model.formattedResultsacceptabiliteRM().at(4).toStringList(),
             QStringList({"0", "1", "2", "3", "4", "5"}));
    checkPieShape(model.formattedResultsacceptabiliteChart());
    QCOMPARE(pieValues(model.formattedResultsacceptabiliteChart()), QVariantList({8, 9, 8}));
    // Sums of gravity x likelihood per class. Class 1 has 4 at likelihood 4, 3 at 3, 2 + 4 at 2
    // and 1 + 2 + 3 + 4 at 1, which makes 23. The three sums add up to 15 x 15 = 225.
    QCOMPARE(pieValues(model.formattedResultsacceptabiliteRMChart()), QVariantList({23, 69, 133}));
    QCOMPARE(model.formattedResultsacceptabiliteRMLegend(), QVariantList({23, 69, 133}));

    // A: C2 -> C1, B: C3 -> C1, C: C3 without residual.
    QCOMPARE(model.formattedResultNSC_CinitLegend(), QVariantList({0, 1, 2, 3}));
    checkPieShape(model.formattedResultNSC_CinitChart());
    compareFloats(pieValues(model.formattedResultNSC_CinitChart()), {0, 1, 2});
    compareFloats(pieValues(model.formattedResultNSC_CResChart()), {2, 0, 1});
    QCOMPARE(model.formattedResultNSC_CResLegend(), QVariantList({2, 0, 1, 3}));

    // A is 3 x 2 = 6 in class 2; B is 4 x 3 = 12 and C 5 x 4 = 20, both in class 3, hence 32 and a
    // total of 38. The pie gives percentages of that total.
    compareFloats(model.formattedResultNSCRM_CInitLegend(), {0, 6, 32, 38});
    compareFloats(pieValues(model.formattedResultNSCRM_CInitChart()), {0, 600.0f / 38, 3200.0f / 38});
    // A falls to 2 x 2 and B to 4 x 1, so class 1 holds 8, while C keeps its 20. This pie is
    // rounded to one decimal, 800 / 28 = 28.57 becoming 28.6; the initial one is not.
    compareFloats(model.formattedResultNSCRM_CResLegend(), {8, 0, 20, 28});
    compareFloats(pieValues(model.formattedResultNSCRM_CResChart()), {28.6f, 0, 71.4f});

    // (3,3) holds A (C2) and B (C3); (3,4) holds C (C3). On the residual side
    // A and B are C1 and C, never evaluated, keeps its initial C3.
    checkPieShape(model.formattedResultNSCMAX_CInitChart());
    QCOMPARE(pieValues(model.formattedResultNSCMAX_CInitChart()), QVariantList({0, 0, 2}));
    QCOMPARE(model.formattedResultNSCMAX_CInitLegend(), QVariantList({0, 0, 2, 2}));
    QCOMPARE(pieValues(model.formattedResultNSCMAX_CResChart()), QVariantList({1, 0, 1}));
    QCOMPARE(model.formattedResultNSCMAX_CResLegend(), QVariantList({1, 0, 1, 2}));

    // Gravity: A goes from 3 to 2, B stays at 4, and C, without residual, counts as staying at 5.
    QCOMPARE(model.formattedResultGiGrTable(),
             transitions({{0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {2, 0, 1, 0, 0, 0}, {3, 0, 0, 0, 1, 0},
                          {4, 0, 0, 0, 0, 1}}));
    // Likelihood: A stays at 2, B goes from 3 to 1 and C stays at 4.
    QCOMPARE(model.formattedResultViVrTable(),
             transitions({{0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {2, 1, 0, 0, 0, 0}, {3, 0, 0, 0, 1, 0},
                          {4, 0, 0, 0, 0, 0}}));

    // Another analysis opened: the engine's results read as empty.
    QVERIFY(db.createAnalyse(QStringLiteral("Autre")) >= 0);
    QCOMPARE(model.formattedResultNSC_CinitLegend(), QVariantList({0, 0, 0, 0}));
    QVERIFY(model.formattedResultGiGrTable().isEmpty());
}

// Each row gives a matrix, likelihood 5 first, then the cells per class and the sums per class
// expected from it. With class 4 at G5 V5, 24 cells are left and the sum is 225 - 25 = 200.
void TestAnalyseGlobale::acceptabilityMatrices_data()
{
    QTest::addColumn<QVector<QVector<int>>>("matrix");
    QTest::addColumn<QVariantList>("counts");
    QTest::addColumn<QVariantList>("sums");
    QTest::newRow("example") << QVector<QVector<int>>{{2, 2, 3, 3, 3}, {1, 2, 2, 3, 3}, {1, 2, 2, 3, 3},
                                                      {1, 1, 2, 2, 3}, {1, 1, 1, 1, 2}}
                             << QVariantList{8, 9, 8} << QVariantList{23, 69, 133};
    QTest::newRow("all class 2") << QVector<QVector<int>>(5, QVector<int>(5, 2)) << QVariantList{0, 25, 0}
                                 << QVariantList{0, 225, 0};
    // A value outside 1..3 counts in no class and adds to no sum.
    QTest::newRow("class 4 at G5 V5") << QVector<QVector<int>>{{1, 1, 1, 1, 4}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1},
                                                               {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}
                                      << QVariantList{24, 0, 0} << QVariantList{200, 0, 0};
    QTest::newRow("no rows") << QVector<QVector<int>>() << QVariantList{0, 0, 0} << QVariantList{0, 0, 0};
}

// No engine host and no compute are needed, as these getters work from the stored matrix.
void TestAnalyseGlobale::acceptabilityMatrices()
{
    QFETCH(QVector<QVector<int>>, matrix);
    QFETCH(QVariantList, counts);
    QFETCH(QVariantList, sums);
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int id = db.createAnalyse();
    QVERIFY(ResultsFixture::setAcceptabilite(id, matrix));
    AnalyseGlobaleModel model;
    QCOMPARE(model.formattedResultsacceptabilite().size(), matrix.size());
    QCOMPARE(model.formattedResultsacceptabiliteLegend(), counts);
    QCOMPARE(pieValues(model.formattedResultsacceptabiliteChart()), counts);
    QCOMPARE(model.formattedResultsacceptabiliteRMLegend(), sums);
    QCOMPARE(pieValues(model.formattedResultsacceptabiliteRMChart()), sums);
    // The grid of products does not depend on the stored matrix: it keeps five rows even when the
    // matrix has none.
    QCOMPARE(model.formattedResultsacceptabiliteRM().size(), 5);
}

void TestAnalyseGlobale::scenariosPerClass()
{
    // Initial classes 1, 3 and 3 under two used dangers; a third danger is
    // not in the used list and does not count.
    const ZylResultsEngine engine = engineOf({ResultsFixture::scenarioRow("D1", "S", "K", 1, 1, 1, 0, 0, 0, 0, 0),
                                              ResultsFixture::scenarioRow("D2", "S", "K", 5, 5, 3, 0, 0, 0, 0, 0),
                                              ResultsFixture::scenarioRow("D2", "S", "K", 4, 5, 3, 0, 0, 0, 0, 0),
                                              ResultsFixture::scenarioRow("D3", "S", "K", 4, 5, 3, 0, 0, 0, 0, 0)});
    // D9 is used but has no scenario row, so it adds nothing. The total is 1 + 2 = 3, without D3.
    const QStringList used = {"D1", "D2", "D9"};
    QCOMPARE(ZylGlobalCharts::scenariosPerClassLegend(engine, used, "Ci"), QVariantList({1, 0, 2, 3}));
    compareFloats(pieValues(ZylGlobalCharts::scenariosPerClassChart(engine, used, "Ci")), {1, 0, 2});
}

void TestAnalyseGlobale::cumulatedMeanRisk()
{
    // Class 2 at G2 V3 and class 3 at G5 V5, on both sides.
    const ZylResultsEngine engine = engineOf({ResultsFixture::scenarioRow("D", "S", "K", 2, 3, 2, 0, 0, 2, 3, 2),
                                              ResultsFixture::scenarioRow("D", "S", "K", 5, 5, 3, 0, 0, 5, 5, 3)});
    // 2 x 3 = 6 goes to class 2 and 5 x 5 = 25 to class 3, total 31. Class 2 has a share of 600 /
    // 31 = 19.354839, which the second argument, when true, rounds to 19.4.
    compareFloats(ZylGlobalCharts::cumulatedRmLegend(engine.initialClassRmCounts), {0, 6, 25, 31});
    compareFloats(pieValues(ZylGlobalCharts::cumulatedRmChart(engine.initialClassRmCounts, false)),
                  {0, 19.354839f, 80.645164f});
    compareFloats(pieValues(ZylGlobalCharts::cumulatedRmChart(engine.residualClassRmCounts, true)),
                  {0, 19.4f, 80.6f});
    // Nothing to share: no slice at all, not a full C3 disc.
    const ZylResultsEngine empty;
    // An engine that computed nothing has a total of 0, so the shares cannot come from a plain
    // division by it.
    compareFloats(ZylGlobalCharts::cumulatedRmLegend(empty.initialClassRmCounts), {0, 0, 0, 0});
    compareFloats(pieValues(ZylGlobalCharts::cumulatedRmChart(empty.residualClassRmCounts, true)), {0, 0, 0});
}

void TestAnalyseGlobale::transitionTable()
{
    // Gravity goes from 4 to 2, so the 1 stands in the row that starts with 3, under residual
    // level 2.
    const ZylResultsEngine engine = engineOf({ResultsFixture::scenarioRow("D", "S", "K", 4, 2, 2, 0, 0, 2, 2, 1)});
    QCOMPARE(ZylGlobalCharts::transitionTable(engine.giGrCounts),
             transitions({{0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 1, 0, 0, 0},
                          {4, 0, 0, 0, 0, 0}}));
}

void TestAnalyseGlobale::situationsPerMaxClass()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    const int id = db.createAnalyse();
    // Type "1" at (3,3), (3,4), (4,3); (4,4) is of type "2" and (4,5) of type "10".
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < 5; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < 6; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            QString text;
            // Inside this corner (3,5) stays empty. "10" begins with "1", so a match on the start
            // of the text would wrongly count (4,5).
            if (r >= 3 && c >= 3)
                text = r == 4 && c == 4 ? "2" : r == 4 && c == 5 ? "10" : c == 5 ? "" : "1";
            cell.setValue(text);
            line.append(cell);
        }
        grid.append(line);
    }
    QVERIFY(ZylBddCartoManager::saveCartoCells(grid));
    // Stores one scenario tied to a map cell; gr and vr at 0 mean no residual pair. A failed
    // QVERIFY returns from the lambda only, so the test would go on.
    auto link = [&](int gi, int vi, int gr, int vr, int row, int column) {
        QVERIFY(StoreFixture::scenario(id, {{"gi", gi}, {"vi", vi}, {"gr", gr}, {"vr", vr},
                                            {"assoCartoRow", row}, {"assoCartoColumn", column}}) >= 0);
    };
    link(1, 1, 0, 0, 3, 3); // C1, no residual: C1 on both sides
    link(5, 5, 1, 1, 3, 3); // C3 -> C1
    link(3, 0, 0, 0, 3, 4); // likelihood 0: no class
    link(2, 3, 5, 1, 4, 3); // C2 -> residual G5 V1: C2 read in column g5
    link(5, 5, 5, 5, 4, 4); // on a type "2" situation
    link(5, 5, 5, 5, 4, 5); // on a type "10" situation

    // The list holds (3,3), (3,4) and (4,3), although the scenario of (3,4) has no class. Within a
    // situation the scenarios come by rising id.
    QVector<ZylSituation> situations;
    QVERIFY(ZylBddSituations::readTypeOne(id, situations));
    QCOMPARE(situations.size(), 3);
    QCOMPARE(situations.at(0).scenarios.size(), 2);
    QVERIFY(situations.at(0).scenarios.at(0).id < situations.at(0).scenarios.at(1).id);

    AnalyseGlobaleModel model;
    // (3,3) takes the highest class of its scenarios, C3, and (4,3) is C2. (3,4) has no class, so
    // the total is 2 and not 3.
    QCOMPARE(model.formattedResultNSCMAX_CInitLegend(), QVariantList({0, 1, 1, 2}));
    QCOMPARE(pieValues(model.formattedResultNSCMAX_CInitChart()), QVariantList({0, 1, 1}));
    // On the residual side (3,3) comes down to C1 and (4,3) stays at C2.
    QCOMPARE(model.formattedResultNSCMAX_CResLegend(), QVariantList({1, 1, 0, 2}));
    QCOMPARE(pieValues(model.formattedResultNSCMAX_CResChart()), QVariantList({1, 1, 0}));
}

// A scenario moved to another danger after the compute: the pies keep the
// counts of the compute, as every other engine-based view does, instead of
// losing those of the danger no scenario uses any more.
void TestAnalyseGlobale::scenariosPerClassCountTheLastCompute()
{
    ResultsFixture db;
    QVERIFY2(db.isOpen(), qPrintable(db.error()));
    QVERIFY(db.buildWorkedAnalyse());
    TestEngineHost host;
    AnalyseGlobaleModel model;
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    // Changes the danger of scenario C straight in the table, with no new compute. C is class 3 on
    // both sides, so losing it would turn the 2 of the initial legend into 1 and the 1 of the
    // residual legend into 0.
    QVERIFY(ZylBddSql::run(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                               .arg(ZylBddSql::table("zylbddscenario"), ZylBddSql::name("indexDanger"),
                                    ZylBddSql::name("id")),
                           {QStringLiteral("D1"), db.scenarioC()}));
    QCOMPARE(model.formattedResultNSC_CinitLegend(), QVariantList({0, 1, 2, 3}));
    QCOMPARE(model.formattedResultNSC_CResLegend(), QVariantList({2, 0, 1, 3}));
}

// Only a QCoreApplication is created, so these tests cannot build widgets. The moc file is
// included below because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestAnalyseGlobale)
#include "tst_analyseglobale.moc"
