/*
 * Checks the page that lists the class 3 scenarios, from the ordering rule alone up to its
 * headers, hidden columns, sizes, menus and print copy. Apart from the ordering cases, the tests
 * work on a ResultsFixture database: they change it through the managers or direct SQL, call
 * populate() and read the table back. A change in the store is looked for only after a new
 * populate(). MajorTestPage stands in for the real page and records what it asks of the main
 * window, so these requests can be compared as lists.
 */
#include "ResultsFixture.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddFichesManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylCartoFicheVisualisor.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioTable.h"
#include "ZylScenariosMajeursSpreadSheet.h"
#include "ZylStoreTestDatabase.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

using Col = ZylScenarioColumn;

// The page with its main-window calls and windows recorded.
class MajorTestPage : public ZylScenariosMajeursSpreadSheet
{
public:
    using ZylScenariosMajeursSpreadSheet::ZylScenariosMajeursSpreadSheet;
    using ZylScenariosMajeursSpreadSheet::bddOpenEvtRedouteSlot;
    using ZylScenariosMajeursSpreadSheet::closeRequired;

    // Requests in the order made, each as member name and id, so a test can check the sequence and
    // that nothing else was asked.
    QList<QPair<QByteArray, int>> calls;
    // Plain pointers to windows that are recorded but not shown; an entry must not be used once
    // its window has been closed, as it may delete itself.
    QList<QWidget *> windows;

    // A missing cell reads as empty text, whereas header() needs the column to have a header item.
    QString text(int row, int column) const
    {
        const QTableWidgetItem *cell = getTable()->item(row, column);
        return cell ? cell->text() : QString();
    }
    QString header(int column) const { return getTable()->horizontalHeaderItem(column)->text(); }

protected:
    void askMainWindow(const char *member, int id) override { calls << qMakePair(QByteArray(member), id); }
    void showWindow(QWidget *window) override { windows << window; }
};

class TestScenariosMajeurs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, and a skip raised here skips them all.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void order_data();
    void order();
    void workedAnalyseShowsItsMajorScenarios();
    void analyseWithoutMajorScenarioShowsHeadersOnly();
    void impactTargetColumnsFollowTheTargets();
    void storedSizesFollowTheirScenarios();
    void seeOpensTheViewerWithoutSaving();
    void menusAndToolBar();
    void printCopyKeepsHiddenColumnsNarrow();
};

namespace {

// Scenario rows as the store gives them: Gi, Vi, Ci in position order, the
// position as the record id.
ZylGrid rows(const QVector<QVector<QVariant>> &ratings)
{
    // Every column gets a cell, so the ordering code can read any of them; only the id and the
    // three ratings carry a value.
    ZylGrid grid;
    for (int i = 0; i < ratings.size(); ++i) {
        ZylGridRow row(Col::Count);
        for (int c = 0; c < Col::Count; ++c)
            row[c] = ZylCell(QString(), i, c);
        row[Col::Id].setValue(i);
        row[Col::Gi].setValue(ratings.at(i).value(0));
        row[Col::Vi].setValue(ratings.at(i).value(1));
        row[Col::Ci].setValue(ratings.at(i).value(2));
        grid << row;
    }
    return grid;
}

// The position counts from 0 and must exist. The target at position p is shown in table column 7 +
// p.
int targetId(int position)
{
    return ZylBddCibleImpactManager::getCiblesImpact().at(position).value(0).value().toInt();
}

// Writes to the table behind the page's back, so the page shows the new name only after its next
// populate().
void renameTarget(int id, const QString &name)
{
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(StoreFixture::q(QStringLiteral("zylbddcibleimpact")),
                                        StoreFixture::q(QStringLiteral("name")), StoreFixture::q(QStringLiteral("id"))),
                               {name, id});
}

} // namespace

void TestScenariosMajeurs::order_data()
{
    // The expected numbers are positions in the ratings list, in display order, with the dropped
    // rows left out.
    QTest::addColumn<QVector<QVector<QVariant>>>("ratings");
    QTest::addColumn<QVector<int>>("expected");

    // Both products are 20, so Gi decides: 5 comes before 4.
    QTest::newRow("same product: larger Gi first")
        << QVector<QVector<QVariant>>{{4, 5, 3}, {5, 4, 3}} << QVector<int>{1, 0};
    QTest::newRow("larger product first") << QVector<QVector<QVariant>>{{3, 5, 3}, {5, 5, 3}} << QVector<int>{1, 0};
    // Product 25 leads; the three rows at 16 with the same Gi must stay in the order 0, 2, 3,
    // which calls for a stable sort.
    QTest::newRow("equal keys keep their position")
        << QVector<QVector<QVariant>>{{4, 4, 3}, {5, 5, 3}, {4, 4, 3}, {4, 4, 3}} << QVector<int>{1, 0, 2, 3};
    // Position 0 has the largest product, 25, but is class 2 and drops out, as do the ratings
    // whose class is not a number. What remains is position 1 (20), then position 4 (10).
    QTest::newRow("only class 3 stays")
        << QVector<QVector<QVariant>>{{5, 5, 2}, {5, 4, 3}, {1, 1, QString()}, {5, 5, QStringLiteral("x")}, {2, 5, 3}}
        << QVector<int>{1, 4};
    QTest::newRow("no scenario") << QVector<QVector<QVariant>>{} << QVector<int>{};
}

