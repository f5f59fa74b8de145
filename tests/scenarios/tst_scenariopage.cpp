/*
 * Tests the scenario page from loading to leaving: cell edits and what they derive, undo, drops,
 * exports, saves, and saves that meet another session's changes. Tests write to a store fixture,
 * load one page or two on it, act, then compare the table, the stored fields, and what the user
 * was asked or told. Two pages in one process stand for two people, and a clash is judged against
 * what a page read, so both load before either changes anything. Answers to questions come from
 * functions installed for one test and taken out at its end, as they are shared by the whole
 * process.
 */
#include "ScenarioTestPage.h"
#include "ZylPageLeave.h"
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylRightsTaken.h"

#include "TableFileDump.h"
#include "ZylBddCartoTies.h"
#include "ZylBddSheetLinks.h"
#include "ZylBddSql.h"
#include "ZylBddStatus.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylFittedText.h"
#include "ZylScenarioDelegate.h"
#include "ZylScenarioItem.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The scenario page: columns, load, save, cell edits, drops, exports.
class TestScenarioPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests, so a skip here leaves out the whole class and not
    // a single case.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void construction();
    void loadOrderAndImpactColumns();
    void classTextReadsOnItsColour_data();
    void classTextReadsOnItsColour();
    void shortSizeLists();
    void emptyTable();
    void consequenceGivesGiAndCi();
    void levelsRecomputeTheirClassOnly();
    void outOfRangeRatingsGiveNoClass();
    void missingClassReadsTheSameAfterLoadAndEdit_data();
    void missingClassReadsTheSameAfterLoadAndEdit();
    void textEditsAreUndoable();
    void saveWritesOnlyWhatChanged();
    void savedTableReloadsAsShown_data();
    void savedTableReloadsAsShown();
    void reloadKeepsNothingOfTheCellsBefore();
    void pageOfAnotherAnalysisWritesNothing();
    void editors_data();
    void editors();
    void dragAcceptanceByColumn_data();
    void dragAcceptanceByColumn();
    void contextMenu();
    void textTallerThanItsRowReadsWholeInATooltip();
    void referenceDrops_data();
    void referenceDrops();
    void damagedReferenceDropsChangeNothing_data();
    void damagedReferenceDropsChangeNothing();
    void exports_data();
    void exports();
    void cancelledExportWritesNothing();
    void backActionSavesAndLeaves();
    void leavingAfterAFailedSaveAsks_data();
    void leavingAfterAFailedSaveAsks();
    void cellStillBeingEditedIsWrittenOnLeaving();
    void twoSessionsOnOneScenario_data();
    void twoSessionsOnOneScenario();
    void oneSessionsSavesNeverAsk();
    void twoSessionsWidenDifferentColumns();
    void twoSessionsDeleteRows_data();
    void twoSessionsDeleteRows();
    void undoOfAnInsertionOverALinkMadeSinceAsks_data();
    void undoOfAnInsertionOverALinkMadeSinceAsks();
    void redoOfADeletionOverALinkMadeSinceAsks_data();
    void redoOfADeletionOverALinkMadeSinceAsks();
    void editOfARowDeletedElsewhere_data();
    void editOfARowDeletedElsewhere();
    void keepMineShowsTheOtherCellsStored();
    void keepMineWritesARowDeletedElsewhereAgain();
    void leavingAsksAndWritesTheRest_data();
    void leavingAsksAndWritesTheRest();
    void savesRaiseTheRowRevision();
    void analyseDeletedUnderThePage_data();
    void analyseDeletedUnderThePage();
    void saveRefusedForTheRightsIsSaidOnThePage_data();
    void saveRefusedForTheRightsIsSaidOnThePage();
    void pageOpenedOnAGoneAnalyseSaysSo_data();
    void pageOpenedOnAGoneAnalyseSaysSo();
    void questionNamesTheRowsThatClashed_data();
    void questionNamesTheRowsThatClashed();
};

namespace {

// Builds a drag as an item view would: the text travels in the model's own item format, and the
// extra format, with no bytes in it, tells by its presence what kind of reference it is. The
// caller owns the result.
QMimeData *referenceItem(const char *format, const QString &text)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    QMimeData *data = model.mimeData({model.index(0, 0)});
    data->setData(QString::fromLatin1(format), QByteArray());
    return data;
}

} // namespace

void TestScenarioPage::construction()
{
    StoreFixture db;
    db.createAnalyse();
    // Nothing is loaded here: the columns and their titles must be there before the first
    // populateFromBdd, with no rows.
    ScenarioTestPage page;
    QTableWidget *grid = page.getTable();
    QCOMPARE(grid->columnCount(), 25);
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(grid->isColumnHidden(0));
    QCOMPARE(grid->horizontalHeader()->minimumHeight(), 80);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Dangers Génériques"));
    QCOMPARE(grid->horizontalHeaderItem(13)->text(), QStringLiteral("Conséquences"));
    QCOMPARE(grid->horizontalHeaderItem(24)->text(), QStringLiteral("Remarques"));
    QVERIFY(qobject_cast<ZylScenarioDelegate *>(grid->itemDelegate()));
}

void TestScenarioPage::loadOrderAndImpactColumns()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // Stored out of order and with a gap: positions 5 and 1 must become table rows 1 and 0.
    StoreFixture::scenario(id, {{"situationDanger", "second"}}, 5);
    StoreFixture::scenario(id, {{"situationDanger", "first"}, {"height", 44}}, 1);
    // Target 2 loses its code, target 3 has a stored width below 14.
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = '' WHERE %3 = ? AND %4 = 1")
                                   .arg(q("zylbddcibleimpact"), q("index"), q("analyse_id"), q("position")),
                               {id});
    // In this table a position is a column number, so the narrow width belongs to column 9.
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = 5 WHERE %3 = ? AND %4 = 9")
                                   .arg(q("zylbddscenarioshheader"), q("width"), q("analyse_id"), q("position")),
                               {id});
    ScenarioTestPage page;
    page.populateFromBdd();
    QTableWidget *grid = page.getTable();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(page.text(0, 3), QStringLiteral("first"));
    QCOMPARE(page.text(1, 3), QStringLiteral("second"));
    QCOMPARE(grid->rowHeight(0), 44);
    // Targets start at column 7, so target position 1 is column 8, hidden because its code is now
    // empty. Column 9 still has a code and is shown, its stored width of 5 raised to 14.
    QCOMPARE(grid->horizontalHeaderItem(7)->text(), QStringLiteral("T"));
    QVERIFY(grid->isColumnHidden(8));
    QVERIFY(!grid->isColumnHidden(9));
    QCOMPARE(grid->columnWidth(9), 14);
    // The record key cannot even be selected. Gi can be selected, to be copied for instance, but
    // not edited, since it follows from the consequence.
    QCOMPARE(grid->item(0, 0)->flags(), Qt::NoItemFlags);
    QCOMPARE(grid->item(0, ZylScenarioColumn::Gi)->flags(), Qt::ItemIsSelectable);
    QVERIFY(page.orange(0)); // not rated
}

// The class number is drawn over the class colour: white on the red of
// class 3, dark on the green and the yellow.
void TestScenarioPage::classTextReadsOnItsColour_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("expectedClass");
    QTest::addColumn<bool>("white");
    QTest::newRow("class 1") << 1 << 1 << QStringLiteral("1") << false;
    QTest::newRow("class 2") << 3 << 3 << QStringLiteral("2") << false;
    QTest::newRow("class 3") << 5 << 5 << QStringLiteral("3") << true;
}

void TestScenarioPage::classTextReadsOnItsColour()
{
    QFETCH(int, g);
    QFETCH(int, v);
    QFETCH(QString, expectedClass);
    QFETCH(bool, white);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"gi", g}, {"vi", v}, {"gr", g}, {"vr", v}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    QTableWidget *grid = page.getTable();
    // Both classes are looked at because each has its own cell, the initial one from gi and vi,
    // the residual one from gr and vr.
    for (const int column : {int(ZylScenarioColumn::Ci), int(ZylScenarioColumn::Cr)}) {
        QCOMPARE(page.text(0, column), expectedClass);
        // The delegate paints into an image of its own, so the pixels can be read without showing
        // a window.
        QImage cell(40, 30, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        QStyleOptionViewItem option;
        option.rect = cell.rect();
        option.widget = grid;
        QPainter painter(&cell);
        grid->itemDelegate()->paint(&painter, option, grid->model()->index(0, column));
        // Painting has to be ended before the pixels are read back.
        painter.end();
        int light = 0;
        int dark = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const QColor pixel = cell.pixelColor(x, y);
                // Blue is tested along with green because a yellow background is high in green
                // too; a white digit is high in both.
                light += pixel.green() > 200 && pixel.blue() > 200 ? 1 : 0;
                dark += pixel.red() < 100 && pixel.green() < 100 ? 1 : 0;
            }
        QVERIFY2(white ? light > 0 : dark > 0, qPrintable(QStringLiteral("light %1, dark %2").arg(light).arg(dark)));
    }
}

void TestScenarioPage::shortSizeLists()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    // Only ten width rows are left.
    ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 >= 10")
                                   .arg(q("zylbddscenarioshheader"), q("analyse_id"), q("position")),
                               {id});
    ScenarioTestPage page;
    // Set on the page before the load: with ten stored widths, positions 0 to 9, the load has
    // nothing for column 20 and must leave it as it is.
    page.getTable()->setColumnWidth(20, 77);
    page.populateFromBdd();
    QCOMPARE(page.getTable()->columnWidth(20), 77);
    // The scenario was created without a height and shows 30 pixels high.
    QCOMPARE(page.getTable()->rowHeight(0), 30);
}

void TestScenarioPage::emptyTable()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int old = StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    // The second argument does not change the columns: the table still has its 25. The ten rows
    // are stored at once and take the place of the scenario that was there.
    page.createEmptyTable(10, 4);
    QCOMPARE(page.getTable()->rowCount(), 10);
    QCOMPARE(page.getTable()->columnCount(), 25);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 10);
    QVERIFY(!StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("id"), old).isValid());
    for (int r = 0; r < 10; ++r) {
        // Column 0 holds the record key as text, so each new table row can be matched with its
        // stored position.
        const int key = page.text(r, 0).toInt();
        QCOMPARE(StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("position"), key).toInt(), r);
        // New rows are not rated yet, and an unrated row is marked.
        QVERIFY(page.orange(r));
    }
    // Making the table over is not an undo step: there is no way back to the rows it replaced.
    QCOMPARE(page.undoStack->count(), 0);
}

void TestScenarioPage::consequenceGivesGiAndCi()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    // The first digit of the consequence is the gravity: "31-Blessure" gives Gi 3. With Vi 4 the
    // class becomes 2, and emptying Vi empties the class again.
    page.edit(0, ZylScenarioColumn::Consequences, QStringLiteral("31-Blessure"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Gi), QStringLiteral("3"));
    page.edit(0, ZylScenarioColumn::Vi, QStringLiteral("4"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), QStringLiteral("2"));
    page.edit(0, ZylScenarioColumn::Vi, QString());
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), QString());
    QVERIFY(page.orange(0));
    QCOMPARE(page.undoStack->count(), 0); // choice columns are written at once
}

