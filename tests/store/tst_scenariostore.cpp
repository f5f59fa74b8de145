/*
 * Checks how scenarios are stored and read back through ZylBddScenariosManager, along with the SQL
 * helpers, transactions, archive and write rights it is used with. A test that needs a database
 * builds its own StoreFixture, creates an analysis, which becomes the current one, inserts rows
 * with StoreFixture::scenario and then calls the manager. Reads that name no analysis work on the
 * current one, so the order in which analyses are created matters. Results of writes are often
 * checked with StoreFixture::value, which looks at a stored column without passing through the
 * manager's own reading. Some expectations depend on whether the tests run on PostgreSQL.
 */
#include "StoreFixture.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddRights.h"
#include "ZylBddScenarioRecords.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylCriticite.h"
#include "ZylScenarioColumn.h"

#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

// The class has no fields: what a slot writes lives in its local StoreFixture, so a slot takes no
// rows from the one before it.
class TestScenarioStore : public QObject
{
    Q_OBJECT

private slots:
    // This stands in initTestCase because a skip raised there makes Qt Test skip every slot of the
    // class, not just one.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void criticities_data();
    void criticities();
    void sharedLookupStaysInBounds_data();
    void sharedLookupStaysInBounds();
    void consequenceText_data();
    void consequenceText();
    void unmatchedConsequenceKeptOnSave();
    void saveWritesEveryColumn();
    void saveEmptyNumbersAsZero();
    void saveTouchesOnlyCurrentAnalysis();
    void wholeTableSave();
    void rowsComeByPositionThenId();
    void numbersFollowTheGrid();
    void counts();
    void widths();
    void noCurrentAnalysis();
    void updatesInBatches_data();
    void updatesInBatches();
    void statementValuesKept_data();
    void statementValuesKept();
    void textWithNulKeptWholeOrRefused_data();
    void textWithNulKeptWholeOrRefused();
    void nestedReadsSeeOneState();
    void refusedWithoutAnalysisOrRights_data();
    void refusedWithoutAnalysisOrRights();
};

// Classes run from 1 to 5 on both axes. A 0 on either side, or a 6 just past the matrix, must give
// criticity 0, which stands for no class found.
void TestScenarioStore::criticities_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("expected");
    QTest::newRow("not rated") << 0 << 3 << 0;
    QTest::newRow("no gravity") << 2 << 0 << 0;
    QTest::newRow("likelihood above matrix") << 6 << 1 << 0;
    QTest::newRow("gravity above matrix") << 1 << 6 << 0;
    QTest::newRow("V2 G3") << 2 << 3 << 2;
    QTest::newRow("V1 G1") << 1 << 1 << 1;
    QTest::newRow("V1 G5") << 1 << 5 << 2;
    QTest::newRow("V5 G1") << 5 << 1 << 2;
    QTest::newRow("V5 G3") << 5 << 3 << 3;
}

void TestScenarioStore::criticities()
{
    QFETCH(int, v);
    QFETCH(int, g);
    QFETCH(int, expected);
    StoreFixture db;
    const int id = db.createAnalyse();
    // The initial and the residual pair get the same classes, so a single expected value checks
    // both Ci and Cr. Neither is given to the fixture: they are worked out from the pairs.
    StoreFixture::scenario(id, {{"vi", v}, {"gi", g}, {"vr", v}, {"gr", g}});
    const ZylGrid grid = ZylBddScenariosManager::getScenarios();
    QCOMPARE(grid.size(), 1);
    // A row read whole has one cell per column, derived ones included, which is what makes
    // indexing by ZylScenarioColumn valid.
    QCOMPARE(grid.at(0).size(), int(ZylScenarioColumn::Count));
    QCOMPARE(grid.at(0).at(ZylScenarioColumn::Ci).value().toInt(), expected);
    QCOMPARE(grid.at(0).at(ZylScenarioColumn::Cr).value().toInt(), expected);
}

// Likelihood rows run downwards from V5 and gravity cells upwards from G1, so the matrix row is 5
// - V and the cell G - 1. V4 G3 gives row 1, cell 2, hence 23; V1 would be row 4, which the
// two-row matrix lacks, hence 0.
void TestScenarioStore::sharedLookupStaysInBounds_data()
{
    // Gravity comes before likelihood here, as in the arguments of zylCriticiteFromAcceptabilite,
    // the reverse of the columns of criticities_data.
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("expected");
    QTest::newRow("V5 G1, first row") << 1 << 5 << 11;
    QTest::newRow("V4 G3") << 3 << 4 << 23;
    QTest::newRow("short matrix: V1 has no row") << 1 << 1 << 0;
    QTest::newRow("short row: G5 has no cell") << 5 << 5 << 0;
    QTest::newRow("G 6") << 6 << 5 << 0;
    QTest::newRow("V 0") << 1 << 0 << 0;
    QTest::newRow("V -3") << 1 << -3 << 0;
    QTest::newRow("G -1") << -1 << 5 << 0;
}

