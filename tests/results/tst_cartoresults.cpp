/*
 * Tests the results page that redraws the map of an analysis and writes in each type "1" situation
 * the highest gravity x likelihood of its scenarios, coloured by class. init() opens a new
 * ResultsFixture before each test. A test then stores a map, scenarios and sometimes a matrix, has
 * the page drawn in its initial or residual view, and reads the table cells back. Page records the
 * calls that would leave the page, so no main window, preview or message box is needed. The last
 * tests store rows out of range and maps too large to draw.
 */
#include "ResultsFixture.h"

#include "ZylBddCartoManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylExtendedItem.h"
#include "../support/ZylRowsRead.h"

#include <QHeaderView>
#include <QTableView>
#include <QAction>
#include <QMenuBar>
#include <QtTest>

namespace {

// Written in lower case because QColor::name(), which fill() and ink() return, gives lower-case
// digits.
const QString kGreen = QStringLiteral("#00ff00");
const QString kYellow = QStringLiteral("#ffff00");
const QString kRed = QStringLiteral("#ff0000");
const QString kWhite = QStringLiteral("#ffffff");

// The page with its main-window calls and previews recorded instead of run.
class Page : public ZylCartoResultsSpreadsheet
{
public:
    // The lists grow in call order, so a test can check how many calls were made as well as their
    // content.
    QStringList calls;
    QStringList previews;
    QStringList refusals;
    // Stays false until previewExport() runs, so the check in menusBackAndExport() also fails when
    // no preview was asked for.
    bool viewMatches = false;

protected:
    void askMainWindow(const char *member) override { calls << QString::fromLatin1(member); }
    void showRefusal(const QString &text) override { refusals << text; }
    void previewExport(QTableView &view, QString &type) override
    {
        // The view prints what the grid shows: its model, its merged blocks.
        viewMatches = view.model() == cartoTable()->model() && view.columnWidth(2) == cartoTable()->columnWidth(2);
        previews << type;
    }
};

// Reads the fill from the item's own role, not from its background brush. A missing item gives an
// empty string, while an item without that role gives "#000000", the name of an invalid QColor.
QString fill(const ZylCartoResultsSpreadsheet &page, int row, int column)
{
    const QTableWidgetItem *cell = page.cartoTable()->item(row, column);
    return cell ? qvariant_cast<QColor>(cell->data(ZylExtendedItem::FillColorRole)).name() : QString();
}

QString text(const ZylCartoResultsSpreadsheet &page, int row, int column)
{
    const QTableWidgetItem *cell = page.cartoTable()->item(row, column);
    return cell ? cell->text() : QStringLiteral("<none>");
}

// Reads the text colour from the foreground brush. The cell must hold an item.
QString ink(const ZylCartoResultsSpreadsheet &page, int row, int column)
{
    return qvariant_cast<QBrush>(page.cartoTable()->item(row, column)->data(Qt::ForegroundRole)).color().name();
}

// The counters are cells of the map itself: row 1, columns 0 to 2, for classes 1, 2 and 3.
QStringList counters(const ZylCartoResultsSpreadsheet &page)
{
    return {text(page, 1, 0), text(page, 1, 1), text(page, 1, 2)};
}

// A matrix whose class depends on the cell, so that two pairs of one product differ.
QVector<QVector<int>> matrixWith(int g, int v, int criticite, int g2, int v2, int criticite2)
{
    // Rows go down from likelihood 5 and columns up from gravity 1, so (G 2, V 3) is rows[2][1].
    // Both ratings must lie within 1 to 5. Cells not named are class 1, and if both pairs name one
    // cell the second wins.
    QVector<QVector<int>> rows(5, QVector<int>(5, 1));
    rows[5 - v][g - 1] = criticite;
    rows[5 - v2][g2 - 1] = criticite2;
    return rows;
}

// A stored value an int column of SQLite keeps and PostgreSQL refuses.
bool beyondInt(const QVariantList &values)
{
    // Going through int and back changes a value that int cannot hold: 4294967299 comes back as 3.
    // An empty list gives false.
    for (const QVariant &value : values)
        if (value.toLongLong() != qlonglong(int(value.toLongLong())))
            return true;
    return false;
}

// Inserts a merged block by SQL, so that corners wider than an int can be stored. The corners come
// in column order, x being the map column and y the map row; the analysis id is added last to
// match the fifth placeholder.
bool storeSpan(int idAnalyse, const QVariantList &corners)
{
    return ZylStoreTestDatabase::exec(
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
            .arg(StoreFixture::q("zylbddcartospan"), StoreFixture::q("topLeftX"), StoreFixture::q("topLeftY"),
                 StoreFixture::q("bottomRightX"), StoreFixture::q("bottomRightY"), StoreFixture::q("analyse_id")),
        corners + QVariantList{idAnalyse});
}

// A first line of `first` cells, then `rows` - 1 lines of `others` cells.
bool storeMapOfShape(int rows, int first, int others)
{
    // The lines may differ in length, which keeps the stored cells few: 1 025 rows with 1 024
    // cells in the first and one in each other make 2 048 cells, for a grid of 1 049 600 places.
    ZylBddCartoManager::CartoGrid grid(rows);
    for (int r = 0; r < rows; ++r) {
        const int length = r == 0 ? first : others;
        grid[r].resize(length);
        for (int c = 0; c < length; ++c) {
            grid[r][c].setRow(r);
            grid[r][c].setColumn(c);
        }
    }
    return ZylBddCartoManager::saveCartoCells(grid);
}

} // namespace