void TestScenarioPage::levelsRecomputeTheirClassOnly()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"gi", 3}, {"vi", 4}, {"gr", 2}, {"vr", 2}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    // Written on the item directly. Any recomputing of the initial class would overwrite it, so
    // finding it at the end proves that edits of Gr and Vr leave Ci alone.
    page.getTable()->item(0, ZylScenarioColumn::Ci)->setText(QStringLiteral("sentinel"));
    page.edit(0, ZylScenarioColumn::Gr, QStringLiteral("3"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Cr), QStringLiteral("2")); // V2 G3
    // Gravity 3 with likelihood 1 gives class 1, where likelihood 2 gave class 2: each edit
    // recomputes from both residual levels.
    page.edit(0, ZylScenarioColumn::Vr, QStringLiteral("1"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Cr), QStringLiteral("1"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), QStringLiteral("sentinel"));
}

void TestScenarioPage::outOfRangeRatingsGiveNoClass()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"vi", 4}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    // The code starts with 6, a gravity past the last level. Gi still shows what the code says,
    // but no class can be read for it and Ci stays empty.
    page.edit(0, ZylScenarioColumn::Consequences, QStringLiteral("61-Hors échelle"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Gi), QStringLiteral("6"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), QString());
    // One residual level below the range and one above it: neither may be used to look up a class.
    page.edit(0, ZylScenarioColumn::Gr, QStringLiteral("-2"));
    page.edit(0, ZylScenarioColumn::Vr, QStringLiteral("9"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Cr), QString());
}

void TestScenarioPage::missingClassReadsTheSameAfterLoadAndEdit_data()
{
    // These are handed to the fixture as fields, so a level that is not named is simply not set.
    QTest::addColumn<QVariantMap>("levels");
    QTest::addColumn<QString>("ci");
    QTest::addColumn<QString>("cr");
    QTest::newRow("not rated") << QVariantMap() << QString() << QString();
    QTest::newRow("initial only") << QVariantMap{{"gi", 3}, {"vi", 4}} << QStringLiteral("2") << QString();
    // Gravity 6 is out of range on both sides, so a likelihood that is in range, 4 or 1, does not
    // give a class.
    QTest::newRow("gravity beyond the matrix") << QVariantMap{{"gi", 6}, {"vi", 4}, {"gr", 6}, {"vr", 1}} << QString()
                                               << QString();
    QTest::newRow("both rated") << QVariantMap{{"gi", 3}, {"vi", 4}, {"gr", 3}, {"vr", 1}} << QStringLiteral("2")
                                << QStringLiteral("1");
}

// A missing class is an empty cell whether it came from the database or from
// an edit: an export or a copy must not show "0" after a load and "" after an edit.
void TestScenarioPage::missingClassReadsTheSameAfterLoadAndEdit()
{
    QFETCH(QVariantMap, levels);
    QFETCH(QString, ci);
    QFETCH(QString, cr);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, levels, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    // First the texts as loaded; the same two checks come back after the edits, so load and edit
    // are compared through the same expected values.
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), ci);
    QCOMPARE(page.text(0, ZylScenarioColumn::Cr), cr);
    // The same levels entered again derive the same texts.
    for (int column : {int(ZylScenarioColumn::Vi), int(ZylScenarioColumn::Vr)})
        page.edit(0, column, page.text(0, column));
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), ci);
    QCOMPARE(page.text(0, ZylScenarioColumn::Cr), cr);
}

void TestScenarioPage::textEditsAreUndoable()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    page.edit(0, ZylScenarioColumn::GestionsRisques, QStringLiteral("plan"));
    // A free text goes on the undo stack, unlike the choice columns, which leave it empty.
    QCOMPARE(page.undoStack->count(), 1);
    QCOMPARE(page.undoStack->text(0), QStringLiteral("Edition cellule"));
    page.undoStack->undo();
    QCOMPARE(page.text(0, ZylScenarioColumn::GestionsRisques), QString());
}

void TestScenarioPage::saveWritesOnlyWhatChanged()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s1 = StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}, {"remarques", "keep ***me***"}}, 0);
    const int s2 = StoreFixture::scenario(id, {{"situationDanger", "b"}}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    // Meanwhile the index page renames the code, the map adds a scenario.
    ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = 'HS9' WHERE %3 = ?")
                                   .arg(q("zylbddscenario"), q("indexDanger"), q("id")),
                               {s1});
    // This scenario is stored after the page was loaded, so the page has no row for it and its
    // save must neither change nor move it.
    const int fromMap = StoreFixture::scenario(id, {{"situationDanger", "from the map"}}, 2);
    // Puts the modification date back to the year 2000, so that a year still at 2000 after the
    // save shows that the analysis was not stamped.
    StoreFixture::age(id);
    page.saveToBdd();
    QCOMPARE(StoreFixture::modified(id).date().year(), 2000); // nothing to write, no stamp
    // The two edits are in different rows and different columns, so the save has to pick one field
    // of each.
    page.edit(0, ZylScenarioColumn::Remarques, QStringLiteral("keep ***me*** too"));
    page.edit(1, ZylScenarioColumn::Vi, QStringLiteral("3"));
    page.saveToBdd();
    QVERIFY(StoreFixture::modified(id).date().year() > 2000);
    // The page still shows the old code HS1_1. Writing the whole row would bring it back over HS9;
    // only the edited field may go to the store.
    QCOMPARE(StoreFixture::value("zylbddscenario", "indexDanger", s1).toString(), QStringLiteral("HS9"));
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s1).toString(), QStringLiteral("keep ***me*** too"));
    QCOMPARE(StoreFixture::value("zylbddscenario", "vi", s2).toInt(), 3);
    QCOMPARE(StoreFixture::value("zylbddscenario", "situationDanger", fromMap).toString(),
             QStringLiteral("from the map"));
    QCOMPARE(StoreFixture::value("zylbddscenario", "position", fromMap).toInt(), 2);
}

namespace {

// Every row's stored values and height, in table order (an empty level is stored as 0).
QStringList snapshot(ScenarioTestPage &page)
{
    QStringList rows;
    for (int r = 0; r < page.getTable()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < ZylScenarioColumn::Count; ++c) {
            if (ZylScenarioColumn::isDerived(c))
                continue;
            // Column 0 goes in too unless it counts as derived, so a row is compared with its
            // place in the table and its own values.
            const QString text = page.text(r, c);
            cells << (ZylScenarioColumn::isInteger(c) ? QString::number(text.toInt()) : text);
        }
        // The height is part of the comparison because a save has to write it as well as the
        // cells.
        cells << QString::number(page.getTable()->rowHeight(r));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

void TestScenarioPage::savedTableReloadsAsShown_data()
{
    QTest::addColumn<int>("change");
    // The place of a name in this list is the case number in the switch of the test, so a new name
    // has to go in at the matching place. The last one, number 9, is handled by default.
    const char *const changes[] = {"text edit", "level edit", "row height", "row deleted above", "deletion undone",
                                   "row inserted", "paste", "cleared with Del", "edit undone", "several at once"};
    for (int i = 0; i < int(sizeof(changes) / sizeof(*changes)); ++i)
        QTest::newRow(changes[i]) << i;
}

// The save writes only rows it saw change: whatever the change, what it
// wrote reloads as the table showed it.
void TestScenarioPage::savedTableReloadsAsShown()
{
    QFETCH(int, change);
    StoreFixture db;
    const int id = db.createAnalyse();
    // Each row has its own texts, so a row that is lost, doubled or moved shows up. The initial
    // likelihoods run 1, 2, 3, 4, 5 and back to 1.
    for (int i = 0; i < 6; ++i)
        StoreFixture::scenario(id, {{"remarques", QStringLiteral("r%1").arg(i)}, {"consequences", "21-x"},
                                    {"gi", 2}, {"vi", 1 + i % 5}, {"situationDanger", QStringLiteral("s%1").arg(i)}},
                               i);
    ScenarioTestPage page;
    page.populateFromBdd();
    using C = ZylScenarioColumn;
    switch (change) {
    case 0: page.edit(1, C::Remarques, QStringLiteral("edited")); break;
    case 1: page.edit(2, C::Vi, QStringLiteral("4")); break;
    case 2: page.getTable()->setRowHeight(3, 55); break;
    case 3: page.select(0, 1); page.deleteEntireRows(); break;
    // The third argument of select is a number of rows: rows 1 and 2 are deleted together, and one
    // undo brings both back.
    case 4: page.select(1, 1, 2); page.deleteEntireRows(); page.undoStack->undo(); break;
    case 5: page.select(1, 1); page.insertRows(); break;
    // Copies cells of row 0 from column 3 on and pastes them into row 4 from the same column, so
    // the save has to see a change that no editor made.
    case 6: page.select(0, 3, 1, 3); page.copy(); page.select(4, 3); page.paste(); break;
    case 7: page.select(2, 13); page.deleteContents(); break;
    case 8: page.edit(1, C::Remarques, QStringLiteral("edited")); page.undoStack->undo(); break;
    default:
        // Row 5 is edited first and becomes row 4 when row 2 is deleted. The save must still write
        // the text to the same scenario, which it cannot find by the row number of the edit.
        page.edit(5, C::SituationDanger, QStringLiteral("last"));
        page.select(2, 1);
        page.deleteEntireRows();
        page.getTable()->setRowHeight(0, 44);
        page.edit(0, C::Remarques, QStringLiteral("first"));
    }
    // Taken before the save, as the user saw the table, and compared with a new page that has
    // nothing in memory from the first one.
    const QStringList shown = snapshot(page);
    QVERIFY(page.saveToBdd());
    ScenarioTestPage reloaded;
    reloaded.populateFromBdd();
    QCOMPARE(snapshot(reloaded), shown);
}

// A reload shows the store alone, whatever the grid held before: texts,
// cell formats, sheet markers, hidden rows, the selection, a row gone from
// the store; and a save right after it writes nothing.
void TestScenarioPage::reloadKeepsNothingOfTheCellsBefore()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    for (int i = 0; i < 3; ++i)
        StoreFixture::scenario(id, {{"situationDanger", QStringLiteral("s%1").arg(i)}, {"gi", 2}, {"vi", 2}}, i);
    ScenarioTestPage page;
    page.populateFromBdd();
    QTableWidget *grid = page.getTable();
    using C = ZylScenarioColumn;
    // Changes the item directly, past the page's own editing: the text, border and note exist only
    // in the grid and the store knows nothing of them.
    auto *cell = static_cast<ZylScenarioItem *>(grid->item(1, C::SituationDanger));
    cell->setText(QStringLiteral("typed, not saved"));
    cell->setData(ZylExtendedItem::BorderAllRole, true);
    cell->setData(ZylExtendedItem::Note1Role, QStringLiteral("note"));
    auto *actions = static_cast<ZylScenarioItem *>(grid->item(1, C::ActionMaitrise));
    // Sets a count and a sheet entry with no link behind them, which a reload must not carry over.
    actions->setData(ZylScenarioItem::RiskSheetCountRole, 2);
    actions->setSheetEntries({QStringLiteral("A 1: fiche")});
    // Row 2 is scenario s2, which becomes row 1 once s0 is gone from the store: it must not stay
    // hidden at its new place.
    grid->setRowHidden(2, true);
    page.select(1, 3);
    ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = 0")
                                   .arg(q("zylbddscenario"), q("analyse_id"), q("position")),
                               {id});