void TestScenarioStore::sharedLookupStaysInBounds()
{
    QFETCH(int, g);
    QFETCH(int, v);
    QFETCH(int, expected);
    // Two likelihood rows, the first with four classes only.
    const QVector<QVector<int>> matrix = {{11, 12, 13, 14}, {21, 22, 23, 24, 25}};
    // The same cases go through both overloads, the plain matrix here and the grid below, so the
    // two cannot drift apart in their bounds.
    QCOMPARE(zylCriticiteFromAcceptabilite(matrix, g, v), expected);
    ZylGrid grid;
    for (const QVector<int> &line : matrix) {
        // A grid row starts with a heading cell that the plain matrix does not have, so class G
        // sits at index G instead of G - 1. For V5 G1 the value 11 is at index 1.
        ZylGridRow row{ZylCell(0, 0, 0)};
        for (int value : line)
            row << ZylCell(value, 0, row.size());
        grid << row;
    }
    QCOMPARE(zylCriticiteFromAcceptabilite(grid, g, v), expected);
}

void TestScenarioStore::consequenceText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << QString();
    // The code before the dash picks the gravity line and that line's description replaces the
    // stored one: "old text" is not shown again.
    QTest::newRow("line with description")
        << QStringLiteral("30-old text")
        << QStringLiteral("30-Forte dégradation ou échec des performances du système sans impact sur la sécurité");
    // A line that exists without a description still gives the dash, so "31" is shown as "31-".
    QTest::newRow("line without description") << QStringLiteral("31") << QStringLiteral("31-");
    // A single digit is not taken for a code, so the text passes through untouched, as does a
    // two-digit code that no line has.
    QTest::newRow("one digit code kept as typed") << QStringLiteral("3-x") << QStringLiteral("3-x");
    QTest::newRow("unknown line kept as typed") << QStringLiteral("99-free text") << QStringLiteral("99-free text");
}

void TestScenarioStore::consequenceText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"consequences", stored}});
    // The column was stored raw by the fixture, so any difference between stored and shown text
    // comes from the read.
    const QVariant value = ZylBddScenariosManager::getScenarios().at(0).at(ZylScenarioColumn::Consequences).value();
    QCOMPARE(value.toString(), shown);
}

// A consequence that matches no gravity line is saved back as it was typed.
void TestScenarioStore::unmatchedConsequenceKeptOnSave()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"consequences", "77-typed by hand"}});
    ZylGrid grid = ZylBddScenariosManager::getScenarios();
    // The arguments after the row are its position and its height. The cell goes back exactly as
    // the read delivered it.
    QVERIFY(ZylBddScenariosManager::saveScenarios(grid.at(0), 0, 30));
    // Read straight from the table: going through getScenarios would show the text after its own
    // rewriting and could hide a change made by the save.
    QCOMPARE(StoreFixture::value("zylbddscenario", "consequences", s).toString(),
             QStringLiteral("77-typed by hand"));
}

void TestScenarioStore::saveWritesEveryColumn()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {});
    ZylGridRow row = ZylBddScenariosManager::getScenarios().at(0);
    // Column 0 is left alone because it holds the id that tells the save which row to write. The
    // others each get a value of their own, the column number or "t" and the number, so two
    // columns written into each other's place would be noticed.
    for (int c = 1; c < ZylScenarioColumn::Count; ++c)
        row[c] = ZylCell(ZylScenarioColumn::isInteger(c) ? QVariant(c) : QVariant(QStringLiteral("t%1").arg(c)), 0, c);
    // The likelihood is given as text and the gravity as a number: both must be stored as classes,
    // since Ci is computed from them.
    row[ZylScenarioColumn::Vi] = ZylCell(QStringLiteral("2"), 0, ZylScenarioColumn::Vi);
    row[ZylScenarioColumn::Gi] = ZylCell(3, 0, ZylScenarioColumn::Gi);
    QVERIFY(ZylBddScenariosManager::saveScenarios(row, 7, 55));

    const ZylGridRow read = ZylBddScenariosManager::getScenarios().at(0);
    for (int c = 1; c < ZylScenarioColumn::Count; ++c) {
        // Derived columns are worked out on reading, so the values put in them above do not come
        // back. Vi and Gi are checked by way of Ci.
        if (ZylScenarioColumn::isDerived(c) || c == ZylScenarioColumn::Vi || c == ZylScenarioColumn::Gi)
            continue;
        QCOMPARE(read.at(c).value().toString(), row.at(c).value().toString());
    }
    // V2 and G3 meet at criticity 2, the same case as in criticities_data.
    QCOMPARE(read.at(ZylScenarioColumn::Ci).value().toInt(), 2);
    // Position and height are not cells of the row: they come from the second and third arguments
    // of the save.
    QCOMPARE(StoreFixture::value("zylbddscenario", "position", s).toInt(), 7);
    QCOMPARE(ZylBddScenariosManager::getScenariosHeights(), QVector<int>({55}));
    QCOMPARE(StoreFixture::value("zylbddscenario", "assoCartoRow", s).toInt(),
             -1);
}

