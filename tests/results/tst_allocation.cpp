/*
 * Checks how the p0 of each severity class is shared among an analysis's systems, from the bare
 * computation up to the sheet that shows, edits and stores it. The first tests call
 * ZylAllocationComputation and ZylAllocationDelegate directly; the later ones build an analysis in
 * the store, open a ZylAllocationSpreadSheet on it, type through its delegate and read back cells
 * or database rows. init() runs before each test and renews both the store and the hook that
 * answers the other-session question. The sheet loads the current analysis, so the analysis has to
 * be created before the sheet.
 */
#include "ResultsFixture.h"

#include "ZylAllocationComputation.h"
#include "ZylAllocationDelegate.h"
#include "ZylAllocationSpreadSheet.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddAnalyseManager.h"
#include "ZylBddStatus.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylStoreTestDatabase.h"
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylStatementsRun.h"

#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

namespace {

// Gives texts at the precision the sheet shows: two decimals in exponent form, so 0.22222 becomes
// "2.22e-01". This avoids an exact comparison of doubles, and a NaN or an infinity would come out
// as "nan" or "inf" and fail the test.
QStringList scientific(const QVector<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts << QString::number(value, 'e', 2);
    return texts;
}

QString cell(const ZylAllocationSpreadSheet &sheet, int row, int column)
{
    return sheet.getTable()->cellText(row, column);
}

QStringList cells(const ZylAllocationSpreadSheet &sheet, int row, int first, int last)
{
    QStringList texts;
    for (int c = first; c <= last; ++c)
        texts << cell(sheet, row, c);
    return texts;
}

QVariant analyseField(int id, const char *column)
{
    return StoreFixture::value(QStringLiteral("zylbddanalyse"), QString::fromLatin1(column), id);
}

// Reads a system's stored weight, column tij. The four names go through one arg() call, which
// replaces the markers in a single pass, while the values are bound as parameters.
int weightOf(int idAnalyse, const QString &code)
{
    return StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                                    .arg(StoreFixture::q("tij"), StoreFixture::q("zylbddindexsysteme"),
                                         StoreFixture::q("analyse_id"), StoreFixture::q("index")),
                                {idAnalyse, code})
        .toInt();
}

bool addSysteme(int idAnalyse, const QString &code, int position)
{
    return ZylStoreTestDatabase::exec(
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
            .arg(StoreFixture::q("zylbddindexsysteme"), StoreFixture::q("index"), StoreFixture::q("name"),
                 StoreFixture::q("position"), StoreFixture::q("tij"), StoreFixture::q("analyse_id")),
        {code, code, position, 1, idAnalyse});
}

// Types an entry into a cell through the sheet's own editor.
void typeInto(ZylAllocationSpreadSheet &sheet, int row, int column, const QString &text)
{
    // Plays the part of the view: creates the editor, fills it from the cell, replaces the text,
    // then hands it back with setModelData(), where a refused entry leaves the cell as it was. The
    // QVERIFY returns from this helper alone, so a failure is recorded but the calling test runs
    // on.
    auto *delegate = qobject_cast<ZylAllocationDelegate *>(sheet.getTable()->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex index = sheet.getTable()->model()->index(row, column);
    std::unique_ptr<QWidget> editor(delegate->createEditor(sheet.getTable()->viewport(), QStyleOptionViewItem(), index));
    delegate->setEditorData(editor.get(), index);
    static_cast<QLineEdit *>(editor.get())->setText(text);
    delegate->setModelData(editor.get(), sheet.getTable()->model(), index);
}

} // namespace

class TestAllocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void computation_data();
    void computation();
    void computationNeverShowsNanOrInf_data();
    void computationNeverShowsNanOrInf();
    void inputsAccepted_data();
    void inputsAccepted();
    void frenchLocaleDecimalCommaIsRejected();
    void newAnalysisLayout();
    void analyseWithoutSystemes();
    void computeFillsTheGridAndTheChartValues();
    void scenariosCountedPerStoredCode();
    void editRecomputesAndUndoes();
    void lettersInP0AreRejected();
    void escapeClosesTheSheetButFirstACellEdit();
    void inputsGoToTheSheetsOwnAnalyse();
    void systemListChangeRebuilds();
    void nothingWrittenWithoutAnalyse();
    void analyseDeletedUnderTheSheet_data();
    void analyseDeletedUnderTheSheet();
    void saveWritesOnlyWhatChanged();
    void twoSessionsOnOneAnalysis_data();
    void twoSessionsOnOneAnalysis();

private:
    std::unique_ptr<ResultsFixture> m_store;
    int m_questions = 0;
    QString m_question; // the last one asked
    // What the hook answers; a test sets it before the save that may ask.
    ZylOtherSessionPrompt::Choice m_answer = ZylOtherSessionPrompt::Choice::Cancel;
};

void TestAllocation::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
}