    page.populateFromBdd();
    QCOMPARE(grid->rowCount(), 2);
    // s0 was deleted in the store, so s1 moves from row 1 to row 0. Its cell is the one that was
    // altered above, and all traces of that must be gone.
    QCOMPARE(page.text(0, C::SituationDanger), QStringLiteral("s1"));
    QCOMPARE(page.text(1, C::SituationDanger), QStringLiteral("s2"));
    const QTableWidgetItem *reloaded = grid->item(0, C::SituationDanger);
    QCOMPARE(reloaded->data(ZylExtendedItem::BorderAllRole).toBool(), false);
    QCOMPARE(reloaded->data(ZylExtendedItem::Note1Role).toString(), QString());
    QCOMPARE(grid->item(0, C::ActionMaitrise)->data(ZylScenarioItem::RiskSheetCountRole).toInt(), 0);
    QCOMPARE(page.text(0, C::ActionMaitrise), QString());
    QVERIFY(!grid->isRowHidden(1));
    QVERIFY(grid->selectedItems().isEmpty());
    // A save here must not take the replaced cells for edits. The second page reads the store
    // again to show that the typed text never reached it.
    QVERIFY(page.saveToBdd());
    ScenarioTestPage again;
    again.populateFromBdd();
    QCOMPARE(again.text(0, C::SituationDanger), QStringLiteral("s1"));
    QCOMPARE(again.text(1, C::SituationDanger), QStringLiteral("s2"));
}

void TestScenarioPage::pageOfAnotherAnalysisWritesNothing()
{
    StoreFixture db;
    const int first = db.createAnalyse(QStringLiteral("A"));
    const int s = StoreFixture::scenario(first, {{"situationDanger", "a"}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    page.edit(0, ZylScenarioColumn::SituationDanger, QStringLiteral("edited"));
    // Creating an analysis makes it the current one, so the page now holds an edit of an analysis
    // that is no longer open.
    db.createAnalyse(QStringLiteral("B"));
    page.saveToBdd();
    // Goes back to the first analysis to read its scenario, which must still hold the text from
    // before the edit.
    db.setCurrent(first);
    QCOMPARE(StoreFixture::value("zylbddscenario", "situationDanger", s).toString(), QStringLiteral("a"));
}

void TestScenarioPage::editors_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("entries"); // empty: a text editor
    // The codes offered are the ones of the analysis, and there is no empty entry here, unlike the
    // lists of levels.
    QTest::newRow("danger") << 1 << QStringList{"HS1_1", "HS2_2"};
    QTest::newRow("system") << 2 << QStringList{"FCT_1", "FCT_2"};
    QTest::newRow("situation") << 3 << QStringList();
    // Levels start with an empty entry, so a rating can be taken back. An impact level stops at 3,
    // a likelihood goes to 5.
    QTest::newRow("impact") << 9 << QStringList{"", "1", "2", "3"};
    QTest::newRow("Vi") << 15 << QStringList{"", "1", "2", "3", "4", "5"};
    QTest::newRow("P") << 17 << QStringList{"", "1", "2", "3"};
    QTest::newRow("actions") << 18 << QStringList();
    QTest::newRow("Vr") << 21 << QStringList{"", "1", "2", "3", "4", "5"};
}

void TestScenarioPage::editors()
{
    QFETCH(int, column);
    QFETCH(QStringList, entries);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"vi", 3}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    auto *delegate = qobject_cast<ZylScenarioDelegate *>(page.getTable()->itemDelegate());
    // Declared before the editor, so the editor is destroyed first and the parent has no child
    // left to delete a second time.
    QWidget parent;
    const QModelIndex index = page.getTable()->model()->index(0, column);
    QScopedPointer<QWidget> editor(delegate->createEditor(&parent, QStyleOptionViewItem(), index));
    // An empty list of entries in the data stands for a free text column, which has a line editor
    // and nothing more to compare.
    if (entries.isEmpty()) {
        QVERIFY(qobject_cast<QLineEdit *>(editor.data()));
        return;
    }
    auto *combo = qobject_cast<QComboBox *>(editor.data());
    QVERIFY(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, entries);
    // The last entry committed is reported, the model untouched.
    QStringList reported;
    // Listens beside the page, which receives the same signal. The list shows what the delegate
    // reported, the cell what the page made of it.
    connect(delegate, &ZylBaseDelegate::cellDataChangedSignal, this,
            [&reported](int, int, QString &, QString &newText) { reported << newText; });
    combo->setCurrentIndex(combo->count() - 1);
    const QString before = page.text(0, column);
    // The delegate does not write the text itself: it emits the signal and the page changes the
    // cell, which is why the cell already holds the entry after this call.
    delegate->setModelData(combo, page.getTable()->model(), index);
    QCOMPARE(reported, QStringList{entries.last()});
    QCOMPARE(page.text(0, column), entries.last()); // the page applied it
    Q_UNUSED(before);
}

void TestScenarioPage::dragAcceptanceByColumn_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    // Cells may be dropped on free text such as columns 3 and 24, but not on a class or on a
    // choice of levels, where any text could land.
    QTest::newRow("cells over 3") << QByteArray("cell") << 3 << true;
    QTest::newRow("cells over Ci") << QByteArray("cell") << 16 << false;
    QTest::newRow("cells over an impact level") << QByteArray("cell") << 9 << false;
    QTest::newRow("cells over E") << QByteArray("cell") << 19 << false;
    QTest::newRow("cells over remarks") << QByteArray("cell") << 24 << true;
    // A reference drag is let in over any column at this stage, even over Ci; the refusal for a
    // wrong column comes at the drop, with a message.
    QTest::newRow("action title over Ci") << QByteArray("bdd-intitule-action") << 16 << true;
    QTest::newRow("other data") << QByteArray("text/plain") << 3 << false;
}

void TestScenarioPage::dragAcceptanceByColumn()
{
    QFETCH(QByteArray, format);
    QFETCH(int, column);
    QFETCH(bool, accepted);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    // Wide enough for all columns: 24 columns of 60 pixels take 1440, so the centre of the last
    // cell is in view without scrolling.
    page.resize(2400, 600);
    page.populateFromBdd();
    QTableWidget *grid = page.getTable();
    for (int c = 1; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, 60);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QMimeData data;
    data.setData(QString::fromLatin1(format), QByteArray("x"));
    const QPoint at = grid->visualItemRect(grid->item(0, column)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted, so this is cleared first: a true result can then only come from
    // the table's handler.
    enter.setAccepted(false);
    // Sent to the viewport, where the view receives its drags. sendEvent returns after handling
    // it, so the event and its data can live on the stack.
    QCoreApplication::sendEvent(grid->viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
}

void TestScenarioPage::contextMenu()
{
    StoreFixture db;
    db.createAnalyse();
    ScenarioTestPage page;
    QMenu *menu = page.scenarioTable()->contextMenu();
    QStringList titles;
    // Separators have no text, so they are written as a bar to keep their place in the comparison.
    for (QAction *action : menu->actions())
        titles << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(titles, QStringList({"Copier", "Coller", "Ajouter", "Supprimer",
                                  "Plan d'Action de Réduction des Risques Initiaux",
                                  "Catalogue des Paramètres de Sécurité", "|", "Editer sous forme graphique"}));
    QStringList risk;
    // The fifth entry, index 4, is the risk-reduction plan; its own submenu is read here.
    for (QAction *action : menu->actions().at(4)->menu()->actions())
        risk << action->text();
    QCOMPARE(risk, QStringList({"Voir", "Associer", "Supprimer"}));
    QVERIFY(page.scenarioTable()->graphicalEditAction()->isEnabled());
}

// A text its row height cuts short shows whole lines only, the last ending
// with "…", and reads whole in the cell's tooltip; a text that fits has none.
void TestScenarioPage::textTallerThanItsRowReadsWholeInATooltip()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const QString tall = QStringLiteral("Liquide inflammable — Éthanol (80 m³) : pompe de transfert P-101 entre le "
                                        "poste de dépotage et la cuve T-202");
    // The tall text is in column 3 and a short one in the remarks of the same row, so both cells
    // have the same 40 pixels and only the length of the text differs.
    StoreFixture::scenario(id, {{"situationDanger", tall}, {"remarques", "court"}, {"height", 40}}, 0);
    ScenarioTestPage page;
    page.resize(1600, 600);
    page.populateFromBdd();
    QTableWidget *grid = page.getTable();
    grid->setColumnWidth(ZylScenarioColumn::SituationDanger, 130);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QRect cell = grid->visualItemRect(grid->item(0, ZylScenarioColumn::SituationDanger));
    // Computes the fit as the delegate would, with the grid's font and the delegate's own text
    // area, so the checks follow the font of the machine and hold no fixed line count.
    const ZylFittedText fitted(tall, grid->font(), ZylScenarioDelegate::textRect(cell).size());
    QVERIFY(!fitted.isWhole());
    // Whole lines times their spacing must stay within the area, so no line is cut through the
    // middle.
    QVERIFY(fitted.lines().size() * grid->fontMetrics().lineSpacing() <= ZylScenarioDelegate::textRect(cell).height());
    QVERIFY(fitted.lines().last().endsWith(QChar(0x2026)));

    // Sends the tooltip event straight to the viewport, which avoids waiting for the hover delay.
    auto ask = [grid](int column) {
        const QPoint pos = grid->visualItemRect(grid->item(0, column)).center();
        QHelpEvent help(QEvent::ToolTip, pos, grid->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(grid->viewport(), &help);
    };
    ask(ZylScenarioColumn::SituationDanger);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("pompe de transfert P-101")), qPrintable(QToolTip::text()));
    QToolTip::hideText();
    // Waits until the first tooltip is really gone, as it may take a moment to hide; otherwise it
    // would be taken for one of the short text.
    QTRY_VERIFY(!QToolTip::isVisible());
    ask(ZylScenarioColumn::Remarques);
    QVERIFY(!QToolTip::isVisible());
}

void TestScenarioPage::referenceDrops_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected"); // empty: refused
    // Feared events belong in columns 4 and 5, where the dropped text replaces "old".
    QTest::newRow("feared event on 5 replaces") << QByteArray("bdd-evt-redoute") << 5 << "Explosion";
    QTest::newRow("feared event on 4") << QByteArray("bdd-evt-redoute") << 4 << "Explosion";
    // Action titles belong in columns 12 and 18, where they are added behind what is there: "old",
    // then " - ", then "Explosion".
    QTest::newRow("action title on 18 appends") << QByteArray("bdd-intitule-action") << 18 << "old - Explosion";
    QTest::newRow("action title on 12 appends") << QByteArray("bdd-intitule-action") << 12 << "old - Explosion";
    QTest::newRow("feared event on 12 refused") << QByteArray("bdd-evt-redoute") << 12 << "";
    QTest::newRow("action title on 5 refused") << QByteArray("bdd-intitule-action") << 5 << "";
}