void TestScenarioStore::saveEmptyNumbersAsZero()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // The numbers start out non-zero, so a zero found later proves that the save wrote it and did
    // not just skip the field.
    const int s = StoreFixture::scenario(id, {{"gi", 4}, {"p", 2}, {"lpt", 3}});
    ZylGridRow row = ZylBddScenariosManager::getScenarios().at(0);
    // Three ways of holding no number: an empty text, a null value and a text that does not read
    // as a number. Each must be stored as 0, and the null remark as an empty text.
    row[ZylScenarioColumn::Gi] = ZylCell(QStringLiteral(""), 0, ZylScenarioColumn::Gi);
    row[ZylScenarioColumn::P] = ZylCell(QVariant(), 0, ZylScenarioColumn::P);
    row[ZylScenarioColumn::Lpt] = ZylCell(QStringLiteral("abc"), 0, ZylScenarioColumn::Lpt);
    row[ZylScenarioColumn::Remarques] = ZylCell(QVariant(), 0, ZylScenarioColumn::Remarques);
    QVERIFY(ZylBddScenariosManager::saveScenarios(row, 0, 30));
    for (const char *column : {"gi", "p", "lpt"})
        QCOMPARE(StoreFixture::value("zylbddscenario", column, s).toInt(), 0);
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(),
             QString(""));
}

void TestScenarioStore::saveTouchesOnlyCurrentAnalysis()
{
    StoreFixture db;
    const int other = db.createAnalyse(QStringLiteral("other"));
    const int foreign = StoreFixture::scenario(other, {{"remarques", "keep"}});
    // Creating a second analysis makes it the current one, which leaves the scenario above in an
    // analysis that is not current.
    db.createAnalyse();
    // Passing the id reads an analysis that is not current. Reading is allowed there, and only the
    // save below is refused.
    ZylGridRow row = ZylBddScenariosManager::getScenarios(other).at(0);
    row[ZylScenarioColumn::Remarques] = ZylCell(QStringLiteral("changed"), 0, ZylScenarioColumn::Remarques);
    // The row carries a valid id, so the refusal comes from its analysis and has to be reported,
    // not passed over in silence.
    QVERIFY(!ZylBddScenariosManager::saveScenarios(row, 0, 30));
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", foreign)
                 .toString(),
             QStringLiteral("keep"));
}

void TestScenarioStore::wholeTableSave()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    for (int i = 0; i < 3; ++i)
        StoreFixture::scenario(id, {{"remarques", QString::number(i)}}, i);
    ZylGrid grid = ZylBddScenariosManager::getScenarios();
    // The rows move with their ids, but their cells still carry the old row numbers. The save must
    // therefore place them by their index in the grid: taking the cells' own row would leave the
    // order as it was.
    std::reverse(grid.begin(), grid.end());
    // Heights go with the rows by index, so the row with remark "2", now first, gets 40.
    QVERIFY(ZylBddScenariosManager::saveScenarios(grid, {40, 50, 60}));
    const ZylGrid read = ZylBddScenariosManager::getScenarios();
    QCOMPARE(read.at(0).at(ZylScenarioColumn::Remarques).value().toString(), QStringLiteral("2"));
    QCOMPARE(read.at(2).at(ZylScenarioColumn::Remarques).value().toString(), QStringLiteral("0"));
    // Reading numbers the cells afresh: the row with remark "0" was row 0 before the save and is
    // now row 2.
    QCOMPARE(read.at(2).at(0).row(), 2);
    QCOMPARE(ZylBddScenariosManager::getScenariosHeights(), QVector<int>({40, 50, 60}));
    // Each write of a row raises its revision, from none at all too.
    QVERIFY(ZylBddScenariosManager::saveScenarios(read, {40, 50, 60}));
    // Two saves of the whole table have passed over each row since it was inserted without a
    // revision, hence 2.
    for (int revision : ZylBddScenariosManager::getScenarioRevisions(id))
        QCOMPARE(revision, 2);
}

