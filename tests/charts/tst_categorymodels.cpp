/*
 * Checks the chart data that the danger and function models offer as properties: counts per map
 * block, risk radars, class sums and the Farmer diagram. Before each test and each data row,
 * init() builds a new fixture with the worked analysis and a new engine host; tests of values that
 * come from the engine call compute() before reading a model. Other cases call ZylCategoryCharts
 * directly, on spans or on engines built in memory. Small helpers turn results into texts, so
 * expected values are plain string lists and number types are checked apart. The count chart
 * stores what it read for the table and the bar, so the order of reads matters there.
 */
#include "ResultsFixture.h"

#include "ZylAnalyseDangersModel.h"
#include "ZylAnalyseFonctionModel.h"
#include "ZylBddCartoManager.h"
#include "ZylCategoryCharts.h"
#include "ZylResultsEngine.h"
#include "ZylResultsInputs.h"

#include <QMetaProperty>
#include <QtTest>
#include <memory>

using ZylCategoryCharts::Member;

namespace {

// Shared by strokes and points of nearly all data sets; the exceptions are the two dashed frontier
// strokes of the danger radar.
const QString grey = QStringLiteral("rgba(180,180,180,1)");

// Every element as text, so that numbers and texts compare alike.
QStringList texts(const QVariant &list)
{
    // A value that is no list, such as a missing key, gives an empty result. The int 3 and the
    // text "3" come out alike, which is why some tests check userType() as well.
    QStringList out;
    for (const QVariant &value : list.toList())
        out << value.toString();
    return out;
}

QVariantList datasets(const QVariantMap &chart)
{
    return chart.value("datasets").toList();
}

// An index past the end gives an empty map through QList::value(), so a missing data set shows up
// as a failed comparison and not as a crash.
QVariantMap dataset(const QVariantMap &chart, int i)
{
    return datasets(chart).value(i).toMap();
}

// "data" of every dataset, as texts.
QList<QStringList> data(const QVariantMap &chart)
{
    // Keeps the order of the data sets, which the tests rely on: a series is recognised by its
    // position, not by a name.
    QList<QStringList> all;
    for (const QVariant &set : datasets(chart))
        all << texts(set.toMap().value("data"));
    return all;
}

// Goes through the property system as QML does. An unknown name gives an invalid QVariant, which
// then reads as an empty map or list.
QVariant read(QObject &model, const char *name)
{
    return model.property(name);
}

QStringList repeated(int n, const QString &text)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

// One text per point, in chart order, with four decimals: a mean of 3.6667 less one half reads
// 3.1667. Rounding here keeps floating-point noise out of the comparisons.
QStringList pointTexts(const QVariantMap &farmer)
{
    QStringList out;
    for (const QVariant &p : farmer.value("datasets").toList()) {
        const QVariantMap point = p.toMap();
        out << QStringLiteral("%1 %2 %3")
                   .arg(point.value("name").toString())
                   .arg(point.value("x").toDouble(), 0, 'f', 4)
                   .arg(point.value("y").toDouble(), 0, 'f', 4);
    }
    return out;
}

// Flattens the zones to x, y, x, y: with two zones, lists 0 and 1 belong to the first and lists 2
// and 3 to the second.
QList<QStringList> zoneTexts(const QVariantMap &farmer)
{
    QList<QStringList> out;
    for (const QVariant &z : farmer.value("risks").toList())
        out << texts(z.toMap().value("x")) << texts(z.toMap().value("y"));
    return out;
}

// An engine computed from scenario rows on the default matrix.
ZylResultsEngine engineOf(const ZylGrid &scenarios)
{
    // Filled by hand, so no scenario is read from the database; the classes and frontiers still
    // follow from the default matrix.
    ZylResultsInputs inputs;
    inputs.analyseId = 1;
    inputs.acceptabilite = ResultsFixture::acceptabilityGrid(ResultsFixture::defaultMatrix());
    inputs.scenarios = scenarios;
    ZylResultsEngine engine;
    engine.computeFrom(inputs);
    return engine;
}

// The axis names and titles are needed to call farmer(); the tests that use this helper compare
// only zones and points.
ZylCategoryCharts::FarmerTexts farmerTexts()
{
    return {{"V1", "V2", "V3", "V4", "V5"}, {"G1", "G2", "G3", "G4", "G5"}, "Vraisemblance", "Gravité"};
}

// Saves a map of the given cell texts (rows may differ in length) and spans.
bool saveMap(const QList<QStringList> &rows, const QVector<ZylCartoSpanRect> &spans = {})
{
    // Each cell carries its row and column besides its place in the grid, and both come from the
    // same loop indices, so they cannot disagree. Rows keep their own length; short ones are not
    // padded.
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < rows.size(); ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < rows.at(r).size(); ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            cell.setValue(rows.at(r).at(c));
            line.append(cell);
        }
        grid.append(line);
    }
    // The spans are saved only if the cells were; the result is true when both succeeded.
    return ZylBddCartoManager::saveCartoCells(grid) && ZylBddCartoManager::saveCartoSpans(spans);
}

// Ties a scenario of gravity 1 and likelihood 1 to a map cell. The function is fixed to S1
// whatever the column, so a test can tell a count by cell from a count by the scenario's own
// fields. Callers take a negative result as failure.
int linkedScenario(int idAnalyse, const QString &danger, int row, int column)
{
    return StoreFixture::scenario(idAnalyse, {{"indexDanger", danger}, {"indexSysteme", QStringLiteral("S1")},
                                              {"gi", 1}, {"vi", 1}, {"assoCartoRow", row}, {"assoCartoColumn", column}});
}

// A copy of the stored cell (3, 3), of type "1", at a cell that another
// writer of the database chose.
bool storeCellAt(int idAnalyse, qlonglong row, qlonglong column)
{
    // The columns copied unchanged from the source cell. Row, column and text are left out because
    // the statement gives them new values.
    QStringList kept;
    for (const char *name : {"font", "textColor", "align", "borderLeft", "borderRight", "borderTop", "borderBottom",
                             "borderAll", "borderWidth", "sousSysteme", "itemRisque", "situationRisque", "remarque",
                             "fillColor"})
        kept << StoreFixture::q(QLatin1String(name));
    const QString cells = StoreFixture::q("zylbddcartocell");
    // The first two bound values fill the selected row and column, the third the analysis in the
    // WHERE clause. The numbers are bound as 64-bit values, so one beyond the range of int reaches
    // the database whole. If cell (3, 3) does not exist, the SELECT is empty and nothing is
    // inserted.
    return ZylStoreTestDatabase::exec(
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) SELECT %2, ?, ?, '1', %6 FROM %1 WHERE %2 = ? AND %3 = 3 "
                       "AND %4 = 3")
            .arg(cells, StoreFixture::q("analyse_id"), StoreFixture::q("row"), StoreFixture::q("column"),
                 StoreFixture::q("text"), kept.join(QStringLiteral(", "))),
        {row, column, idAnalyse});
}

} // namespace