// init() runs before each test function and each data row, so a row can replace the map or leave
// no current analysis without touching the next one.
class TestCartoResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void workedAnalyse_data();
    void workedAnalyse();
    void tiedProductsKeepTheFirstScenario_data();
    void tiedProductsKeepTheFirstScenario();
    void residualPairs_data();
    void residualPairs();
    void countersCountCellsNotScenarios();
    void initialViewAfterResidualIsTheSame();
    void storedLayoutIsRedrawn();
    void nothingToShowGivesAnEmptyPage_data();
    void nothingToShowGivesAnEmptyPage();
    void menusBackAndExport();
    void storedRowsOfAnotherWriter_data();
    void storedRowsOfAnotherWriter();
    void mapPastTheLargestIsRefused_data();
    void mapPastTheLargestIsRefused();

private:
    std::unique_ptr<ResultsFixture> m_store;
};

void TestCartoResults::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
}

void TestCartoResults::init()
{
    // reset(new ResultsFixture) alone would build the new fixture before destroying the old one.
    // Releasing first keeps two of them from being open together.
    m_store.reset();
    m_store.reset(new ResultsFixture);
    QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
}

// The counts are those of classes 1 to 3. The view travels as an int and is cast back to TypeData
// in the test.
void TestCartoResults::workedAnalyse_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("texts");   // (3,3), (3,4)
    QTest::addColumn<QStringList>("fills");
    QTest::addColumn<QStringList>("inks");
    QTest::addColumn<QStringList>("counts");
    // A (3x2) and B (4x3) share (3,3): B's 12 is class 3; C alone at (3,4): 20, class 3.
    QTest::newRow("initial") << int(ZylCartoResultsSpreadsheet::Initial) << QStringList{"12", "20"}
                             << QStringList{kRed, kRed} << QStringList{kWhite, kWhite} << QStringList{"0", "0", "2"};
    // Residual: A (2x2) and B (4x1) tie at 4, A comes first (class 1); C has no residual pair.
    QTest::newRow("residual") << int(ZylCartoResultsSpreadsheet::Residual) << QStringList{"4", "20"}
                              << QStringList{kGreen, kRed} << QStringList{"#000000", kWhite}
                              << QStringList{"1", "0", "1"};
}

