// Scenario ties of the map: counts per cell, untying on cut and clear,
// renumbering with rows and columns, and the three link dialogs, on a
// temporary database with the dialogs driven headless.

#include "StoreFixture.h"

#include "ZylAssociatedScenarioWidget.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddCartoManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylExtendedItem.h"
#include "ZylLinkScenarioWidget.h"
#include "ZylSupressAssociatedScenarioWidget.h"
#include "../support/ZylCutRead.h"
#include "../support/ZylTableAway.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The page with its windows kept for the test instead of shown.
class TestPage : public ZylCartoSpreadsheet
{
public:
    using ZylCartoSpreadsheet::chooserAction;
    using ZylCartoSpreadsheet::cut;
    using ZylCartoSpreadsheet::deleteContents;
    using ZylCartoSpreadsheet::deleteEntireColumns;
    using ZylCartoSpreadsheet::deleteEntireRows;
    using ZylCartoSpreadsheet::dragDropSlot;
    using ZylCartoSpreadsheet::insertColumns;
    using ZylCartoSpreadsheet::insertRows;
    using ZylCartoSpreadsheet::paste;
    using ZylCartoSpreadsheet::seeScenarioSlot;
    using ZylCartoSpreadsheet::showScenarioChooserSlot;
    using ZylCartoSpreadsheet::showScenarioSupressorSlot;
    using ZylCartoSpreadsheet::suppressorAction;
    using ZylCartoSpreadsheet::showerAction;

    // Guarded pointers, because a dialog may delete itself once answered: its entry then reads
    // null instead of dangling. The page's calls only add to this list, so a test that opens
    // several windows takes the last one or walks them in order.
    QList<QPointer<QWidget>> windows;
    QStringList messages;
    // No test here has another session change the map: a question is a
    // fault, answered so that the save fails at once instead of waiting.
    static int questions;

protected:
    // Cancel makes the save give up instead of asking again, and the counter turns the event into
    // a failure of the test when cleanup compares it with 0.
    OtherSessionChoice askAfterOtherSession() override
    {
        ++questions;
        return OtherSessionChoice::Cancel;
    }
    bool confirmLeaveAfterFailedSave() override { return true; }
    // Returns at once instead of waiting for an answer, so the page's code after the call runs
    // while the dialog is still open. A message box is read and deleted here; any other dialog is
    // kept for the test to drive.
    void runModal(QDialog *dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            messages << box->text();
            delete box;
            return;
        }
        windows << dialog;
    }
    void showWindow(QWidget *window) override { windows << window; }
};

// Static, so that two pages in one test add to the same counter and cleanup can read it after the
// pages are gone. init sets it back to 0.
int TestPage::questions = 0;

// Link dialogs whose warnings are noted instead of shown.
template <typename Dialog>
class Quiet : public Dialog
{
public:
    using Dialog::Dialog;
    // The texts in the order they came, so a test can check both that a failure was told and that
    // it was told once.
    QStringList failures;

protected:
    void showFailure(const QString &text) override { failures << text; }
};

// Reads the store, not the page. The point is (column, row), the reverse of the arguments of tied:
// after tied(6, 4) this gives QPoint(4, 6). An untied scenario reads (-1, -1).
QPoint tie(int id)
{
    return QPoint(StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoColumn"), id).toInt(),
                  StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("assoCartoRow"), id).toInt());
}

// Reads what the page shows, which may differ from the store until a save. toInt would turn a
// missing value into 0, so the -1 that the tests expect on a cell without scenarios is a value the
// item gives.
int count(ZylBaseTableWidget *grid, int row, int column)
{
    return grid->itemOrCreate(row, column)->data(ZylExtendedItem::PageIntRole).toInt();
}

// The block is in columns and rows: QRect(4, 3, 1, 3) selects column 4, rows 3 to 5. The bottom
// and right of a QRect are inclusive, as the selection range wants them. The old selection is
// cleared first because setRangeSelected adds to it.
void select(ZylBaseTableWidget *grid, const QRect &block)
{
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(block.top(), block.left(), block.bottom(), block.right()), true);
}

// Works on hidden columns too, which is how the tests read the ids in column 0. Each row must hold
// an item in the column, since item() gives null for a cell without one.
QStringList columnTexts(ZylBaseTableWidget *table, int column)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->item(r, column)->text();
    return texts;
}