void TestScenarioPage::referenceDrops()
{
    QFETCH(QByteArray, format);
    QFETCH(int, column);
    QFETCH(QString, expected);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"causeContact", "old"}, {"evtRedoute", "old"}, {"trtExistant", "old"},
                                {"actionMaitrise", "old"}},
                           0);
    ScenarioTestPage page;
    page.populateFromBdd();
    QScopedPointer<QMimeData> data(referenceItem(format.constData(), QStringLiteral("Explosion")));
    // Calls the page's drop handler directly, with row 0 and the column under test, so no real
    // drag is needed.
    page.dragDropSlot(*data, 0, column);
    // A drop on the wrong column gives exactly one message and leaves the cell as it was.
    if (expected.isEmpty()) {
        QCOMPARE(page.messages, QStringList{"Vous ne pouvez pas glisser-déposer de données dans cette colonne"});
        QCOMPARE(page.text(0, column), column == 12 || column == 5 ? QStringLiteral("old") : QString());
        return;
    }
    QVERIFY(page.messages.isEmpty());
    QCOMPARE(page.text(0, column), expected);
    // A drop is a single undo step, both when it replaces the text and when it adds to it.
    page.undoStack->undo();
    QCOMPARE(page.text(0, column), QStringLiteral("old"));
}

void TestScenarioPage::damagedReferenceDropsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("five bytes f0 f0 f0 f0 00") << QByteArray::fromHex("f0f0f0f000");
    QTest::newRow("no item") << QByteArray();
}

// The page reads a reference drag with the checked reader: a damaged one
// leaves the cell as it was, without a message.
void TestScenarioPage::damagedReferenceDropsChangeNothing()
{
    QFETCH(QByteArray, payload);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"causeContact", "old"}, {"evtRedoute", "old"}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    QMimeData data;
    data.setData(QStringLiteral("application/x-qstandarditemmodeldatalist"), payload);
    // With this format the page takes the drag for a feared event, and column 5 accepts those: the
    // payload is then the only reason left to refuse it.
    data.setData(QStringLiteral("bdd-evt-redoute"), QByteArray());
    page.dragDropSlot(data, 0, 5);
    QVERIFY(page.messages.isEmpty());
    QCOMPARE(page.text(0, 5), QStringLiteral("old"));
    // A refused drop must not leave an empty undo step behind.
    QCOMPARE(page.undoStack->count(), 0);
}

void TestScenarioPage::exports_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("xlsx") << "out.xlsx";
    QTest::newRow("csv") << "out.csv";
    QTest::newRow("no suffix gives xlsx") << "plain";
}

void TestScenarioPage::exports()
{
    QFETCH(QString, name);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}, {"remarques", "fin"}, {"vi", 2}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    QTemporaryDir dir;
    // The test page takes this path as the chosen file; an empty one stands for a cancelled
    // choice.
    page.exportName = dir.filePath(name);
    if (name.endsWith(QLatin1String(".csv")))
        page.exportToCsv();
    else
        page.exportToExcel();
    QCOMPARE(page.exportMessages.size(), 1);
    // Looks for the dot in the short name and not in the full path, whose folder might hold one.
    // "plain" has none, so the file written is plain.xlsx.
    const QString written = name.contains(QLatin1Char('.')) ? page.exportName : page.exportName + ".xlsx";
    QCOMPARE(page.exportMessages.at(0).first,
             QStringLiteral("Le tableau a été exporté dans le fichier « %1 ».").arg(QDir::toNativeSeparators(written)));
    // The second value of a message says whether it reports a failure.
    QVERIFY(!page.exportMessages.at(0).second);
    if (name.endsWith(QLatin1String(".csv"))) {
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // Accepts both line endings, as the comparison is about the cells and not about the
        // platform.
        const QStringList lines = csv.split(QRegularExpression(QStringLiteral("\r?\n")));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Dangers Génériques;Système;Situation Dangereuse;")));
        // Column 0, the record key, is never exported.
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("HS1_1;")), qPrintable(lines.at(1)));
        QVERIFY(lines.at(1).contains(QStringLiteral("fin")));
        return;
    }
    // Reading the workbook back needs outside tools. Without them the rest is skipped, after the
    // message has been checked.
    const QString missing = TableFileDump::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QJsonObject dump = TableFileDump::dump(written);
    const QJsonArray rows =
        dump.value(QStringLiteral("sheets")).toArray().at(0).toObject().value(QStringLiteral("cells")).toArray();
    QVERIFY2(rows.size() >= 2, qPrintable(QJsonDocument(dump).toJson()));
    // Each dumped cell is itself a list, with its value at index 1; the conversion to text lets
    // numbers and texts be compared alike.
    auto cell = [&rows](int r, int c) { return rows.at(r).toArray().at(c).toArray().at(1).toVariant().toString(); };
    // 25 table columns less the record key give 24, so a table column is found one place to the
    // left: column 24 is at index 23.
    QCOMPARE(rows.at(0).toArray().size(), 24);
    QCOMPARE(cell(0, 0), QStringLiteral("Dangers Génériques"));
    QCOMPARE(cell(0, 23), QStringLiteral("Remarques"));
    QCOMPARE(cell(1, 0), QStringLiteral("HS1_1"));
    QCOMPARE(cell(1, 23), QStringLiteral("fin"));
}

void TestScenarioPage::cancelledExportWritesNothing()
{
    StoreFixture db;
    db.createAnalyse();
    ScenarioTestPage page;
    page.populateFromBdd();
    page.exportName.clear();
    page.exportToExcel();
    page.exportToCsv();
    // Neither export may say anything when no file was chosen, neither a success nor a failure.
    QVERIFY(page.exportMessages.isEmpty());
    // A path that cannot be written is reported as a failure.
    page.exportName = QStringLiteral("/nonexistent-folder/out.xlsx");
    page.exportToExcel();
    QCOMPARE(page.exportMessages.size(), 1);
    QVERIFY(page.exportMessages.at(0).second);
}

void TestScenarioPage::backActionSavesAndLeaves()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    page.edit(0, ZylScenarioColumn::Remarques, QStringLiteral("saved"));
    page.closeRequired();
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(), QStringLiteral("saved"));
    // The page leaves through two calls to the main window, in this order: one to load what comes
    // next, then one to show it.
    QCOMPARE(page.calls.size(), 2);
    QCOMPARE(page.calls.at(0).first, QByteArray("loadScenarioPageSignal"));
    QCOMPARE(page.calls.at(1).first, QByteArray("showMainApp"));
    page.calls.clear();
    page.chooseFicheParamSecuSlot(12);
    // The sheet's key goes along with the call, so the next page opens on that sheet.
    QCOMPARE(page.calls.at(0), qMakePair(QByteArray("loadFichesSecuSignal"), 12));
    QCOMPARE(page.calls.at(1).first, QByteArray("showMainApp"));
}

void TestScenarioPage::leavingAfterAFailedSaveAsks_data()
{
    // Picks one of the four ways out in the test's leave function; a number there has to match the
    // one here.
    QTest::addColumn<int>("way");
    QTest::addColumn<QByteArray>("call"); // the main window's first call once the page may go
    QTest::newRow("back action") << 0 << QByteArray("loadScenarioPageSignal");
    QTest::newRow("to the map") << 1 << QByteArray("createGetShowCarto");
    QTest::newRow("to a safety sheet") << 2 << QByteArray("loadFichesSecuSignal");
    QTest::newRow("to a risk-reduction sheet") << 3 << QByteArray("loadFichesRisquesSignal");
}

// Every way out saves first; when the store refuses, the user is asked and
// can stay with the edit, and the page goes once it is written.
void TestScenarioPage::leavingAfterAFailedSaveAsks()
{
    QFETCH(int, way);
    QFETCH(QByteArray, call);
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    int questions = 0;
    // Answers that the page should stay, and counts how often it was asked.
    ZylPageLeave::setAnswerForTests([&questions](const QString &) {
        ++questions;
        return false;
    });
    // Runs on every way out of the function, also when a check fails and returns early. The
    // handler refers to a local variable, so it must not outlive the test.
    const auto noAnswer = qScopeGuard([] { ZylPageLeave::setAnswerForTests({}); });
    auto leave = [&] {
        if (way == 0)
            page.closeRequired();
        else if (way == 1)
            page.switchToCartoSDSlot();
        else if (way == 2)
            page.chooseFicheParamSecuSlot(12);
        else
            page.chooseFicheRisqueRisqueSlot(12);
    };
    page.edit(0, ZylScenarioColumn::Remarques, QStringLiteral("gardé"));
    // The trigger aborts any update of the scenario table, which makes the save fail in the store
    // itself without touching the page.
    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 "
                                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                           .arg(q("zylbddscenario"))));
    leave();
    QCOMPARE(questions, 1);
    QVERIFY(page.calls.isEmpty()); // the user stays, with the edit
    QCOMPARE(page.text(0, ZylScenarioColumn::Remarques), QStringLiteral("gardé"));

    QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("DROP TRIGGER refuse")));
    // The same way out again, now with a store that accepts the write: the number of questions
    // stays at 1 because a save that succeeds has nothing to ask.
    leave();
    QCOMPARE(questions, 1);
    QVERIFY(!page.calls.isEmpty());
    QCOMPARE(page.calls.first().first, call);
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(), QStringLiteral("gardé"));
}

// What is typed in the open cell belongs to the page that is left.
void TestScenarioPage::cellStillBeingEditedIsWrittenOnLeaving()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    // The page has to be shown for the cell to get a real editor.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableWidget *grid = page.getTable();
    const QModelIndex cell = grid->model()->index(0, ZylScenarioColumn::Remarques);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
    QVERIFY(editor);
    // Typed into the editor only: nothing has been committed to the cell yet, so the page has to
    // close the editor itself before it saves.
    editor->setText(QStringLiteral("tapé"));
    page.closeRequired();
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(), QStringLiteral("tapé"));
    QVERIFY(!grid->indexWidget(cell)); // the editor is closed
}

// Two people's scenario pages: A widens one column and saves, then B, who
// read the widths before, widens another and saves. Both widths are kept.
void TestScenarioPage::twoSessionsWidenDifferentColumns()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    // A width is stored under the position equal to its column number.
    const auto storedWidth = [id](int column) {
        return StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                                        .arg(q("width"), q("zylbddscenarioshheader"), q("analyse_id"), q("position")),
                                    {id, column})
            .toInt();
    };
    ScenarioTestPage a;
    a.populateFromBdd();
    // Both pages read the widths before either saves, so B still holds the old width of column 3
    // when it writes.
    ScenarioTestPage b;
    b.populateFromBdd();
    a.getTable()->setColumnWidth(3, 151);
    QVERIFY(a.saveToBdd());
    // Saving all of B's widths would put column 3 back to its old value; only the column B changed
    // may be written.
    b.getTable()->setColumnWidth(5, 162);
    QVERIFY(b.saveToBdd());
    QCOMPARE(storedWidth(3), 151);
    QCOMPARE(storedWidth(5), 162);
}

// The functions below still belong to the class declared above: the main function and the moc code
// need only its declaration, so the order does not matter.
QTEST_MAIN(TestScenarioPage)
#include "tst_scenariopage.moc"

namespace {
// Two free text columns, so an edit changes just its own cell and derives no other.
const int kA = ZylScenarioColumn::Remarques;
const int kB = ZylScenarioColumn::SituationDanger;

// Reads one cell of a scenario from the store through the field name of its column; a scenario
// that is gone gives an empty text.
QString stored(int scenario, int column)
{
    return StoreFixture::value(QStringLiteral("zylbddscenario"), ZylScenarioColumn::field(column), scenario).toString();
}
} // namespace

