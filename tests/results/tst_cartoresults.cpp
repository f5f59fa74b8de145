#include "ResultsFixture.h"

#include "ZylBddCartoManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoResultsSpreadsheet.h"
#include "ZylExtendedItem.h"

#include <QHeaderView>
#include <QTableView>
#include <QAction>
#include <QMenuBar>
#include <QtTest>

namespace {

const QString kGreen = QStringLiteral("#00ff00");
const QString kYellow = QStringLiteral("#ffff00");
const QString kRed = QStringLiteral("#ff0000");
const QString kWhite = QStringLiteral("#ffffff");

// The page with its main-window calls and previews recorded instead of run.
class Page : public ZylCartoResultsSpreadsheet
{
public:
    QStringList calls;
    QStringList previews;
    bool viewMatches = false;

protected:
    void askMainWindow(const char *member) override { calls << QString::fromLatin1(member); }
    void previewExport(QTableView &view, QString &type) override
    {
        // The view prints what the grid shows: its model, its merged blocks.
        viewMatches = view.model() == cartoTable()->model() && view.columnWidth(2) == cartoTable()->columnWidth(2);
        previews << type;
    }
};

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

QString ink(const ZylCartoResultsSpreadsheet &page, int row, int column)
{
    return qvariant_cast<QBrush>(page.cartoTable()->item(row, column)->data(Qt::ForegroundRole)).color().name();
}

QStringList counters(const ZylCartoResultsSpreadsheet &page)
{
    return {text(page, 1, 0), text(page, 1, 1), text(page, 1, 2)};
}

// A matrix whose class depends on the cell, so that two pairs of one product differ.
QVector<QVector<int>> matrixWith(int g, int v, int criticite, int g2, int v2, int criticite2)
{
    QVector<QVector<int>> rows(5, QVector<int>(5, 1));
    rows[5 - v][g - 1] = criticite;
    rows[5 - v2][g2 - 1] = criticite2;
    return rows;
}

} // namespace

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

private:
    std::unique_ptr<ResultsFixture> m_store;
};

void TestCartoResults::initTestCase()
{
    ZYL_SKIP_WITHOUT_WANTED_SERVER();
}

void TestCartoResults::init()
{
    m_store.reset();
    m_store.reset(new ResultsFixture);
    QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
}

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
    QCOMPARE(QStringList({ink(page, 3, 3), ink(page, 3, 4)}), inks);
    QCOMPARE(counters(page), counts);
    QCOMPARE(QStringList({fill(page, 1, 0), fill(page, 1, 1), fill(page, 1, 2)}), QStringList({kGreen, kYellow, kRed}));
    QCOMPARE(ink(page, 1, 2), kWhite);
    // Situations without a scenario are empty and white; nothing can be edited.
    QCOMPARE(text(page, 4, 4), QString());
    QCOMPARE(fill(page, 4, 4), kWhite);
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
    QVERIFY(ResultsFixture::setAcceptabilite(id, matrixWith(2, 3, 1, 3, 2, 3)));
    const QVariantMap twoByThree{{"gi", 2}, {"vi", 3}, {"assoCartoRow", 3}, {"assoCartoColumn", 3}};
    const QVariantMap threeByTwo{{"gi", 3}, {"vi", 2}, {"assoCartoRow", 3}, {"assoCartoColumn", 3}};
    QVERIFY(StoreFixture::scenario(id, twoByThreeFirst ? twoByThree : threeByTwo, 0) >= 0);
    QVERIFY(StoreFixture::scenario(id, twoByThreeFirst ? threeByTwo : twoByThree, 1) >= 0);
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    QCOMPARE(text(page, 3, 3), QStringLiteral("6"));
    QCOMPARE(fill(page, 3, 3), expectedFill);
}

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
    fields.insert("assoCartoRow", 3);
    fields.insert("assoCartoColumn", 3);
    QVERIFY(StoreFixture::scenario(id, fields) >= 0);
    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    QCOMPARE(text(page, 3, 3), initial);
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
            cell.setValue(situation ? (c == 5 ? (r == 3 ? "2" : "10") : "1") : "");
            line.append(cell);
        }
        grid.append(line);
    }
    QVERIFY(ZylBddCartoManager::saveCartoCells(grid));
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
    QCOMPARE(text(page, 3, 4), QString());
}

void TestCartoResults::initialViewAfterResidualIsTheSame()
{
    QVERIFY(m_store->buildWorkedAnalyse());
    Page page;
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
    QVERIFY(snapshot() != initial);
    page.resultByInitSlot();
    QCOMPARE(snapshot(), initial);
}

void TestCartoResults::storedLayoutIsRedrawn()
{
    QVERIFY(m_store->buildWorkedAnalyse());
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
    const QVector<ZylCartoHeaderSize> heights{ZylCartoHeaderSize(0, 40, 0), ZylCartoHeaderSize(0, 45, 1)};
    const QVector<ZylCartoSpanRect> spans{ZylCartoSpanRect(3, 0, 4, 0), ZylCartoSpanRect(9, 9, 12, 12)};
    QVERIFY(ZylBddCartoManager::saveCarto(cells, widths, heights, spans));

    Page page;
    page.populateFromBdd(ZylCartoResultsSpreadsheet::Initial);
    ZylCartoMainTable *grid = page.cartoTable();
    QCOMPARE(text(page, 0, 3), QStringLiteral("Fonction"));
    QCOMPARE(grid->item(0, 3)->data(Qt::TextAlignmentRole).toInt(), 0x82);
    QVERIFY(grid->item(0, 3)->data(ZylExtendedItem::BorderTopRole).toBool());
    QCOMPARE(grid->item(0, 3)->data(ZylExtendedItem::Note1Role).toString(), QStringLiteral("une remarque"));
    QCOMPARE(ink(page, 0, 3), QStringLiteral("#123456"));
    QCOMPARE(grid->item(1, 0)->background().color().name(), kGreen);
    // The block inside the map is spanned; the one outside it is skipped.
    QCOMPARE(grid->columnSpan(0, 3), 2);
    QCOMPARE(grid->getAllSpanedCells().size(), 1);
    QCOMPARE(grid->columnWidth(2), 70);
    QCOMPARE(grid->rowHeight(1), 45);
    QCOMPARE(grid->columnWidth(4), grid->horizontalHeader()->defaultSectionSize());
    QCOMPARE(grid->rowHeight(4), grid->verticalHeader()->defaultSectionSize());
}

void TestCartoResults::nothingToShowGivesAnEmptyPage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("no current analysis") << -1 << -1;
    QTest::newRow("no map") << 0 << 0;
    QTest::newRow("one row") << 1 << 5;
    QTest::newRow("two columns") << 5 << 2;
}

void TestCartoResults::nothingToShowGivesAnEmptyPage()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QVERIFY(m_store->buildWorkedAnalyse());
    Page page;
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
    QAction *back = nullptr;
    for (QAction *action : page.findChildren<QAction *>())
        if (action->text() == QStringLiteral("&Revenir aux résultats"))
            back = action;
    QVERIFY(back);
    back->trigger();
    QCOMPARE(page.calls, QStringList{"showMainApp"});
    page.pdfSinglePageSlot();
    QCOMPARE(page.previews, QStringList{"pdf_singlepage"});
    QVERIFY(page.viewMatches);
}

QTEST_MAIN(TestCartoResults)
#include "tst_cartoresults.moc"