void TestCartoResults::workedAnalyse()
{
    QFETCH(int, view);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, fills);
    QFETCH(QStringList, inks);
    QFETCH(QStringList, counts);
    QVERIFY(m_store->buildWorkedAnalyse());
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::TypeData(view));
    QCOMPARE(page.cartoTable()->rowCount(), 5);
    QCOMPARE(page.cartoTable()->columnCount(), 5);
    QCOMPARE(QStringList({text(page, 3, 3), text(page, 3, 4)}), texts);
    QCOMPARE(QStringList({fill(page, 3, 3), fill(page, 3, 4)}), fills);
    // The ink follows the fill: white on red, black on green.
    QCOMPARE(QStringList({ink(page, 3, 3), ink(page, 3, 4)}), inks);
    QCOMPARE(counters(page), counts);
    // The counters keep their colours even when they show 0, as classes 1 and 2 do in the initial
    // view.
    QCOMPARE(QStringList({fill(page, 1, 0), fill(page, 1, 1), fill(page, 1, 2)}), QStringList({kGreen, kYellow, kRed}));
    QCOMPARE(ink(page, 1, 2), kWhite);
    // Situations without a scenario are empty and white; nothing can be edited.
    QCOMPARE(text(page, 4, 4), QString());
    QCOMPARE(fill(page, 4, 4), kWhite);
    // 33 is ItemIsSelectable (1) plus ItemIsEnabled (32); the editable flag (2) is not set.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            QCOMPARE(int(page.cartoTable()->item(r, c)->flags()), 33);
}

void TestCartoResults::tiedProductsKeepTheFirstScenario_data()
{
    QTest::addColumn<bool>("twoByThreeFirst");
    QTest::addColumn<QString>("expectedFill");
    QTest::newRow("(G 2, V 3) first") << true << kGreen;
    QTest::newRow("(G 3, V 2) first") << false << kRed;
}

void TestCartoResults::tiedProductsKeepTheFirstScenario()
{
    QFETCH(bool, twoByThreeFirst);
    QFETCH(QString, expectedFill);
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setMap(4, 4, {{3, 3}}));
    // Both pairs give 6 but differ in class: (G 2, V 3) is class 1 and (G 3, V 2) is class 3. The
    // text is the same in both orders, so only the fill tells which scenario the cell kept.
    QVERIFY(ResultsFixture::setAcceptabilite(id, matrixWith(2, 3, 1, 3, 2, 3)));
    const QVariantMap twoByThree{{"gi", 2}, {"vi", 3}, {"assoCartoRow", 3}, {"assoCartoColumn", 3}};
    const QVariantMap threeByTwo{{"gi", 3}, {"vi", 2}, {"assoCartoRow", 3}, {"assoCartoColumn", 3}};
    // The order of insertion and the last argument agree, so the first scenario is the first by
    // either.
    QVERIFY(StoreFixture::scenario(id, twoByThreeFirst ? twoByThree : threeByTwo, 0) >= 0);
    QVERIFY(StoreFixture::scenario(id, twoByThreeFirst ? threeByTwo : twoByThree, 1) >= 0);
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    QCOMPARE(text(page, 3, 3), QStringLiteral("6"));
    QCOMPARE(fill(page, 3, 3), expectedFill);
}

// A residual pair counts only when both values are set: with gr 3 and vr 0 the cell shows gi x vi
// = 4, not 0. A full pair is taken even when it is larger than the initial one, 25 against 1. A
// product of 0 leaves the text empty instead of showing "0".
void TestCartoResults::residualPairs_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("residual");
    QTest::newRow("gr 3, vr 0 counts with gi x vi")
        << QVariantMap{{"gi", 2}, {"vi", 2}, {"gr", 3}, {"vr", 0}} << "4" << "4";
    QTest::newRow("both residual values set, larger than initial")
        << QVariantMap{{"gi", 1}, {"vi", 1}, {"gr", 5}, {"vr", 5}} << "1" << "25";
    QTest::newRow("zero likelihood stays empty")
        << QVariantMap{{"gi", 4}, {"vi", 0}, {"gr", 0}, {"vr", 0}} << "" << "";
}