using Blocks = QVector<ZylCategoryCharts::Block>;
using Spans = QVector<ZylCartoSpanRect>;
using Ratings = QVector<QPair<int, int>>;
// QVector<T> can serve as a test data column only when T is a known metatype; the Spans column of
// mapBlocks_data() needs this.
Q_DECLARE_METATYPE(ZylCartoSpanRect)

class TestCategoryModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void propertiesInOrder_data();
    void propertiesInOrder();

    // The worked analysis, through the two models.
    void countsPerBlock_data();
    void countsPerBlock();
    void countsFollowTheHeaderNames_data();
    void countsFollowTheHeaderNames();
    void countTableAndBarShowTheLastCount();
    void countTableAndBarKeepTheIndexReadWithTheCounts();
    void kiviatAfterCompute_data();
    void kiviatAfterCompute();
    void decisionAfterCompute_data();
    void decisionAfterCompute();
    void farmerAfterCompute_data();
    void farmerAfterCompute();
    void engineViewsBeforeAnyCompute_data();
    void engineViewsBeforeAnyCompute();
    void categoryUsedSinceTheComputeReadsZeroAndHasNoPoint();

    // The map blocks and what they count.
    void mapBlocks_data();
    void mapBlocks();
    void onlyTypeOneCellsOfTheAnalysisCount();
    void storedRowsOfAnotherWriter_data();
    void storedRowsOfAnotherWriter();

    // The Parts' cases on engines built in memory.
    void kiviatRisks_data();
    void kiviatRisks();
    void decisionSums();
    void farmerStaircases();
    void farmerMeans_data();
    void farmerMeans();

private:
    // Declared before the host, so that the members would also be destroyed in the order cleanup()
    // uses: host first, database last.
    std::unique_ptr<ResultsFixture> db;
    std::unique_ptr<TestEngineHost> host;
};

void TestCategoryModels::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
}

void TestCategoryModels::init()
{
    // QtTest calls init() before every data row too, not just once per test function. Tests may
    // therefore rewrite the map, the index or the scenarios without putting them back.
    db = std::make_unique<ResultsFixture>();
    QVERIFY2(db->isOpen(), qPrintable(db->error()));
    QVERIFY(db->buildCategoryAnalyse());
    host = std::make_unique<TestEngineHost>();
}

void TestCategoryModels::cleanup()
{
    // Reverse order of init(): the host goes while the database it was created on is still there.
    host.reset();
    db.reset();
}

void TestCategoryModels::propertiesInOrder_data()
{
    QTest::addColumn<bool>("dangers");
    QTest::addColumn<QString>("counted");
    // The second column is the word inside the three count property names, as in
    // formattedResultsNbDangerScenariosChart.
    QTest::newRow("dangers") << true << "Danger";
    QTest::newRow("functions") << false << "Systeme";
}

void TestCategoryModels::propertiesInOrder()
{
    QFETCH(bool, dangers);
    QFETCH(QString, counted);
    // The static meta objects are enough here: no model is created and nothing is read from the
    // database.
    const QMetaObject *meta =
        dangers ? &ZylAnalyseDangersModel::staticMetaObject : &ZylAnalyseFonctionModel::staticMetaObject;
    // The order is part of what is checked: property i of the class must be entry i of this list.
    // A property added, removed or moved in a model has to be changed here as well.
    const QStringList expected = {"formattedResultsNb" + counted + "ScenariosChart",
                                  "formattedResultsNb" + counted + "ScenariosLegend",
                                  "formattedResultsNb" + counted + "ScenariosBar",
                                  "formattedResultsKiviatInitChart",
                                  "formattedResultsKiviatResChart",
                                  "formattedResultsDiagDecisionInitChart",
                                  "formattedResultsDiagDecisionInitLegend",
                                  "formattedResultsDiagDecisionInitBarChart",
                                  "formattedResultsInitFarmer",
                                  "formattedResultsResFarmer"};
    QCOMPARE(meta->superClass()->className(), "ZylResultsManagerInterface");
    // The offset is the number of inherited properties, so the difference counts only those the
    // class declares itself.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), expected.size());
    // Signals, slots and invokable methods all count as methods, so the models may declare none of
    // their own.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 0);
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaProperty p = meta->property(meta->propertyOffset() + i);
        QCOMPARE(QString::fromLatin1(p.name()), expected.at(i));
        QVERIFY(!p.isWritable());
        // Without a notify signal a QML binding is not evaluated again when the data changes; a
        // page sees new values only by reading the property anew.
        QVERIFY(!p.hasNotifySignal());
        // Tables are lists of columns, everything else is a map handed to a chart.
        const bool isList = expected.at(i).endsWith("Legend");
        QCOMPARE(p.userType(), int(isList ? QMetaType::QVariantList : QMetaType::QVariantMap));
    }
}

void TestCategoryModels::countsPerBlock_data()
{
    // The labels hold the whole index, including entries that no block of the map names; those
    // count zero.
    QTest::addColumn<bool>("dangers");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("situations");
    QTest::addColumn<QStringList>("scenarios");
    // Danger blocks: rows 3-4 (merged header), 5, 6; D4 names no block.
    QTest::newRow("dangers") << true << QStringList{"D1", "D2", "D3", "D4"} << QStringList{"3", "1", "0", "0"}
                             << QStringList{"3", "1", "0", "0"};
    // Function blocks: columns 3-4 (merged header), 5; S3 names no block.
    QTest::newRow("functions") << false << QStringList{"S1", "S2", "S3"} << QStringList{"3", "1", "0"}
                               << QStringList{"4", "0", "0"};
}

void TestCategoryModels::countsPerBlock()
{
    QFETCH(bool, dangers);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, situations);
    QFETCH(QStringList, scenarios);
    ZylAnalyseDangersModel dangerModel;
    ZylAnalyseFonctionModel functionModel;
    // Both models are created but only the chosen one is read. The cast gives the two branches the
    // common type QObject, which the conditional operator needs to yield a reference.
    QObject &model = dangers ? static_cast<QObject &>(dangerModel) : functionModel;
    const char *name = dangers ? "formattedResultsNbDangerScenariosChart" : "formattedResultsNbSystemeScenariosChart";

    // No engine behind it: the same before and after a compute.
    for (bool computed : {false, true}) {
        if (computed)
            QVERIFY(ZylResultsEngineHost::engine()->compute());
        const QVariantMap chart = read(model, name).toMap();
        // QVariantMap sorts its keys, so the expected list is alphabetical. The comparison also
        // fails on any extra key.
        QCOMPARE(chart.keys(), QStringList({"datasets", "labels"}));
        QCOMPARE(texts(chart.value("labels")), labels);
        QCOMPARE(data(chart), QList<QStringList>({situations, scenarios}));
        // texts() hides the type, so this makes sure that counts arrive as integers and not as
        // strings.
        QCOMPARE(int(datasets(chart).at(0).toMap().value("data").toList().value(0).userType()), int(QMetaType::Int));
        // Situations come first, scenarios second, the same order as in the data.
        const QStringList fills = {"#FF00FF", "#FF3232"};
        for (int i = 0; i < 2; ++i) {
            const QVariantMap set = dataset(chart, i);
            QCOMPARE(set.value("fillColor").toString(), fills.at(i));
            for (const char *key : {"strokeColor", "pointColor", "pointStrokeColor", "highlightPointStrokeColor"})
                QCOMPARE(set.value(key).toString(), grey);
            // Count charts leave this key out altogether, while the radars always carry it, as the
            // text "true" or "false".
            QVERIFY(!set.contains("strokeDashed"));
        }
        // A second read finds the same.
        QCOMPARE(read(model, name).toMap(), chart);
    }
}