// Two people on one analysis, each with the scenario table open: A edits a
// cell of the scenario and saves, then B edits a cell of the same scenario
// and saves or closes the page. Different cells are both kept; the same cell
// asks B, on his save as on his leaving the page; only the page's destructor
// cannot ask, and writes nothing over A's change and says so.
void TestScenarioPage::twoSessionsOnOneScenario_data()
{
    QTest::addColumn<int>("bColumn"); // the column B edits (A edits kA)
    QTest::addColumn<QString>("bText");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("after"); // kA, kB stored afterwards
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    QTest::newRow("different cells") << kB << "B" << false << cancel << 0 << QStringList{"A", "B"};
    // Both wrote "A" in the same cell: the store already holds what B wants, so there is nothing
    // to ask.
    QTest::newRow("same cell, same text") << kA << "A" << false << cancel << 0 << QStringList{"A", "b0"};
    // The cell was a0 when both pages read it. A stored "A", B wants "B": B is asked once, and
    // after a cancel the store keeps A's text.
    QTest::newRow("same cell, cancel") << kA << "B" << false << cancel << 1 << QStringList{"A", "b0"};
    QTest::newRow("same cell, keep mine") << kA << "B" << false << keep << 1 << QStringList{"B", "b0"};
    QTest::newRow("same cell, reload") << kA << "B" << false << reload << 1 << QStringList{"A", "b0"};
    QTest::newRow("close, different cells") << kB << "B" << true << cancel << 0 << QStringList{"A", "B"};
    QTest::newRow("close, same cell, keep mine") << kA << "B" << true << keep << 1 << QStringList{"B", "b0"};
    QTest::newRow("close, same cell, cancel") << kA << "B" << true << cancel << 1 << QStringList{"A", "b0"};
    // The answer -1 is no choice at all; it tells the test to destroy the page in place of closing
    // it.
    QTest::newRow("destroyed, same cell") << kA << "B" << true << int(-1) << 0 << QStringList{"A", "b0"};
}

void TestScenarioPage::twoSessionsOnOneScenario()
{
    QFETCH(int, bColumn);
    QFETCH(QString, bText);
    QFETCH(bool, close);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, after);
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"remarques", "a0"}, {"situationDanger", "b0"}}, 0);
    StoreFixture::scenario(id, {}, 1);
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    {
        ScenarioTestPage pageA;
        // Held by pointer, so that one case can destroy this page in the middle of the test while
        // A's stays open.
        auto pageB = std::make_unique<ScenarioTestPage>();
        pageA.populateFromBdd();
        pageB->populateFromBdd();
        pageA.edit(0, kA, QStringLiteral("A"));
        QVERIFY(pageA.saveToBdd());

        // Starts listening after A's save, so the messages counted are B's.
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        pageB->edit(0, bColumn, bText);
        const bool destroyed = answer < 0;
        if (destroyed) {
            pageB.reset();
        } else if (close) {
            pageB->closeRequired();
            // The page goes unless its user cancels.
            const bool stays = questions > 0 && answer == int(ZylOtherSessionPrompt::Choice::Cancel);
            // A page that goes makes two calls to the main window; one that stays makes none.
            QCOMPARE(pageB->calls.size(), stays ? 0 : 2);
        } else {
            // Only a cancelled question makes the save return false. Choosing the other session's
            // version counts as saved, as nothing of B's is left to write.
            const bool written = questions == 0 || answer != int(ZylOtherSessionPrompt::Choice::Cancel);
            QCOMPARE(pageB->saveToBdd(), written);
        }
        QCOMPARE(asked, questions);
        QCOMPARE(QStringList({stored(s, kA), stored(s, kB)}), after);
        QCOMPARE(told.count(), destroyed ? 1 : 0);
        if (destroyed) {
            QCOMPARE(told.first().first().value<ZylBddStatus::Problem>(), ZylBddStatus::OthersKept);
            // The page is gone, so the checks below cannot use it. The handler is taken out here
            // because this return skips the line at the end.
            return ZylOtherSessionPrompt::setAsk({});
        }
        // After any answer the page shows what is stored.
        if (questions > 0 && answer != int(ZylOtherSessionPrompt::Choice::Cancel))
            QCOMPARE(QStringList({pageB->text(0, kA), pageB->text(0, kB)}), after);
        // After a cancel B still holds his edit, and his page would bring the clash up again when
        // it is destroyed.
        pageB->messages.clear();
        pageB->populateFromBdd(); // its destructor has nothing left to write
    }
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(asked, questions); // the pages' own closing saves asked nothing more
}

// One person alone, on two pages over time: his successive saves of the same
// cells never ask.
void TestScenarioPage::oneSessionsSavesNeverAsk()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"remarques", "a0"}}, 0);
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        // Cancel is the answer that makes a save return false, so an unexpected question would
        // show in the saves as well as in the count.
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    {
        ScenarioTestPage page;
        page.populateFromBdd();
        page.edit(0, kA, QStringLiteral("un"));
        QVERIFY(page.saveToBdd());
        // Edits the cell that was just saved: the page must compare it with what it wrote last,
        // not with what it read at first.
        page.edit(0, kA, QStringLiteral("deux"));
        page.edit(0, kB, QStringLiteral("trois"));
        QVERIFY(page.saveToBdd());
        // Opened while the first page is still there. The first page then goes with older text in
        // its cell and must not put it back or ask.
        ScenarioTestPage later;
        later.populateFromBdd();
        later.edit(0, kA, QStringLiteral("quatre"));
        QVERIFY(later.saveToBdd());
    }
    ZylOtherSessionPrompt::setAsk({});
    QCOMPARE(asked, 0);
    QCOMPARE(stored(s, kA), QStringLiteral("quatre"));
    QCOMPARE(stored(s, kB), QStringLiteral("trois"));
}

// A deletes or edits a scenario and saves, or links a sheet to it; B, who
// read the table before, then deletes the first two rows. Rows nobody else
// touched go silently, a row A deleted already is no error, a row A edited
// or linked asks B first: its deletion would take A's link with it.
void TestScenarioPage::twoSessionsDeleteRows_data()
{
    // 0: edits row 2, 1: edits row 1, 2: deletes row 0, 3: links row 1, 4: swaps row 1's sheet for
    // another of the same kind, 5: ties row 1 to the map with the codes it has
    QTest::addColumn<int>("aChange");
    QTest::addColumn<int>("kind"); // of the sheets linked
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("left"); // scenarios stored afterwards
    // Row 0's sheets of the kind: 1, "lue"; 2, "lue" then "autre"; 3,
    // "autre" then "lue" (the later link to the smaller id)
    QTest::addColumn<int>("sheets");
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // Of three scenarios B deletes rows 0 and 1, so one is left. A's edit is in row 2, which B
    // does not touch, so nobody is asked.
    QTest::newRow("other row edited") << 0 << 0 << cancel << 0 << 1 << 1;
    // A has deleted row 0 already and B's deletion takes row 1: one is left here too, without a
    // question.
    QTest::newRow("row deleted already") << 2 << 0 << cancel << 0 << 1 << 1;
    QTest::newRow("row edited, delete anyway") << 1 << 0 << keep << 1 << 1 << 1;
    // Answers other than "keep mine" stop the whole deletion: row 0, which nobody else touched,
    // stays as well and all three are left.
    QTest::newRow("row edited, reload") << 1 << 0 << reload << 1 << 3 << 1;
    QTest::newRow("row edited, cancel") << 1 << 0 << cancel << 1 << 3 << 1;
    // Risk and safety sheets are linked separately, so each case is run for both kinds.
    for (int kind : {0, 1}) {
        const QByteArray sheet = kind == 0 ? " (risk sheet)" : " (safety sheet)";
        QTest::newRow("row linked, delete anyway" + sheet) << 3 << kind << keep << 1 << 1 << 1;
        QTest::newRow("row linked, reload" + sheet) << 3 << kind << reload << 1 << 3 << 1;
        QTest::newRow("row linked, cancel" + sheet) << 3 << kind << cancel << 1 << 3 << 1;
        QTest::newRow("row's sheet swapped, delete anyway" + sheet) << 4 << kind << keep << 1 << 1 << 1;
        QTest::newRow("row's sheet swapped, reload" + sheet) << 4 << kind << reload << 1 << 3 << 1;
        // Its own links, however they were made, are no other session's.
        if (kind == 0)
            QTest::newRow("other row edited, row linked to two sheets" + sheet) << 0 << kind << cancel << 0 << 1 << 2;
        QTest::newRow("other row edited, row linked to two sheets, the later to the smaller" + sheet)
            << 0 << kind << cancel << 0 << 1 << 3;
    }
    QTest::newRow("row tied to the map, delete anyway") << 5 << 0 << keep << 1 << 1 << 1;
    QTest::newRow("row tied to the map, cancel") << 5 << 0 << cancel << 1 << 3 << 1;
}