void TestScenarioStore::rowsComeByPositionThenId()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // Written out of order, two of them on one position: the older one first.
    const QVector<int> positions = {3, 1, 3, 0, 1};
    QVector<int> ids;
    for (int i = 0; i < positions.size(); ++i)
        ids << StoreFixture::scenario(id, {{"remarques", QString::number(i)}}, positions.at(i));
    // Only the listed columns are filled. The id in column 0 comes without being asked for, and
    // the row keeps its full length so column constants still index it.
    const ZylGrid read = ZylBddScenariosManager::getScenarios(id, {ZylScenarioColumn::Remarques, ZylScenarioColumn::Ci});
    QStringList order;
    for (int r = 0; r < read.size(); ++r) {
        order << read.at(r).at(ZylScenarioColumn::Remarques).value().toString();
        QCOMPARE(read.at(r).at(0).row(), r);
        QCOMPARE(read.at(r).at(ZylScenarioColumn::Remarques).row(), r);
        QCOMPARE(read.at(r).at(ZylScenarioColumn::Ci).row(), r);
        QCOMPARE(read.at(r).at(ZylScenarioColumn::Gi).row(), 0); // not asked for: left blank
    }
    // Position 0 belongs to the row written as "3". Position 1 is shared by "1" and "4" and
    // position 3 by "0" and "2", each pair in the order of insertion.
    QCOMPARE(order, QStringList({"3", "1", "4", "0", "2"}));
    QCOMPARE(read.at(0).at(0).value().toInt(), ids.at(3));

    // The compact read gives the same values in the same order.
    const ZylScenarioColumns columns =
        ZylBddScenariosManager::getScenarioColumns(id, {ZylScenarioColumn::Remarques, ZylScenarioColumn::Ci});
    // Here the ids stand apart and the values are held as one list per column, all indexed by the
    // same row number. A column that was not asked for has an empty list.
    QCOMPARE(columns.ids.size(), read.size());
    QVERIFY(columns.values.at(ZylScenarioColumn::Gi).isEmpty());
    for (int r = 0; r < read.size(); ++r) {
        QCOMPARE(columns.ids.at(r), read.at(r).at(0).value().toInt());
        for (int c : {int(ZylScenarioColumn::Remarques), int(ZylScenarioColumn::Ci)})
            QCOMPARE(columns.values.at(c).at(r), read.at(r).at(c).value());
    }
}

void TestScenarioStore::numbersFollowTheGrid()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const QVector<int> positions = {3, 1, 3, 0, 1};
    const QStringList remarks = {"a", "b", "a", "", "b"};
    // Likelihood falls while gravity rises, from V5 G1 to V1 G5, so each row has a different pair
    // and a criticity taken from the wrong row can be noticed.
    for (int i = 0; i < positions.size(); ++i)
        QVERIFY(StoreFixture::scenario(id, {{"remarques", remarks.at(i)}, {"gi", i + 1}, {"vi", 5 - i}},
                                       positions.at(i)) > 0);
    // Asked out of grid order, a derived class among them.
    const QVector<int> columns = {ZylScenarioColumn::Ci, ZylScenarioColumn::Remarques, ZylScenarioColumn::Gi};
    // The result follows the order of this list: in at(row, n), n is the place in the list and not
    // the column constant, so 0 means Ci here and 2 means Gi.
    const std::optional<ZylScenarioNumbers> numbers = ZylBddScenariosManager::getScenarioNumbers(id, columns);
    QVERIFY(numbers.has_value());
    const ZylGrid grid = ZylBddScenariosManager::getScenarios(id, columns);
    QCOMPARE(numbers->columns, columns);
    QCOMPARE(numbers->count(), grid.size());
    // Each distinct text once, in the order the read met them.
    QCOMPARE(numbers->texts.size(), 3);
    for (int r = 0; r < grid.size(); ++r) {
        QCOMPARE(numbers->at(r, 0), grid.at(r).at(ZylScenarioColumn::Ci).value().toInt());
        // For a text column the stored number is a key into texts, so it has to be looked up
        // before it means anything.
        QCOMPARE(numbers->texts.value(numbers->at(r, 1)), grid.at(r).at(ZylScenarioColumn::Remarques).value().toString());
        QCOMPARE(numbers->at(r, 2), grid.at(r).at(ZylScenarioColumn::Gi).value().toInt());
    }
    // The row on position 0 was the fourth inserted (i = 3), and its gravity is i + 1 = 4.
    QCOMPARE(numbers->at(0, 2), 4); // position 0 first

    // An analysis that is not there still gives a result, with no rows in it. Callers must not
    // take an empty optional and a count of 0 for the same thing.
    const std::optional<ZylScenarioNumbers> none = ZylBddScenariosManager::getScenarioNumbers(-1, columns);
    QVERIFY(none.has_value());
    QCOMPARE(none->count(), 0);
}

void TestScenarioStore::counts()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // Initial classes: V1 G5 and V5 G1 give 2, V5 G5 gives 3, and V2 G9 lies outside the matrix
    // and is counted nowhere. Residual classes: V1 G1 twice gives 1, V2 G3 gives 2, and the last
    // row has none set.
    StoreFixture::scenario(id, {{"vi", 1}, {"gi", 5}, {"vr", 1}, {"gr", 1}});
    StoreFixture::scenario(id, {{"vi", 5}, {"gi", 1}, {"vr", 1}, {"gr", 1}});
    StoreFixture::scenario(id, {{"vi", 5}, {"gi", 5}, {"vr", 2}, {"gr", 3}});
    StoreFixture::scenario(id, {{"vi", 2}, {"gi", 9}});
    QCOMPARE(ZylBddScenariosManager::countCriticiteInitiale2(), 2);
    QCOMPARE(ZylBddScenariosManager::countCriticiteInitiale3(), 1);
    QCOMPARE(ZylBddScenariosManager::countCriticiteResiduelle2(), 1);
}