// Each block counts under the index row its header names, never by its
// place: a line inserted among the bands without a name, or under a name the
// index does not hold, counts under no row, and moves no count after it.
void TestCategoryModels::countsFollowTheHeaderNames_data()
{
    QTest::addColumn<bool>("column");  // the line is inserted among the functions, else among the dangers
    QTest::addColumn<QString>("header"); // of the inserted line
    QTest::addColumn<QList<QStringList>>("dangers"); // situations, scenarios per index row
    QTest::addColumn<QList<QStringList>>("functions");
    // Row 5, between D1 (rows 3-4) and D2, holds one situation and one scenario.
    const QList<QStringList> byDanger = {{"4", "2", "1", "0"}, {"3", "1", "0", "0"}};
    // Columns 3-4 hold (3,3), (3,4), (5,3), (6,3) and (6,4), hence 5 situations for S1; column 5
    // holds 3 for S2. The inserted row has no danger of its own, yet its cell and its scenario
    // still count under their function.
    const QList<QStringList> byFunction = {{"5", "3", "0"}, {"5", "0", "0"}};
    QTest::newRow("danger row without a name") << false << "" << byDanger << byFunction;
    QTest::newRow("danger row of a danger the index lacks") << false << "Nouveau danger" << byDanger << byFunction;
    // Two bands may carry the same name: the cell and the scenario of row 5 are added to D1, 4 + 1
    // = 5 situations and 3 + 1 = 4 scenarios.
    QTest::newRow("a second band of D1")
        << false << "Name D1" << QList<QStringList>{{"5", "2", "1", "0"}, {"4", "1", "0", "0"}} << byFunction;
    // Column 5, between S1 (columns 3-4) and S2, holds one situation and one scenario.
    QTest::newRow("function column without a name")
        << true << "" << QList<QStringList>{{"4", "1", "0", "0"}, {"4", "0", "0", "0"}}
        << QList<QStringList>{{"2", "2", "0"}, {"3", "0", "0"}};
}

void TestCategoryModels::countsFollowTheHeaderNames()
{
    QFETCH(bool, column);
    QFETCH(QString, header);
    QFETCH(QList<QStringList>, dangers);
    QFETCH(QList<QStringList>, functions);
    // The worked scenarios stay tied to (3,3) twice, (3,4) and (5,3).
    const int analyse = db->analyseId();
    if (column) {
        // This map ends at row 4, so the scenario tied to (5,3) lies outside it and counts
        // nowhere. D1 has four situations in row 3, D2 one in row 4.
        QVERIFY(saveMap({{"", "", "", "Name S1", "", header, "Name S2"},
                         {"", "", "", "", "", "", ""},
                         {"", "", "", "", "", "", ""},
                         {"Name D1", "", "", "1", "1", "1", "1"},
                         {"Name D2", "", "", "", "", "", "1"}},
                        {ZylCartoSpanRect(3, 0, 4, 0)}));
        // The scenario names S1 as its function but sits in the unnamed column. S1 stays at 3
        // scenarios while D1 rises to 4, which shows that the cell decides and not the field.
        QVERIFY(linkedScenario(analyse, QStringLiteral("D1"), 3, 5) >= 0);
    } else {
        // The inserted line pushes D2 from row 5 to row 6 and D3 to row 7. The stored ties do not
        // move with it.
        QVERIFY(saveMap({{"", "", "", "Name S1", "", "Name S2"},
                         {"", "", "", "", "", ""},
                         {"", "", "", "", "", ""},
                         {"Name D1", "", "", "1", "1", "1"},
                         {"", "", "", "", "", "1"},
                         {header, "", "", "1", "", ""},
                         {"Name D2", "", "", "1", "1", ""},
                         {"Name D3", "", "", "", "", "1"}},
                        {ZylCartoSpanRect(0, 3, 0, 4), ZylCartoSpanRect(3, 0, 4, 0)}));
        // The worked tie to (5,3) now falls on the inserted row, so the one scenario expected for
        // D2 is this new one.
        QVERIFY(linkedScenario(analyse, QStringLiteral("D2"), 6, 4) >= 0);
    }
    ZylAnalyseDangersModel dangerModel;
    // Must come before the legend is read: the chart does the counting and the legend shows what
    // the chart stored.
    QCOMPARE(data(dangerModel.formattedResultsNbDangerScenariosChart()), dangers);
    const QVariantList legend = dangerModel.formattedResultsNbDangerScenariosLegend();
    // Columns 2 and 3 of the table are the situations and scenarios, the same two lists as the
    // data sets of the chart.
    QCOMPARE(QList<QStringList>({texts(legend.at(2)), texts(legend.at(3))}), dangers);
    ZylAnalyseFonctionModel functionModel;
    QCOMPARE(data(functionModel.formattedResultsNbSystemeScenariosChart()), functions);
}

void TestCategoryModels::countTableAndBarShowTheLastCount()
{
    // One model instance serves the whole test, since the stored counts live between reads of its
    // properties.
    ZylAnalyseDangersModel model;
    // Read before the chart: names and codes, no counts.
    QVariantList legend = model.formattedResultsNbDangerScenariosLegend();
    QCOMPARE(legend.size(), 4);
    QCOMPARE(texts(legend.at(0)), QStringList({"Name D1", "Name D2", "Name D3", "Name D4"}));
    QCOMPARE(texts(legend.at(1)), QStringList({"D1", "D2", "D3", "D4"}));
    // Empty columns rather than zeros: nothing has been counted yet, which differs from a count of
    // 0.
    QVERIFY(legend.at(2).toList().isEmpty() && legend.at(3).toList().isEmpty());
    // The bar already has its two data sets, both without data.
    QCOMPARE(data(model.formattedResultsNbDangerScenariosBar()), QList<QStringList>({{}, {}}));

    (void)model.formattedResultsNbDangerScenariosChart();
    // The chart was read only for its effect on the stored counts; its value is dropped.
    legend = model.formattedResultsNbDangerScenariosLegend();
    QCOMPARE(texts(legend.at(2)), QStringList({"3", "1", "0", "0"}));
    QCOMPARE(texts(legend.at(3)), QStringList({"3", "1", "0", "0"}));
    const QVariantMap bar = model.formattedResultsNbDangerScenariosBar();
    QCOMPARE(texts(bar.value("labels")), QStringList({"D1", "D2", "D3", "D4"}));
    QCOMPARE(data(bar), QList<QStringList>({{"3", "1", "0", "0"}, {"3", "1", "0", "0"}}));
    // The highlight is the fill colour of the series at half opacity: #FF00FF becomes 255,0,255
    // and #FF3232 becomes 255,50,50.
    QCOMPARE(dataset(bar, 0).value("highlightFillColor").toString(), QStringLiteral("rgba(255,0,255,0.5)"));
    QCOMPARE(dataset(bar, 1).value("highlightFillColor").toString(), QStringLiteral("rgba(255,50,50,0.5)"));
    QCOMPARE(dataset(bar, 1).value("strokeColor").toString(), grey);

    // The stored counts follow the map at the next read of the chart only.
    QVERIFY(ResultsFixture::setMap(4, 6, {{3, 3}}, {{{3, 0}, QStringLiteral("Name D1")}}));
    // The map now has a single situation at (3,3), but the table still shows the four of the
    // earlier count.
    QCOMPARE(texts(model.formattedResultsNbDangerScenariosLegend().at(2)), QStringList({"3", "1", "0", "0"}));
    (void)model.formattedResultsNbDangerScenariosChart();
    // The new read of the chart found the one remaining cell, so D1 falls from 3 to 1 and D2 from
    // 1 to 0.
    QCOMPARE(texts(model.formattedResultsNbDangerScenariosLegend().at(2)), QStringList({"1", "0", "0", "0"}));
}