void TestAllocation::init()
{
    // Emptied first: reset(new ResultsFixture) alone would build the new fixture before destroying
    // the old one, and the two would exist side by side.
    m_store.reset();
    m_store.reset(new ResultsFixture);
    QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
    m_questions = 0;
    m_answer = ZylOtherSessionPrompt::Choice::Cancel;
    // The hook stands in for a dialog that would wait for a user. It reads m_answer at the time of
    // the question, so a test may still change the answer after init().
    ZylOtherSessionPrompt::setAsk([this](QWidget *, const QString &question) {
        ++m_questions;
        m_question = question;
        return m_answer;
    });
}

// The expected figures agree with these steps. With M systems, nL scenarios in the class and n of
// them on one system, raw a = 1 - n / (M x (nL + N+)); raw b = c x weight / sum of weights + (1 -
// c) x raw a, c being the complexity over 100. Both are then scaled to add up to p0, and a share
// is b over p0 in percent, cut to a whole number.
void TestAllocation::computation_data()
{
    QTest::addColumn<int>("complexite");
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<int>("nplus");
    QTest::addColumn<double>("p0");
    QTest::addColumn<QStringList>("scenarios"); // system codes of class-1 scenarios
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("allocations");
    QTest::addColumn<QStringList>("weighted");
    QTest::addColumn<QList<int>>("shares");

    // M = 2, nL = 2, N+ = 3: raw a is 1 - 2/10 = 0.8 and 1, scaled by 0.5/1.8 to 0.222 and 0.278.
    // Raw b is 0.25 x 0.5 + 0.75 x 0.8 = 0.725 and 0.875, scaled by 0.5/1.6 to 0.227 and 0.273.
    // The shares 45.3 and 54.7 are cut to 45 and 54, so they need not add up to 100.
    QTest::newRow("worked example") << 25 << QList<int>{1, 1} << 3 << 0.5 << QStringList{"S0", "S0"}
                                    << QList<int>{2, 0} << QStringList{"2.22e-01", "2.78e-01"}
                                    << QStringList{"2.27e-01", "2.73e-01"} << QList<int>{45, 54};
    QTest::newRow("no scenario, two systems") << 25 << QList<int>{1, 1} << 3 << 0.5 << QStringList{}
                                              << QList<int>{0, 0} << QStringList{"2.50e-01", "2.50e-01"}
                                              << QStringList{"2.50e-01", "2.50e-01"} << QList<int>{50, 50};
    QTest::newRow("no scenario, three systems")
        << 25 << QList<int>{1, 1, 1} << 3 << 0.3 << QStringList{} << QList<int>{0, 0, 0}
        << QStringList{"1.00e-01", "1.00e-01", "1.00e-01"} << QStringList{"1.00e-01", "1.00e-01", "1.00e-01"}
        << QList<int>{33, 33, 33};
    // With c = 1 the term in a vanishes: 0.5 x 1/4 and 0.5 x 3/4, whatever the scenarios.
    QTest::newRow("complexity 100: weights alone") << 100 << QList<int>{1, 3} << 3 << 0.5 << QStringList{"S0", "S0"}
                                                   << QList<int>{2, 0} << QStringList{"2.22e-01", "2.78e-01"}
                                                   << QStringList{"1.25e-01", "3.75e-01"} << QList<int>{25, 75};
    QTest::newRow("complexity 0: the allocation itself") << 0 << QList<int>{1, 3} << 3 << 0.5 << QStringList{"S0", "S0"}
                                                         << QList<int>{2, 0} << QStringList{"2.22e-01", "2.78e-01"}
                                                         << QStringList{"2.22e-01", "2.78e-01"} << QList<int>{44, 55};
    // The code ZZ belongs to no system and appears in no count, but nL becomes 3: raw a is 1 -
    // 2/12 = 0.833 and 1, scaled to 0.227 and 0.273. Dropping the code before the computation
    // would give the worked example's figures instead.
    QTest::newRow("unknown code counts in nL only")
        << 25 << QList<int>{1, 1} << 3 << 0.5 << QStringList{"S0", "S0", "ZZ"} << QList<int>{2, 0}
        << QStringList{"2.27e-01", "2.73e-01"} << QStringList{"2.31e-01", "2.69e-01"} << QList<int>{46, 53};
}

void TestAllocation::computation()
{
    QFETCH(int, complexite);
    QFETCH(QList<int>, weights);
    QFETCH(int, nplus);
    QFETCH(double, p0);
    QFETCH(QStringList, scenarios);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, allocations);
    QFETCH(QStringList, weighted);
    QFETCH(QList<int>, shares);
    ZylAllocationComputation::Input input;
    input.complexite = complexite;
    input.weights = weights.toVector();
    input.nplus[0] = nplus;
    input.p0[0] = p0;
    QStringList codes;
    for (int j = 0; j < weights.size(); ++j)
        codes << QStringLiteral("S%1").arg(j);
    // All scenarios are given class 1, which is index 0 of nplus, p0 and the results.
    const auto result = ZylAllocationComputation::compute(input, codes, scenarios.toVector(),
                                                          QVector<int>(scenarios.size(), 1));
    const ZylAllocationComputation::ClassResult &cls = result.classes[0];
    QCOMPARE(cls.counts.toList(), counts);
    QCOMPARE(scientific(cls.allocations), allocations);
    QCOMPARE(scientific(cls.weighted), weighted);
    QCOMPARE(cls.shares.toList(), shares);
    // Just one class has scenarios, so the totals over the classes equal its counts; the unknown
    // code is left out of them too.
    QCOMPARE(result.totals.toList(), counts);
}