void TestScenarioStore::widths()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // One width per column, 25 in all. The first is 0, for the column that holds the id.
    const QVector<int> defaults = {0,   70, 70, 130, 130, 140, 140, 24, 24, 24, 24, 24, 140,
                                   180, 30, 30, 30,  30,  220, 30,  30, 30, 30, 220, 220};
    // The defaults are there as soon as the analysis exists, before any width has been saved.
    QCOMPARE(ZylBddScenariosManager::getScenariosHheader(), defaults);
    QVector<int> widths;
    // Widths from 10 to 34, all different, so a width stored under the wrong position would show.
    for (int i = 0; i < 25; ++i)
        widths << 10 + i;
    QVERIFY(ZylBddScenariosManager::saveScenariosHheader(widths));
    QCOMPARE(ZylBddScenariosManager::getScenariosHheader(), widths);

    // A width table that does not hold 25 rows is left as it is.
    QVERIFY(ZylBddSql::run(QStringLiteral("DELETE FROM zylbddscenarioshheader WHERE analyse_id = ? AND position = 24"),
                           {id}));
    QVERIFY(!ZylBddScenariosManager::saveScenariosHheader(defaults));
    // The refused save must leave no trace: the 24 widths left are those saved before, with none
    // of the defaults among them.
    QCOMPARE(ZylBddScenariosManager::getScenariosHheader(), widths.mid(0, 24));
}

void TestScenarioStore::noCurrentAnalysis()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"vi", 5}, {"gi", 5}});
    // Taken while the analysis is still current, to have a real row to offer to the save once none
    // is.
    const ZylGridRow row = ZylBddScenariosManager::getScenarios().at(0);
    // With -1 no analysis is current. Calls that name none must then find nothing and write
    // nothing, while calls given the id go on working.
    db.setCurrent(-1);
    QVERIFY(ZylBddScenariosManager::getScenarios().isEmpty());
    QVERIFY(ZylBddScenariosManager::getScenariosHheader().isEmpty());
    // A page that looked its analysis up once reads it by its id.
    QCOMPARE(ZylBddScenariosManager::getScenariosHheader(id).size(), 25);
    // 30 is the height the fixture gives a row when the test states none. Other tests here rely on
    // it too.
    QCOMPARE(ZylBddScenariosManager::getScenariosHeights(id), QVector<int>({30}));
    QCOMPARE(ZylBddScenariosManager::countCriticiteInitiale3(), 0);
    // Position 9 and height 99 differ from what is stored, so the height read next shows whether
    // the refused save wrote anyway.
    QVERIFY(!ZylBddScenariosManager::saveScenarios(row, 9, 99));
    QCOMPARE(StoreFixture::value("zylbddscenario", "height", s).toInt(), 30);
    QCOMPARE(ZylBddScenariosManager::getScenarios(id).size(), 1);
}

void TestScenarioStore::updatesInBatches_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("one row") << 1;
    // Seven rows are enough for each of the three kinds of edit below to occur at least twice.
    QTest::newRow("a few rows") << 7;
    // More rows than one statement takes: several batches, the last shorter.
    QTest::newRow("beyond one batch") << 1100;
}

