/*
 * Fills a statistics page from engine results and compares its cells, size, spans, colours and
 * menus with expected values. Before each test init() opens a fresh store and then creates the
 * engine host. Some tests build the worked analysis and call compute() before filling the page;
 * others put statistics straight into the engine's categoryStatistics, or fill a code that has
 * none. Rows 0 and 1 of every table hold headings, so data is read from row 2 on.
 */
#include "ResultsFixture.h"

#include "ZylBaseTableWidget.h"
#include "ZylStatsSpreadsheet.h"

#include <QAction>
#include <QMenuBar>
#include <QtTest>

namespace {

QStringList rowTexts(const ZylStatsSpreadsheet &page, int row)
{
    QStringList texts;
    for (int c = 0; c < page.getTable()->columnCount(); ++c)
        texts << page.getTable()->cellText(row, c);
    return texts;
}

QStringList columnTexts(const ZylStatsSpreadsheet &page, int column)
{
    QStringList texts;
    // Starts below the two heading rows, so the result lists only data rows, with the Total and %
    // rows when the table has them.
    for (int r = 2; r < page.getTable()->rowCount(); ++r)
        texts << page.getTable()->cellText(r, column);
    return texts;
}

// Statistics of one category with the given histogram series.
QMap<QString, QList<QVariant>> histogram(const QList<QVariant> &g, const QList<QVariant> &v, const QList<QVariant> &c)
{
    // The three keys are the series a histogram row is filled from: five counters for Gi, five for
    // Vi and three for Ci, 13 columns after the code.
    return {{"Gi", g}, {"Vi", v}, {"Ci", c}};
}

} // namespace

class TestStatsSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void workedAnalyseSynthese_data();
    void workedAnalyseSynthese();
    void workedAnalyseHistogram_data();
    void workedAnalyseHistogram();
    void histogramTotalsAndPercentages_data();
    void histogramTotalsAndPercentages();
    void codeWithoutStatisticsShowsZeros();
    void switchingTablesLeavesNoRowBehind();
    void refillMatchesAFreshPage();
    void headerRowsAreColouredDataRowsNot();
    void menus();

private:
    // Declared before m_host so that it is destroyed after it: members go in reverse order, the
    // same order init() uses when it resets them.
    std::unique_ptr<ResultsFixture> m_store;
    std::unique_ptr<TestEngineHost> m_host;
};

void TestStatsSheet::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
}

void TestStatsSheet::init()
{
    // The old host goes before the old store, and the new store is open before the new host is
    // created. Statistics left in the engine by one data row therefore do not reach the next.
    m_host.reset();
    m_store.reset();
    m_store.reset(new ResultsFixture);
    QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
    m_host.reset(new TestEngineHost);
}

void TestStatsSheet::workedAnalyseSynthese_data()
{
    // The page's method is given by name and called through the meta-object, so one test body
    // serves both tables.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QList<QStringList>>("rows");
    // D1: A (3x2 = 6, residual 2x2 = 4) and B (4x3 = 12, residual 4x1 = 4); D2: C (5x4 = 20), whose
    // residual risk is its initial one, as the engine counts a scenario without a residual evaluation.
    const QStringList d1{"Name D1", "D1", "9.000", "3.500", "2.500", "6.000", "12.000", "4.000", "3.000",
                         "4.000", "3.000", "1.500", "4.000", "4.000", "2.000", "2.000"};
    // C is alone in D2, so mean, minimum and maximum are all 5x4 = 20, and the residual half
    // repeats the initial one.
    const QStringList d2{"Name D2", "D2", "20.000", "5.000", "4.000", "20.000", "20.000", "5.000", "4.000",
                         "20.000", "5.000", "4.000", "20.000", "20.000", "5.000", "4.000"};
    // S1 covers all three scenarios: initial mean (6 + 12 + 20) / 3 = 12.667, residual mean (4 + 4
    // + 20) / 3 = 9.333, residual G mean (2 + 4 + 5) / 3 = 3.667.
    const QStringList s1{"Name S1", "S1", "12.667", "4.000", "3.000", "6.000", "20.000", "5.000", "4.000",
                         "9.333", "3.667", "2.333", "4.000", "20.000", "5.000", "4.000"};
    // The last two values of D1 are 2.000 and 2.000 although B has a residual G of 4. Gmax and
    // Vmax are the pair of one scenario with the highest risk, not separate maxima; A and B tie at
    // 4 and A's pair is expected.
    QTest::newRow("per danger") << QByteArray("populateStatsDanger") << QList<QStringList>{d1, d2};
    QTest::newRow("per system") << QByteArray("populateStatsFct") << QList<QStringList>{s1};
}