// Cases where a step could divide by 0 or leave its range, by the steps given at
// computation_data(). With weights adding up to 0, scaling to p0 cancels the factor 0.75 left on
// a, so b equals a. With one system and N+ 0, raw a is 1 - 2 / (1 x (2 + 0)) = 0, and so is the
// sum to scale by.
void TestAllocation::computationNeverShowsNanOrInf_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<int>("complexite");
    QTest::addColumn<int>("nplus");
    QTest::addColumn<double>("p0");
    QTest::addColumn<QStringList>("allocations");
    QTest::addColumn<QStringList>("weighted");
    QTest::addColumn<QList<int>>("shares");
    // Weights adding up to 0 drop the weight term: b = (1 - c) a.
    QTest::newRow("weight sum 0") << QList<int>{0, 0} << 25 << 3 << 0.5 << QStringList{"2.22e-01", "2.78e-01"}
                                  << QStringList{"2.22e-01", "2.78e-01"} << QList<int>{44, 55};
    // One system holding every scenario with N+ 0: a = 0, nothing to rescale.
    QTest::newRow("allocations add up to 0") << QList<int>{1} << 0 << 0 << 0.5 << QStringList{"0.00e+00"}
                                             << QStringList{"0.00e+00"} << QList<int>{0};
    // A share is taken relative to p0, so 0 / 0 has to come out as 0 here.
    QTest::newRow("p0 of 0") << QList<int>{1, 1} << 25 << 3 << 0.0 << QStringList{"0.00e+00", "0.00e+00"}
                             << QStringList{"0.00e+00", "0.00e+00"} << QList<int>{0, 0};
    // Taken as it stands, -4 would give raw a = 1 - 2 / (2 - 4) = 2, scaled to 0.5; counted as 0
    // it gives 1 - 2/2 = 0.
    QTest::newRow("negative N+ counts as 0") << QList<int>{1} << 0 << -4 << 0.5 << QStringList{"0.00e+00"}
                                             << QStringList{"0.00e+00"} << QList<int>{0};
}

void TestAllocation::computationNeverShowsNanOrInf()
{
    QFETCH(QList<int>, weights);
    QFETCH(int, complexite);
    QFETCH(int, nplus);
    QFETCH(double, p0);
    QFETCH(QStringList, allocations);
    QFETCH(QStringList, weighted);
    QFETCH(QList<int>, shares);
    ZylAllocationComputation::Input input;
    input.complexite = complexite;
    input.weights = weights.toVector();
    input.nplus[0] = nplus;
    input.p0[0] = p0;
    QStringList codes;
    for (int j = 0; j < weights.size(); ++j)
        codes << QStringLiteral("S%1").arg(j);
    const auto result = ZylAllocationComputation::compute(input, codes, {"S0", "S0"}, {1, 1});
    QCOMPARE(scientific(result.classes[0].allocations), allocations);
    QCOMPARE(scientific(result.classes[0].weighted), weighted);
    QCOMPARE(result.classes[0].shares.toList(), shares);
    QCOMPARE(result.nplusSum, qMax(0, nplus));
}

void TestAllocation::inputsAccepted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const int complexite = ZylAllocationDelegate::Complexite;
    const int weight = ZylAllocationDelegate::Weight;
    const int nplus = ZylAllocationDelegate::NPlus;
    const int p0 = ZylAllocationDelegate::P0;
    QTest::newRow("complexity 100") << complexite << "100" << true;
    QTest::newRow("complexity 0") << complexite << "0" << true;
    QTest::newRow("complexity 101") << complexite << "101" << false;
    QTest::newRow("complexity 12.5") << complexite << "12.5" << false;
    QTest::newRow("weight 7") << weight << "7" << true;
    QTest::newRow("weight -1") << weight << "-1" << false;
    QTest::newRow("N+ 2.5") << nplus << "2.5" << false;
    QTest::newRow("N+ empty") << nplus << "" << false;
    QTest::newRow("p0 scientific") << p0 << "2.5e-3" << true;
    QTest::newRow("p0 plain") << p0 << "0.004" << true;
    QTest::newRow("p0 letters") << p0 << "abc" << false;
    QTest::newRow("p0 decimal comma") << p0 << "0,5" << false;
    QTest::newRow("p0 infinite") << p0 << "inf" << false;
    QTest::newRow("label takes any text") << int(ZylAllocationDelegate::Label) << "Indice" << true;
    QTest::newRow("computed cell") << int(ZylAllocationDelegate::ReadOnly) << "3" << false;
}

void TestAllocation::inputsAccepted()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(ZylAllocationDelegate::accepts(ZylAllocationDelegate::InputKind(kind), text), accepted);
}