// The page's save of edited rows writes what one UPDATE per row would: each
// row its own fields, the later of two edits of a row, nothing of another
// analysis.
void TestScenarioStore::updatesInBatches()
{
    QFETCH(int, rows);
    StoreFixture db;
    const int other = db.createAnalyse(QStringLiteral("other"));
    // The fixture's row of another analysis is created first, so that the analysis created next is
    // the current one during the save.
    const int foreign = StoreFixture::scenario(other, {{"remarques", "keep"}, {"gi", 1}});
    const int id = db.createAnalyse();
    QVector<int> ids;
    // Every row starts from the same known state: remark "before", gravity 1, P 1, its index as
    // position and the default height. A field that no update names must still hold this at the
    // end.
    for (int i = 0; i < rows; ++i)
        ids << StoreFixture::scenario(id, {{"remarques", "before"}, {"gi", 1}, {"p", 1}}, i);

    // Characters that could upset a statement holding its values as text: a quote, a backslash at
    // the very end, a question mark that looks like a mark, double quotes with non-Latin letters,
    // and a null string.
    const QStringList texts = {QStringLiteral("l'eau"), QStringLiteral("C:\\dossier\\"), QStringLiteral("pourquoi ?"),
                               QStringLiteral("\"cité\" Ω 漢"), QString()};
    QVector<ZylScenarioUpdate> updates;
    for (int i = 0; i < rows; ++i) {
        ZylScenarioUpdate update;
        update.id = ids.at(i);
        // The remainder by 3 decides what a row changes: its remark, its gravity and position, or
        // its height. Neighbouring rows in one batch thus change different fields, and a value
        // spilling over to the next row would be found.
        if (i % 3 == 0)
            update.cells.insert(ZylScenarioColumn::Remarques, texts.at(i % texts.size()));
        if (i % 3 == 1) {
            // The new gravity lies between 2 and 5 and so always differs from the initial 1. For i
            // = 4 it is 2 + 0 = 2.
            update.cells.insert(ZylScenarioColumn::Gi, 2 + i % 4);
            // New positions start beyond the old ones, which end at rows - 1, so no old position
            // can pass for a new one.
            update.position = rows + i;
        }
        if (i % 3 == 2)
            update.height = 40 + i % 7;
        updates << update;
    }
    // The first row edited again, the same field: the later value holds.
    ZylScenarioUpdate again;
    again.id = ids.at(0);
    again.cells.insert(ZylScenarioColumn::Remarques, QStringLiteral("later"));
    updates << again;
    // This row exists but belongs to the other analysis. It travels in the same call as the valid
    // edits.
    ZylScenarioUpdate elsewhere;
    elsewhere.id = foreign;
    elsewhere.cells.insert(ZylScenarioColumn::Remarques, QStringLiteral("changed"));
    updates << elsewhere;
    // The call succeeds although one update names a foreign row: that row is left alone and the
    // others are still written.
    QVERIFY(ZylBddScenariosManager::saveScenarioUpdates(updates));

    // Keyed by id, because a third of the rows have changed position. The select has no condition,
    // so the foreign row is in it as well.
    QHash<int, QVector<QVariant>> stored;
    QSqlQuery query(ZylBddSql::database());
    QVERIFY(query.exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7")
                           .arg(StoreFixture::q("id"), StoreFixture::q("remarques"), StoreFixture::q("gi"),
                                StoreFixture::q("p"), StoreFixture::q("position"), StoreFixture::q("height"),
                                StoreFixture::q("zylbddscenario"))));
    while (query.next())
        stored.insert(query.value(0).toInt(), {query.value(1), query.value(2), query.value(3), query.value(4),
                                               query.value(5)});
    for (int i = 0; i < rows; ++i) {
        const QVector<QVariant> row = stored.value(ids.at(i));
        // value() gives an empty list for an id that is not there. This check reports such a row
        // by its index before at() would step outside the list.
        QVERIFY2(row.size() == 5, qPrintable(QString::number(i)));
        const QString remarques = i == 0 ? QStringLiteral("later")
                                  : i % 3 == 0 ? texts.at(i % texts.size())
                                               : QStringLiteral("before");
        // QString compares a null and an empty text as equal, so the null remark passes whichever
        // of the two the database returns.
        QCOMPARE(row.at(0).toString(), remarques);
        QCOMPARE(row.at(1).toInt(), i % 3 == 1 ? 2 + i % 4 : 1);
        // P is in none of the updates and must keep its initial 1 in all rows, edited or not.
        QCOMPARE(row.at(2).toInt(), 1);
        QCOMPARE(row.at(3).toInt(), i % 3 == 1 ? rows + i : i);
        QCOMPARE(row.at(4).toInt(), i % 3 == 2 ? 40 + i % 7 : 30);
    }
    QCOMPARE(stored.value(foreign).value(0).toString(), QStringLiteral("keep"));
}

void TestScenarioStore::statementValuesKept_data()
{
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QVariant>("lookup");
    QTest::newRow("quote") << QVariant("l'eau") << QVariant("l'eau");
    QTest::newRow("backslashes") << QVariant("C:\\a\\'b") << QVariant("C:\\a\\'b");
    // The text is the first value of the update, ahead of the number and the id. If its question
    // marks were taken for marks, the values after it would land in the wrong places.
    QTest::newRow("question mark") << QVariant("pourquoi ? ?") << QVariant("pourquoi ? ?");
    QTest::newRow("double quotes and accents") << QVariant("\"Ω\" é 漢") << QVariant("\"Ω\" é 漢");
    QTest::newRow("empty") << QVariant("") << QVariant("");
    // The column holds the text "42" and the condition is given the integer 42. PostgreSQL does
    // not compare text with a bare integer, so the value has to be written in a form that still
    // matches.
    QTest::newRow("a number against text") << QVariant("42") << QVariant(42);
}