// Both pages read three scenarios, row 0 linked to sheets of each kind (the
// page's own links, which never ask); A changes, B deletes the three rows.
void TestScenarioPage::twoSessionsDeleteRows()
{
    QFETCH(int, aChange);
    QFETCH(int, kind);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, left);
    QFETCH(int, sheets);
    StoreFixture db;
    const int id = db.createAnalyse();
    QList<int> scenarios;
    for (int i = 0; i < 3; ++i)
        scenarios << StoreFixture::scenario(
            id, {{"remarques", QStringLiteral("r%1").arg(i)}, {"indexDanger", "INC"}, {"indexSysteme", "REC-F"}}, i);
    // The keys of the two sheets; the one called read is made first and has the smaller id.
    const int read = sheet(kind, 1, QStringLiteral("lue"));
    const int other = sheet(kind, 2, QStringLiteral("autre"));
    // The other kind's sheet of another id: a page that took one kind for
    // the other would see other sheets.
    sheet(1 - kind, 3, QStringLiteral("non liée"));
    // With 3 the larger id is linked first and the smaller second; with 2 it is the other way
    // round. A page that compares its links in order of linking with a list in order of id would
    // take its own links for someone else's.
    if (sheets == 3)
        linkSheet(kind, scenarios.at(0), other);
    linkSheet(kind, scenarios.at(0), read);
    if (sheets == 2)
        linkSheet(kind, scenarios.at(0), other);
    linkSheet(1 - kind, scenarios.at(0), sheet(1 - kind, 4, QStringLiteral("propre")));
    // Row 1 needs this link before the pages load, so that A's swap replaces something B has read.
    if (aChange == 4)
        linkSheet(kind, scenarios.at(1), read);
    int asked = 0;
    QString question;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        ++asked;
        question = text;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    {
        ScenarioTestPage pageA;
        ScenarioTestPage pageB;
        // Both pages read the same state, links included; whatever A does next is news to B.
        pageA.populateFromBdd();
        pageB.populateFromBdd();
        if (aChange == 2) {
            pageA.select(0, 1);
            pageA.deleteEntireRows();
        } else if (aChange == 3) {
            // From here to the tie, the changes go straight to the store and not through page A:
            // no cell of the row is edited, so a comparison of the texts would not see them.
            QVERIFY(ZylBddSheetLinks::link(kind, scenarios.at(1), {read}));
        } else if (aChange == 4) {
            // One sheet goes and another comes, so the number of links is 1 before and after. Only
            // the sheets themselves tell that something changed.
            QVERIFY(ZylBddSheetLinks::unlink(kind, scenarios.at(1), read));
            QVERIFY(ZylBddSheetLinks::link(kind, scenarios.at(1), {other}));
        } else if (aChange == 5) {
            // The tie is made with the codes the scenario has already, so none of its texts
            // changes and B must still be asked.
            QVERIFY(ZylBddCartoTies::tie(id, {scenarios.at(1)}, 3, 3, QStringLiteral("INC"), QStringLiteral("REC-F")));
        } else {
            pageA.edit(aChange == 0 ? 2 : 1, kA, QStringLiteral("A"));
            QVERIFY(pageA.saveToBdd());
        }
        // Selects two rows, 0 and 1. The deletion is stored at once and asks at once, without
        // waiting for a save.
        pageB.select(0, 1, 2);
        pageB.deleteEntireRows();
        QCOMPARE(asked, questions);
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), left);
        // The table and the store must agree on the number of rows, whatever the answer was.
        QCOMPARE(pageB.getTable()->rowCount(), left);
        QVERIFY(pageB.messages.isEmpty());
        if (answer == int(ZylOtherSessionPrompt::Choice::Reload) && questions > 0 && aChange == 1)
            QCOMPARE(pageB.text(1, kA), QStringLiteral("A"));
        if (aChange >= 3) {
            QVERIFY2(question.endsWith(aChange == 5 ? QStringLiteral("la ligne 2 (INC / REC-F).")
                                                    : QStringLiteral("la ligne 2 (INC / REC-F), dont les liens vers "
                                                                     "les fiches ont changé.")),
                     qPrintable(question));
        }
        if (aChange == 3 || aChange == 4) {
            // "Keep mine" deletes the row with its link, as B alone could;
            // otherwise both stay, and after a reload B's page shows the link.
            QCOMPARE(links(kind, scenarios.at(1)), left == 1 ? 0 : 1);
            // Risk sheets are shown in the actions column and safety sheets in the risk management
            // column.
            const int column = kind == 0 ? ZylScenarioColumn::ActionMaitrise : ZylScenarioColumn::GestionsRisques;
            if (answer == int(ZylOtherSessionPrompt::Choice::Reload))
                QCOMPARE(dynamic_cast<const ZylScenarioItem *>(pageB.getTable()->item(1, column))->sheets(kind),
                         QVector<int>{aChange == 4 ? other : read});
        }
        if (left == 1) { // the deletion undoes whole
            pageB.undoStack->undo();
            // The undo brings back what B deleted and no more. If A had deleted row 0 first, only
            // row 1 returns to join row 2, which makes 2; otherwise all three are there.
            QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), aChange == 2 ? 2 : 3);
            if (aChange == 3 || aChange == 4)
                QCOMPARE(links(kind, scenarios.at(1)), 1);
            // Row 0 gets back its own links. The value 3 stands for an order of linking and not a
            // number, so it counts as two; if A deleted the row, it has none.
            QCOMPARE(links(kind, scenarios.at(0)), aChange == 2 ? 0 : qMin(sheets, 2));
        }
    }
    ZylOtherSessionPrompt::setAsk({});
}

void TestScenarioPage::undoOfAnInsertionOverALinkMadeSinceAsks_data()
{
    QTest::addColumn<int>("kind"); // of the sheet another session links, -1: none
    QTest::addColumn<int>("answer");
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // With no change by another session the undo must go through silently; the answer given here
    // would stop it if it asked.
    QTest::newRow("nothing since: done") << -1 << cancel;
    for (int kind : {0, 1}) {
        const QByteArray sheet = kind == 0 ? " (risk sheet)" : " (safety sheet)";
        QTest::newRow("linked since, keep mine" + sheet) << kind << keep;
        QTest::newRow("linked since, reload" + sheet) << kind << reload;
        QTest::newRow("linked since, cancel" + sheet) << kind << cancel;
    }
}

// B inserts a row, which is saved at once, and types in it; another session
// links a sheet to the new scenario; B's undo of the insertion would delete
// it with the link: it asks as a deletion does. "Keep mine" deletes both,
// reload shows them, cancel leaves them and the insertion still to undo.
void TestScenarioPage::undoOfAnInsertionOverALinkMadeSinceAsks()
{
    QFETCH(int, kind);
    QFETCH(int, answer);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    // With kind -1 nothing is linked, but the sheet still needs a kind that exists, so 0 is used.
    const int entry = sheet(qMax(0, kind), 1, QStringLiteral("fiche"));
    QStringList questions;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        questions << text;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    // Declared before the page, so it runs after the page is destroyed: a question from its
    // destructor would still find the handler and the list it fills.
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    ScenarioTestPage page;
    page.populateFromBdd();
    page.select(0, 1);
    page.insertRows();
    QCOMPARE(page.getTable()->rowCount(), 2);
    // The insertion puts the new scenario below the selected row, at row 1.
    page.edit(1, kA, QStringLiteral("nouvelle"));
    QVERIFY(page.saveToBdd());
    // Read while the row is on the page: its key is needed later to look at its links even if the
    // row is gone.
    const int inserted = page.text(1, ZylScenarioColumn::Id).toInt();
    if (kind >= 0)
        QVERIFY(ZylBddSheetLinks::link(kind, inserted, {entry}));

    page.undo(); // the typing
    QCOMPARE(page.text(1, kA), QString());
    // Stores the emptied cell, so the row is again as the page knows it and the link is the only
    // change made by someone else.
    QVERIFY(page.saveToBdd());
    page.undo(); // the insertion
    QCOMPARE(questions.size(), kind >= 0 ? 1 : 0);
    if (kind >= 0)
        QVERIFY2(questions.first().endsWith(QStringLiteral("la ligne 2, dont les liens vers les fiches ont changé.")),
                 qPrintable(questions.first()));
    // The insertion is undone when nobody else touched the row or when the user keeps his own; the
    // count, the rows shown and the links all follow from that.
    const bool undone = kind < 0 || answer == int(ZylOtherSessionPrompt::Choice::KeepMine);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), undone ? 1 : 2);
    QCOMPARE(page.getTable()->rowCount(), undone ? 1 : 2);
    if (kind >= 0)
        QCOMPARE(links(kind, inserted), undone ? 0 : 1);
    QVERIFY(page.messages.isEmpty());
    if (answer == int(ZylOtherSessionPrompt::Choice::Cancel) && !undone) {
        // Still the next step to undo, and a redo finds nothing to do.
        QCOMPARE(page.undoStack->undoText(), QStringLiteral("Insérer ligne(s)"));
        // A cancelled undo must leave the stack where it was: the insertion is still done, so it
        // must not be offered for a redo.
        QVERIFY(!page.undoStack->canRedo() || page.undoStack->redoText() != QStringLiteral("Insérer ligne(s)"));
    }
    if (answer == int(ZylOtherSessionPrompt::Choice::Reload) && !undone) {
        const int column = kind == 0 ? ZylScenarioColumn::ActionMaitrise : ZylScenarioColumn::GestionsRisques;
        QCOMPARE(dynamic_cast<const ZylScenarioItem *>(page.getTable()->item(1, column))->sheets(kind),
                 QVector<int>{entry});
    }
}

void TestScenarioPage::redoOfADeletionOverALinkMadeSinceAsks_data()
{
    // The cases are the same, a kind of sheet or none and an answer, so the rows of the undo test
    // are used again.
    undoOfAnInsertionOverALinkMadeSinceAsks_data();
}

// B deletes a row, then undoes it: the scenario is back; another session
// links a sheet to it; B's redo deletes it again only once asked.
void TestScenarioPage::redoOfADeletionOverALinkMadeSinceAsks()
{
    QFETCH(int, kind);
    QFETCH(int, answer);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    const int deleted = StoreFixture::scenario(id, {{"remarques", "r1"}}, 1);
    const int entry = sheet(qMax(0, kind), 1, QStringLiteral("fiche"));
    QStringList questions;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &text) {
        questions << text;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    ScenarioTestPage page;
    page.populateFromBdd();
    page.select(1, 1);
    page.deleteEntireRows();
    // The scenario comes back under its old key: the link made below uses that key, and the row is
    // found by it.
    page.undo();
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 2);
    if (kind >= 0)
        QVERIFY(ZylBddSheetLinks::link(kind, deleted, {entry}));

    // The redo would delete the scenario with a link that was not there when it was first deleted,
    // so it has to ask like a new deletion.
    page.redo();
    QCOMPARE(questions.size(), kind >= 0 ? 1 : 0);
    if (kind >= 0)
        QVERIFY2(questions.first().endsWith(QStringLiteral("la ligne 2, dont les liens vers les fiches ont changé.")),
                 qPrintable(questions.first()));
    const bool redone = kind < 0 || answer == int(ZylOtherSessionPrompt::Choice::KeepMine);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), redone ? 1 : 2);
    QCOMPARE(page.getTable()->rowCount(), redone ? 1 : 2);
    if (kind >= 0)
        QCOMPARE(links(kind, deleted), redone ? 0 : 1);
    QVERIFY(page.messages.isEmpty());
    // After a cancel the deletion is still the next step to redo.
    if (answer == int(ZylOtherSessionPrompt::Choice::Cancel) && !redone)
        QCOMPARE(page.undoStack->redoText(), QStringLiteral("Supprimer ligne(s)"));
}

// A deletes a scenario and saves; B, who read the table before, edits it and
// saves. B is asked; on reload the edit has nowhere to go, and after any
// answer but cancel B's page shows what is stored. Then the other way round:
// B deleted it, A's edit asks, and B's undo brings the row back as it was.
// ("Keep mine": keepMineWritesARowDeletedElsewhereAgain.)
void TestScenarioPage::editOfARowDeletedElsewhere_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("reload") << int(ZylOtherSessionPrompt::Choice::Reload);
    QTest::newRow("cancel") << int(ZylOtherSessionPrompt::Choice::Cancel);
}