void TestStatsSheet::workedAnalyseSynthese()
{
    QFETCH(QByteArray, slot);
    QFETCH(QList<QStringList>, rows);
    QVERIFY(m_store->buildWorkedAnalyse());
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylStatsSpreadsheet page;
    // invokeMethod returns false when the name is not a slot or invokable method, so a renamed
    // slot fails here rather than leaving an empty page.
    QVERIFY(QMetaObject::invokeMethod(&page, slot.constData()));
    // Name and code, then seven initial and seven residual figures: 2 + 7 + 7 = 16.
    QCOMPARE(page.getTable()->columnCount(), 16);
    QCOMPARE(page.getTable()->rowCount(), rows.size() + 2);
    QCOMPARE(rowTexts(page, 1).mid(2, 7), QStringList({"Rmoy", "Gmoy", "Vmoy", "Rmin", "Rmax", "Gmax", "Vmax"}));
    for (int k = 0; k < rows.size(); ++k)
        QCOMPARE(rowTexts(page, k + 2), rows.at(k));
}

void TestStatsSheet::workedAnalyseHistogram_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QList<QStringList>>("rows");
    // Each scenario adds one to a column of each series. A (3x2) and B (4x3) give D1 its third and
    // fourth G columns and its second and third V columns; the risks 6 and 12 fall in the second
    // and third of the last three columns.
    QTest::newRow("danger, initial")
        << QByteArray("populateStatsDangerRisqueInit")
        << QList<QStringList>{{"D1", "0", "0", "1", "1", "0", "0", "1", "1", "0", "0", "0", "1", "1"},
                              {"D2", "0", "0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "1"},
                              {"Total", "0", "0", "1", "1", "1", "0", "1", "1", "1", "0", "0", "1", "2"},
                              {"%", "0.000", "0.000", "33.333", "33.333", "33.333", "0.000", "33.333", "33.333",
                               "33.333", "0.000", "0.000", "33.333", "66.667"}};
    // Residual pairs 2x2, 4x1 and 5x4: the risks 4 and 4 share the first of the last three columns
    // and 20 takes the third, hence 2, 0, 1 and 66.667, 0.000, 33.333 percent.
    QTest::newRow("system, residual")
        << QByteArray("populateStatsFctRisqueResid")
        << QList<QStringList>{{"S1", "0", "1", "0", "1", "1", "1", "1", "0", "1", "0", "2", "0", "1"},
                              {"Total", "0", "1", "0", "1", "1", "1", "1", "0", "1", "0", "2", "0", "1"},
                              {"%", "0.000", "33.333", "0.000", "33.333", "33.333", "33.333", "33.333", "0.000",
                               "33.333", "0.000", "66.667", "0.000", "33.333"}};
}

void TestStatsSheet::workedAnalyseHistogram()
{
    QFETCH(QByteArray, slot);
    QFETCH(QList<QStringList>, rows);
    QVERIFY(m_store->buildWorkedAnalyse());
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylStatsSpreadsheet page;
    QVERIFY(QMetaObject::invokeMethod(&page, slot.constData()));
    QCOMPARE(page.getTable()->columnCount(), 14);
    // The expected rows already include Total and %, so only the two heading rows are added.
    QCOMPARE(page.getTable()->rowCount(), rows.size() + 2);
    for (int k = 0; k < rows.size(); ++k)
        QCOMPARE(rowTexts(page, k + 2), rows.at(k));
}