// A statement run once goes to the server with its values in it: they come
// back as they were, whatever their characters, and a number still matches
// a text column as a bound value does.
void TestScenarioStore::statementValuesKept()
{
    QFETCH(QVariant, text);
    QFETCH(QVariant, lookup);
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {});
    // The marks come in the order of the two lists, first the columns to set and then those of the
    // condition, so the values below are remark, gravity, id.
    const QString update = ZylBddSql::updateStatement(QStringLiteral("zylbddscenario"),
                                                      {QStringLiteral("remarques"), QStringLiteral("gi")},
                                                      {QStringLiteral("id")});
    QVERIFY(ZylBddSql::run(update, {text, QVariant(4), s}));
    bool ok = false;
    // The text is used a second time, now in the condition. It has to survive both as a value
    // written and as a value searched for.
    QSqlQuery query = ZylBddSql::select(
        ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"), {QStringLiteral("remarques"), QStringLiteral("gi")},
                                   {QStringLiteral("remarques"), QStringLiteral("analyse_id")}),
        {lookup, id}, &ok);
    QVERIFY(ok);
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), text.toString());
    QCOMPARE(query.value(1).toInt(), 4);
    // The analysis holds a single scenario, so a second row would mean that the condition matched
    // more than it should.
    QVERIFY(!query.next());
    // Fewer values than marks is refused, not sent.
    QVERIFY(!ZylBddSql::run(update, {text, QVariant(5)}));
    QCOMPARE(StoreFixture::value("zylbddscenario", "gi", s).toInt(), 4);
}

void TestScenarioStore::textWithNulKeptWholeOrRefused_data()
{
    // The two cases write the same text by different code: false takes saveScenarioUpdates, true
    // takes the archive, remove and restore of ZylBddScenarioRecords.
    QTest::addColumn<bool>("restored");
    QTest::newRow("the page's save of a cell") << false;
    QTest::newRow("deleted rows written back") << true;
}

// A pasted text holding a NUL (15 characters, the NUL the sixth), through
// the page's save of its cells and the undo that writes deleted rows back:
// kept whole, or refused with nothing written where the server's text holds
// no NUL. Never stored cut and said written.
void TestScenarioStore::textWithNulKeptWholeOrRefused()
{
    QFETCH(bool, restored);
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"remarques", "before"}});
    // Five characters, the NUL, then nine more. A text cut at the NUL would be "Fuite", of size 5,
    // which is neither of the sizes accepted at the end.
    const QString text = QStringLiteral("Fuite") + QChar(0) + QStringLiteral("de gaz HP");
    QCOMPARE(text.size(), 15);
    bool written = false;
    if (restored) {
        ZylBddScenarioRecords::Archive archive;
        QVERIFY(ZylBddScenarioRecords::archive({s}, &archive));
        QCOMPARE(archive.scenarios.size(), 1);
        // The text is changed in the archive and not in the table, so the restore is the first to
        // bring the NUL to the database.
        archive.scenarios[0].setValue(QStringLiteral("remarques"), text);
        {
            // Removing and restoring have to stand or fall together. If the restore is refused,
            // finish(false) must bring back the removed row, or the check for "before" at the end
            // would find no row.
            ZylBddGridTransaction transaction;
            // The restore is tried only after a successful removal, and either failure makes the
            // whole operation count as not written.
            written = ZylBddScenarioRecords::remove({s}) && ZylBddScenarioRecords::restore(archive);
            QCOMPARE(transaction.finish(written), written);
        }
    } else {
        ZylScenarioUpdate update;
        update.id = s;
        update.cells.insert(ZylScenarioColumn::Remarques, text);
        written = ZylBddScenariosManager::saveScenarioUpdates({update});
    }
    // Looked up by the id the row had at first, so a restore has to put the row back under that
    // same id.
    const QString stored = StoreFixture::value("zylbddscenario", "remarques", s).toString();
    // 15 is the whole text and 6 is the length of "before".
    QCOMPARE(stored.size(), written ? 15 : 6);
    QCOMPARE(stored, written ? text : QStringLiteral("before"));
    // PostgreSQL's text type cannot hold a NUL, so there the write must be refused. Elsewhere it
    // must go through.
    QCOMPARE(written, !ZylStoreTestDatabase::onPostgres());
}