// The table and the bar pair each count with the index row it was counted
// for: an index changed by another session after the count shows at the
// next count, never beside counts it was not read with.
void TestCategoryModels::countTableAndBarKeepTheIndexReadWithTheCounts()
{
    ZylAnalyseDangersModel model;
    (void)model.formattedResultsNbDangerScenariosChart();
    // Changes name and code of D1 straight in the table, past the model, as another session would.
    // The quoting helper is needed for column names such as index, which is a reserved word in
    // some databases.
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = 'Renamed', %3 = 'DX' WHERE %3 = 'D1'")
                                           .arg(StoreFixture::q("zylbddindexdanger"), StoreFixture::q("name"),
                                                StoreFixture::q("index"))));
    // Still the names and codes that were stored with the counts, although the database already
    // says otherwise.
    QVariantList legend = model.formattedResultsNbDangerScenariosLegend();
    QCOMPARE(texts(legend.at(0)), QStringList({"Name D1", "Name D2", "Name D3", "Name D4"}));
    QCOMPARE(texts(legend.at(1)), QStringList({"D1", "D2", "D3", "D4"}));
    QCOMPARE(texts(model.formattedResultsNbDangerScenariosBar().value("labels")), QStringList({"D1", "D2", "D3", "D4"}));

    (void)model.formattedResultsNbDangerScenariosChart();
    // Names and codes are now the new ones. The counts are not compared, because the map header
    // still reads "Name D1" and blocks are matched by name.
    legend = model.formattedResultsNbDangerScenariosLegend();
    QCOMPARE(texts(legend.at(0)), QStringList({"Renamed", "Name D2", "Name D3", "Name D4"}));
    QCOMPARE(texts(model.formattedResultsNbDangerScenariosBar().value("labels")), QStringList({"DX", "D2", "D3", "D4"}));
}

void TestCategoryModels::kiviatAfterCompute_data()
{
    QTest::addColumn<bool>("dangers");
    QTest::addColumn<bool>("residual");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QStringList>>("risks"); // Rmax, Rmoy, Rmin
    // Each inner list runs over the categories. D1 has the risks 6 and 12, so its column reads 12,
    // 9 and 6; D2 and D3 have one scenario each, so their three values are equal.
    QTest::newRow("dangers, initial") << true << false << QStringList{"D1", "D2", "D3"}
                                      << QList<QStringList>{{"12.000", "20.000", "2.000"},
                                                            {"9.000", "20.000", "2.000"},
                                                            {"6.000", "20.000", "2.000"}};
    QTest::newRow("dangers, residual") << true << true << QStringList{"D1", "D2", "D3"}
                                       << QList<QStringList>{{"4.000", "20.000", "1.000"},
                                                             {"4.000", "20.000", "1.000"},
                                                             {"4.000", "20.000", "1.000"}};
    // S1 gathers the scenarios of D1 and D2: (6 + 12 + 20) / 3 = 12.667. S2 has only the risk 2 of
    // D3.
    QTest::newRow("functions, initial") << false << false << QStringList{"S1", "S2"}
                                        << QList<QStringList>{{"20.000", "2.000"}, {"12.667", "2.000"},
                                                              {"6.000", "2.000"}};
    // After reduction S1 has the risks 4, 4 and 20: 28 / 3 = 9.333.
    QTest::newRow("functions, residual") << false << true << QStringList{"S1", "S2"}
                                         << QList<QStringList>{{"20.000", "1.000"}, {"9.333", "1.000"},
                                                               {"4.000", "1.000"}};
}

void TestCategoryModels::kiviatAfterCompute()
{
    QFETCH(bool, dangers);
    QFETCH(bool, residual);
    QFETCH(QStringList, labels);
    QFETCH(QList<QStringList>, risks);
    // Without this the risks and frontiers would all read zero, as engineViewsBeforeAnyCompute()
    // shows.
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylAnalyseDangersModel dangerModel;
    ZylAnalyseFonctionModel functionModel;
    QObject &model = dangers ? static_cast<QObject &>(dangerModel) : functionModel;
    const QVariantMap chart =
        read(model, residual ? "formattedResultsKiviatResChart" : "formattedResultsKiviatInitChart").toMap();

    QCOMPARE(chart.value("labels").toStringList(), labels);
    // The top is the largest risk of the matrix, 5 x 5 = 25. The two frontiers, 10 and 4, come
    // from the computed engine and are the same for every category, so each makes a regular ring
    // on the radar.
    const QStringList top = repeated(labels.size(), "25"), upper = repeated(labels.size(), "10"),
                      lower = repeated(labels.size(), "4");
    QList<QStringList> expected{top, upper, lower, risks.at(0), risks.at(1), risks.at(2)};
    QStringList fills = {"#ff3232", "#FFFF00", "#00FF00", "#0063C6", "#969696", "#CCFFFF"};
    QStringList strokes = repeated(6, grey);
    QStringList dashed = repeated(6, "false");
    // Only the danger radar repeats the two frontiers as dashed outlines without a fill, after the
    // risk series. The function radar ends at six data sets.
    if (dangers) {
        expected << upper << lower;
        fills << "" << "";
        strokes << "#FFFF00" << "#00FF00";
        dashed << "true" << "true";
    }
    QCOMPARE(data(chart), expected);
    // The rings are integers, whereas risks are texts already formatted with three decimals; both
    // types are part of the contract with the charts.
    QCOMPARE(int(dataset(chart, 0).value("data").toList().value(0).userType()), int(QMetaType::Int));
    QCOMPARE(int(dataset(chart, 3).value("data").toList().value(0).userType()), int(QMetaType::QString));
    for (int i = 0; i < fills.size(); ++i) {
        const QVariantMap set = dataset(chart, i);
        QCOMPARE(set.value("fillColor").toString(), fills.at(i));
        QCOMPARE(set.value("strokeColor").toString(), strokes.at(i));
        // The flag is a text and not a boolean, so "false" must be compared as a string.
        QCOMPARE(int(set.value("strokeDashed").userType()), int(QMetaType::QString));
        QCOMPARE(set.value("strokeDashed").toString(), dashed.at(i));
        for (const char *key : {"pointColor", "pointStrokeColor", "highlightPointStrokeColor"})
            QCOMPARE(set.value(key).toString(), grey);
    }
}