void TestAllocation::frenchLocaleDecimalCommaIsRejected()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const bool comma = ZylAllocationDelegate::accepts(ZylAllocationDelegate::P0, QStringLiteral("0,5"));
    const double point = ZylAllocationDelegate::readReal(QStringLiteral("0.5"));
    // Put back before the checks: a failing QVERIFY returns at once and would leave the French
    // locale to the tests that follow.
    QLocale::setDefault(before);
    QVERIFY(!comma);
    QCOMPARE(point, 0.5);
}

void TestAllocation::newAnalysisLayout()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1", "S2"}));
    ZylAllocationSpreadSheet sheet;
    // Five fixed columns, one per system and a total make 5 + 2 + 1 = 8. The 24 rows are the
    // inputs (0), the headings (1), four for each class from G5 at row 2 down to G1 at row 18, and
    // two closing rows. The first row of a class block holds the counts with N+ and p0; the
    // allocations, the weighted allocations and the shares follow. The cell numbers in the other
    // tests rest on this layout.
    QCOMPARE(sheet.getTable()->rowCount(), 24);
    QCOMPARE(sheet.getTable()->columnCount(), 8);
    QCOMPARE(cells(sheet, 0, 3, 7), QStringList({"25", "HI:", "1", "1", "2"}));
    QCOMPARE(cells(sheet, 1, 0, 7),
             QStringList({"Classe de Gravité", "Intitulé", "Code", "N+", "p0", "S1", "S2", "Totaux"}));
    QCOMPARE(cells(sheet, 18, 0, 4), QStringList({"G1", "Mineure", "1", "3", "5.00e-01"}));
    QCOMPARE(cell(sheet, 10, 4), QStringLiteral("4.00e-03"));
    QCOMPARE(cell(sheet, 2, 4), QStringLiteral("1.00e-07"));
    QCOMPARE(sheet.getTable()->rowSpan(2, 0), 4);
    QCOMPARE(sheet.getTable()->columnSpan(23, 0), 5);
    // Inputs and labels editable; results, codes and the weight sum read-only.
    const auto flags = [&sheet](int r, int c) { return int(sheet.getTable()->item(r, c)->flags()); };
    QVERIFY(flags(0, 3) & Qt::ItemIsEditable);
    QVERIFY(flags(0, 5) & Qt::ItemIsEditable);
    QVERIFY(flags(18, 4) & Qt::ItemIsEditable);
    // 33 is ItemIsEnabled (32) + ItemIsSelectable (1), without ItemIsEditable (2).
    QCOMPARE(flags(0, 7), 33);
    QCOMPARE(flags(1, 5), 33);
    QCOMPARE(flags(19, 5), 33);
    // Before compute() there are no values for the chart, even for a system on the sheet.
    QVERIFY(sheet.getAllocations("S1").isEmpty());
}

void TestAllocation::analyseWithoutSystemes()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {}));
    ZylAllocationSpreadSheet sheet;
    // With no system, the five fixed columns and the total are left, and compute() has to cope
    // with a weight sum of 0.
    QCOMPARE(sheet.getTable()->columnCount(), 6);
    QCOMPARE(cell(sheet, 1, 5), QStringLiteral("Totaux"));
    QCOMPARE(cell(sheet, 0, 5), QStringLiteral("0"));
    sheet.compute();
    QCOMPARE(cell(sheet, 22, 5), QStringLiteral("0"));
}

void TestAllocation::computeFillsTheGridAndTheChartValues()
{
    QVERIFY(m_store->buildWorkedAnalyse());
    ZylAllocationSpreadSheet sheet;
    sheet.compute();
    // One system S1 with a scenario of each class 3, 4 and 5.
    QCOMPARE(QStringList({cell(sheet, 2, 5), cell(sheet, 6, 5), cell(sheet, 10, 5), cell(sheet, 14, 5),
                          cell(sheet, 18, 5)}),
             QStringList({"1", "1", "1", "0", "0"}));
    // Column 5 is S1 and column 6 the total; with a single system the two agree.
    QCOMPARE(cells(sheet, 22, 5, 6), QStringList({"3", "3"}));
    QCOMPARE(cells(sheet, 23, 5, 6), QStringList({"3", "3"}));
    QCOMPARE(cell(sheet, 22, 3), QStringLiteral("15"));
    // A lone system takes the whole p0 of the class, so its allocation equals p0 and its share is
    // 100.
    QCOMPARE(cells(sheet, 19, 5, 6), QStringList({"5.00e-01", "5.00e-01"}));
    QCOMPARE(cells(sheet, 21, 5, 6), QStringList({"100", "100%"}));
    const QList<float> values = sheet.getAllocations("S1");
    QCOMPARE(values.size(), 5);
    // The list runs in the sheet's order: index 0 is G5 (1e-07), 2 is G3 (0.004) and 4 is G1
    // (0.5).
    QCOMPARE(values.at(0), QStringLiteral("1.00e-07").toFloat());
    QCOMPARE(values.at(2), 0.004f);
    QCOMPARE(values.at(4), 0.5f);
    QVERIFY(sheet.getAllocations("S9").isEmpty());
}