// Reads in one transaction see one state of the analysis, also when a read
// inside opens its own (as the chart reads do): another session's change
// committed meanwhile shows only after. The server's sessions, not SQLite's.
void TestScenarioStore::nestedReadsSeeOneState()
{
    if (!ZylStoreTestDatabase::onPostgres())
        QSKIP("another session's commit between reads: on the PostgreSQL test server");
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"remarques", "first"}});
    // A read that fails returns a text of its own, so it cannot be mistaken for either state of
    // the row.
    const auto remarques = [s] {
        bool ok = false;
        QSqlQuery query = ZylBddSql::select(
            ZylBddSql::selectStatement(QStringLiteral("zylbddscenario"), {QStringLiteral("remarques")},
                                       {QStringLiteral("id")}),
            {s}, &ok);
        return ok && query.next() ? query.value(0).toString() : QStringLiteral("<not read>");
    };
    {
        // A connection under its own name is a separate session of the server. The change made
        // through it would not be hidden from a transaction that merely shared the connection.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("other_session"));
        other.setHostName(qEnvironmentVariable("QUORVANE_PG_HOST"));
        other.setPort(qEnvironmentVariableIntValue("QUORVANE_PG_PORT"));
        other.setUserName(qEnvironmentVariable("QUORVANE_PG_USER"));
        other.setDatabaseName(ZylStoreTestDatabase::serverDatabaseName());
        QVERIFY(other.open());
        {
            // The read that follows comes before the other session's change, so "first" is the
            // state this transaction must keep to its end.
            ZylBddReadTransaction outer;
            QCOMPARE(remarques(), QStringLiteral("first"));
            {
                // The inner transaction closes before the change is made. If its end also closed
                // the outer one, the read after the change would already give "second".
                ZylBddReadTransaction inner;
                QCOMPARE(remarques(), QStringLiteral("first"));
            }
            // No transaction is opened on this connection, so the update is committed as soon as
            // it has run.
            QSqlQuery change(other);
            QVERIFY(change.exec(QStringLiteral("UPDATE %1 SET %2 = 'second' WHERE %3 = %4")
                                    .arg(StoreFixture::q("zylbddscenario"), StoreFixture::q("remarques"),
                                         StoreFixture::q("id"))
                                    .arg(s)));
            QCOMPARE(remarques(), QStringLiteral("first"));
            QVERIFY(ZylBddReadTransaction::isAnyOpen());
        }
        // Leaving the block closed the outer transaction. Only now may the same read give the new
        // text.
        QVERIFY(!ZylBddReadTransaction::isAnyOpen());
        QCOMPARE(remarques(), QStringLiteral("second"));
        other.close();
    }
    // Qt wants no connection object or query left in use when a connection is removed. The block
    // above ends the life of both before this line.
    QSqlDatabase::removeDatabase(QStringLiteral("other_session"));
}


void TestScenarioStore::refusedWithoutAnalysisOrRights_data()
{
    QTest::addColumn<QString>("lost");
    // The number of times writeRefused must be sent. A missing analysis also fails the save but
    // does not count as a lost right, hence 0.
    QTest::addColumn<int>("refusals");
    QTest::newRow("nothing lost") << QString() << 0;
    QTest::newRow("the write right") << QStringLiteral("right") << 1;
    QTest::newRow("the analysis") << QStringLiteral("analysis") << 0;
}

// A save of edited rows checks, in the statements that write, that the
// analysis is still there and that the user may still write it: a refusal
// writes nothing, and a lost right is told once.
void TestScenarioStore::refusedWithoutAnalysisOrRights()
{
    QFETCH(QString, lost);
    QFETCH(int, refusals);
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"remarques", "before"}});
    // The analysis has a revision of its own. It is kept here to see whether the save raises it,
    // as a refused save must not.
    const qlonglong stamped = StoreFixture::value("zylbddanalyse", "revision", id).toLongLong();
    if (lost == QLatin1String("right"))
        QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                               .arg(db.q("zylbddanalyserights"), db.q("readWrite"),
                                                    db.q("isUserTheCreator"), db.q("analyse_id")),
                                           {false, false, id}));
    else if (lost == QLatin1String("analysis"))
        QVERIFY(ZylBddAnalyseManager::deleteAnalyse(id));
    db.setCurrent(id); // still open in this session
    // The spy is set up after the right or the analysis is gone, so it counts only what the save
    // itself sends.
    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);
    ZylScenarioUpdate update;
    update.id = s;
    // With the right lost, the revision and the former text still agree with the stored row, so
    // nothing but the missing right can cause the refusal.
    update.revision = StoreFixture::value("zylbddscenario", "revision", s).toInt();
    update.cells.insert(ZylScenarioColumn::Remarques, QStringLiteral("after"));
    update.before.insert(ZylScenarioColumn::Remarques, QStringLiteral("before"));
    const auto outcome = ZylBddScenariosManager::saveScenarioUpdates({update}, false);
    QCOMPARE(refused.count(), refusals);
    if (lost.isEmpty()) {
        QCOMPARE(outcome, ZylBddScenariosManager::SaveOutcome::Written);
        QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(), QStringLiteral("after"));
        // One save raises the revision of the analysis by exactly one.
        QCOMPARE(StoreFixture::value("zylbddanalyse", "revision", id).toLongLong(), stamped + 1);
        return;
    }
    // Both losses end in the same outcome. Only the count of signals tells the user's lost right
    // from a vanished analysis.
    QCOMPARE(outcome, ZylBddScenariosManager::SaveOutcome::Failed);
    // The stored values are compared only here, as in the other case the analysis they belonged to
    // has been deleted.
    if (lost == QLatin1String("right")) {
        QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(), QStringLiteral("before"));
        QCOMPARE(StoreFixture::value("zylbddanalyse", "revision", id).toLongLong(), stamped);
    }
}

QTEST_MAIN(TestScenarioStore)
#include "tst_scenariostore.moc"