void TestCategoryModels::decisionAfterCompute_data()
{
    QTest::addColumn<bool>("dangers");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<QStringList>>("classes"); // C1, C2, C3
    QTest::addColumn<QList<QStringList>>("radar");
    // The radar sums the classes from the bottom up: C1+C2+C3, then C1+C2, then C1. For D1 with
    // the sums 0, 6 and 12 this gives 18, 6 and 0; for D3, whose only risk 2 is in C1, it gives 2
    // three times.
    QTest::newRow("dangers") << true << QStringList{"Name D1", "Name D2", "Name D3"} << QStringList{"D1", "D2", "D3"}
                             << QList<QStringList>{{"0", "0", "2"}, {"6", "0", "0"}, {"12", "20", "0"}}
                             << QList<QStringList>{{"18", "20", "2"}, {"6", "0", "2"}, {"0", "0", "2"}};
    // S1 has 6 in C2 and 12 + 20 = 32 in C3, so its radar values are 38, 6 and 0.
    QTest::newRow("functions") << false << QStringList{"Name S1", "Name S2"} << QStringList{"S1", "S2"}
                               << QList<QStringList>{{"0", "2"}, {"6", "0"}, {"32", "0"}}
                               << QList<QStringList>{{"38", "2"}, {"6", "2"}, {"0", "2"}};
}

void TestCategoryModels::decisionAfterCompute()
{
    QFETCH(bool, dangers);
    QFETCH(QStringList, names);
    QFETCH(QStringList, codes);
    QFETCH(QList<QStringList>, classes);
    QFETCH(QList<QStringList>, radar);
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylAnalyseDangersModel dangerModel;
    ZylAnalyseFonctionModel functionModel;
    QObject &model = dangers ? static_cast<QObject &>(dangerModel) : functionModel;

    const QVariantMap chart = read(model, "formattedResultsDiagDecisionInitChart").toMap();
    QCOMPARE(chart.value("labels").toStringList(), codes);
    QCOMPARE(data(chart), radar);
    // Red is the total of all classes, yellow stops at C2 and green at C1, the reverse of the
    // colour order in the bar.
    const QStringList radarFills = {"#ff3232", "#FFFF00", "#00FF00"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dataset(chart, i).value("fillColor").toString(), radarFills.at(i));
        QCOMPARE(dataset(chart, i).value("strokeDashed"), QVariant(QStringLiteral("false")));
        QCOMPARE(dataset(chart, i).value("pointColor").toString(), grey);
    }

    const QVariantMap bar = read(model, "formattedResultsDiagDecisionInitBarChart").toMap();
    QCOMPARE(bar.value("labels").toStringList(), codes);
    // Unlike the radar, the bar shows the plain sum of each class, C1 first.
    QCOMPARE(data(bar), classes);
    const QStringList barFills = {"#00FF00", "#FFFF00", "#FF3232"};
    const QStringList highlights = {"rgba(0,255,0,0.5)", "rgba(255,255,0,0.5)", "rgba(255,50,50,0.5)"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dataset(bar, i).value("fillColor").toString(), barFills.at(i));
        QCOMPARE(dataset(bar, i).value("highlightFillColor").toString(), highlights.at(i));
        QCOMPARE(dataset(bar, i).value("strokeColor").toString(), grey);
    }

    const QVariantList legend = read(model, "formattedResultsDiagDecisionInitLegend").toList();
    // Names, codes and one column per class, with the same sums as the bar.
    QCOMPARE(legend.size(), 5);
    QCOMPARE(texts(legend.at(0)), names);
    QCOMPARE(texts(legend.at(1)), codes);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(texts(legend.at(2 + k)), classes.at(k));
}

void TestCategoryModels::farmerAfterCompute_data()
{
    QTest::addColumn<bool>("dangers");
    QTest::addColumn<bool>("residual");
    QTest::addColumn<QStringList>("points");
    // Two fixed points at the corners of the 5 x 5 matrix follow the real points in every diagram,
    // even one without categories.
    const QString bounds = QStringLiteral("NoDrawing 0.0000 0.0000|NoDrawing 5.0000 5.0000");
    // A point lies half a cell below its means: D1 has the mean gravity 3.5 and the mean
    // likelihood 2.5, which gives x = 3 and y = 2. A whole rating thus falls in the middle of its
    // cell.
    QTest::newRow("dangers, initial") << true << false
                                      << (QStringLiteral("D1 3.0000 2.0000|D2 4.5000 3.5000|D3 1.5000 0.5000|") + bounds)
                                             .split('|');
    QTest::newRow("dangers, residual") << true << true
                                       << (QStringLiteral("D1 2.5000 1.0000|D2 4.5000 3.5000|D3 0.5000 0.5000|") + bounds)
                                              .split('|');
    // For S1 the mean gravity is (3 + 4 + 5) / 3 = 4 and the mean likelihood (2 + 3 + 4) / 3 = 3,
    // hence 3.5 and 2.5.
    QTest::newRow("functions, initial") << false << false
                                        << (QStringLiteral("S1 3.5000 2.5000|S2 1.5000 0.5000|") + bounds).split('|');
    // The residual means of S1 are 11 / 3 = 3.6667 and 7 / 3 = 2.3333, each less one half.
    QTest::newRow("functions, residual") << false << true
                                         << (QStringLiteral("S1 3.1667 1.8333|S2 0.5000 0.5000|") + bounds).split('|');
}

void TestCategoryModels::farmerAfterCompute()
{
    QFETCH(bool, dangers);
    QFETCH(bool, residual);
    QFETCH(QStringList, points);
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylAnalyseDangersModel dangerModel;
    ZylAnalyseFonctionModel functionModel;
    QObject &model = dangers ? static_cast<QObject &>(dangerModel) : functionModel;
    const QVariantMap farmer = read(model, residual ? "formattedResultsResFarmer" : "formattedResultsInitFarmer").toMap();

    // The order counts as well: categories in index order, then the two bounding points.
    QCOMPARE(pointTexts(farmer), points);
    // The default matrix: k2 = (4, 2, 1, 1, 0), k3 = (5, 5, 4, 2, 1).
    QCOMPARE(zoneTexts(farmer), QList<QStringList>({{"0", "1", "1", "2", "2", "3", "3", "4", "4", "5", "5"},
                                                    {"1", "1", "3", "3", "4", "4", "4", "4", "5", "5", "5"},
                                                    {"0", "0", "1", "1", "2", "2", "3", "3", "4", "4", "5"},
                                                    {"0", "0", "0", "0", "0", "1", "1", "3", "3", "4", "4"}}));
    for (const QVariant &zone : farmer.value("risks").toList())
        QCOMPARE(zone.toMap().value("name"), QVariant(QString()));
    QCOMPARE(farmer.value("risksFillColor").toStringList(), QStringList({"#3BDB33", "#FFFF00", "#FF3232"}));
    QCOMPARE(farmer.value("backgroundColor").toString(), QStringLiteral("#FDFF00"));
    QCOMPARE(farmer.value("verticalAxeNames").toStringList(), QStringList({"V1", "V2", "V3", "V4", "V5"}));
    QCOMPARE(farmer.value("horizontalAxeNames").toStringList(), QStringList({"G1", "G2", "G3", "G4", "G5"}));
    QCOMPARE(farmer.value("verticalAxeName").toString(), QStringLiteral("Vraisemblance"));
    QCOMPARE(farmer.value("horizontalAxeName").toString(), QStringLiteral("Gravité"));
    // Two data keys, two colour keys and four axis keys; an added key makes this fail.
    QCOMPARE(farmer.size(), 8);
}