void TestScenarioPage::editOfARowDeletedElsewhere()
{
    QFETCH(int, answer);
    const bool cancel = answer == int(ZylOtherSessionPrompt::Choice::Cancel);
    StoreFixture db;
    const int id = db.createAnalyse();
    const int gone = StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    const int other = StoreFixture::scenario(id, {{"remarques", "r1"}}, 1);
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    {
        ScenarioTestPage pageA;
        ScenarioTestPage pageB;
        pageA.populateFromBdd();
        pageB.populateFromBdd();
        pageA.select(0, 1);
        // The deletion is stored at once, without a save, as the count on the next line shows.
        pageA.deleteEntireRows();
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 1);

        // B's row 0 is the scenario that is gone and his row 1 the one that is left: one save
        // holds an edit with nowhere to go and one that can be written.
        pageB.edit(0, kA, QStringLiteral("B"));
        pageB.edit(1, kA, QStringLiteral("B1"));
        QCOMPARE(pageB.saveToBdd(), !cancel);
        QCOMPARE(asked, 1);
        QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 1);
        // The row nobody else touched is written unless B cancels.
        QCOMPARE(stored(other, kA), cancel ? QStringLiteral("r1") : QStringLiteral("B1"));
        if (!cancel) {
            QCOMPARE(pageB.getTable()->rowCount(), 1);
            QCOMPARE(pageB.text(0, kA), QStringLiteral("B1"));
            // The question is settled: a second save has nothing to write to the deleted scenario
            // and does not ask again.
            QVERIFY(pageB.saveToBdd());
            QCOMPARE(asked, 1);
        }
        // Drops B's edits, which are still pending after a cancel, so the second half starts from
        // what is stored.
        pageB.populateFromBdd();

        // The other way round: B deletes the row A then edits.
        pageB.select(0, 1);
        pageB.deleteEntireRows();
        pageA.edit(0, kA, QStringLiteral("A"));
        QCOMPARE(pageA.saveToBdd(), !cancel);
        QCOMPARE(asked, 2);
        if (!cancel)
            QCOMPARE(pageA.getTable()->rowCount(), 0);
        pageB.undoStack->undo();
        // The undo restores the text B's page had when it deleted the row: r1 if his first save
        // was cancelled, B1 if it was written. A's refused edit must not be in it.
        QCOMPARE(stored(other, kA), cancel ? QStringLiteral("r1") : QStringLiteral("B1"));
        pageA.populateFromBdd();
        QCOMPARE(pageA.text(0, kA), stored(other, kA));
    }
    Q_UNUSED(gone);
}

// B keeps his own over A's change of the same cell: the store holds B's
// cell and A's change of another cell of the row, and so does B's page.
void TestScenarioPage::keepMineShowsTheOtherCellsStored()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"remarques", "a0"}, {"situationDanger", "b0"}}, 0);
    ZylOtherSessionPrompt::setAsk([](QWidget *, const QString &) { return ZylOtherSessionPrompt::Choice::KeepMine; });
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    ScenarioTestPage pageA;
    ScenarioTestPage pageB;
    pageA.populateFromBdd();
    pageB.populateFromBdd();
    pageA.edit(0, kA, QStringLiteral("A"));
    // A changes both cells, B only the first. The question is about that one; the second is not
    // B's to overwrite.
    pageA.edit(0, kB, QStringLiteral("A's other"));
    QVERIFY(pageA.saveToBdd());
    pageB.edit(0, kA, QStringLiteral("B"));
    QVERIFY(pageB.saveToBdd());
    QCOMPARE(QStringList({stored(s, kA), stored(s, kB)}), QStringList({"B", "A's other"}));
    // B's page read b0 for the second cell. After the save it must show A's text, or B would go on
    // working with a text that is no longer stored.
    QCOMPARE(QStringList({pageB.text(0, kA), pageB.text(0, kB)}), QStringList({"B", "A's other"}));
}

// A deletes row 2 at once; B, who read the table before, types into it and
// into row 3; his automatic save asks and he keeps his: the row comes back
// whole as B's page shows it, under its id and at its place, and B is told
// that it was deleted. A's undo of the deletion then makes no second copy.
void TestScenarioPage::keepMineWritesARowDeletedElsewhereAgain()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    // The cells B does not touch, s1 and gravity 3, show whether the row comes back whole or with
    // the edited cell alone.
    const int gone = StoreFixture::scenario(id, {{"remarques", "r1"}, {"situationDanger", "s1"}, {"gi", 3}}, 1);
    const int other = StoreFixture::scenario(id, {{"remarques", "r2"}}, 2);
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice::KeepMine;
    });
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    ScenarioTestPage pageA;
    ScenarioTestPage pageB;
    pageA.populateFromBdd();
    pageB.populateFromBdd();
    pageA.select(1, 1);
    pageA.deleteEntireRows();
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 2);

    pageB.edit(1, kA, QStringLiteral("Chauffeur en attente"));
    pageB.edit(2, kA, QStringLiteral("B2"));
    // The automatic save asks as well, and returns true once the answer let it write.
    QVERIFY(pageB.automaticSaveToBdd());
    QCOMPARE(asked, 1);
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 3);
    QCOMPARE(QStringList({stored(gone, kA), stored(gone, kB), stored(gone, ZylScenarioColumn::Gi), stored(other, kA)}),
             QStringList({"Chauffeur en attente", "s1", "3", "B2"}));
    // The row returns to position 1, between its neighbours, and not at the end of the table.
    QCOMPARE(StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("position"), gone).toInt(), 1);
    QCOMPARE(pageB.getTable()->rowCount(), 3);
    QCOMPARE(QStringList({pageB.text(1, 0), pageB.text(1, kA), pageB.text(2, kA)}),
             QStringList({QString::number(gone), "Chauffeur en attente", "B2"}));
    QCOMPARE(pageB.messages.size(), 1);
    QVERIFY2(pageB.messages.first().contains(QStringLiteral("supprimé")) && pageB.messages.first().endsWith(": 2."),
             qPrintable(pageB.messages.first()));
    // Written at a new revision: B's next save asks nothing, A's undo cannot
    // put the deleted copy next to B's.
    pageB.edit(1, kA, QStringLiteral("Chauffeur parti"));
    QVERIFY(pageB.saveToBdd());
    QCOMPARE(asked, 1);
    // A's page still holds the copy it deleted, with the text r1. Its undo finds the scenario
    // stored again and must neither add it twice nor put r1 over B's text.
    pageA.undoStack->undo();
    QCOMPARE(StoreFixture::count(QStringLiteral("zylbddscenario"), id), 3);
    QCOMPARE(stored(gone, kA), QStringLiteral("Chauffeur parti"));
}

// A edited two scenarios; B saved one of them. A leaving the page, or the
// automatic save, asks as a save does (the latter saying so) and writes the
// scenario nobody else touched whatever the answer but cancel.
void TestScenarioPage::leavingAsksAndWritesTheRest_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shared"); // the scenario both edited, stored afterwards
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    QTest::newRow("leaving, reload") << false << reload << "B";
    QTest::newRow("leaving, keep mine") << false << keep << "A";
    QTest::newRow("leaving, cancel") << false << cancel << "B";
    QTest::newRow("automatic save, reload") << true << reload << "B";
}

void TestScenarioPage::leavingAsksAndWritesTheRest()
{
    QFETCH(bool, automatic);
    QFETCH(int, answer);
    QFETCH(QString, shared);
    const bool cancel = answer == int(ZylOtherSessionPrompt::Choice::Cancel);
    StoreFixture db;
    const int id = db.createAnalyse();
    // Only A edits this scenario; the next one is edited by both.
    const int nine = StoreFixture::scenario(id, {{"remarques", "r9"}}, 0);
    const int ten = StoreFixture::scenario(id, {{"remarques", "r10"}}, 1);
    QStringList pagesAsked;
    ZylOtherSessionPrompt::setAsk([&](QWidget *, const QString &page) {
        pagesAsked << page;
        return ZylOtherSessionPrompt::Choice(answer);
    });
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    ScenarioTestPage pageA;
    ScenarioTestPage pageB;
    pageA.populateFromBdd();
    pageB.populateFromBdd();
    pageA.edit(0, kA, QStringLiteral("A"));
    pageA.edit(1, kA, QStringLiteral("A"));
    pageB.edit(1, kA, QStringLiteral("B"));
    // B saves first and has changed row 1 only, so of A's two edits one clashes and one does not.
    QVERIFY(pageB.saveToBdd());
    if (automatic) {
        // An automatic save has no user action behind it, so its question says where it comes
        // from; the check below looks for that word.
        QVERIFY(pageA.automaticSaveToBdd());
    } else {
        pageA.closeRequired();
        QCOMPARE(pageA.calls.size(), cancel ? 0 : 2); // cancel stays, asked once
    }
    QCOMPARE(pagesAsked.size(), 1);
    QCOMPARE(pagesAsked.first().contains(QStringLiteral("automatique")), automatic);
    // Cancel holds back the whole save: row 0 keeps r9 although nobody else touched it.
    QCOMPARE(stored(nine, kA), cancel ? QStringLiteral("r9") : QStringLiteral("A"));
    QCOMPARE(stored(ten, kA), shared);
    if (!cancel)
        QCOMPARE(QStringList({pageA.text(0, kA), pageA.text(1, kA)}), QStringList({"A", shared}));
    // Takes the page back to what is stored, so a cancelled edit does not come up again when the
    // page is destroyed.
    pageA.populateFromBdd();
}

// Every save of a row raises its revision, from none at all too.
void TestScenarioPage::savesRaiseTheRowRevision()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {}, 0);
    // A scenario starts without a revision; the first save must make it 1 and the second 2, so
    // adding one to a null value has to work.
    QVERIFY(StoreFixture::value("zylbddscenario", "revision", s).isNull());
    ScenarioTestPage page;
    page.populateFromBdd();
    for (int save = 1; save <= 2; ++save) {
        // The text is different each time, as a save with nothing changed would write nothing and
        // raise nothing.
        page.edit(0, kA, QString::number(save));
        QVERIFY(page.saveToBdd());
        QCOMPARE(StoreFixture::value("zylbddscenario", "revision", s).toInt(), save);
    }
}

// Another session deletes the analysis (or replaces it by an import) while
// the page holds edits; the page then saves, is left, or goes with the
// program. Nothing is written and the user is told why once: by the save, or
// by the question of leaving, which asks every time and is not followed by
// the backup's saves saying it again; the rows stay on the page to be
// exported or copied.
void TestScenarioPage::analyseDeletedUnderThePage_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("way"); // 0: saved, 1: left twice, 2: destroyed, 3: a row inserted, 4: deleted
    QTest::newRow("deleted, save") << false << 0;
    QTest::newRow("replaced by an import, save") << true << 0;
    QTest::newRow("deleted, leave") << false << 1;
    QTest::newRow("deleted, page destroyed") << false << 2;
    QTest::newRow("deleted, row inserted") << false << 3;
    QTest::newRow("deleted, row deleted") << false << 4;
}

void TestScenarioPage::analyseDeletedUnderThePage()
{
    QFETCH(bool, replaced);
    QFETCH(int, way);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    QStringList dropQuestions; // the first one is answered "stay"
    ZylPageLeave::setAnswerForTests([&dropQuestions](const QString &question) {
        dropQuestions << question;
        // Answers "stay" to the first question and "leave" from the second on, so one test covers
        // both.
        return dropQuestions.size() > 1;
    });
    const auto noAnswer = qScopeGuard([] { ZylPageLeave::setAnswerForTests({}); });
    auto page = std::make_unique<ScenarioTestPage>();
    page->populateFromBdd();
    QVERIFY(removeOpenAnalyse(replaced));

    // Starts after the analysis is gone, so only what the page makes of it is counted.
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    page->edit(0, kA, QStringLiteral("B"));
    // A changed width beside the changed cell gives the save two things to write, which must still
    // lead to one message.
    page->getTable()->setColumnWidth(3, 151);
    if (way == 0) {
        QVERIFY(!page->saveToBdd());
    } else if (way == 1) {
        page->closeRequired();
        QVERIFY(page->calls.isEmpty());
        // The user has chosen to stay and knows the reason. The backup's save fails again but must
        // not repeat it.
        QVERIFY(!page->automaticSaveToBdd()); // the backup's, while the user stays
        page->closeRequired();
        QCOMPARE(page->calls.size(), 2);
    } else if (way == 2) {
        page.reset();
    } else {
        page->select(0, 1);
        if (way == 3)
            page->insertRows();
        else
            page->deleteEntireRows();
    }
    // When the user leaves, the question itself carries the reason, so no message is expected; in
    // the other ways there is exactly one.
    QCOMPARE(analyseGoneTold(told), way == 1 ? 0 : 1);
    // Both counts must be equal: no other problem may be reported along with this one.
    QCOMPARE(told.count(), analyseGoneTold(told));
    QCOMPARE(dropQuestions.size(), way == 1 ? 2 : 0);
    for (const QString &question : qAsConst(dropQuestions))
        QVERIFY2(question.contains(QStringLiteral("n'a pas pu être enregistré : une autre session"))
                     && question.contains(QStringLiteral("a supprimé cette analyse")),
                 qPrintable(question));
    // Searches the whole scenario table and not one analysis, so text written into the imported
    // replacement would be found too.
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddscenario"), q("remarques") + QStringLiteral(" = ?"),
                                         {QStringLiteral("B")}),
             0);
    if (page) {
        QVERIFY2(page->messages.isEmpty(), qPrintable(page->messages.join('\n')));
        // Still one row, with its edit: an insertion or a deletion that cannot be stored must not
        // change the table either.
        QCOMPARE(page->getTable()->rowCount(), 1);
        QCOMPARE(page->text(0, kA), QStringLiteral("B"));
    }
}