void TestAllocation::scenariosCountedPerStoredCode()
{
    const int id = m_store->createAnalyse();
    const int other = m_store->createAnalyse();
    // Codes count as stored, whatever the database's collation; a class
    // outside 1 to 5 counts nowhere; another analysis's scenarios not at all.
    const QVector<QPair<QString, int>> rows = {{"S1", 3}, {"S1", 3}, {"s1", 2}, {"S1 ", 2}, {"", 1},
                                               {"S1", 0}, {"S1", 6}};
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY(StoreFixture::scenario(id, {{"indexSysteme", rows.at(i).first}, {"gi", rows.at(i).second}}, i) > 0);
    QVERIFY(StoreFixture::scenario(other, {{"indexSysteme", "S1"}, {"gi", 3}}) > 0);

    ZylAllocationScenarioCounts counts;
    QVERIFY(ZylBddAllocationInputs::readScenarios(id, counts));
    // The index is the class minus 1: the empty code gives the 1 of class 1, "s1" and "S1 " the 2
    // of class 2, and the two S1 the 2 of class 3; classes 0 and 6 add nothing.
    QCOMPARE(QVector<int>(counts.perClass, counts.perClass + 5), QVector<int>({1, 2, 2, 0, 0}));
    // The four keys are "S1", "s1", "S1 " and the empty code. A GROUP BY under a collation that
    // ignores case or trailing blanks would merge the first three.
    QCOMPARE(counts.perSysteme.size(), 4);
    QCOMPARE(counts.perSysteme.value("S1"), (std::array<int, 5>{0, 0, 2, 0, 0}));
    QCOMPARE(counts.perSysteme.value("s1"), (std::array<int, 5>{0, 1, 0, 0, 0}));
    QCOMPARE(counts.perSysteme.value("S1 "), (std::array<int, 5>{0, 1, 0, 0, 0}));
    QCOMPARE(counts.perSysteme.value(""), (std::array<int, 5>{1, 0, 0, 0, 0}));
}

void TestAllocation::editRecomputesAndUndoes()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1", "S2"}));
    QVERIFY(StoreFixture::scenario(id, {{"indexSysteme", "S1"}, {"gi", 1}, {"vi", 1}}) >= 0);
    QVERIFY(StoreFixture::scenario(id, {{"indexSysteme", "S1"}, {"gi", 1}, {"vi", 1}}, 1) >= 0);
    ZylAllocationSpreadSheet sheet;
    sheet.compute();
    // The worked example of computation_data(), now through the database and the grid: row 20
    // holds G1's weighted allocations.
    QCOMPARE(cells(sheet, 20, 5, 6), QStringList({"2.27e-01", "2.73e-01"}));
    QSignalSpy recomputed(&sheet, &ZylAllocationSpreadSheet::allocationRecomputeSignal);
    typeInto(sheet, 0, 3, QStringLiteral("100"));
    QCOMPARE(recomputed.count(), 1);
    QCOMPARE(cell(sheet, 0, 3), QStringLiteral("100"));
    QCOMPARE(cells(sheet, 20, 5, 6), QStringList({"2.50e-01", "2.50e-01"}));
    QCOMPARE(sheet.getAllocations("S1").at(4), 0.25f);
    sheet.getUndoStack()->undo();
    QCOMPARE(cell(sheet, 0, 3), QStringLiteral("25"));
    sheet.getUndoStack()->redo();
    QCOMPARE(cell(sheet, 0, 3), QStringLiteral("100"));
}

void TestAllocation::lettersInP0AreRejected()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1", "S2"}));
    ZylAllocationSpreadSheet sheet;
    sheet.compute();
    QSignalSpy recomputed(&sheet, &ZylAllocationSpreadSheet::allocationRecomputeSignal);
    typeInto(sheet, 18, 4, QStringLiteral("abc"));
    typeInto(sheet, 18, 4, QStringLiteral("0,5"));
    typeInto(sheet, 18, 3, QStringLiteral("2.5"));
    // No recompute, unchanged cells and an empty undo stack: a refused entry leaves no trace, so
    // an undo cannot land on one.
    QCOMPARE(recomputed.count(), 0);
    QCOMPARE(cell(sheet, 18, 4), QStringLiteral("5.00e-01"));
    QCOMPARE(cell(sheet, 18, 3), QStringLiteral("3"));
    QCOMPARE(sheet.getUndoStack()->count(), 0);
    // A label is free text and only recomputes.
    typeInto(sheet, 0, 4, QStringLiteral("Indice"));
    QCOMPARE(recomputed.count(), 1);
    QCOMPARE(cell(sheet, 0, 4), QStringLiteral("Indice"));
}