void TestCategoryModels::engineViewsBeforeAnyCompute_data()
{
    QTest::addColumn<bool>("dangers");
    QTest::addColumn<QStringList>("codes");
    // Engine views label only the categories that some scenario uses, so D4 and S3 are missing
    // here although the count charts list them.
    QTest::newRow("dangers") << true << QStringList{"D1", "D2", "D3"};
    QTest::newRow("functions") << false << QStringList{"S1", "S2"};
}

void TestCategoryModels::engineViewsBeforeAnyCompute()
{
    QFETCH(bool, dangers);
    QFETCH(QStringList, codes);
    ZylAnalyseDangersModel dangerModel;
    ZylAnalyseFonctionModel functionModel;
    QObject &model = dangers ? static_cast<QObject &>(dangerModel) : functionModel;
    // The top ring does not depend on a compute and stays at 25.
    const QStringList zeros = repeated(codes.size(), "0"), risks = repeated(codes.size(), "0.000"),
                      top = repeated(codes.size(), "25");

    // No frontiers yet: both read 0, never past the end of the empty list.
    QList<QStringList> kiviat{top, zeros, zeros, risks, risks, risks};
    // The dashed outlines of the danger radar repeat the frontiers, so they are zero too.
    if (dangers)
        kiviat << zeros << zeros;
    for (const char *name : {"formattedResultsKiviatInitChart", "formattedResultsKiviatResChart"}) {
        const QVariantMap chart = read(model, name).toMap();
        QCOMPARE(chart.value("labels").toStringList(), codes);
        QCOMPARE(data(chart), kiviat);
    }
    QCOMPARE(data(read(model, "formattedResultsDiagDecisionInitChart").toMap()),
             QList<QStringList>({zeros, zeros, zeros}));
    QCOMPARE(data(read(model, "formattedResultsDiagDecisionInitBarChart").toMap()),
             QList<QStringList>({zeros, zeros, zeros}));
    const QVariantList legend = read(model, "formattedResultsDiagDecisionInitLegend").toList();
    QCOMPARE(texts(legend.at(1)), codes);
    // Column 4 is class C3. It holds a zero for each category and is not empty, unlike the count
    // table before its first count.
    QCOMPARE(texts(legend.at(4)), zeros);
    // Only the two bounding points; the staircases are one vertex each, so no zone is drawn.
    for (const char *name : {"formattedResultsInitFarmer", "formattedResultsResFarmer"}) {
        const QVariantMap farmer = read(model, name).toMap();
        QCOMPARE(pointTexts(farmer), QStringList({"NoDrawing 0.0000 0.0000", "NoDrawing 5.0000 5.0000"}));
        // What is left are the end point (5, 5) of the first staircase and the start point (0, 0)
        // of the second; the steps between them come from the engine's likelihood lists, which are
        // still empty.
        QCOMPARE(zoneTexts(farmer), QList<QStringList>({{"5"}, {"5"}, {"0"}, {"0"}}));
        // The axis names do not come from the compute and are complete from the start.
        QCOMPARE(farmer.value("verticalAxeNames").toStringList().size(), 5);
    }
}

void TestCategoryModels::categoryUsedSinceTheComputeReadsZeroAndHasNoPoint()
{
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    // Stored after the compute, so the engine holds no statistics for D4, but the labels are read
    // anew and include it.
    QVERIFY(linkedScenario(db->analyseId(), QStringLiteral("D4"), 6, 3) >= 0);
    ZylAnalyseDangersModel model;
    const QVariantMap kiviat = model.formattedResultsKiviatInitChart();
    QCOMPARE(kiviat.value("labels").toStringList(), QStringList({"D1", "D2", "D3", "D4"}));
    // D4 reads 0.000 while the other risks keep their computed values.
    QCOMPARE(texts(dataset(kiviat, 3).value("data")), QStringList({"12.000", "20.000", "2.000", "0.000"}));
    // The frontiers belong to the matrix and not to a category, so D4 gets the same 10 as the
    // others.
    QCOMPARE(texts(dataset(kiviat, 1).value("data")), QStringList({"10", "10", "10", "10"}));
    QCOMPARE(texts(model.formattedResultsDiagDecisionInitLegend().at(4)), QStringList({"12", "20", "0", "0"}));
    QCOMPARE(data(model.formattedResultsDiagDecisionInitChart()).at(0), QStringList({"18", "20", "2", "0"}));
    // A zero mean would put the point off the matrix: D4 is left out.
    QCOMPARE(pointTexts(model.formattedResultsInitFarmer()).size(), 5);
    QVERIFY(!pointTexts(model.formattedResultsInitFarmer()).join(' ').contains("D4"));
}

void TestCategoryModels::mapBlocks_data()
{
    QTest::addColumn<Spans>("spans");
    // The number of rows of the map for dangers, of columns for functions.
    QTest::addColumn<int>("extent");
    QTest::addColumn<bool>("dangers");
    QTest::addColumn<Blocks>("blocks");
    // Spans are given as first column, first row, last column, last row, both ends included.
    // Blocks start after the three header bands and exclude their end: rows 3 to 5 become {3, 6},
    // and the remaining row 6 becomes {6, 7}.
    QTest::newRow("danger header merged over three rows")
        << Spans{ZylCartoSpanRect(0, 3, 0, 5)} << 7 << true << Blocks{{3, 6}, {6, 7}};
    QTest::newRow("two merged regions and an unmerged row")
        << Spans{ZylCartoSpanRect(0, 3, 0, 4), ZylCartoSpanRect(0, 5, 0, 7)} << 9 << true
        << Blocks{{3, 5}, {5, 8}, {8, 9}};
    QTest::newRow("regions elsewhere than column 0 do not count")
        << Spans{ZylCartoSpanRect(1, 3, 2, 5), ZylCartoSpanRect(0, 0, 2, 0)} << 6 << true
        << Blocks{{3, 4}, {4, 5}, {5, 6}};
    // For functions the header is row 0: the first region merges columns 3 to 5 there. The second
    // lies in column 0 and the third in row 1, so neither joins any columns.
    QTest::newRow("system blocks by columns")
        << Spans{ZylCartoSpanRect(3, 0, 5, 0), ZylCartoSpanRect(0, 3, 0, 8), ZylCartoSpanRect(6, 1, 7, 1)} << 8
        << false << Blocks{{3, 6}, {6, 7}, {7, 8}};
    // Row 4 starts inside the second region: a block as high as that region, from row 4.
    QTest::newRow("the first region covering the row decides")
        << Spans{ZylCartoSpanRect(0, 3, 0, 3), ZylCartoSpanRect(0, 3, 0, 5)} << 9 << true
        << Blocks{{3, 4}, {4, 7}, {7, 8}, {8, 9}};
    // The region would reach row 40, but the map ends after row 5, so its block stops at 6.
    QTest::newRow("a region past the map is clipped to it")
        << Spans{ZylCartoSpanRect(0, 4, 0, 40)} << 6 << true << Blocks{{3, 4}, {4, 6}};
    QTest::newRow("a region upside down counts one row")
        << Spans{ZylCartoSpanRect(0, 5, 0, 3)} << 5 << true << Blocks{{3, 4}, {4, 5}};
    // An extent of 3 is used up by the header bands, which leaves no block.
    QTest::newRow("a map of header bands only") << Spans{} << 3 << true << Blocks{};
    QTest::newRow("no map") << Spans{ZylCartoSpanRect(0, 3, 0, 4)} << 0 << false << Blocks{};
}