void TestScenariosMajeurs::order()
{
    QFETCH(QVector<QVector<QVariant>>, ratings);
    QFETCH(QVector<int>, expected);
    QCOMPARE(ZylScenariosMajeursSpreadSheet::majorOrder(rows(ratings)), expected);
}

void TestScenariosMajeurs::workedAnalyseShowsItsMajorScenarios()
{
    // Declared before the page, so the page is destroyed first and the database outlives it.
    ResultsFixture db;
    QVERIFY(db.buildWorkedAnalyse());
    MajorTestPage page;
    page.populate();
    // A is class 2; C (5 x 4 = 20) comes before B (4 x 3 = 12).
    QTableWidget *grid = page.getTable();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 25);
    QCOMPARE(page.text(0, Col::Id), QString::number(db.scenarioC()));
    QCOMPARE(page.text(1, Col::Id), QString::number(db.scenarioB()));
    QCOMPARE(page.text(0, Col::Consequences), QStringLiteral("Cc"));
    QCOMPARE(page.text(1, Col::Gi), QStringLiteral("4"));
    QCOMPARE(page.text(1, Col::Ci), QStringLiteral("3"));
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            // 33 is ItemIsSelectable (1) plus ItemIsEnabled (32): the cells can be selected and
            // copied but not edited, as ItemIsEditable (2) is missing.
            QCOMPARE(int(grid->item(r, c)->flags()), 33);
            QVERIFY(!grid->item(r, c)->data(ZylScenarioItem::IncoherentRole).toBool());
            // Table items are not QObjects, so qobject_cast would not do here.
            QVERIFY(dynamic_cast<ZylScenarioItem *>(grid->item(r, c)));
        }
    }
    QVERIFY(grid->isColumnHidden(0));
    QCOMPARE(page.header(13), QStringLiteral("Conséquences"));
    QCOMPARE(page.header(7), QStringLiteral("T"));
    QCOMPARE(grid->horizontalHeader()->minimumHeight(), 80);
    QCOMPARE(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
    QCOMPARE(page.getDangerList(), (QStringList{"D1", "D2"}));
    QCOMPARE(page.getSystemeList(), QStringList{"S1"});
    QVERIFY(!page.getGraviteList().isEmpty());
    // Only the first entry is looked at, for the dash in its text.
    QVERIFY(page.getGraviteList().first().contains(QLatin1Char('-')));
}

void TestScenariosMajeurs::analyseWithoutMajorScenarioShowsHeadersOnly()
{
    ResultsFixture db;
    const int id = db.createAnalyse();
    // Product 1, the lowest rating there is, so the page has a scenario in store but none to list.
    StoreFixture::scenario(id, {{"gi", 1}, {"vi", 1}}, 0);
    MajorTestPage page;
    page.populate();
    QCOMPARE(page.getTable()->rowCount(), 0);
    // The last of the 25 columns must have its header even though no row was added.
    QCOMPARE(page.header(24), QStringLiteral("Remarques"));
}