// Escape closes the window as its back button does; a p0 being typed takes
// the first Escape, which only ends its edit and keeps the cell as it was.
void TestAllocation::escapeClosesTheSheetButFirstACellEdit()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1", "S2"}));
    ZylAllocationSpreadSheet sheet;
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    ZylBaseTableWidget *table = sheet.getTable();
    table->setFocus();
    table->edit(table->model()->index(18, 4));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // A valid p0, so that the old value found below shows the edit was dropped by Escape and not
    // refused as an entry.
    editor->setText(QStringLiteral("2e-1"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(sheet.isVisible());
    // The focus may leave the editor only once the event loop has run, so the check is repeated
    // until it holds.
    QTRY_VERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QCOMPARE(cell(sheet, 18, 4), QStringLiteral("5.00e-01"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!sheet.isVisible());
}

void TestAllocation::inputsGoToTheSheetsOwnAnalyse()
{
    const int first = m_store->createAnalyse(QStringLiteral("Première"));
    QVERIFY(ResultsFixture::setSystemeIndexes(first, {"S1", "S2"}));
    // A p0 finer than the three digits shown survives a save that leaves it unchanged.
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                           .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("g2P0"),
                                                StoreFixture::q("id")),
                                       {0.0123456, first}));
    // Opened after the update, so it reads 0.0123456 and shows 1.23e-02; writing the shown text
    // back would store 0.0123.
    auto sheet = std::make_unique<ZylAllocationSpreadSheet>();
    typeInto(*sheet, 0, 3, QStringLiteral("40"));
    typeInto(*sheet, 0, 5, QStringLiteral("3"));
    typeInto(*sheet, 18, 4, QStringLiteral("2.5e-1"));
    typeInto(*sheet, 14, 3, QStringLiteral("7"));

    // The new analysis becomes the current one while the sheet still holds unsaved inputs of the
    // first. compute() must store these under the first one's id before it loads the second.
    const int second = m_store->createAnalyse(QStringLiteral("Seconde"));
    QVERIFY(ResultsFixture::setSystemeIndexes(second, {"T1"}));
    sheet->compute();
    QCOMPARE(analyseField(first, "allocationComplexite").toInt(), 40);
    QCOMPARE(analyseField(first, "g1P0").toDouble(), 0.25);
    QCOMPARE(analyseField(first, "g2Nplus").toInt(), 7);
    QCOMPARE(analyseField(first, "g2P0").toDouble(), 0.0123456);
    QCOMPARE(weightOf(first, "S1"), 3);
    QCOMPARE(weightOf(first, "S2"), 1);
    // The sheet now shows the second analysis; its inputs stay its own.
    QCOMPARE(sheet->analyseId(), second);
    QCOMPARE(cells(*sheet, 0, 3, 6), QStringList({"25", "HI:", "1", "1"}));
    QCOMPARE(analyseField(second, "allocationComplexite").toInt(), 25);
    typeInto(*sheet, 0, 3, QStringLiteral("60"));
    sheet.reset();
    QCOMPARE(analyseField(second, "allocationComplexite").toInt(), 60);
    QCOMPARE(analyseField(first, "allocationComplexite").toInt(), 40);
}

void TestAllocation::systemListChangeRebuilds()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1", "S2"}));
    ZylAllocationSpreadSheet sheet;
    // The weight 4 is typed but not saved when S3 appears; the rebuild must carry it over to the
    // new columns.
    typeInto(sheet, 0, 6, QStringLiteral("4"));
    QVERIFY(addSysteme(id, QStringLiteral("S3"), 2));
    sheet.compute();
    QCOMPARE(sheet.getTable()->columnCount(), 9);
    QCOMPARE(cells(sheet, 1, 5, 8), QStringList({"S1", "S2", "S3", "Totaux"}));
    // S3 brings its stored weight 1, and the sum becomes 1 + 4 + 1 = 6.
    QCOMPARE(cells(sheet, 0, 5, 8), QStringList({"1", "4", "1", "6"}));
    QCOMPARE(sheet.getAllocations("S3").size(), 5);
}

void TestAllocation::nothingWrittenWithoutAnalyse()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1"}));
    ZylAllocationSpreadSheet sheet;
    typeInto(sheet, 0, 3, QStringLiteral("70"));
    // The analysis is deleted under the sheet: nothing is left to receive its inputs.
    QVERIFY(ZylBddAnalyseManager::deleteAnalyse(id));
    // With no current analysis the sheet turns to the empty layout of six columns and the pending
    // 70 is dropped; saveToBdd() then has nothing to do and succeeds, whereas in
    // analyseDeletedUnderTheSheet() it fails.
    m_store->setCurrent(-1);
    sheet.compute();
    QCOMPARE(sheet.analyseId(), -1);
    QCOMPARE(sheet.getTable()->columnCount(), 6);
    QVERIFY(sheet.saveToBdd());
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddanalyse")), 0);
}

// Another session deletes the open analysis (or replaces it by an import)
// under the sheet: its save, or its close, writes nothing and says so, never
// "saved"; a recompute keeps what its user typed on the sheet.
void TestAllocation::analyseDeletedUnderTheSheet_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("close");
    QTest::newRow("deleted, save") << false << false;
    QTest::newRow("replaced by an import, save") << true << false;
    QTest::newRow("deleted, close") << false << true;
}