void TestCategoryModels::mapBlocks()
{
    QFETCH(Spans, spans);
    QFETCH(int, extent);
    QFETCH(bool, dangers);
    QFETCH(Blocks, blocks);
    // The flag chooses the header that is examined: column 0 for dangers, row 0 for functions.
    QCOMPARE(ZylCategoryCharts::mapBlocks(spans, extent, dangers ? Member::Danger : Member::Fonction), blocks);
}

void TestCategoryModels::onlyTypeOneCellsOfTheAnalysisCount()
{
    // Row 3: "1" with two scenarios, "2" and "10" with one each; row 4, shorter
    // than row 0: "1" without scenario; the danger header merged over rows 3-4.
    QVERIFY(saveMap({{"", "", "", "Name S1", "", "Name S2"},
                     {"", "", "", "", "", ""},
                     {"", "", "", "", "", ""},
                     {"Name D1", "", "", "1", "2", "10"},
                     {"", "", "", "1"}},
                    {ZylCartoSpanRect(0, 3, 0, 4), ZylCartoSpanRect(3, 0, 4, 0)}));
    const int analyse = db->analyseId();
    // With the worked ties this puts four scenarios on the type "1" cell (3,3), two on (3,4) and
    // one on (3,5); only the first four may count.
    for (const auto &cell : {qMakePair(3, 3), qMakePair(3, 3), qMakePair(3, 4), qMakePair(3, 5)})
        QVERIFY(linkedScenario(analyse, QStringLiteral("D1"), cell.first, cell.second) >= 0);
    // Scenarios of another analysis tied to the same cells.
    const int other = db->createAnalyse(QStringLiteral("Autre"));
    QVERIFY(other >= 0);
    // Same cells, other analysis: were the ties not filtered by analysis, D1 would read 6 and not
    // 4.
    QVERIFY(linkedScenario(other, QStringLiteral("D1"), 3, 3) >= 0);
    QVERIFY(linkedScenario(other, QStringLiteral("D1"), 4, 3) >= 0);
    // The models take no analysis as an argument, so the one under test has to be the current one
    // before they read.
    db->setCurrent(analyse);

    ZylAnalyseDangersModel dangers;
    // The fixture's own scenarios A, B and C are tied to (3,3) and (3,4).
    QCOMPARE(data(dangers.formattedResultsNbDangerScenariosChart()),
             QList<QStringList>({{"2", "0", "0", "0"}, {"4", "0", "0", "0"}}));
    ZylAnalyseFonctionModel functions;
    // Columns 3-4 merged, then column 5; the short row is read as far as it goes.
    QCOMPARE(data(functions.formattedResultsNbSystemeScenariosChart()),
             QList<QStringList>({{"2", "0", "0"}, {"4", "0", "0"}}));
}

// Cells and ties that no map holds count nowhere, and cost no pass over the
// lines up to them.
void TestCategoryModels::storedRowsOfAnotherWriter_data()
{
    QTest::addColumn<bool>("tie"); // else a cell of type "1"
    QTest::addColumn<qlonglong>("row");
    QTest::addColumn<qlonglong>("column");
    // Far beyond the map but still an int: a grid sized up to this row would need two thousand
    // million lines.
    QTest::newRow("cell at row 2 000 000 000") << false << 2000000000LL << 3LL;
    // Adding one to this row, as for a line count, would overflow an int.
    QTest::newRow("cell at the largest int row") << false << 2147483647LL << 3LL;
    // 2^32 + 3 cut to 32 bits is 3, so the cell would pass for a second one at (3,3) if the number
    // were narrowed before the range check.
    QTest::newRow("cell at row 2^32 + 3, 3 as an int") << false << 4294967299LL << 3LL;
    QTest::newRow("cell of row 0 at column 2^32 + 7, 7 as an int") << false << 0LL << 4294967303LL;
    // The same for a tie: narrowed, the scenario would count at (3,3) and raise D1 from 3 to 4.
    QTest::newRow("tie at row 2^32 + 3, 3 as an int") << true << 4294967299LL << 3LL;
}

void TestCategoryModels::storedRowsOfAnotherWriter()
{
    QFETCH(bool, tie);
    QFETCH(qlonglong, row);
    QFETCH(qlonglong, column);
    // True when the value does not survive the way through int and back: 4294967299 comes back as
    // 3, while 2147483647 is unchanged.
    const auto beyondInt = [](qlonglong value) { return value != qlonglong(int(value)); };
    // Skips only the current data row; the rows that fit an int still run on PostgreSQL.
    if (ZylStoreTestDatabase::onPostgres() && (beyondInt(row) || beyondInt(column)))
        QSKIP("PostgreSQL keeps these columns in 32 bits");
    const int analyse = db->analyseId();
    if (tie) {
        // Created without a tie, which is then written separately with the 64-bit values.
        const int id = StoreFixture::scenario(analyse, {{"indexDanger", "D1"}, {"gi", 1}, {"vi", 1}});
        QVERIFY(id >= 0 && StoreFixture::tieAsStored(id, row, column));
    } else {
        QVERIFY(storeCellAt(analyse, row, column));
    }
    // As the worked analysis counts without them (countsPerBlock).
    ZylAnalyseDangersModel dangers;
    QCOMPARE(data(dangers.formattedResultsNbDangerScenariosChart()),
             QList<QStringList>({{"3", "1", "0", "0"}, {"3", "1", "0", "0"}}));
    ZylAnalyseFonctionModel functions;
    QCOMPARE(data(functions.formattedResultsNbSystemeScenariosChart()),
             QList<QStringList>({{"3", "1", "0"}, {"4", "0", "0"}}));
}

void TestCategoryModels::kiviatRisks_data()
{
    QTest::addColumn<Ratings>("ratings"); // Gi, Vi per scenario of the category
    QTest::addColumn<QStringList>("risks");                // Rmin, Rmoy, Rmax
    QTest::newRow("one scenario of risk 12") << Ratings{{4, 3}} << QStringList{"12.000", "12.000", "12.000"};
    // The products are 4, 8 and 10, with the mean 22 / 3 = 7.333.
    QTest::newRow("risks 4, 8 and 10") << Ratings{{2, 2}, {4, 2}, {5, 2}}
                                       << QStringList{"4.000", "7.333", "10.000"};
}