void TestScenariosMajeurs::impactTargetColumnsFollowTheTargets()
{
    ResultsFixture db;
    QVERIFY(db.buildWorkedAnalyse());
    MajorTestPage page;
    page.populate();
    // The header comes from the target's third field, not from its name, which is why it is the
    // same again after the renames below.
    const QString letter = ZylBddCibleImpactManager::getCiblesImpact().at(1).value(2).value().toString();
    QCOMPARE(page.header(8), letter);
    QVERIFY(!page.getTable()->isColumnHidden(8));

    // Position 1 belongs to column 8. The id is kept because both renames must hit the same
    // record.
    const int second = targetId(1);
    renameTarget(second, QStringLiteral(""));
    page.populate();
    QVERIFY(page.getTable()->isColumnHidden(8));
    // The neighbouring column shows that only the renamed target was affected.
    QVERIFY(!page.getTable()->isColumnHidden(9));
    renameTarget(second, QStringLiteral("Retour"));
    page.populate();
    QVERIFY(!page.getTable()->isColumnHidden(8));
    QCOMPARE(page.header(8), letter);

    // A sixth target has no column: column 12 keeps its header and stays shown.
    ZylStoreTestDatabase::exec(
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
            .arg(StoreFixture::q(QStringLiteral("zylbddcibleimpact")), StoreFixture::q(QStringLiteral("name")),
                 StoreFixture::q(QStringLiteral("index")), StoreFixture::q(QStringLiteral("realIndex")),
                 StoreFixture::q(QStringLiteral("position")), StoreFixture::q(QStringLiteral("analyse_id"))),
        {QStringLiteral("Sixième"), QStringLiteral("Z"), QStringLiteral("Z"), 5, db.analyseId()});
    // By the 7 + p rule, the extra targets at positions 5 and 6 would fall on columns 12 and 13,
    // which belong to other data. Neither may be renamed or hidden by them.
    ZylStoreTestDatabase::exec(
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
            .arg(StoreFixture::q(QStringLiteral("zylbddcibleimpact")), StoreFixture::q(QStringLiteral("name")),
                 StoreFixture::q(QStringLiteral("index")), StoreFixture::q(QStringLiteral("realIndex")),
                 StoreFixture::q(QStringLiteral("position")), StoreFixture::q(QStringLiteral("analyse_id"))),
        {QStringLiteral(""), QStringLiteral("Y"), QStringLiteral("Y"), 6, db.analyseId()});
    // Makes sure both inserts reached the analysis; otherwise the checks below would pass without
    // testing anything.
    QCOMPARE(ZylBddCibleImpactManager::getCiblesImpact().size(), 7);
    page.populate();
    QCOMPARE(page.header(12), QStringLiteral("Traitements déjà existants dont moyens de détection ou d'alerte"));
    QVERIFY(!page.getTable()->isColumnHidden(12));
    QVERIFY(!page.getTable()->isColumnHidden(13));
}

void TestScenariosMajeurs::storedSizesFollowTheirScenarios()
{
    ResultsFixture db;
    QVERIFY(db.buildWorkedAnalyse());
    // The heights are stored per scenario: 44 for B, 66 for C. As C is listed first, row 0 must be
    // 66 and row 1 must be 44, so a height has to follow its record and not its place.
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(StoreFixture::q(QStringLiteral("zylbddscenario")),
                                        StoreFixture::q(QStringLiteral("height")), StoreFixture::q(QStringLiteral("id"))),
                               {44, db.scenarioB()});
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(StoreFixture::q(QStringLiteral("zylbddscenario")),
                                        StoreFixture::q(QStringLiteral("height")), StoreFixture::q(QStringLiteral("id"))),
                               {66, db.scenarioC()});
    // One width per column, saved as a whole list. The current list is read first so that only one
    // entry changes.
    QVector<int> widths = ZylBddScenariosManager::getScenariosHheader();
    QCOMPARE(widths.size(), 25);
    widths[Col::Remarques] = 321;
    QVERIFY(ZylBddScenariosManager::saveScenariosHheader(widths));
    MajorTestPage page;
    page.populate();
    QCOMPARE(page.getTable()->rowHeight(0), 66);
    QCOMPARE(page.getTable()->rowHeight(1), 44);
    QCOMPARE(page.getTable()->columnWidth(Col::Remarques), 321);
    // Qt reports width 0 for a hidden column, whatever width is stored for it.
    QCOMPARE(page.getTable()->columnWidth(0), 0);
}

void TestScenariosMajeurs::seeOpensTheViewerWithoutSaving()
{
    ResultsFixture db;
    QVERIFY(db.buildWorkedAnalyse());
    // The sheet is saved with id cell 0 unset; after the save that cell is read back as the new
    // record's id, needed for the link and for the expected call.
    ZylGridRow entry(12);
    entry[1] = ZylCell(QStringLiteral("Fiche B"), 0, 1);
    QVERIFY(ZylBddFichesManager::saveGestionFicheReducRisque(entry, 0));
    const int sheetId = entry.at(0).value().toInt();
    // The link must exist before populate(), because the sheet count is checked on the cells built
    // there.
    ZylStoreTestDatabase::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                   .arg(StoreFixture::q(QStringLiteral("zylbddrisquescenarioasso")),
                                        StoreFixture::q(QStringLiteral("scenario_id")),
                                        StoreFixture::q(QStringLiteral("fiche_id"))),
                               {db.scenarioB(), sheetId});
    MajorTestPage page;
    page.populate();
    // The row shows its linked sheet as the scenario table does.
    QCOMPARE(page.getTable()->item(1, Col::ActionMaitrise)->data(ZylScenarioItem::RiskSheetCountRole).toInt(), 1);
    page.getTable()->setRangeSelected(QTableWidgetSelectionRange(1, 3, 1, 5), true);
    emit page.scenarioTable()->seeFichesRisqueSignal();
    // The viewer is looked up among the page's children, so it has to be created with the page as
    // an ancestor. QPointer turns null if the viewer is destroyed.
    QPointer<ZylCartoFicheVisualisor> viewer = page.findChild<ZylCartoFicheVisualisor *>();
    QVERIFY(viewer);
    QCOMPARE(viewer->kind(), 0);
    QCOMPARE(viewer->sheetTable()->rowCount(), 1);
    QCOMPARE(viewer->sheetTable()->item(0, 1)->text(), QStringLiteral("Fiche B"));
    emit viewer->sheetTable()->cellDoubleClicked(0, 2);
    // Exactly two requests, in this order: load the sheet by its record id, not its row number,
    // then bring the main window forward. Any further call, such as one to save, would break the
    // comparison.
    const QList<QPair<QByteArray, int>> expected{{"loadFichesRisquesSignal", sheetId}, {"showMainApp", -1}};
    QCOMPARE(page.calls, expected);

    // Cleared so that the next comparison sees only what closing asks for.
    page.calls.clear();
    page.closeRequired();
    QCOMPARE(page.calls, (QList<QPair<QByteArray, int>>{{"showMainApp", -1}}));
}