void TestCartoResults::residualPairs()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, initial);
    QFETCH(QString, residual);
    const int id = m_store->createAnalyse();
    QVERIFY(ResultsFixture::setMap(4, 4, {{3, 3}}));
    // The tie is added here, so the data rows give ratings only; (3,3) is the situation that
    // setMap() was asked for.
    fields.insert("assoCartoRow", 3);
    fields.insert("assoCartoColumn", 3);
    QVERIFY(StoreFixture::scenario(id, fields) >= 0);
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    QCOMPARE(text(page, 3, 3), initial);
    // The same page shows both views in turn, so a text left over from the initial view would be
    // seen here.
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Residual);
    QCOMPARE(text(page, 3, 3), residual);
}

void TestCartoResults::countersCountCellsNotScenarios()
{
    const int id = m_store->createAnalyse();
    ZylBddCartoManager::CartoGrid grid;
    for (int r = 0; r < 5; ++r) {
        QVector<ZylCartoCell> line;
        for (int c = 0; c < 6; ++c) {
            ZylCartoCell cell;
            cell.setRow(r);
            cell.setColumn(c);
            const bool situation = r >= 3 && c >= 3;
            // Type "1" goes to (3,3), (3,4), (4,3) and (4,4); column 5 holds "2" in row 3 and "10"
            // in row 4.
            cell.setValue(situation ? (c == 5 ? (r == 3 ? "2" : "10") : "1") : "");
            line.append(cell);
        }
        grid.append(line);
    }
    QVERIFY(ZylBddCartoManager::saveCartoCells(grid));
    // Five scenarios of class 3 on one cell count once. With (4,4) at 5 x 4 = 20, that makes two
    // class 3 cells and not six.
    for (int i = 0; i < 5; ++i)
        QVERIFY(StoreFixture::scenario(id, {{"gi", 5}, {"vi", 5}, {"assoCartoRow", 3}, {"assoCartoColumn", 3}}, i) >= 0);
    QVERIFY(StoreFixture::scenario(id, {{"gi", 5}, {"vi", 4}, {"assoCartoRow", 4}, {"assoCartoColumn", 4}}) >= 0);
    // Types "2" and "10" stay empty whatever their links.
    QVERIFY(StoreFixture::scenario(id, {{"gi", 5}, {"vi", 5}, {"assoCartoRow", 3}, {"assoCartoColumn", 5}}) >= 0);
    QVERIFY(StoreFixture::scenario(id, {{"gi", 5}, {"vi", 5}, {"assoCartoRow", 4}, {"assoCartoColumn", 5}}) >= 0);
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    QCOMPARE(counters(page), QStringList({"0", "0", "2"}));
    QCOMPARE(text(page, 3, 5), QString());
    QCOMPARE(fill(page, 3, 5), kWhite);
    QCOMPARE(text(page, 4, 5), QString());
    // (3,4) is of type "1" but has no scenario, so it stays empty as well.
    QCOMPARE(text(page, 3, 4), QString());
}

void TestCartoResults::initialViewAfterResidualIsTheSame()
{
    QVERIFY(m_store->buildWorkedAnalyse());
    Page page;
    // Joins text, fill and ink for each cell, so a leftover in one of the three is enough to make
    // two snapshots differ.
    auto snapshot = [&page] {
        QStringList cells;
        for (int r = 0; r < page.cartoTable()->rowCount(); ++r)
            for (int c = 0; c < page.cartoTable()->columnCount(); ++c)
                cells << text(page, r, c) + QLatin1Char('/') + fill(page, r, c) + QLatin1Char('/') + ink(page, r, c);
        return cells;
    };
    page.resultByInitSlot();
    const QStringList initial = snapshot();
    page.resultByResSlot();
    // The residual view has to differ, or the last comparison would prove nothing: (3,3), for one,
    // goes from 12 to 4.
    QVERIFY(snapshot() != initial);
    page.resultByInitSlot();
    QCOMPARE(snapshot(), initial);
}