void TestCategoryModels::kiviatRisks()
{
    QFETCH(Ratings, ratings);
    QFETCH(QStringList, risks);
    ZylGrid scenarios;
    for (const auto &r : ratings)
        scenarios << ResultsFixture::scenarioRow("K", "S", "Ca", r.first, r.second, 1, 0, 0, 0, 0, 0);
    // Not const, because the frontiers of the computed engine are replaced next.
    ZylResultsEngine engine = engineOf(scenarios);
    // Lower frontier first. The values differ from the 4 and 10 of the default matrix, so the
    // rings can only have come from this list.
    engine.rmClassFrontiers = {6, 12};
    // The same code K is asked for both members and must give the same risks; the member changes
    // only whether the dashed outlines are added.
    for (Member member : {Member::Danger, Member::Fonction}) {
        const QVariantMap chart = ZylCategoryCharts::kiviat(engine, {"K"}, false, member);
        const QList<QStringList> all = data(chart);
        // Series 3, 4 and 5 are Rmax, Rmoy and Rmin, read backwards here to match the order of the
        // data column.
        QCOMPARE((QStringList{all.at(5).value(0), all.at(4).value(0), all.at(3).value(0)}), risks);
        QCOMPARE(all.at(1), QStringList{"12"});
        QCOMPARE(all.at(2), QStringList{"6"});
        if (member == Member::Danger) {
            QCOMPARE(all.size(), 8);
            QCOMPARE(all.at(6), QStringList{"12"});
            QCOMPARE(all.at(7), QStringList{"6"});
        } else {
            QCOMPARE(all.size(), 6);
            for (const QVariant &set : datasets(chart))
                QCOMPARE(set.toMap().value("strokeDashed").toString(), QStringLiteral("false"));
        }
        // Initial and residual share labels, frontiers and top.
        const QList<QStringList> residual = data(ZylCategoryCharts::kiviat(engine, {"K"}, true, member));
        // The first three series are the top and the two frontiers. The risk series are left out,
        // since the residual ratings differ from the initial ones.
        QCOMPARE(residual.mid(0, 3), all.mid(0, 3));
    }
}

void TestCategoryModels::decisionSums()
{
    // C1: G2 x V2 = 4; C3: G5 x V3 = 15 on the default matrix.
    const ZylResultsEngine engine = engineOf({ResultsFixture::scenarioRow("K", "S", "Ca", 2, 2, 1, 0, 0, 0, 0, 0),
                                              ResultsFixture::scenarioRow("K", "S", "Cb", 5, 3, 3, 0, 0, 0, 0, 0)});
    // With 4 in C1, nothing in C2 and 15 in C3 the cumulated values are 4 + 0 + 15 = 19, then 4,
    // then 4.
    QCOMPARE(data(ZylCategoryCharts::decisionRadar(engine, {"K"})), QList<QStringList>({{"19"}, {"4"}, {"4"}}));
    // An unused class still gets a value, 0, so the three series stay equally long.
    QCOMPARE(data(ZylCategoryCharts::decisionBar(engine, {"K"})), QList<QStringList>({{"4"}, {"0"}, {"15"}}));
    const QVariantList legend = ZylCategoryCharts::decisionLegend(engine, {"Nom K"}, {"K"});
    QCOMPARE(texts(legend.at(2)) + texts(legend.at(3)) + texts(legend.at(4)), QStringList({"4", "0", "15"}));
    // No category at all: empty labels and data, five empty columns.
    const QVariantMap none = ZylCategoryCharts::decisionRadar(engine, {});
    QVERIFY(none.value("labels").toStringList().isEmpty());
    // The three data sets remain even without categories; only their data is empty.
    QCOMPARE(data(none), QList<QStringList>({{}, {}, {}}));
    for (const QVariant &column : ZylCategoryCharts::decisionLegend(engine, {}, {}))
        QVERIFY(column.toList().isEmpty());
}

void TestCategoryModels::farmerStaircases()
{
    ZylResultsEngine engine;
    // One entry per gravity: the index, from 0, of the first likelihood in the class. The value 5
    // means that no likelihood of that gravity reaches it. No compute is needed, as farmer() reads
    // the two lists as they stand.
    engine.firstClass2Likelihood = {5, 3, 2, 1, 0};
    engine.firstClass3Likelihood = {5, 5, 4, 3, 2};
    const QVariantMap farmer = ZylCategoryCharts::farmer(engine, {}, false, farmerTexts());
    // Depths a = (0, 2, 3, 4, 5) and b = (0, 0, 1, 2, 3).
    QCOMPARE(zoneTexts(farmer), QList<QStringList>({{"0", "1", "1", "2", "2", "3", "3", "4", "4", "5", "5"},
                                                    {"0", "0", "2", "2", "3", "3", "4", "4", "5", "5", "5"},
                                                    {"0", "0", "1", "1", "2", "2", "3", "3", "4", "4", "5"},
                                                    {"0", "0", "0", "0", "0", "1", "1", "2", "2", "3", "3"}}));
    QCOMPARE(pointTexts(farmer), QStringList({"NoDrawing 0.0000 0.0000", "NoDrawing 5.0000 5.0000"}));
    // Vertices are whole numbers and are handed over as integers, which the text comparison above
    // cannot see.
    QCOMPARE(int(farmer.value("risks").toList().at(0).toMap().value("x").toList().at(1).userType()),
             int(QMetaType::Int));
}

void TestCategoryModels::farmerMeans_data()
{
    QTest::addColumn<QVariantList>("means");
    QTest::addColumn<QString>("point");
    // The series holds gravity, likelihood and risk in this order. The point takes the first two,
    // each less one half; the risk 6 has no part in it.
    QTest::newRow("gravity 3, likelihood 2") << QVariantList{3.0, 2.0, 6.0} << "K 2.5000 1.5000";
    QTest::newRow("means 1.5 and 4.5") << QVariantList{1.5, 4.5, 6.75} << "K 1.0000 4.0000";
    // With fewer values than the two coordinates need, the category is left out and no reading
    // goes past the end of the list.
    QTest::newRow("a series too short") << QVariantList{3.0} << "";
    QTest::newRow("no series") << QVariantList{} << "";
}

void TestCategoryModels::farmerMeans()
{
    QFETCH(QVariantList, means);
    QFETCH(QString, point);
    ZylResultsEngine engine;
    // An empty list means that the engine has no entry for K at all, which must also leave the
    // point out.
    if (!means.isEmpty())
        engine.categoryStatistics["K"]["MoyInit"] = means;
    const QStringList points = pointTexts(ZylCategoryCharts::farmer(engine, {"K"}, false, farmerTexts()));
    // The two bounding points are always there, so a category with usable means makes three.
    QCOMPARE(points.size(), point.isEmpty() ? 2 : 3);
    if (!point.isEmpty())
        QCOMPARE(points.first(), point);
}

// The test class is declared in this source file and not in a header, so the code moc generates
// for it has to be included after the class.
QTEST_MAIN(TestCategoryModels)

#include "tst_categorymodels.moc"