// Another session takes the user's write right while the page holds edits;
// the page then saves (Ctrl+S), inserts a row, is left, or goes with the
// program. Nothing is written, and the user is told why once: by the save's
// message, or by the question of leaving, never by both nor again by the
// backup's saves; the edits stay shown to be exported or copied.
void TestScenarioPage::saveRefusedForTheRightsIsSaidOnThePage_data()
{
    // 0: Ctrl+S, 1: a row inserted, 2: left then destroyed, 3: destroyed, 4: Ctrl+S then the backup's saves
    QTest::addColumn<int>("way");
    // One of the two is always 1 and the other 0: the reason is given either by the message or by
    // the question.
    QTest::addColumn<int>("messages"); // the save's messages
    QTest::addColumn<int>("questions"); // the questions of leaving
    QTest::newRow("Ctrl+S") << 0 << 1 << 0;
    QTest::newRow("row inserted") << 1 << 1 << 0;
    QTest::newRow("left, then destroyed") << 2 << 0 << 1;
    QTest::newRow("destroyed") << 3 << 1 << 0;
    QTest::newRow("Ctrl+S, then the backup's saves") << 4 << 1 << 0;
}

void TestScenarioPage::saveRefusedForTheRightsIsSaidOnThePage()
{
    QFETCH(int, way);
    QFETCH(int, messages);
    QFETCH(int, questions);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    QStringList asked;
    ZylPageLeave::setAnswerForTests([&asked](const QString &question) {
        asked << question;
        // The user agrees to go without saving, so the page can be left at the first attempt.
        return true;
    });
    const auto noAnswer = qScopeGuard([] { ZylPageLeave::setAnswerForTests({}); });
    auto page = std::make_unique<ScenarioTestPage>();
    page->populateFromBdd();
    page->edit(0, kA, QStringLiteral("B"));
    // The right goes after the load and the edit, so the page was opened as one that could be
    // written.
    QVERIFY(takeWriteRights(id));

    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    if (way == 0 || way == 4) {
        const auto actions = page->findChildren<QAction *>();
        // Finds the action by its shortcut and triggers it, so the test takes the same way as the
        // user's key and does not call the save directly.
        const auto save = std::find_if(actions.cbegin(), actions.cend(), [](const QAction *action) {
            return action->shortcut() == QKeySequence(QStringLiteral("Ctrl+S"));
        });
        QVERIFY(save != actions.cend());
        (*save)->trigger();
        // Runs for the last case alone, twice: the refusal was said by Ctrl+S, and no later backup
        // may say it again.
        for (int backup = 0; way == 4 && backup < 2; ++backup)
            QVERIFY(!page->automaticSaveToBdd());
    } else if (way == 1) {
        page->select(0, 1);
        page->insertRows();
    } else if (way == 2) {
        page->closeRequired();
        QCOMPARE(page->calls.size(), 2);
        // The destructor would normally save what is pending; after the question has been answered
        // it must not add a message.
        page.reset();
    } else {
        page.reset();
    }
    // Compares this kind of message with the expected number, and the next line the number of all
    // messages, so no other one may come with it.
    QCOMPARE(rightsTakenTold(told), messages);
    QCOMPARE(told.count(), messages);
    QCOMPARE(asked.size(), questions);
    for (const QString &question : qAsConst(asked))
        QVERIFY2(question.contains(QStringLiteral("n'a pas pu être enregistré : ") + rightsTakenReason()),
                 qPrintable(question));
    QCOMPARE(ZylStoreTestDatabase::count(QStringLiteral("zylbddscenario"), q("remarques") + QStringLiteral(" = ?"),
                                         {QStringLiteral("B")}),
             0);
    if (page) {
        QVERIFY2(page->messages.isEmpty(), qPrintable(page->messages.join('\n')));
        QCOMPARE(page->text(0, kA), QStringLiteral("B"));
    }
}

// A page opened after another session deleted the analysis (or replaced it
// by an import) says so once, and offers no empty table to type into; opened
// on a stored analysis again, it is one.
void TestScenarioPage::pageOpenedOnAGoneAnalyseSaysSo_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced by an import") << true;
}

void TestScenarioPage::pageOpenedOnAGoneAnalyseSaysSo()
{
    QFETCH(bool, replaced);
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    QCOMPARE(page.getTable()->rowCount(), 1);
    QVERIFY(removeOpenAnalyse(replaced));

    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    // The second load finds no analysis. It must empty the table rather than keep showing the row
    // read before.
    page.populateFromBdd();
    QCOMPARE(analyseGoneReadTold(told), 1);
    QCOMPARE(told.count(), 1);
    QVERIFY2(page.messages.isEmpty(), qPrintable(page.messages.join('\n')));
    QCOMPARE(page.getTable()->rowCount(), 0);
    // A disabled table keeps the user from typing into rows that belong to no analysis.
    QVERIFY(!page.getTable()->isEnabled());

    // The new analysis becomes the current one; loading it must enable the table again, and the
    // count of messages must stay where it was.
    db.createAnalyse(QStringLiteral("Autre"));
    page.populateFromBdd();
    QCOMPARE(told.count(), 1);
    QVERIFY(page.getTable()->isEnabled());
}

// A saves edits of some rows (and deletes one); B, who read before, edits
// rows or deletes some and saves. The question names the rows that clashed
// as B's page shows them, in its order: number, danger and system codes,
// and says which the other session deleted; past five, how many more.
void TestScenarioPage::questionNamesTheRowsThatClashed_data()
{
    QTest::addColumn<QList<int>>("aEdits");
    QTest::addColumn<int>("aDeletes"); // a row A deletes, -1 none
    QTest::addColumn<QList<int>>("bEdits"); // empty: B deletes rows 2 to 4
    QTest::addColumn<QString>("named");
    QTest::newRow("one row, with its codes") << QList<int>{2} << -1 << QList<int>{2, 5} << "la ligne 3 (D2 / S2)";
    // Row 1 has no codes, so it is named by its number alone; row 4 is marked as deleted by the
    // other session.
    QTest::newRow("a row without codes, one deleted there")
        << QList<int>{1} << 4 << QList<int>{1, 4}
        << "la ligne 2 ; la ligne 5 (D4 / S4), supprimée par l'autre session";
    // Seven rows clash: five are named and 7 less 5 leaves 2 others. B edits them from the last to
    // the first, yet they are listed in table order.
    QTest::newRow("more than five") << QList<int>{0, 1, 2, 3, 4, 5, 6} << -1 << QList<int>{6, 5, 4, 3, 2, 1, 0}
                                    << "la ligne 1 (D0 / S0) ; la ligne 2 ; la ligne 3 (D2 / S2) ; "
                                       "la ligne 4 (D3 / S3) ; la ligne 5 (D4 / S4) ; et 2 autre(s)";
    // Six is the smallest number that goes past five, so it checks where the cut falls.
    QTest::newRow("six, one past five") << QList<int>{0, 1, 2, 3, 4, 5} << -1 << QList<int>{5, 4, 3, 2, 1, 0}
                                        << "la ligne 1 (D0 / S0) ; la ligne 2 ; la ligne 3 (D2 / S2) ; "
                                           "la ligne 4 (D3 / S3) ; la ligne 5 (D4 / S4) ; et 1 autre(s)";
    QTest::newRow("rows deleted, one changed there") << QList<int>{3} << -1 << QList<int>() << "la ligne 4 (D3 / S3)";
}

void TestScenarioPage::questionNamesTheRowsThatClashed()
{
    QFETCH(QList<int>, aEdits);
    QFETCH(int, aDeletes);
    QFETCH(QList<int>, bEdits);
    QFETCH(QString, named);
    StoreFixture db;
    const int id = db.createAnalyse();
    for (int i = 0; i < 8; ++i) {
        QVariantMap fields = {{"remarques", QStringLiteral("r%1").arg(i)}};
        // Row 1 is stored without codes, so one line of the question has no brackets to show.
        if (i != 1) {
            fields.insert("indexDanger", QStringLiteral("D%1").arg(i));
            fields.insert("indexSysteme", QStringLiteral("S%1").arg(i));
        }
        StoreFixture::scenario(id, fields, i);
    }
    QStringList questions;
    ZylOtherSessionPrompt::setAsk([&questions](QWidget *, const QString &question) {
        questions << question;
        // Cancel changes nothing on either side, so only the question has to be looked at.
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    // Runs after both pages are destroyed, since it is declared before them, so a question from a
    // destructor would still have its handler.
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    ScenarioTestPage pageA;
    ScenarioTestPage pageB;
    pageA.populateFromBdd();
    pageB.populateFromBdd();
    for (int row : aEdits)
        pageA.edit(row, kA, QStringLiteral("A"));
    QVERIFY(pageA.saveToBdd());
    // Comes after A's save: the deletion is stored by itself, and B then meets an edited row and a
    // deleted one in the same save.
    if (aDeletes >= 0) {
        pageA.select(aDeletes, 1);
        pageA.deleteEntireRows();
    }

    if (bEdits.isEmpty()) {
        // Three rows from row 2 on. A deletion asks by itself, so there is no save in this branch.
        pageB.select(2, 1, 3);
        pageB.deleteEntireRows();
    } else {
        for (int row : bEdits)
            pageB.edit(row, kA, QStringLiteral("B"));
        QVERIFY(!pageB.saveToBdd());
    }
    QCOMPARE(questions.size(), 1);
    const QString sentence = QStringLiteral("\n\nModifié des deux côtés : %1.").arg(named);
    // The list of rows has to be the end of the question, after a blank line, so a row too many at
    // the end would fail the check.
    QVERIFY2(questions.first().endsWith(sentence), qPrintable(questions.first()));
    QVERIFY(questions.first().contains(QStringLiteral("la page du tableau des scénarios")));
    // Both pages go back to what is stored, which drops B's cancelled edits before the pages are
    // destroyed.
    pageA.populateFromBdd();
    pageB.populateFromBdd();
}