void TestCartoResults::storedLayoutIsRedrawn()
{
    QVERIFY(m_store->buildWorkedAnalyse());
    // The stored cells are read back and changed at (0,3) only, so the situations and the rest of
    // the map stay as built. The size check comes before the indexing.
    ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells();
    QCOMPARE(cells.size(), 5);
    cells[0][3].setValue(QStringLiteral("Fonction"));
    cells[0][3].setAlignment(2);
    cells[0][3].setBorderTop(true);
    cells[0][3].setRemarque(QStringLiteral("une remarque"));
    cells[0][3].setForegroundName(QStringLiteral("#123456"));
    // Only the first three columns and two rows have a stored size.
    const QVector<ZylCartoHeaderSize> widths{ZylCartoHeaderSize(50, 0, 0), ZylCartoHeaderSize(60, 0, 1),
                                             ZylCartoHeaderSize(70, 0, 2)};
    // The arguments are width, height and index: a column leaves its height at 0 and a row its
    // width.
    const QVector<ZylCartoHeaderSize> heights{ZylCartoHeaderSize(0, 40, 0), ZylCartoHeaderSize(0, 45, 1)};
    // The corners are given as column then row and are inclusive: (3, 0) to (4, 0) merges columns
    // 3 and 4 of row 0. (9, 9) lies outside the 5 x 5 map.
    const QVector<ZylCartoSpanRect> spans{ZylCartoSpanRect(3, 0, 4, 0), ZylCartoSpanRect(9, 9, 12, 12)};
    QVERIFY(ZylBddCartoManager::saveCarto(cells, widths, heights, spans));

    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    ZylCartoMainTable *grid = page.cartoTable();
    QCOMPARE(text(page, 0, 3), QStringLiteral("Fonction"));
    // 0x82 is the stored 2, AlignRight, with 0x80, AlignVCenter, added.
    QCOMPARE(grid->item(0, 3)->data(Qt::TextAlignmentRole).toInt(), 0x82);
    QVERIFY(grid->item(0, 3)->data(ZylExtendedItem::BorderTopRole).toBool());
    QCOMPARE(grid->item(0, 3)->data(ZylExtendedItem::Note1Role).toString(), QStringLiteral("une remarque"));
    QCOMPARE(ink(page, 0, 3), QStringLiteral("#123456"));
    // The green of the counter is also in the ordinary background brush, not only in the fill role
    // that fill() reads.
    QCOMPARE(grid->item(1, 0)->background().color().name(), kGreen);
    // The block inside the map is spanned; the one outside it is skipped.
    QCOMPARE(grid->columnSpan(0, 3), 2);
    QCOMPARE(grid->getAllSpanedCells().size(), 1);
    QCOMPARE(grid->columnWidth(2), 70);
    QCOMPARE(grid->rowHeight(1), 45);
    // Column 4 and row 4 have no stored size and keep the default of their header.
    QCOMPARE(grid->columnWidth(4), grid->horizontalHeader()->defaultSectionSize());
    QCOMPARE(grid->rowHeight(4), grid->verticalHeader()->defaultSectionSize());
}

void TestCartoResults::nothingToShowGivesAnEmptyPage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // -1 is a marker and not a size: the test then leaves no current analysis and does not touch
    // the map.
    QTest::newRow("no current analysis") << -1 << -1;
    QTest::newRow("no map") << 0 << 0;
    // The counters take row 1 and columns 0 to 2, so a map of one row or of two columns has no
    // room for them.
    QTest::newRow("one row") << 1 << 5;
    QTest::newRow("two columns") << 5 << 2;
}

void TestCartoResults::nothingToShowGivesAnEmptyPage()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QVERIFY(m_store->buildWorkedAnalyse());
    Page page;
    // A full page is drawn first, so the second call has to clear it and not merely draw nothing.
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    QCOMPARE(page.cartoTable()->rowCount(), 5);
    if (rows < 0)
        m_store->setCurrent(-1);
    else
        QVERIFY(ResultsFixture::setMap(rows, columns, {}));
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Residual);
    QCOMPARE(page.cartoTable()->rowCount(), 0);
    QCOMPARE(page.cartoTable()->columnCount(), 0);
}