// A SQLite trigger that refuses every change of a scenario's tie.
bool refuseTies()
{
    // The trigger fires on updates that name assoCartoRow, and ABORT makes the statement fail.
    // Inserting a scenario does not set it off, nor does an update of its other columns.
    return ZylStoreTestDatabase::exec(
        QStringLiteral("CREATE TRIGGER refuse_ties BEFORE UPDATE OF %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(StoreFixture::q(QStringLiteral("assoCartoRow")), StoreFixture::q(QStringLiteral("zylbddscenario"))));
}

} // namespace

// Lets a list of points pass through QVariant as a column of test data. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<QPoint>)

class TestCartoLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }

    // Runs before each test function and again for each of its data rows, so each starts on a new
    // database with one analysis. m_position is not reset, which does no harm: the tests rely on
    // the order of positions, not on their values.
    void init()
    {
        TestPage::questions = 0;
        m_store.reset(new StoreFixture);
        QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
        m_analyse = m_store->createAnalyse();
        QVERIFY(m_analyse >= 0);
    }
    // The store goes first, so that a failed comparison leaves no database behind. The pages were
    // locals of the test function and are already destroyed by then.
    void cleanup()
    {
        m_store.reset();
        QCOMPARE(TestPage::questions, 0);
    }

    // Counts come from the ties of the current analysis only, and never read 0.
    void loadCountsTheTiesOfEachCell()
    {
        // Three scenarios on one cell, one on another and one without a tie: the load must give 3
        // and 1, and the untied one must count nowhere.
        for (int i = 0; i < 3; ++i)
            QVERIFY(tied(5, 4) >= 0);
        QVERIFY(tied(6, 6) >= 0);
        QVERIFY(tied(-1, -1) >= 0);
        const int other = m_store->createAnalyse(QStringLiteral("Autre"));
        QVERIFY(StoreFixture::scenario(other, {{"assoCartoRow", 7}, {"assoCartoColumn", 7}}) >= 0);
        // The page loads the current analysis, so the test's own is made current again. The tie at
        // (7, 7) belongs to the other one and must leave that cell at -1.
        m_store->setCurrent(m_analyse);

        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(count(grid, 5, 4), 3);
        QCOMPARE(count(grid, 6, 6), 1);
        QCOMPARE(count(grid, 7, 7), -1);
        QCOMPARE(count(grid, 14, 12), -1);
    }

    void recountFromScenariosLeavesCountsWithoutScenarios()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // A count that no scenario backs. With no scenario in the analysis the recount leaves it
        // at 4; once two exist, both on (6, 6), the same recount clears it to -1.
        grid->item(5, 5)->setData(ZylExtendedItem::PageIntRole, 4);
        page.recalculateAssociationSlot();
        QCOMPARE(count(grid, 5, 5), 4);

        QVERIFY(tied(6, 6) >= 0);
        QVERIFY(tied(6, 6) >= 0);
        page.recalculateAssociationSlot();
        QCOMPARE(count(grid, 5, 5), -1);
        QCOMPARE(count(grid, 6, 6), 2);
    }

    void recountOfFilledCellsLeavesEmptiedCells()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // Tied after the page was loaded, so the load counted nothing on either cell. The recount
        // then goes by text: (6, 6) holds "1" and gets its count, while (5, 5) is empty and is
        // passed over although the store has a tie there.
        QVERIFY(tied(5, 5) >= 0);
        QVERIFY(tied(6, 6) >= 0);
        grid->item(5, 5)->setText(QString());
        grid->item(6, 6)->setText(QStringLiteral("1"));
        page.recalculateLinkSlot();
        QCOMPARE(count(grid, 5, 5), -1); // emptied: keeps what the load counted
        QCOMPARE(count(grid, 6, 6), 1);
    }

    void cuttingAndClearingUntieAtTheSave_data()
    {
        QTest::addColumn<bool>("cutting");
        QTest::newRow("cut") << true;
        QTest::newRow("clear") << false;
    }

    // The cells show no count at once; the store unties at the save, and
    // ties again at the save after an undo. An undo or redo before the save
    // writes nothing.
    void cuttingAndClearingUntieAtTheSave()
    {
        QFETCH(bool, cutting);
        // Two scenarios on one cell inside the cut, one in the same row but at column 7, outside
        // it, and one on a cell without text: what is untied depends on the selected block, not on
        // the text in it.
        const int a = tied(5, 5);
        const int b = tied(5, 5);
        const int outside = tied(5, 7);
        const int empty = tied(4, 6); // a tied cell without text
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(5, 5)->setText(QStringLiteral("1"));
        QVERIFY(page.saveToBdd());
        select(grid, QRect(4, 4, 3, 2)); // rows 4-5, columns 4-6
        cutting ? page.cut() : page.deleteContents();
        // The store still has the tie while the cell already shows none: the two only meet at the
        // save.
        QCOMPARE(tie(a), QPoint(5, 5));
        QCOMPARE(tie(empty), QPoint(6, 4));
        QCOMPARE(count(grid, 5, 5), -1);
        QCOMPARE(count(grid, 4, 6), -1);
        QCOMPARE(grid->item(5, 5)->text(), QString());
        page.recalculateAssociationSlot(); // a recount follows the page, not the store
        QCOMPARE(count(grid, 5, 5), -1);
        QCOMPARE(count(grid, 5, 7), 1);
        // Undone before any save, so the counts come back with nothing to write. The redo after it
        // must leave the store alone as well.
        page.getUndoStack()->undo();
        QCOMPARE(count(grid, 5, 5), 2);
        QCOMPARE(count(grid, 4, 6), 1);
        QCOMPARE(grid->item(5, 5)->text(), QStringLiteral("1"));
        page.getUndoStack()->redo();
        QCOMPARE(tie(a), QPoint(5, 5));

        // The first save with the cut in force: the three ties inside columns 4 to 6 go, and the
        // one at column 7 keeps its place.
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(a), QPoint(-1, -1));
        QCOMPARE(tie(b), QPoint(-1, -1));
        QCOMPARE(tie(empty), QPoint(-1, -1));
        QCOMPARE(tie(outside), QPoint(7, 5));
        // The cut is stored by now, so the undo makes the page and the store differ the other way
        // round: the cell shows 2 while the scenarios are still untied. A recount must keep the 2,
        // and the next save ties them again.
        page.getUndoStack()->undo();
        QCOMPARE(tie(a), QPoint(-1, -1));
        QCOMPARE(count(grid, 5, 5), 2);
        page.recalculateAssociationSlot();
        QCOMPARE(count(grid, 5, 5), 2);
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(a), QPoint(5, 5));
        QCOMPARE(tie(b), QPoint(5, 5));
        QCOMPARE(tie(empty), QPoint(6, 4));
        // Redone and saved once more, the cut must untie the same scenarios a second time, the one
        // on the cell without text included.
        page.getUndoStack()->redo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(a), QPoint(-1, -1));
        QCOMPARE(tie(empty), QPoint(-1, -1));
        QCOMPARE(count(grid, 5, 5), -1);
    }

    void cutTiesFollowTheLines_data()
    {
        QTest::addColumn<bool>("savedBetween"); // the cut is saved before its undo
        QTest::newRow("undone before the save") << false;
        QTest::newRow("saved, then undone") << true;
    }

    // A row inserted above before the cut, not saved: the cut's cell is
    // known by its lines, so the untie and the tie again land where the
    // save puts them; nothing is written before the save.
    void cutTiesFollowTheLines()
    {
        QFETCH(bool, savedBetween);
        const int id = tied(5, 5);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // Row 3 is selected and the new row comes below it, as row 4. The scenario's cell moves
        // from row 5 to row 6 on the page while the store still says row 5.
        select(grid, QRect(4, 3, 1, 1));
        page.insertRows(); // above row 5, now 6
        select(grid, QRect(5, 6, 1, 1));
        page.cut();
        // Still the 15 stored rows: neither the insertion nor the cut has written anything.
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 15);
        QCOMPARE(tie(id), QPoint(5, 5));
        if (savedBetween) {
            QVERIFY(page.saveToBdd());
            QCOMPARE(tie(id), QPoint(-1, -1));
        }
        // Undoes the cut only. The insertion stays, so the save has to leave the scenario on row
        // 6, whether it was untied in between or simply never written as cut.
        page.getUndoStack()->undo();
        QCOMPARE(count(grid, 6, 5), 1);
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(5, 6));
    }

    void aSavedCutUndoneAgainTiesAgain_data()
    {
        QTest::addColumn<bool>("cutting");
        QTest::newRow("cut") << true;
        QTest::newRow("clear") << false;
    }

    // Once the cut is saved, an undo, a redo and an undo again before the
    // next save tie its scenarios again; the other way round unties them.
    void aSavedCutUndoneAgainTiesAgain()
    {
        QFETCH(bool, cutting);
        const int id = tied(5, 5);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(5, 5, 1, 1));
        cutting ? page.cut() : page.deleteContents();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(-1, -1));
        QUndoStack *stack = page.getUndoStack();
        // Three steps that end with the cut undone. What the save has to write depends on the
        // cut's state now against its state at the last save, not on how often it was toggled.
        stack->undo();
        stack->redo();
        stack->undo();
        QCOMPARE(count(page.cartoTable(), 5, 5), 1);
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(5, 5));
        // The mirror case: the last save had the cut undone, and redo, undo, redo ends with it in
        // force, so the scenario must be untied again.
        stack->redo();
        stack->undo();
        stack->redo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(-1, -1));
    }

    // Another session inserts a row above once the cut is saved: the undo
    // ties the scenario again to the cell's row where it now stands.
    void undoneCutTiesAgainOnTheMovedRow()
    {
        const int id = tied(5, 5);
        // Two pages on one database stand for two sessions. The second loads after the first has
        // saved its cut, then inserts below row 3, which moves row 5 to row 6 in the store while
        // the first page still shows it as row 5.
        TestPage mine;
        TestPage theirs;
        QVERIFY(mine.populateFromBdd());
        select(mine.cartoTable(), QRect(5, 5, 1, 1));
        mine.cut();
        QVERIFY(mine.saveToBdd());
        QCOMPARE(tie(id), QPoint(-1, -1));
        QVERIFY(theirs.populateFromBdd());
        select(theirs.cartoTable(), QRect(4, 3, 1, 1));
        theirs.insertRows();
        QVERIFY(theirs.saveToBdd());
        // The first page does not know of the new row. Its save must still find the cell's row,
        // now 6, and must do so without a question, which cleanup checks.
        mine.getUndoStack()->undo();
        QVERIFY(mine.saveToBdd());
        QCOMPARE(tie(id), QPoint(5, 6));
    }

    void aCutCellStaysUntiedWhenItsDeletedRowComesBack_data()
    {
        QTest::addColumn<bool>("cutSaved"); // the cut saved before the deletion
        QTest::newRow("saved with the deletion") << false;
        QTest::newRow("saved before it") << true;
    }

    // The cut came first: its cell's ties stay undone when the row, deleted
    // and saved, comes back (stored anew); the cut's undo ties them again.
    void aCutCellStaysUntiedWhenItsDeletedRowComesBack()
    {
        QFETCH(bool, cutSaved);
        // Two scenarios in row 5, one on the cell that is cut and one on a cell that is not. Both
        // end untied, one by the cut and one by the deletion, and each must come back only with
        // the undo of its own cause.
        const int cut = tied(5, 5);
        const int kept = tied(5, 7);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        select(grid, QRect(5, 5, 1, 1));
        page.cut();
        if (cutSaved)
            QVERIFY(page.saveToBdd());
        select(grid, QRect(4, 5, 1, 1));
        page.deleteEntireRows();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(cut), QPoint(-1, -1));
        QCOMPARE(tie(kept), QPoint(-1, -1));

        // The history is undone from its end, so the deletion comes back before the cut. At this
        // point the row is whole again, but the cut is still in force on column 5.
        page.getUndoStack()->undo(); // the row
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(kept), QPoint(7, 5));
        QCOMPARE(tie(cut), QPoint(-1, -1));
        QCOMPARE(count(grid, 5, 5), -1);
        page.getUndoStack()->undo(); // the cut
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(cut), QPoint(5, 5));
        QCOMPARE(count(grid, 5, 5), 1);
    }

    void lineCommandsMoveTiesAtTheSave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<QVector<QPoint>>("before"); // (column, row) of each scenario
        QTest::addColumn<QVector<QPoint>>("after");
        const QPoint none(-1, -1);
        // The new row takes number 6: the scenario on row 6 moves to 7, the one on row 5 stays,
        // and the untied one is not shifted from (-1, -1).
        QTest::newRow("insert a row below row 5")
            << "insertRows" << QRect(4, 5, 1, 1) << QVector<QPoint>{{4, 6}, {4, 5}, none}
            << QVector<QPoint>{{4, 7}, {4, 5}, none};
        QTest::newRow("insert a column right of column 5")
            << "insertColumns" << QRect(5, 4, 1, 1) << QVector<QPoint>{{6, 5}, {5, 5}}
            << QVector<QPoint>{{7, 5}, {5, 5}};
        // Column 4 loses its scenario, column 6 becomes 5, and column 3, left of the deletion,
        // keeps its number.
        QTest::newRow("delete column 4") << "deleteEntireColumns" << QRect(4, 5, 1, 1)
                                         << QVector<QPoint>{{4, 5}, {6, 5}, {3, 9}}
                                         << QVector<QPoint>{none, {5, 5}, {3, 9}};
        // Three rows go above row 10, so its scenario ends on row 7. The one on row 3 was on a
        // deleted row and is untied.
        QTest::newRow("delete rows 3 to 5") << "deleteEntireRows" << QRect(4, 3, 1, 3)
                                            << QVector<QPoint>{{4, 3}, {6, 10}, none}
                                            << QVector<QPoint>{none, {6, 7}, none};
        // Two scenarios share column 4 of row 6, so the undo must give that cell a count of 2. Row
        // 8 moves up by two, to 6, the number the deleted row had, and must not be mixed up with
        // it.
        QTest::newRow("delete rows 6 and 7") << "deleteEntireRows" << QRect(3, 6, 2, 2)
                                             << QVector<QPoint>{{4, 6}, {9, 7}, {4, 8}, {4, 5}, {4, 6}}
                                             << QVector<QPoint>{none, none, {4, 6}, {4, 5}, none};
    }

    // The ties stay as stored until the save, which moves them with the
    // lines; undo and redo, each saved, give back every tie, untied ones
    // included, and the cells show their counts again.
    void lineCommandsMoveTiesAtTheSave()
    {
        QFETCH(QString, command);
        QFETCH(QRect, selection);
        QFETCH(QVector<QPoint>, before);
        QFETCH(QVector<QPoint>, after);
        QVector<int> ids;
        for (const QPoint &cell : before)
            ids << tied(cell.y(), cell.x());
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), selection);
        // The command is called by its name from the data row; invokeMethod returns false when the
        // page has no such method. One command must make one undo step, even when it deletes
        // several lines.
        QVERIFY(QMetaObject::invokeMethod(&page, command.toLatin1().constData()));
        QCOMPARE(page.getUndoStack()->count(), 1);
        // Asks the store again at each call, in the order of the ids, so that one comparison
        // covers every scenario of the row.
        auto ties = [&] {
            QVector<QPoint> cells;
            for (int id : ids)
                cells << tie(id);
            return cells;
        };
        QCOMPARE(ties(), before);
        QVERIFY(page.saveToBdd());
        QCOMPARE(ties(), after);
        page.getUndoStack()->undo();
        QCOMPARE(ties(), after);
        // Before the save the store still has the moved ties, yet the page must show the old
        // counts. Scenarios without a tie are left out since they have no cell; the number
        // expected is how often the cell occurs in the list.
        for (const QPoint &cell : before)
            if (cell.x() >= 3 && cell.y() >= 3)
                QCOMPARE(count(page.cartoTable(), cell.y(), cell.x()), int(before.count(cell)));
        QVERIFY(page.saveToBdd());
        QCOMPARE(ties(), before);
        page.getUndoStack()->redo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(ties(), after);
        page.getUndoStack()->undo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(ties(), before);
    }

    void undoneDeletionsSavedApartTieAgain_data()
    {
        QTest::addColumn<bool>("columnFirst");
        QTest::newRow("column, then row") << true;
        QTest::newRow("row, then column") << false;
    }

    // The cell's row and column deleted at two saves, then both deletions
    // undone at two saves: the line back first is stored anew, and the
    // scenario goes back to the cell once the other is back too, once.
    void undoneDeletionsSavedApartTieAgain()
    {
        QFETCH(bool, columnFirst);
        const int id = tied(5, 5);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // The pair holds the flag and its opposite, so both deletions are run, in the order the
        // data row asks. Each has its own save, and so the scenario is untied at the first and has
        // no tie left at the second.
        for (bool column : {columnFirst, !columnFirst}) {
            select(page.cartoTable(), QRect(5, 5, 1, 1));
            column ? page.deleteEntireColumns() : page.deleteEntireRows();
            QVERIFY(page.saveToBdd());
        }
        QCOMPARE(tie(id), QPoint(-1, -1));
        // Brings back the line deleted last. The cell still lacks its other line, so the save has
        // nowhere to tie the scenario and must leave it untied.
        page.getUndoStack()->undo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(-1, -1));
        page.getUndoStack()->undo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(5, 5));
        QCOMPARE(count(page.cartoTable(), 5, 5), 1);
        // Back once: a cut of the cell unties it for good.
        select(page.cartoTable(), QRect(5, 5, 1, 1));
        page.cut();
        QVERIFY(page.saveToBdd());
        // A change elsewhere, so that one more save has something to write. It must not tie the
        // scenario again from what the page remembered of the two deletions.
        page.cartoTable()->item(7, 7)->setText(QStringLiteral("2"));
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(-1, -1));
    }

    // A scenario tied to an inserted row, once saved, does not slide onto
    // the row below when the insertion is undone, and comes back with it.
    void undoingAnInsertionUntiesTheInsertedRow()
    {
        const int below = tied(6, 4);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(4, 5, 1, 1));
        // The new row comes below row 5 and takes number 6, which moves the scenario stored on row
        // 6 to row 7.
        page.insertRows();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(below), QPoint(4, 7));
        // Written straight into the store, so the page has to be told with learnScenariosTied; the
        // recount then shows it on the new row.
        const int onNewRow = tied(6, 4); // as the page's tie dialog writes it
        page.learnScenariosTied({onNewRow});
        page.recalculateAssociationSlot();
        // Row 6 goes and row 7 becomes 6. The scenario of the old row follows it, while the one of
        // the inserted row must be untied and not be left at number 6, where it would seem to
        // belong to the row below.
        page.getUndoStack()->undo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(below), QPoint(4, 6));
        QCOMPARE(tie(onNewRow), QPoint(-1, -1));
        page.getUndoStack()->redo();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(onNewRow), QPoint(4, 6));
        QCOMPARE(tie(below), QPoint(4, 7));
        QCOMPARE(count(page.cartoTable(), 6, 4), 1);
    }

    // Lines the page inserted and has not saved: the counts read from the
    // stored ties land on the lines they belong to, and a tie is written
    // only once the lines are saved.
    void unsavedLinesKeepCountsAndAreSavedBeforeATie()
    {
        const int id = tied(6, 4);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // The row comes in below row 4, so the scenario stored on row 6 belongs to row 7 of the
        // page. The recount must translate the stored number: 1 on row 7, nothing on row 6.
        select(page.cartoTable(), QRect(4, 4, 1, 1));
        page.insertRows();
        page.recalculateAssociationSlot();
        QCOMPARE(count(page.cartoTable(), 7, 4), 1);
        QCOMPARE(count(page.cartoTable(), 6, 4), -1);
        QCOMPARE(tie(id), QPoint(4, 6));
        select(page.cartoTable(), QRect(4, 7, 1, 1));
        // Opening the chooser saves the map first: the store then has 16 rows and the tie has
        // moved to row 7, so a tie made in the dialog would use the same numbers as the page.
        page.showScenarioChooserSlot();
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 16);
        QCOMPARE(tie(id), QPoint(4, 7));
    }

    // A scenario tied through the dialog after a cut not saved yet: the cut
    // is saved before the tie, so that the next save leaves the new tie. The
    // page's own tie is no other session's: its row deleted, it is untied
    // without a question.
    void aTieAfterAnUnsavedCutStays()
    {
        const int cut = tied(5, 5);
        // Has no tie yet, so the dialog offers it. The other scenario is the one whose cell is
        // cut.
        const int id = StoreFixture::scenario(m_analyse, {}, m_position++);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        select(grid, QRect(5, 5, 1, 1));
        page.cut();
        page.showScenarioChooserSlot();
        auto *dialog = qobject_cast<ZylLinkScenarioWidget *>(page.windows.value(0).data());
        QVERIFY(dialog);
        // Finds the scenario by its id in hidden column 0, since its row depends on what the
        // dialog lists.
        const int row = columnTexts(dialog->scenarioTable(), 0).indexOf(QString::number(id));
        QVERIFY(row >= 0);
        dialog->scenarioTable()->selectRow(row);
        // The tie is written by the click itself, without a save of the page. The save after it
        // must not run the cut's untie on the cell again.
        dialog->buttons()->buttons().first()->click();
        QCOMPARE(tie(id), QPoint(5, 5));
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(5, 5));
        QCOMPARE(tie(cut), QPoint(-1, -1));
        select(grid, QRect(4, 5, 1, 1));
        page.deleteEntireRows();
        QVERIFY(page.saveToBdd());
        QCOMPARE(tie(id), QPoint(-1, -1));
    }

    // The ties are written with the map's lines or not at all.
    void aRefusedTieMoveSavesNoLine()
    {
        if (ZylStoreTestDatabase::onPostgres())
            QSKIP("the refusing trigger is written for SQLite");
        const int id = tied(6, 4);
        QVERIFY(refuseTies());
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // Deleting row 5 obliges the save to move the tie from row 6 to row 5, which the trigger
        // refuses. The page keeps its 14 rows, while the store must still have 15 rows, their
        // cells and the old tie.
        select(page.cartoTable(), QRect(4, 5, 1, 1));
        page.deleteEntireRows();
        QCOMPARE(page.cartoTable()->rowCount(), 14);
        QVERIFY(!page.saveToBdd());
        QCOMPARE(ZylBddCartoManager::getCartoVheaders(m_analyse).size(), 15);
        QCOMPARE(ZylBddCartoManager::getCartoCells(m_analyse).size(), 15);
        QCOMPARE(tie(id), QPoint(4, 6));
    }

    // Pasted cells are new items: the counts of the cells they land on come from the ties.
    void pasteKeepsTheCountsOfTheCellsItCovers()
    {
        QVERIFY(tied(5, 5) >= 0);
        QVERIFY(tied(5, 5) >= 0);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // The text "2" and the count of 2 on (5, 5) are unrelated: the text comes from (7, 8) by
        // the paste, the count from the two scenarios.
        grid->item(7, 7)->setText(QStringLiteral("10"));
        grid->item(7, 8)->setText(QStringLiteral("2"));
        select(grid, QRect(7, 7, 2, 1));
        page.copy();
        // The paste starts at column 4 of row 5, so the two copied cells cover (5, 4), which has
        // no scenario, and (5, 5), which has two.
        grid->setCurrentCell(5, 4);
        page.paste();
        QCOMPARE(grid->item(5, 5)->text(), QStringLiteral("2"));
        QCOMPARE(count(grid, 5, 5), 2);
        QCOMPARE(count(grid, 5, 4), -1);
        page.getUndoStack()->undo();
        QCOMPARE(count(grid, 5, 5), 2);
    }

    // Moved cells leave the ties where they are; the counts follow the database.
    void cellDragKeepsTiesAndRecounts()
    {
        const int id = tied(4, 4);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(4, 4)->setText(QStringLiteral("1"));
        select(grid, QRect(4, 4, 1, 1));
        // mimeData hands over an object that the caller owns, hence the unique_ptr. It is passed
        // to the drop slot directly, without a real drag of the mouse.
        std::unique_ptr<QMimeData> data(grid->model()->mimeData({grid->model()->index(4, 4)}));
        page.dragDropSlot(*data, 8, 6);
        QCOMPARE(tie(id), QPoint(4, 4));
        QCOMPARE(count(grid, 4, 4), 1);
        QCOMPARE(count(grid, 8, 6), -1);
        page.getUndoStack()->undo();
        QCOMPARE(count(grid, 4, 4), 1);
        QCOMPARE(count(grid, 8, 6), -1);
    }

    void linkEntriesOpenDialogsOnSituationCellsOnly_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<bool>("opens");
        // A block of two by two cells opens the dialogs for its top-left cell, column 5 and row 4.
        // The two band cases reach into the situation cells, but start in column 2 or row 2 among
        // the headers, and that is enough to refuse them.
        QTest::newRow("situation") << QRect(5, 4, 2, 2) << true;
        QTest::newRow("danger band") << QRect(2, 5, 3, 1) << false;
        QTest::newRow("system band") << QRect(5, 2, 1, 3) << false;
        QTest::newRow("no selection") << QRect() << false;
    }

    void linkEntriesOpenDialogsOnSituationCellsOnly()
    {
        QFETCH(QRect, selection);
        QFETCH(bool, opens);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        if (selection.isValid())
            select(page.cartoTable(), selection);
        else
            page.cartoTable()->clearSelection();
        page.chooserAction->trigger();
        page.showerAction->trigger();
        page.suppressorAction->trigger();
        QCOMPARE(page.windows.size(), opens ? 3 : 0);
        if (!opens)
            return;
        QStringList kinds;
        // The windows were only kept, never shown, so the test deletes them. That sets the guarded
        // pointer in the list to null and leaves the list's length alone, so the loop can go on.
        for (QWidget *window : page.windows) {
            auto *dialog = qobject_cast<ZylCartoScenarioDialog *>(window);
            QVERIFY(dialog);
            QCOMPARE(QPoint(dialog->mapColumn(), dialog->mapRow()), QPoint(5, 4));
            kinds << QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(": ")
                         + window->windowTitle();
            delete window;
        }
        QCOMPARE(kinds, QStringList({"ZylLinkScenarioWidget: Associer un Scénario existant",
                                     "ZylAssociatedScenarioWidget: Scénarios associés",
                                     "ZylSupressAssociatedScenarioWidget: Supprimer un Scénario associé"}));
    }

    void linkDialogListsAndTiesTheSelectedScenarios()
    {
        // The positions 0 to 3 fix the order in the dialog. One scenario has no tie, one is tied
        // to another cell, one is already on this cell and so is not offered, and the last is
        // never chosen.
        const int free = StoreFixture::scenario(m_analyse, {{"situationDanger", "libre"}}, 0);
        const int elsewhere =
            StoreFixture::scenario(m_analyse, {{"situationDanger", "ailleurs"}, {"assoCartoRow", 7}, {"assoCartoColumn", 7}}, 1);
        const int here = StoreFixture::scenario(m_analyse, {{"assoCartoRow", 5}, {"assoCartoColumn", 6}}, 2);
        const int last = StoreFixture::scenario(m_analyse, {{"causeAmorce", "dernier"}}, 3);
        QVERIFY(free >= 0 && elsewhere >= 0 && here >= 0 && last >= 0);
        TestPage page;
        ZylCartoMainTable *grid = page.cartoTable();
        QVERIFY(page.populateFromBdd());
        // Both headers of (5, 6) are merged blocks: their top-left cells speak.
        const QRect danger = grid->cellBlock(5, 0);
        const QRect system = grid->cellBlock(0, 6);
        QVERIFY(danger.height() > 1 && system.width() > 1);
        grid->item(danger.top(), danger.left())->setText(QStringLiteral("Chute"));
        grid->item(system.top(), system.left())->setText(QStringLiteral("Levage"));
        // The recount after "Valider" reads the cells that hold a type.
        grid->item(5, 6)->setText(QStringLiteral("1"));
        grid->item(7, 7)->setText(QStringLiteral("2"));
        QCOMPARE(count(grid, 7, 7), 1);
        select(grid, QRect(6, 5, 1, 1));
        page.showScenarioChooserSlot();
        QCOMPARE(page.windows.size(), 1);
        auto *dialog = qobject_cast<ZylLinkScenarioWidget *>(page.windows.first().data());
        QVERIFY(dialog);
        ZylBaseTableWidget *table = dialog->scenarioTable();
        // Position order, without the scenario already tied here; column 0 holds the hidden id.
        QCOMPARE(columnTexts(table, 0), QStringList({QString::number(free), QString::number(elsewhere),
                                                     QString::number(last)}));
        QVERIFY(table->isColumnHidden(0));
        // Column 3 is "Situation Dangereuse" and column 6 "Cause Amorce", as the headers below
        // confirm; the row numbers leave out the scenario already tied here.
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("ailleurs"));
        QCOMPARE(table->item(2, 6)->text(), QStringLiteral("dernier"));
        // The scenario tied to another cell stands out by its background, while the free one is
        // white. Choosing the coloured one moves its tie.
        QCOMPARE(table->item(1, 4)->background().color(), QColor(QStringLiteral("#BEFF94")));
        QCOMPARE(table->item(0, 4)->background().color(), QColor(Qt::white));
        QCOMPARE(table->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QStringList headers;
        for (int c = 1; c < 7; ++c)
            headers << table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, QStringList({"Danger Générique", "Fct/Ph/Ssyst", "Situation Dangereuse", "Cause Contact",
                                       "Evénement Redouté", "Cause Amorce"}));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(dialog->minimumSize(), QSize(screen.width() * 3 / 4, screen.height() * 3 / 4));

        // The dialog rebuilt the index lists: the codes come from there.
        const QString dangerCode = code(QStringLiteral("zylbddindexdanger"), QStringLiteral("Chute"));
        const QString systemCode = code(QStringLiteral("zylbddindexsysteme"), QStringLiteral("Levage"));
        QVERIFY(!dangerCode.isEmpty() && !systemCode.isEmpty());

        // Adds the second row to the first, so the scenario without a tie and the one tied at (7,
        // 7) are validated together.
        table->selectRow(0);
        table->selectionModel()->select(table->model()->index(1, 2),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The dialog closes and deletes itself through the event loop, so the test waits for the
        // guarded pointer to become null instead of using the dialog after the click.
        QPointer<QDialog> open = dialog;
        dialog->buttons()->buttons().first()->click();
        QTRY_VERIFY(!open);
        for (int id : {free, elsewhere}) {
            QCOMPARE(tie(id), QPoint(6, 5));
            QCOMPARE(StoreFixture::value("zylbddscenario", "indexDanger", id).toString(), dangerCode);
            QCOMPARE(StoreFixture::value("zylbddscenario", "indexSysteme", id).toString(), systemCode);
        }
        QCOMPARE(tie(last), QPoint(-1, -1));
        // One scenario was already here and two have joined it. The one from (7, 7) was its cell's
        // only scenario, so that cell falls back to -1.
        QCOMPARE(count(grid, 5, 6), 3);
        QCOMPARE(count(grid, 7, 7), -1);
    }

    void validateTakesTheCodesOfTheCellsHeaders_data()
    {
        QTest::addColumn<bool>("mergedDanger");
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<bool>("systemCoded");
        QTest::newRow("generic danger on one unmerged row") << false << "Levage" << true;
        QTest::newRow("merged generic danger") << true << "Levage" << true;
        QTest::newRow("header without index row") << false << "" << false;
    }

    void validateTakesTheCodesOfTheCellsHeaders()
    {
        QFETCH(bool, mergedDanger);
        QFETCH(QString, systemText);
        QFETCH(bool, systemCoded);
        const int id = StoreFixture::scenario(m_analyse, {{"indexSysteme", "vieux"}}, 0);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // Clears the header texts and then splits the merged blocks, so that "Chute" and the
        // system text are the only names left beside or above the cell.
        for (int r = 3; r < grid->rowCount(); ++r)
            grid->item(r, 0)->setText(QString());
        for (int c = 3; c < grid->columnCount(); ++c)
            grid->item(0, c)->setText(QString());
        for (const QRect &block : grid->getAllSpanedCells())
            grid->setSpan(block.top(), block.left(), 1, 1);
        grid->item(6, 0)->setText(QStringLiteral("Chute"));
        if (mergedDanger)
            grid->setSpan(6, 0, 3, 1);
        grid->item(0, 5)->setText(systemText);
        // In the merged case the block covers rows 6 to 8 and the cell is in its last row, while
        // the name is held by row 6. The code must therefore come from the top of the block, not
        // from the cell's own row.
        const int row = mergedDanger ? 8 : 6;
        select(grid, QRect(5, row, 1, 1));
        Quiet<ZylLinkScenarioWidget> dialog(5, row, &page);
        // The dialog lives on the stack, and closing it with this attribute set would delete it a
        // second time. The same holds for the other dialogs that the tests own.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.populateFromBdd();
        dialog.scenarioTable()->selectRow(0);
        QMetaObject::invokeMethod(&dialog, "validateSlot");
        QCOMPARE(tie(id), QPoint(5, row));
        QCOMPARE(StoreFixture::value("zylbddscenario", "indexDanger", id).toString(),
                 code(QStringLiteral("zylbddindexdanger"), QStringLiteral("Chute")));
        const QString system = StoreFixture::value("zylbddscenario", "indexSysteme", id).toString();
        // The scenario began with the code "vieux". An empty value for a header without an index
        // row shows that the old code was replaced and not left in place.
        QCOMPARE(system.isEmpty(), !systemCoded);
    }

    void validateWithoutSelectedRowsChangesNothing()
    {
        const int id = tied(7, 7);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(5, 5, 1, 1));
        Quiet<ZylLinkScenarioWidget> dialog(5, 5, &page);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        // The signal is expected once even though nothing is tied. The listed scenario must keep
        // its cell, (7, 7).
        QSignalSpy recount(&dialog, &ZylLinkScenarioWidget::recalculateLinkSignal);
        dialog.populateFromBdd();
        QMetaObject::invokeMethod(&dialog, "validateSlot");
        QCOMPARE(recount.count(), 1);
        QCOMPARE(tie(id), QPoint(7, 7));
    }

    // One transaction: a refused update leaves every scenario as it was, and the dialog says so.
    void aRefusedValidationTiesNothingAndSaysSo()
    {
        if (ZylStoreTestDatabase::onPostgres())
            QSKIP("the refusing trigger is written for SQLite");
        const int first = StoreFixture::scenario(m_analyse, {}, 0);
        const int second = StoreFixture::scenario(m_analyse, {}, 1);
        // Only the second scenario is refused, so the update of the first can succeed before the
        // failure. It still has to read (-1, -1) afterwards, which needs the whole transaction to
        // be rolled back.
        QVERIFY(ZylStoreTestDatabase::exec(
            QStringLiteral("CREATE TRIGGER refuse_second BEFORE UPDATE ON %1 WHEN NEW.id = %2 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(StoreFixture::q(QStringLiteral("zylbddscenario")))
                .arg(second)));
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(5, 5, 1, 1));
        Quiet<ZylLinkScenarioWidget> dialog(5, 5, &page);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy recount(&dialog, &ZylLinkScenarioWidget::recalculateLinkSignal);
        dialog.populateFromBdd();
        dialog.scenarioTable()->selectAll();
        QMetaObject::invokeMethod(&dialog, "validateSlot");
        // One message for the whole validation, and no recount signal, since no tie changed.
        QCOMPARE(dialog.failures.size(), 1);
        QCOMPARE(recount.count(), 0);
        QCOMPARE(tie(first), QPoint(-1, -1));
        QCOMPARE(tie(second), QPoint(-1, -1));
    }

    void listDialogsShowTheCellsScenarios()
    {
        const int a = tied(5, 5);
        const int b = tied(5, 5);
        QVERIFY(tied(5, 6) >= 0);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylAssociatedScenarioWidget shower(5, 5, &page);
        shower.populateFromBdd();
        QCOMPARE(columnTexts(shower.scenarioTable(), 0), QStringList({QString::number(a), QString::number(b)}));
        ZylAssociatedScenarioWidget empty(7, 7, &page);
        empty.populateFromBdd();
        QCOMPARE(empty.scenarioTable()->rowCount(), 0);
        // The dialog was given the page but is not its child, so destroying the page does not
        // destroy it.
        QVERIFY(!shower.parent());
    }

    // A read of the scenarios that fails, at once or cut short, is said:
    // the dialog lists none, never a cell without scenarios or with those
    // read before the failure.
    void aFailedReadOfTheScenariosIsSaid_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("cutShort"); // else the table out of reach
        // Three dialogs by two kinds of failure make six rows, named for instance "see, refused"
        // and "link, cut short".
        for (const char *dialog : {"see", "unlink", "link"}) {
            QTest::newRow(QByteArray(dialog) + ", refused") << dialog << false;
            QTest::newRow(QByteArray(dialog) + ", cut short") << dialog << true;
        }
    }

    void aFailedReadOfTheScenariosIsSaid()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, cutShort);
        tied(5, 5);
        tied(5, 5);
        tied(6, 6);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        std::unique_ptr<ZylCartoScenarioDialog> open;
        // Points into the dialog held by the unique_ptr beside it, because the shared base class
        // has no such list. It is valid only as long as that dialog lives.
        QStringList *failures = nullptr;
        if (dialog == QLatin1String("see")) {
            auto *see = new Quiet<ZylAssociatedScenarioWidget>(5, 5, &page);
            failures = &see->failures;
            open.reset(see);
        } else if (dialog == QLatin1String("unlink")) {
            auto *unlink = new Quiet<ZylSupressAssociatedScenarioWidget>(5, 5, &page);
            failures = &unlink->failures;
            open.reset(unlink);
        } else {
            auto *link = new Quiet<ZylLinkScenarioWidget>(5, 5, &page);
            failures = &link->failures;
            open.reset(link);
        }
        open->setAttribute(Qt::WA_DeleteOnClose, false);
        {
            // Both guards end with this block, so the scenario table is disturbed only while the
            // dialog reads and is within reach again for the checks and the cleanup.
            std::unique_ptr<ZylCutRead> cut;
            std::unique_ptr<ZylTableAway> away;
            if (cutShort) {
                cut.reset(new ZylCutRead(1, QStringLiteral("zylbddscenario")));
                if (!cut->isCutting())
                    QSKIP("a read is cut short on SQLite only");
            } else {
                away.reset(new ZylTableAway(QStringLiteral("zylbddscenario")));
                QVERIFY(away->isAway());
            }
            open->populateFromBdd();
            // Makes sure that the read really was interrupted, for otherwise the row would not
            // test what its name says.
            QVERIFY(!cut || cut->hasCut());
        }
        // The link dialog lists scenarios of the whole analysis, so its message names no cell; the
        // other two name the cell they were opened for.
        const QString read = dialog == QLatin1String("link")
                                 ? QStringLiteral("Les scénarios de l'analyse n'ont pas pu être lus.")
                                 : QStringLiteral("Les scénarios associés à la cellule %1 n'ont pas pu être lus.")
                                       .arg(page.cellName(5, 5));
        QCOMPARE(*failures, QStringList{read});
        QCOMPARE(open->scenarioTable()->rowCount(), 0);
    }

    // A double-click unties that row's scenario and recounts only the dialog's cell.
    void doubleClickUntiesAndRecountsTheCell()
    {
        const int a = tied(5, 5);
        const int b = tied(5, 5);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(count(grid, 5, 5), 2);
        select(grid, QRect(5, 5, 1, 1));
        // The first round lists two scenarios and leaves 1, the second lists one and leaves -1.
        // Each round opens a new dialog, the last one in the page's list.
        for (int round = 0; round < 2; ++round) {
            page.showScenarioSupressorSlot();
            auto *dialog = qobject_cast<ZylSupressAssociatedScenarioWidget *>(page.windows.last().data());
            QVERIFY(dialog);
            QPointer<QDialog> open = dialog;
            // Shown for real, unlike in the other tests: the mouse events need a laid-out table
            // for visualRect to give a usable place. Column 4 is used since column 0 is hidden.
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            ZylBaseTableWidget *table = dialog->scenarioTable();
            QCOMPARE(table->rowCount(), 2 - round);
            const QRect cell = table->visualRect(table->model()->index(0, 4));
            // An item view takes a double-click on the index its first press chose.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QTRY_VERIFY(!open);
            QCOMPARE(count(grid, 5, 5), round == 0 ? 1 : -1);
        }
        QCOMPARE(tie(a), QPoint(-1, -1));
        QCOMPARE(tie(b), QPoint(-1, -1));
    }

    // The unlink dialog is not modal: the page may be gone when the user double-clicks.
    void unlinkDialogOutlivesThePage()
    {
        const int id = tied(5, 5);
        // Held by pointer so that the page can be destroyed in the middle of the test, while the
        // dialog stays open.
        auto page = std::make_unique<TestPage>();
        QVERIFY(page->populateFromBdd());
        select(page->cartoTable(), QRect(5, 5, 1, 1));
        page->showScenarioSupressorSlot();
        // Copied out of the page's list, which goes with the page.
        QPointer<QWidget> dialog = page->windows.last();
        QVERIFY(dialog && !dialog->parent());
        page.reset();
        QVERIFY(dialog);
        // Calls the slot by name with row 0, as a double-click would. It has to untie the scenario
        // and close the dialog with no page left to recount.
        QMetaObject::invokeMethod(dialog, "cellDoubleClickedSlot", Q_ARG(int, 0), Q_ARG(int, 1));
        QTRY_VERIFY(!dialog);
        QCOMPARE(tie(id), QPoint(-1, -1));
    }

private:
    // A scenario of the test analysis tied to (row, column); returns its id.
    int tied(int row, int column)
    {
        // Each call takes the next position, so scenarios made one after the other are listed in
        // that order. Row comes before column here, unlike in the points that tie returns.
        return StoreFixture::scenario(m_analyse, {{"assoCartoRow", row}, {"assoCartoColumn", column}}, m_position++);
    }
    QString code(const QString &table, const QString &name) const
    {
        // The code the index table holds for a header's name in the test's analysis, or an empty
        // text when there is no such row. The callers check for that before they compare codes, or
        // compare with what the dialog stored.
        return StoreFixture::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                                        .arg(StoreFixture::q("index"), StoreFixture::q(table),
                                             StoreFixture::q("analyse_id"), StoreFixture::q("name")),
                                    {m_analyse, name})
            .toString();
    }

    std::unique_ptr<StoreFixture> m_store;
    int m_analyse = -1;
    int m_position = 0;
};

QTEST_MAIN(TestCartoLinks)
#include "tst_cartolinks.moc"