void TestScenariosMajeurs::menusAndToolBar()
{
    ResultsFixture db;
    QVERIFY(db.isOpen());
    // populate() is not called: the menus and tool bars must be complete as soon as the page is
    // constructed.
    MajorTestPage page;
    auto *bar = page.findChild<QMenuBar *>();
    QVERIFY(bar);
    QStringList menus;
    for (QAction *action : bar->actions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{"&Tableau", "Fiches", "Affichage"}));
    QStringList table;
    for (QAction *action : bar->actions().at(0)->menu()->actions())
        table << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(table, (QStringList{"Exporter", "&Revenir en arrière", "|"}));
    QStringList sheets;
    // Joins each submenu with its first entry; both must offer the view action first.
    for (QAction *action : bar->actions().at(1)->menu()->actions())
        sheets << action->text() + QLatin1Char('>') + action->menu()->actions().first()->text();
    QCOMPARE(sheets, (QStringList{"Plan de Réduction des Risques Initiaux>Voir",
                                  "Catalogue des Paramètres de Sécurité>Voir"}));
    QCOMPARE(bar->actions().at(2)->menu()->actions().size(), 11);

    // The second tool bar: its menu bar, a spacer, then the openers.
    QStringList tools;
    // Goes through all the tool bars of the page. Embedded widgets, such as the menu bar and the
    // spacer, appear as actions without text and are left out.
    for (QToolBar *toolBar : page.findChildren<QToolBar *>())
        for (QAction *action : toolBar->actions())
            if (!action->text().isEmpty())
                tools << action->text();
    QCOMPARE(tools, (QStringList{"Afficher les Index", "Afficher la base des ER/EC/EA",
                                 "Afficher la base des Actions de Maîtrise des Risques",
                                 "Afficher l'Echelle d'Impact", "Afficher l'Echelle de Gravité",
                                 "Afficher le Référentiel d'Acceptabilité", "Afficher l'Echelle de Vraisemblance",
                                 "Afficher l'Echelle de Criticité", "Afficher la Cartographie des SD"}));

    page.bddOpenEvtRedouteSlot();
    // The opener must hand its window to showWindow() once, as a top-level window. With
    // WA_DeleteOnClose it deletes itself on closing, so nobody else should delete it after that.
    QCOMPARE(page.windows.size(), 1);
    QVERIFY(page.windows.first()->isWindow());
    QVERIFY(page.windows.first()->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(page.windows.first()->minimumSize(), QSize(800, 600));
}

void TestScenariosMajeurs::printCopyKeepsHiddenColumnsNarrow()
{
    ResultsFixture db;
    QVERIFY(db.buildWorkedAnalyse());
    // Position 2 belongs to column 9, the one checked in the copy below.
    renameTarget(targetId(2), QStringLiteral(""));
    MajorTestPage page;
    page.populate();
    // The caller owns the copy. The scoped pointer deletes it before the page, which is declared
    // earlier, is destroyed.
    QScopedPointer<QTableWidget> copy(page.buildPrintCopy());
    QCOMPARE(copy->rowCount(), 2);
    QCOMPARE(copy->columnWidth(9), 0);
    QVERIFY(copy->isColumnHidden(0));
    // Row 0 is scenario C, so the copy keeps the display order of the page as well as its texts.
    QCOMPARE(copy->item(0, Col::Consequences)->text(), QStringLiteral("Cc"));
    QCOMPARE(copy->horizontalHeaderItem(7)->text(), page.header(7));
}

// Widgets need a full QApplication, unlike the engine test, which runs without a GUI.
QTEST_MAIN(TestScenariosMajeurs)
#include "tst_scenariosmajeurs.moc"