void TestCartoResults::menusBackAndExport()
{
    QVERIFY(m_store->buildWorkedAnalyse());
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    QStringList menus;
    for (QAction *action : page.findChild<QMenuBar *>()->actions())
        menus << action->text();
    QCOMPARE(menus, QStringList({"&Tableau", "Risques", "&Editer", "Affichage"}));
    // The action is found by its visible text, so a changed label stops the test at QVERIFY(back),
    // before the pointer is used.
    QAction *back = nullptr;
    for (QAction *action : page.findChildren<QAction *>())
        if (action->text() == QStringLiteral("&Revenir aux résultats"))
            back = action;
    QVERIFY(back);
    back->trigger();
    QCOMPARE(page.calls, QStringList{"showMainApp"});
    // The slot ends in the overridden previewExport(), which records the type and compares the
    // view with the grid while the call runs.
    page.pdfSinglePageSlot();
    QCOMPARE(page.previews, QStringList{"pdf_singlepage"});
    QVERIFY(page.viewMatches);
}


// Rows that another user of a shared database could have written: ties and
// blocks no map holds, ratings whose product passes an int.
void TestCartoResults::storedRowsOfAnotherWriter_data()
{
    QTest::addColumn<QVariantMap>("scenario"); // none when empty
    QTest::addColumn<QVariantList>("span");    // none when empty
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("texts"); // (3,3), (3,4)
    QTest::addColumn<QStringList>("counts");
    const int initial = ZylCartoResultsSpreadsheet::Initial;
    const QStringList worked{"12", "20"};
    const QStringList workedCounts{"0", "0", "2"};
    // 5 x 5 = 25 would beat the 12 and the 20 of the worked analysis, so a tie narrowed by mistake
    // onto (3,3) or (3,4) would change the texts.
    const auto tie = [](qlonglong row, qlonglong column) {
        return QVariantMap{{"gi", 5}, {"vi", 5}, {"assoCartoRow", row}, {"assoCartoColumn", column}};
    };
    QTest::newRow("tie at row 2^32 - 5, -5 as an int")
        << tie(4294967291LL, 3) << QVariantList() << initial << worked << workedCounts;
    QTest::newRow("tie at row 2^32 + 3, 3 as an int")
        << tie(4294967299LL, 3) << QVariantList() << initial << worked << workedCounts;
    QTest::newRow("tie at column 2^32 + 4, 4 as an int")
        << tie(3, 4294967300LL) << QVariantList() << initial << worked << workedCounts;
    // 2147483647 x 2 is 4294967294, which would be -2 in an int. The product is shown in full, but
    // such a gravity has no cell in the matrix, so (3,3) counts in no class and only (3,4) is
    // left.
    QTest::newRow("gravity x likelihood past an int")
        << QVariantMap{{"gi", 2147483647}, {"vi", 2}, {"assoCartoRow", 3}, {"assoCartoColumn", 3}} << QVariantList()
        << initial << QStringList{"4294967294", "20"} << QStringList{"0", "0", "1"};
    // 65536 x 65536 is 2^32, which would be 0 in a 32-bit int and would lose to the 20 of scenario
    // C in the same cell. Only the class 1 of (3,3) is counted.
    QTest::newRow("residual pair past an int")
        << QVariantMap{{"gi", 1}, {"vi", 1}, {"gr", 65536}, {"vr", 65536}, {"assoCartoRow", 3}, {"assoCartoColumn", 4}}
        << QVariantList() << int(ZylCartoResultsSpreadsheet::Residual) << QStringList{"4", "4294967296"}
        << QStringList{"1", "0", "0"};
    // From 0 to 2147483647 the block covers 2^31 columns, one more than an int can hold.
    QTest::newRow("block to the largest int") << QVariantMap() << QVariantList{0, 0, 2147483647, 2147483647}
                                              << initial << worked << workedCounts;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    // The block ends at (2, 2), inside the map, and is still left out.
    QTest::newRow("block from the lowest int") << QVariantMap() << QVariantList{-2147483647 - 1, -2147483647 - 1, 2, 2}
                                               << initial << worked << workedCounts;
    // As ints these corners would be (3, 0) and (4, 0), a block that the map could hold.
    QTest::newRow("block at column 2^32 + 3, 3 as an int")
        << QVariantMap() << QVariantList{4294967299LL, 0, 4294967300LL, 0} << initial << worked << workedCounts;
}