void TestAllocation::analyseDeletedUnderTheSheet()
{
    QFETCH(bool, replaced);
    QFETCH(bool, close);
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1"}));
    auto sheet = std::make_unique<ZylAllocationSpreadSheet>();
    QVERIFY(removeOpenAnalyse(replaced));
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    // A change must be pending: an unchanged sheet sends no statement, so its save would not
    // notice the missing analysis.
    typeInto(*sheet, 0, 3, QStringLiteral("77"));
    sheet->compute();
    QCOMPARE(cell(*sheet, 0, 3), QStringLiteral("77"));
    QCOMPARE(told.count(), 0); // a recompute writes nothing, and says nothing
    if (close)
        sheet.reset();
    else
        QVERIFY(!sheet->saveToBdd());
    // One message, and it is the one about the missing analysis. The other-session question must
    // not come up, as there is no stored value left to choose against.
    QCOMPARE(analyseGoneTold(told), 1);
    QCOMPARE(told.count(), 1);
    QCOMPARE(m_questions, 0);
    // An import may have put another analysis in place of the old one; no row may have received
    // the 77.
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddanalyse"),
                                         StoreFixture::q("allocationComplexite") + QStringLiteral(" = 77")),
             0);
    if (sheet)
        QCOMPARE(cell(*sheet, 0, 3), QStringLiteral("77"));
}

// Closing the sheet saves it: an unchanged sheet sends no statement, an
// edited one writes the values that changed, and stamps the analysis.
void TestAllocation::saveWritesOnlyWhatChanged()
{
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1", "S2", "S3"}));
    ZylAllocationSpreadSheet sheet;
    // Saves and tells whether the given number of values was written. Saving one weight writes two
    // rows, the system's and the analysis's stamp; with 0 expected, not even a query may be sent.
    // It returns a bool because QVERIFY, which leaves by a bare return, cannot stand in a function
    // with a result; the callers wrap it in QVERIFY instead.
    const auto written = [&sheet](int rows) {
        ZylStatementsRun run;
        const bool saved = sheet.saveToBdd();
        rows += rows > 0 ? 1 : 0; // the analysis's stamp
        if (run.isCounting() && run.rowsWritten() != rows)
            qWarning("%s", run.writeTexts().constData());
        // Where statements cannot be counted, the save's own result is all that is checked.
        return saved && (!run.isCounting() || (run.rowsWritten() == rows && (rows > 0 || run.statements() == 0)));
    };
    QVERIFY(written(0));
    typeInto(sheet, 0, 6, QStringLiteral("4"));
    QVERIFY(written(1));
    QCOMPARE(weightOf(id, "S2"), 4);
    QCOMPARE(weightOf(id, "S3"), 1);
    // The save must have renewed what the sheet takes as stored, or the 4 would be written again.
    QVERIFY(written(0));
    typeInto(sheet, 14, 3, QStringLiteral("7"));
    QVERIFY(written(1));
    QCOMPARE(analyseField(id, "g2Nplus").toInt(), 7);
    QVERIFY(written(0));
    typeInto(sheet, 0, 6, QStringLiteral("5"));
    typeInto(sheet, 14, 3, QStringLiteral("8"));
    QVERIFY(written(2));
    QCOMPARE(m_questions, 0); // its own saves are no other session's
}

namespace {
// A cell of the sheet: row, column.
using Cell = QPair<int, int>;
// These positions hold for an analysis with the systems S1 and S2. The alias Cell also keeps the
// comma of QPair<int, int> out of QFETCH, where the preprocessor would take it for an argument
// separator.
const Cell kComplexite{0, 3};
const Cell kWeightS1{0, 5};
const Cell kWeightS2{0, 6};
const Cell kNplusG2{14, 3};
} // namespace