void TestStatsSheet::histogramTotalsAndPercentages_data()
{
    QTest::addColumn<QList<QVariant>>("first");
    QTest::addColumn<QList<QVariant>>("second");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QStringList>("percents");
    // A percentage is the column's total over the sum of its own series: the totals 1, 0, 3, 0, 1
    // add up to 5, so 1 gives 20.000 and 3 gives 60.000.
    QTest::newRow("(1,0,2,0,0) and (0,0,1,0,1)")
        << QList<QVariant>{1, 0, 2, 0, 0} << QList<QVariant>{0, 0, 1, 0, 1} << QStringList{"1", "0", "3", "0", "1"}
        << QStringList{"20.000", "0.000", "60.000", "0.000", "20.000"};
    // With a sum of zero there is nothing to divide by, and the % row shows a plain 0 instead of
    // 0.000.
    QTest::newRow("nothing counted") << QList<QVariant>{0, 0, 0, 0, 0} << QList<QVariant>{0, 0, 0, 0, 0}
                                     << QStringList{"0", "0", "0", "0", "0"} << QStringList{"0", "0", "0", "0", "0"};
    // The text counts as 0 in the sum, so the second column holds all of it: 1 + 1 = 2, which is
    // 100 percent.
    QTest::newRow("a text that is not a number adds 0")
        << QList<QVariant>{"x", 1, 0, 0, 0} << QList<QVariant>{0, 1, 0, 0, 0} << QStringList{"0", "2", "0", "0", "0"}
        << QStringList{"0.000", "100.000", "0.000", "0.000", "0.000"};
}

void TestStatsSheet::histogramTotalsAndPercentages()
{
    QFETCH(QList<QVariant>, first);
    QFETCH(QList<QVariant>, second);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, percents);
    ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    const QList<QVariant> zeros{0, 0, 0, 0, 0};
    // Only the Gi series differs from zero, so columns 1 to 5 carry the whole case. The keys must
    // equal the codes passed to fillHistogram().
    engine->categoryStatistics.insert("X", histogram(first, zeros, zeros));
    engine->categoryStatistics.insert("Y", histogram(second, zeros, zeros));
    ZylStatsSpreadsheet page;
    page.fillHistogram(ZylStatsSpreadsheet::Danger, {"X", "Y"}, false);
    // Two codes fill rows 2 and 3, which puts Total on row 4 and % on row 5.
    QCOMPARE(rowTexts(page, 4).mid(1, 5), totals);
    QCOMPARE(rowTexts(page, 5).mid(1, 5), percents);
    // The data cell keeps the value as it was given, even the text that the total counts as 0.
    QCOMPARE(page.getTable()->cellText(2, 1), first.at(0).toString());
}