void TestCartoResults::storedRowsOfAnotherWriter()
{
    QFETCH(QVariantMap, scenario);
    QFETCH(QVariantList, span);
    QFETCH(int, view);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, counts);
    // Only the rows with a value wider than an int are skipped; the others run on PostgreSQL too.
    if (ZylStoreTestDatabase::onPostgres() && beyondInt(scenario.values() + span))
        QSKIP("PostgreSQL keeps these columns in 32 bits");
    QVERIFY(m_store->buildWorkedAnalyse());
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    // Counted before the extra rows go in, so the check further down does not depend on how many
    // blocks the worked analysis has.
    const int blocks = page.cartoTable()->getAllSpanedCells().size();

    if (!scenario.isEmpty()) {
        // take() also removes the tie from the fields: the scenario is created without it, then
        // tieAsStored() receives the row and the column as 64-bit values.
        const qlonglong row = scenario.take("assoCartoRow").toLongLong();
        const qlonglong column = scenario.take("assoCartoColumn").toLongLong();
        const int id = StoreFixture::scenario(m_store->analyseId(), scenario, 9);
        QVERIFY(id >= 0 && StoreFixture::tieAsStored(id, row, column));
    }
    if (!span.isEmpty())
        QVERIFY(storeSpan(m_store->analyseId(), span));
    page.populateFromBdd(ZylCartoResultsSpreadsheet::TypeData(view));
    QCOMPARE(page.cartoTable()->rowCount(), 5);
    QCOMPARE(QStringList({text(page, 3, 3), text(page, 3, 4)}), texts);
    QCOMPARE(counters(page), counts);
    QCOMPARE(page.cartoTable()->getAllSpanedCells().size(), blocks);
    // One odd row does not make the page refuse the map: the rest is drawn as usual.
    QVERIFY(page.refusals.isEmpty());
}

void TestCartoResults::mapPastTheLargestIsRefused_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("first"); // cells of the first line
    QTest::addColumn<int>("others");
#ifndef QUORVANE_SANITIZE_BUILD
    // 46 341 x 46 341 passes an int. AddressSanitizer's quarantine takes
    // minutes to free these 92 681 cells: the normal build alone runs it.
    QTest::newRow("46 341 cells in row 0, 46 340 one-cell rows") << 46341 << 46341 << 1;
#endif
    // 32 768 x 3 is 98 304 places and 1 025 x 1 024 is 1 049 600. Both fit an int, so the refusal
    // does not depend on an overflow.
    QTest::newRow("32 768 rows, three cells in row 0") << 32768 << 3 << 1;
    QTest::newRow("1 025 rows, 1 024 cells in row 0") << 1025 << 1024 << 1;
}

void TestCartoResults::mapPastTheLargestIsRefused()
{
    QFETCH(int, rows);
    QFETCH(int, first);
    QFETCH(int, others);
    QVERIFY(m_store->buildWorkedAnalyse());
    QVERIFY(storeMapOfShape(rows, first, others));
    Page page;
    // Created once the map is stored and just before the page is filled. The smallest map here has
    // 2 048 cells, so reading them would go far past the limit of 100 rows.
    ZylRowsRead read;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    // Refused from two counts, before a single cell is read.
    if (read.isCounting())
        QVERIFY2(read.rows() < 100, qPrintable(QString::number(read.rows())));
    QCOMPARE(page.cartoTable()->rowCount(), 0);
    QCOMPARE(page.cartoTable()->columnCount(), 0);
    // The user gets a single message, which gives the number of rows and the number of cells in
    // the first line as the columns.
    QCOMPARE(page.refusals.size(), 1);
    QVERIFY2(page.refusals.first().contains(QStringLiteral("(%1 lignes, %2 colonnes)").arg(rows).arg(first)),
             qPrintable(page.refusals.first()));
}

// The page is a widget and needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestCartoResults)
#include "tst_cartoresults.moc"