// Two people's allocation sheets on one analysis: B changes a value, A
// changes one (or deletes system S2, as the index list would) and saves,
// then B saves or closes. Different values are
// both kept; the same one asks B, whose close writes nothing over A's and
// says so. "Keep mine" does not make a deleted system again.
void TestAllocation::twoSessionsOnOneAnalysis_data()
{
    QTest::addColumn<Cell>("aCell"); // (-1, -1): A deletes S2
    QTest::addColumn<Cell>("bCell");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    // An analysis starts with 25, 2, 1 and 1, so in {25, 2, 3, 5} the 3 is A's on S1 and the 5 is
    // B's on S2.
    QTest::addColumn<QVector<int>>("stored"); // complexite, g2 N+, S1, S2 (-1: gone)
    const Cell deleteS2{-1, -1};
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // A types 40 (complexity) or 3 (any other cell), B 60 or 5.
    QTest::newRow("different systems") << kWeightS1 << kWeightS2 << false << cancel << 0 << QVector<int>{25, 2, 3, 5};
    QTest::newRow("different values of the analysis")
        << kComplexite << kNplusG2 << false << cancel << 0 << QVector<int>{40, 5, 1, 1};
    QTest::newRow("same weight, cancel") << kWeightS1 << kWeightS1 << false << cancel << 1 << QVector<int>{25, 2, 3, 1};
    QTest::newRow("same weight, keep mine") << kWeightS1 << kWeightS1 << false << keep << 1 << QVector<int>{25, 2, 5, 1};
    // Reload stores the same as Cancel, A's 3; the two differ in what saveToBdd() returns and in
    // what B's sheet then has to show.
    QTest::newRow("same weight, reload") << kWeightS1 << kWeightS1 << false << reload << 1 << QVector<int>{25, 2, 3, 1};
    QTest::newRow("same value, cancel") << kComplexite << kComplexite << false << cancel << 1
                                        << QVector<int>{40, 2, 1, 1};
    QTest::newRow("same value, keep mine") << kComplexite << kComplexite << false << keep << 1
                                           << QVector<int>{60, 2, 1, 1};
    QTest::newRow("same N+, cancel") << kNplusG2 << kNplusG2 << false << cancel << 1 << QVector<int>{25, 3, 1, 1};
    // The row is gone, so B's 5 has nowhere to go and S2 stays at -1, although the answer was to
    // keep it.
    QTest::newRow("system deleted, keep mine") << deleteS2 << kWeightS2 << false << keep << 1
                                               << QVector<int>{25, 2, 1, -1};
    QTest::newRow("close, different systems") << kWeightS1 << kWeightS2 << true << cancel << 0
                                              << QVector<int>{25, 2, 3, 5};
    QTest::newRow("close, same weight") << kWeightS1 << kWeightS1 << true << cancel << 0 << QVector<int>{25, 2, 3, 1};
    QTest::newRow("close, same value") << kComplexite << kComplexite << true << cancel << 0
                                       << QVector<int>{40, 2, 1, 1};
}

void TestAllocation::twoSessionsOnOneAnalysis()
{
    QFETCH(Cell, aCell);
    QFETCH(Cell, bCell);
    QFETCH(bool, close);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QVector<int>, stored);
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setSystemeIndexes(id, {"S1", "S2"}));
    m_answer = ZylOtherSessionPrompt::Choice(answer);
    // Both sheets are built before either is typed into, so they start from the same stored
    // values; that is what lets B's save notice that A's came in between.
    ZylAllocationSpreadSheet a;
    auto b = std::make_unique<ZylAllocationSpreadSheet>();
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    // B's edit first: an edit recomputes, and a sheet whose system list
    // changed under it rebuilds there.
    typeInto(*b, bCell.first, bCell.second, bCell == kComplexite ? QStringLiteral("60") : QStringLiteral("5"));
    if (aCell.first < 0) {
        QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                               .arg(StoreFixture::q("zylbddindexsysteme"), StoreFixture::q("index")),
                                           {QStringLiteral("S2")}));
    } else {
        typeInto(a, aCell.first, aCell.second, aCell == kComplexite ? QStringLiteral("40") : QStringLiteral("3"));
        QVERIFY(a.saveToBdd());
    }

    if (close) {
        b.reset();
    } else {
        const bool asked = questions > 0;
        // Cancel makes the save fail; without a question, or after either of the other answers, it
        // counts as done.
        QCOMPARE(b->saveToBdd(), !asked || answer != int(ZylOtherSessionPrompt::Choice::Cancel));
    }
    QCOMPARE(m_questions, questions);
    // The value that clashed, as the sheet shows it.
    const QString named = aCell == kComplexite ? QStringLiteral("« % global pour la complexité »")
                          : aCell == kNplusG2  ? QStringLiteral("N+ de G2 (Significative)")
                          : aCell.first < 0    ? QStringLiteral("le poids de « S2 », dont l'autre session a supprimé le système")
                                               : QStringLiteral("le poids de « S1 »");
    if (questions > 0)
        QVERIFY2(m_question.endsWith(QStringLiteral("\n\nModifié des deux côtés : %1.").arg(named)),
                 qPrintable(m_question));
    const int s2 = StoreFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 = ?")
                                            .arg(StoreFixture::q("zylbddindexsysteme"), StoreFixture::q("analyse_id"),
                                                 StoreFixture::q("index")),
                                        {id, QStringLiteral("S2")})
                           .toInt() > 0
                       ? weightOf(id, "S2")
                       : -1;
    QCOMPARE(QVector<int>({analyseField(id, "allocationComplexite").toInt(), analyseField(id, "g2Nplus").toInt(),
                           weightOf(id, "S1"), s2}),
             stored);
    // The one case with a message is a close over the same cell: as no question is asked, this is
    // how B learns that its value was not stored.
    const bool kept = close && aCell == bCell;
    QCOMPARE(told.count(), kept ? 1 : 0);
    if (kept)
        QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
    // The pointer b is null after a close. After a reload, B's cell must show A's 3 in place of
    // its own 5.
    if (b && answer == int(ZylOtherSessionPrompt::Choice::Reload) && questions > 0)
        QCOMPARE(cell(*b, bCell.first, bCell.second), QStringLiteral("3"));
}

// QTEST_MAIN makes the QApplication that the widgets need. The .moc is included below because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestAllocation)
#include "tst_allocation.moc"