void TestStatsSheet::codeWithoutStatisticsShowsZeros()
{
    ZylStatsSpreadsheet page;
    page.fillSynthese(ZylStatsSpreadsheet::Systeme, {"S9"}, {"Sans calcul"});
    // A code absent from the engine's statistics still gets its row: 14 means and extremes shown
    // with three decimals, whereas the histogram below shows plain counts.
    QCOMPARE(rowTexts(page, 2).mid(2), QStringList(QVector<QString>(14, "0.000").toList()));
    QCOMPARE(page.getTable()->cellText(0, 0), QStringLiteral("Fct/Ph/Ssyst"));
    page.fillHistogram(ZylStatsSpreadsheet::Systeme, {"S9"}, true);
    QCOMPARE(rowTexts(page, 2), QStringList({"S9", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    // Row 4 is the % row here, since one code takes row 2 and Total row 3.
    QCOMPARE(rowTexts(page, 4).mid(1), QStringList(QVector<QString>(13, "0").toList()));
}

void TestStatsSheet::switchingTablesLeavesNoRowBehind()
{
    QVERIFY(m_store->buildWorkedAnalyse());
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylStatsSpreadsheet page;
    page.populateStatsDanger();
    const int synthesisRows = page.getTable()->rowCount();
    page.populateStatsFctRisqueInit();
    // One code plus two heading rows, Total and %.
    QCOMPARE(page.getTable()->rowCount(), 1 + 4);
    QCOMPARE(columnTexts(page, 0), QStringList({"S1", "Total", "%"}));
    page.populateStatsDanger();
    QCOMPARE(page.getTable()->rowCount(), synthesisRows);
    QCOMPARE(page.getTable()->columnCount(), 16);
    QCOMPARE(columnTexts(page, 1), QStringList({"D1", "D2"}));
    // The spans of the histogram headings must be gone too; spans piling up over the switches
    // would make this count grow.
    QCOMPARE(page.getTable()->getAllSpanedCells().size(), 4);
}

void TestStatsSheet::refillMatchesAFreshPage()
{
    QVERIFY(m_store->buildWorkedAnalyse());
    QVERIFY(ZylResultsEngineHost::engine()->compute());
    ZylStatsSpreadsheet fresh;
    fresh.populateStatsDanger();
    // The refilled page kept rows of two other tables, one of them taller and edited.
    ZylStatsSpreadsheet refilled;
    refilled.populateStatsFctRisqueResid();
    refilled.populateStatsDangerRisqueInit();
    // A row height and a typed text are changes a refill could leave behind, so both are made on
    // rows the next table uses again.
    refilled.getTable()->setRowHeight(2, 90);
    refilled.getTable()->item(3, 4)->setText(QStringLiteral("typed"));
    refilled.populateStatsDanger();

    const QTableWidget *expected = fresh.getTable();
    const QTableWidget *table = refilled.getTable();
    QCOMPARE(table->rowCount(), expected->rowCount());
    QCOMPARE(table->columnCount(), expected->columnCount());
    for (int r = 0; r < expected->rowCount(); ++r) {
        QCOMPARE(table->rowHeight(r), expected->rowHeight(r));
        for (int c = 0; c < expected->columnCount(); ++c) {
            const QTableWidgetItem *want = expected->item(r, c);
            const QTableWidgetItem *got = table->item(r, c);
            // In the heading rows only cells that the fresh page gives an item are compared; from
            // row 2 on, both tables must have an item in every cell.
            if (r >= 2 || want) {
                QVERIFY2(got && want, qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
                QCOMPARE(got->flags(), want->flags());
                for (int role : {int(Qt::DisplayRole), int(Qt::FontRole), int(Qt::ForegroundRole),
                                 int(Qt::TextAlignmentRole), int(Qt::BackgroundRole)})
                    QCOMPARE(got->data(role), want->data(role));
            }
        }
    }
}

void TestStatsSheet::headerRowsAreColouredDataRowsNot()
{
    ZylStatsSpreadsheet page;
    // Wide enough to bring columns up to 13 into the viewport, since the grab holds only what is
    // visible.
    page.resize(1800, 500);
    page.fillHistogram(ZylStatsSpreadsheet::Danger, {"X"}, false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ZylBaseTableWidget *grid = page.getTable();
    const QImage shot = grid->viewport()->grab().toImage();
    auto colourAt = [grid, &shot](int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        // Samples one pixel inside the lower left corner, away from the middle of the cell, to
        // read the background rather than the text.
        return shot.pixelColor(cell.left() + 1, cell.bottom() - 1).name();
    };
    // Columns 11 to 13 are the last three counters, whose headings go green, yellow, red; the
    // other headings tested are two greys, one for each heading row.
    QCOMPARE(colourAt(1, 11), QStringLiteral("#00ff00"));
    QCOMPARE(colourAt(1, 12), QStringLiteral("#ffff00"));
    QCOMPARE(colourAt(1, 13), QStringLiteral("#ff0000"));
    QCOMPARE(colourAt(1, 3), QStringLiteral("#e6e6e6"));
    QCOMPARE(colourAt(0, 3), QStringLiteral("#dcdcdc"));
    // The same column below the headings must not take on their colour.
    QVERIFY(colourAt(2, 12) != QStringLiteral("#ffff00"));
}

void TestStatsSheet::menus()
{
    ZylStatsSpreadsheet page;
    QStringList menus;
    for (QAction *action : page.findChild<QMenuBar *>()->actions())
        menus << action->text();
    // The comparison covers the order of the menus as well as their texts.
    QCOMPARE(menus, QStringList({"&Tableau", "&Editer", "Synthèse", "Statistiques intermédiaires", "Affichage"}));
}

QTEST_MAIN(TestStatsSheet)
#include "tst_statssheet.moc"
