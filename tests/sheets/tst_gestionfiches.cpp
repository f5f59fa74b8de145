/*
 * Drives the two management pages on a test database: what their grids show, what each action
 * writes and what happens when two sessions work on one analysis. Rows 0 to 3 are headers, so the
 * entry at position n is on row 4 + n. A page reads the store when it is constructed, so entries
 * and links are made first; whatever is written later counts as another session's work. Two page
 * objects stand for two users in most tests, and a second connection does so in the server cases.
 * Questions and warnings are recorded and answered through members.
 */
#include "../support/ZylAnalyseGone.h"
#include "../support/ZylRightsTaken.h"
#include "../support/ZylCutClipboardBlock.h"
#include "HeldWrite.h"
#include "ServerCases.h"
#include "SessionB.h"
#include "SheetsFixture.h"

#include "ZylBddAnalyseManager.h"
#include "ZylBddFichesManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSheetLinks.h"
#include "ZylFicheItem.h"
#include "ZylGestionFichesRisqueSpreadsheet.h"
#include "ZylGestionFichesLayout.h"
#include "ZylGestionFichesSecuSpreadsheet.h"
#include "ZylGestionFichesStore.h"
#include "ZylGestionFichesTable.h"
#include "ZylBddStatus.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPageLeave.h"
#include "ZylFicheKind.h"
#include "ZylBddSql.h"
#include "ZylSheetsPrompts.h"
#include "ZylTopFichesTable.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QPainter>
#include <QtTest>

#include <memory>

// Stands for the main window: the signals and slot the pages reach by name.
class FakeWindow : public QWidget
{
    Q_OBJECT
public:
    // Counts how often the page handed control back to the window. It stays 0 while the user
    // remains on the page.
    int shown = 0;
signals:
    void loadFichesRisquesSignal(int id);
    void loadFichesSecuSignal(int id);
    void loadScenarioPageSignal();
public slots:
    void showMainApp() { ++shown; }
};

// The two management pages, headless, on a temporary database.
class TestGestionFiches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void init();
    void cleanup();
    void bandsAndCountersOfTheEntries();
    void headerCountersClassScenariosByCriticity();
    void rateNoBandShowsKeepsItsValue();
    void addingWithoutSelectionPutsOneEntryAtRow4();
    void addingAfterThreeSelectedRows();
    void removingDeletesEntriesSheetsAndLinks();
    void refusingTheRemovalChangesNothing();
    void headerRowsAreNeverRemoved();
    void emptyTableReplacesTheEntries();
    void doubleClickSavesThenOpensTheForm();
    void deleteOnBandsKeepsTheMarks();
    void blockCutShortIsNotPasted();
    void dateEditIsOneUndoableChange();
    void editorsOnlyOnDataCells();
    void longNameStopsBeforeTheEyeMark();
    void savedRowsKeepTheirIdentity();
    void rowsRemovedFromTheGridAreDeletedOnSave();
    void destructiveActionsKeepTheStoreWhole_data();
    void destructiveActionsKeepTheStoreWhole();
    void pageOfAnotherAnalysisSavesNothing();
    void rowOperationsClearTheUndoStack();
    void overlayFollowsTheGrid();
    void safetyPageLayout();
    void twoSessionsOnOneAnalysis_data();
    void twoSessionsOnOneAnalysis();
    void oneSessionsSavesNeverAsk();
    void contextRemovalOfTwoSessions_data();
    void contextRemovalOfTwoSessions();
    void placesOfTwoSessionsKeepEachOrder_data();
    void placesOfTwoSessionsKeepEachOrder();
    void placementAmongStoredEntries_data();
    void placementAmongStoredEntries();
    void entriesAddedAtOnceKeepBothOrders_data();
    void entriesAddedAtOnceKeepBothOrders();
    void removalOverALinkMadeSinceAsks_data();
    void removalOverALinkMadeSinceAsks();
    void analyseDeletedUnderThePage_data();
    void analyseDeletedUnderThePage();

private:
    // The default entry of a new analysis goes, then entries with these covers.
    QList<int> entries(const QList<int> &covers, bool reduc = true);
    static QString text(ZylBaseTableWidget *table, int row, int column);
    static bool band(ZylBaseTableWidget *table, int row, int column);
    static void select(ZylBaseTableWidget *table, int top, int bottom, int left = 1, int right = 1);
    static QAction *actionWithShortcut(QWidget *page, const QKeySequence &shortcut);

    // Made in init() and deleted in cleanup(), so each test function and each data row starts from
    // a new database.
    SheetsFixture *m_db = nullptr;
    // The answer to a removal question, read when the question is asked; a test may change it
    // between two actions.
    bool m_answer = true;
    QStringList m_questions;
    QStringList m_warnings;
    // Counts the questions about another session's changes, kept apart from the removal
    // confirmations in m_questions: a test can expect one kind and none of the other.
    int m_otherQuestions = 0;
    QString m_otherQuestion; // the last one asked
    // Cancel by default, so a question that a test did not expect does not write over the other
    // session's data.
    ZylOtherSessionPrompt::Choice m_otherAnswer = ZylOtherSessionPrompt::Choice::Cancel;
};

// When init() fails, Qt Test does not run the test function that follows, so a database that
// cannot be opened is reported here, once, with its error.
void TestGestionFiches::init()
{
    m_db = new SheetsFixture;
    QVERIFY2(m_db->isOpen(), qPrintable(m_db->error()));
    m_answer = true;
    m_questions.clear();
    m_warnings.clear();
    ZylSheetsPrompts::setConfirm([this](QWidget *, const QString &question) {
        m_questions << question;
        return m_answer;
    });
    ZylSheetsPrompts::setWarn([this](QWidget *, const QString &text) { m_warnings << text; });
    m_otherQuestions = 0;
    m_otherAnswer = ZylOtherSessionPrompt::Choice::Cancel;
    ZylOtherSessionPrompt::setAsk([this](QWidget *, const QString &question) {
        ++m_otherQuestions;
        m_otherQuestion = question;
        return m_otherAnswer;
    });
}

// The handlers capture this object, so they are taken out after each test and do not outlast it.
void TestGestionFiches::cleanup()
{
    delete m_db;
    m_db = nullptr;
    ZylSheetsPrompts::setConfirm({});
    ZylSheetsPrompts::setWarn({});
    ZylOtherSessionPrompt::setAsk({});
}

// Empties the kind's entries in the current analysis, then adds one per rate, named "Fiche 0",
// "Fiche 1" and so on, at positions 0, 1 and so on. The ids returned follow that order, so
// ids.at(i) is the entry on row 4 + i of a page opened afterwards.
QList<int> TestGestionFiches::entries(const QList<int> &covers, bool reduc)
{
    const ZylFicheKind &kind = reduc ? ZylFicheKind::reducRisque() : ZylFicheKind::paramSecu();
    // A failed removal gives an empty list, as an empty list of covers does. Callers notice it
    // when they ask for an id.
    if (!ZylGestionFichesStore::removeAllEntries(kind, m_db->analyse()))
        return {};
    QList<int> ids;
    for (int i = 0; i < covers.size(); ++i)
        ids << SheetsFixture::addEntry(reduc, QStringLiteral("Fiche %1").arg(i), i, covers.at(i));
    return ids;
}

// A cell without an item reads as an empty text, so a comparison with an empty string does not
// tell a missing cell from a cleared one.
QString TestGestionFiches::text(ZylBaseTableWidget *table, int row, int column)
{
    const QTableWidgetItem *cell = table->item(row, column);
    return cell ? cell->text() : QString();
}

// The mark of a rate is a data role of the cell, independent of its text: a marked cell may be
// empty or hold a text.
bool TestGestionFiches::band(ZylBaseTableWidget *table, int row, int column)
{
    const QTableWidgetItem *cell = table->item(row, column);
    return cell && cell->data(ZylFicheItem::BandRole).toBool();
}

// Replaces the selection by one rectangle. By default that is only the name column, so tests that
// need whole rows, hidden id included, pass columns 0 to the last.
void TestGestionFiches::select(ZylBaseTableWidget *table, int top, int bottom, int left, int right)
{
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

// Searches all the page's descendants and returns the first match, or null when no action has the
// shortcut. The tests trigger the result directly, so a shortcut that disappears shows up as a
// crash and not as a failed comparison.
QAction *TestGestionFiches::actionWithShortcut(QWidget *page, const QKeySequence &shortcut)
{
    for (QAction *action : page->findChildren<QAction *>()) {
        if (action->shortcut() == shortcut)
            return action;
    }
    return nullptr;
}

// Three entries rated 25, 25 and 100: the counts and shares of their band group.
void TestGestionFiches::bandsAndCountersOfTheEntries()
{
    const QList<int> ids = entries({25, 25, 100});
    const int a = m_db->analyse();
    const int s1 = StoreFixture::scenario(a, {{"gi", 5}, {"vi", 5}});
    const int s2 = StoreFixture::scenario(a, {{"gi", 3}, {"vi", 3}}, 1);
    StoreFixture::scenario(a, {{"gi", 1}, {"vi", 1}}, 2);
    // The first entry gets two links and the third gets one, which makes the 2, 1 and total of 3
    // expected below in column 2.
    QVERIFY(SheetsFixture::link(true, s1, ids.at(0)));
    QVERIFY(SheetsFixture::link(true, s2, ids.at(0)));
    QVERIFY(SheetsFixture::link(true, s2, ids.at(2)));

    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    QCOMPARE(t->columnCount(), 25);
    QCOMPARE(t->rowCount(), 7);
    const QStringList counts = {"0", "2", "0", "0", "1"};
    // Shares are cut, not rounded: 2 of 3 is 66.67 and shows as "66%". The column total may thus
    // be 99.
    const QStringList shares = {"0%", "66%", "0%", "0%", "33%"};
    // Columns 3 to 7 stand for 0, 25, 50, 75 and 100 %, so a rate marks column 3 + rate / 25: 25
    // is column 4 and 100 is column 7. Columns 10 to 14 repeat the pattern for the master group.
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(text(t, 0, 3 + j), counts.at(j));
        QCOMPARE(text(t, 1, 3 + j), shares.at(j));
        // The master group: every entry at 0 %.
        QCOMPARE(text(t, 0, 10 + j), j == 0 ? QString("3") : QString("0"));
        QCOMPARE(text(t, 1, 10 + j), j == 0 ? QString("100%") : QString("0%"));
    }
    QVERIFY(band(t, 4, 4) && !band(t, 4, 3) && band(t, 6, 7));
    QCOMPARE(text(t, 4, 2), QString("2"));
    QCOMPARE(text(t, 6, 2), QString("1"));
    QCOMPARE(text(t, 1, 2), QString("3"));
    QCOMPARE(text(t, 0, 1), QString::number(ZylBddScenariosManager::countCriticiteInitiale3()));
    QCOMPARE(text(t, 1, 1), QString::number(ZylBddScenariosManager::countCriticiteInitiale2()));
    QCOMPARE(text(t, 2, 3), QString("Taux de couverture des Actions"));
    QCOMPARE(text(t, 3, 7), QString("100%"));
    // Both spans are packed into one number, rows times ten plus columns: 15 is one row by five
    // columns and 23 is two rows by three columns.
    QCOMPARE(t->rowSpan(2, 3) * 10 + t->columnSpan(2, 3), 15);
    QCOMPARE(t->rowSpan(0, 22) * 10 + t->columnSpan(0, 22), 23);
    // Band cells can be selected but not typed in. The name can be edited and the link count
    // cannot, since it is derived from the stored links.
    QCOMPARE(t->item(4, 3)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(t->item(4, 1)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(t->item(4, 2)->flags() & Qt::ItemIsEditable));
    QCOMPARE(t->rowHeight(0), 60);
    QCOMPARE(t->rowHeight(3), 30);
    QVERIFY(t->isColumnHidden(0));
}

// The counters of the first header rows class every scenario of the analysis
// with its acceptability matrix: initial classes 3 and 2 on the action page,
// residual class 2 on the safety page; levels outside 1 to 5 class nowhere.
void TestGestionFiches::headerCountersClassScenariosByCriticity()
{
    // With the values below, the initial pairs give one scenario of class 3 and three of class 2,
    // as (0, 3) has no class. The residual pairs (3, 3) and (3, 2) give two of class 2, and (6, 2)
    // has none.
    const int a = m_db->analyse();
    // Default matrix of a new analysis: (g5, v5) is 3, (g3, v3), (g2, v5),
    // (g5, v1) and (g3, v2) are 2, (g1, v1) is 1.
    const struct
    {
        int gi, vi, gr, vr;
    } scenarios[] = {{5, 5, 1, 1}, {3, 3, 3, 3}, {2, 5, 3, 2}, {0, 3, 6, 2}, {5, 1, 1, 1}};
    // Each scenario gets its own position, counted up as the list is walked.
    int position = 0;
    for (const auto &s : scenarios)
        StoreFixture::scenario(a, {{"gi", s.gi}, {"vi", s.vi}, {"gr", s.gr}, {"vr", s.vr}}, position++);

    ZylGestionFichesRisqueSpreadsheet actions;
    QCOMPARE(text(actions.getTable(), 0, 1), QString("1"));
    QCOMPARE(text(actions.getTable(), 1, 1), QString("3"));
    ZylGestionFichesSecuSpreadsheet safety;
    QCOMPARE(text(safety.getTable(), 0, 1), QString("2"));
}

// A rate of 30 shows no band and is saved back as it was; a rate of 0 is marked at "0%".
void TestGestionFiches::rateNoBandShowsKeepsItsValue()
{
    // 30 lies between two bands and 0 is the first band. The page must neither round the first nor
    // take the second for "no rate".
    const QList<int> ids = entries({30, 0});
    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    for (int j = 0; j < 5; ++j)
        QVERIFY(!band(t, 4, 3 + j));
    QVERIFY(band(t, 5, 3));
    // The counter of "0%" holds only the entry whose rate is 0. The one at 30 is counted in no
    // band and does not fall back to the first.
    QCOMPARE(text(t, 0, 3), QString("1"));
    QVERIFY(page.save());
    // A save made without any edit leaves the rate at 30, though the grid has no mark from which
    // it could be read back.
    QCOMPARE(SheetsFixture::entryValue(true, "cover", ids.at(0)).toInt(), 30);
    QCOMPARE(SheetsFixture::entryValue(true, "cover", ids.at(1)).toInt(), 0);
}

// With nothing selected the new entry goes to the first data row and pushes the others down. It is
// stored at once: the id, the sheet record and the positions 0 to 2 are all checked without a
// save.
void TestGestionFiches::addingWithoutSelectionPutsOneEntryAtRow4()
{
    const QList<int> ids = entries({0, 25});
    ZylGestionFichesRisqueSpreadsheet page;
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    t->clearSelection();
    t->insertRowAction()->trigger();
    QCOMPARE(t->rowCount(), 7);
    QCOMPARE(text(t, 4, 1), QString("A remplir"));
    const int added = t->entryId(4);
    QVERIFY(added > 0 && !ids.contains(added));
    QCOMPARE(SheetsFixture::entryValue(true, "name", added).toString(), QString("A remplir"));
    QCOMPARE(SheetsFixture::sheetCount(true, added), 1);
    for (int r = 4; r < 7; ++r)
        QCOMPARE(SheetsFixture::entryValue(true, "position", t->entryId(r)).toInt(), r - 4);
    QCOMPARE(SheetsFixture::names(true, m_db->analyse()), QStringList({"A remplir", "Fiche 0", "Fiche 1"}));
}

// The number of selected rows gives the number of entries, and the first selected row gives the
// place. With rows 6 to 8 selected, three entries appear on rows 7 to 9, right after "Fiche 2",
// and "Fiche 3" moves from row 7 to row 10.
void TestGestionFiches::addingAfterThreeSelectedRows()
{
    entries({0, 0, 0, 0, 0});
    ZylGestionFichesRisqueSpreadsheet page;
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    select(t, 6, 8);
    t->insertRowAction()->trigger();
    QCOMPARE(t->rowCount(), 12);
    for (int r : {7, 8, 9}) {
        QCOMPARE(text(t, r, 1), QString("A remplir"));
        QVERIFY(t->entryId(r) > 0);
    }
    QCOMPARE(text(t, 6, 1), QString("Fiche 2"));
    QCOMPARE(text(t, 10, 1), QString("Fiche 3"));
    QCOMPARE(SheetsFixture::entryCount(true, m_db->analyse()), 8);
    // Eight entries are numbered from 0, so the last row, 11, is at position 7.
    QCOMPARE(SheetsFixture::entryValue(true, "position", t->entryId(11)).toInt(), 7);
}

// Rows 5 and 6 hold the second and third entries, and only the second has a link. The question
// must count just what would be lost: two sheets and one link, not the link of the fourth entry.
void TestGestionFiches::removingDeletesEntriesSheetsAndLinks()
{
    const QList<int> ids = entries({0, 25, 50, 75});
    const int s = StoreFixture::scenario(m_db->analyse(), {{"gi", 2}, {"vi", 2}});
    QVERIFY(SheetsFixture::link(true, s, ids.at(1)));
    QVERIFY(SheetsFixture::link(true, s, ids.at(3)));
    ZylGestionFichesRisqueSpreadsheet page;
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    select(t, 5, 6);
    t->removeRowAction()->trigger();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions.first().contains("2 fiche(s)") && m_questions.first().contains("1 lien(s)"),
             qPrintable(m_questions.first()));
    QCOMPARE(t->rowCount(), 6);
    QCOMPARE(text(t, 5, 1), QString("Fiche 3"));
    for (int i : {1, 2}) {
        QVERIFY(!SheetsFixture::entryValue(true, "id", ids.at(i)).isValid());
        QCOMPARE(SheetsFixture::sheetCount(true, ids.at(i)), 0);
        QCOMPARE(SheetsFixture::linkCount(true, ids.at(i)), 0);
    }
    // The neighbours are checked too: the fourth entry keeps its link and the first its sheet.
    QCOMPARE(SheetsFixture::linkCount(true, ids.at(3)), 1);
    QCOMPARE(SheetsFixture::sheetCount(true, ids.at(0)), 1);
    // The band counters follow: 0 % and 75 % remain.
    QCOMPARE(text(t, 0, 3), QString("1"));
    QCOMPARE(text(t, 0, 4), QString("0"));
    // One entry of the two left is at 75 %, hence 50 % in column 6. The shares are computed again
    // from the new total.
    QCOMPARE(text(t, 1, 6), QString("50%"));
}

// A refusal makes removeEntries() return false after a single question, with the grid and the
// store unchanged.
void TestGestionFiches::refusingTheRemovalChangesNothing()
{
    const QList<int> ids = entries({0, 25});
    m_answer = false;
    ZylGestionFichesRisqueSpreadsheet page;
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    select(t, 4, 5);
    QVERIFY(!t->removeEntries());
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(t->rowCount(), 6);
    QCOMPARE(SheetsFixture::entryCount(true, m_db->analyse()), 2);
}

void TestGestionFiches::headerRowsAreNeverRemoved()
{
    entries({0, 25, 50});
    ZylGestionFichesRisqueSpreadsheet page;
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    // The selection starts in the header and ends on the second entry. Only rows 4 and 5 may go,
    // which leaves the four header rows and one entry.
    select(t, 1, 5);
    QVERIFY(t->removeEntries());
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(text(t, 2, 3), QString("Taux de couverture des Actions"));
    QCOMPARE(text(t, 4, 1), QString("Fiche 2"));
    QCOMPARE(SheetsFixture::names(true, m_db->analyse()), QStringList({"Fiche 2"}));
    // Nor by the grid's own row removal.
    select(t, 0, 2);
    page.deleteEntireRows();
    QCOMPARE(t->rowCount(), 5);
}

// Creating an empty table is a removal of all entries followed by an addition, so it asks first.
// Refused, it must leave the old entries; accepted, it deletes them with their sheets and links
// and stores the new ones at once.
void TestGestionFiches::emptyTableReplacesTheEntries()
{
    const QList<int> ids = entries({0, 25});
    const int s = StoreFixture::scenario(m_db->analyse(), {{"gi", 2}, {"vi", 2}});
    QVERIFY(SheetsFixture::link(true, s, ids.at(0)));
    ZylGestionFichesRisqueSpreadsheet page;

    m_answer = false;
    page.createEmptyTable(3, 25);
    QCOMPARE(SheetsFixture::entryCount(true, m_db->analyse()), 2);

    m_answer = true;
    page.createEmptyTable(3, 25);
    QCOMPARE(m_questions.size(), 2);
    // The question names all three numbers: the sheets lost, the links lost and the empty sheets
    // that take their place.
    QVERIFY2(m_questions.last().contains("2 fiche(s)") && m_questions.last().contains("1 lien(s)")
                 && m_questions.last().contains("3 fiche(s) vide(s)"),
             qPrintable(m_questions.last()));
    QCOMPARE(SheetsFixture::names(true, m_db->analyse()), QStringList({"A remplir", "A remplir", "A remplir"}));
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    QCOMPARE(t->rowCount(), 7);
    // Each new row already has its stored entry, at the matching position and with one sheet
    // record.
    for (int r = 4; r < 7; ++r) {
        const int id = t->entryId(r);
        QCOMPARE(SheetsFixture::entryValue(true, "position", id).toInt(), r - 4);
        QCOMPARE(SheetsFixture::sheetCount(true, id), 1);
    }
    QCOMPARE(SheetsFixture::sheetCount(true, ids.at(0)), 0);
    QCOMPARE(SheetsFixture::linkCount(true, ids.at(0)), 0);
}

void TestGestionFiches::doubleClickSavesThenOpensTheForm()
{
    const QList<int> ids = entries({0, 25});
    FakeWindow window;
    // The page is a child of the window, which deletes it at the end of the test.
    auto *page = new ZylGestionFichesRisqueSpreadsheet(&window);
    QSignalSpy opened(&window, &FakeWindow::loadFichesRisquesSignal);
    QString oldText = "Fiche 1";
    QString newText = "Renommée";
    // Stands for an edit by the user: the signal carries the row, the column and both texts, and
    // the page applies the new one. The name is not stored until the double click saves it.
    emit page->getTable()->cellDataChangedSignal(5, 1, oldText, newText);
    emit page->getTable()->cellDoubleClicked(2, 1); // a header row: ignored
    QCOMPARE(opened.count(), 0);
    emit page->getTable()->cellDoubleClicked(5, 1);
    QCOMPARE(opened.count(), 1);
    // The window receives the id of the entry, not its row. The stored name checked below shows
    // that the edit was saved on the way.
    QCOMPARE(opened.first().first().toInt(), ids.at(1));
    QCOMPARE(window.shown, 1);
    QCOMPARE(SheetsFixture::entryValue(true, "name", ids.at(1)).toString(), QString("Renommée"));
}

// Clearing the contents must empty the text of a band cell without touching its mark, because the
// mark is the entry's rate. Undo then brings back the text over the same mark.
void TestGestionFiches::deleteOnBandsKeepsTheMarks()
{
    entries({25});
    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    t->item(4, 4)->setText("x");
    select(t, 4, 4, 3, 7);
    page.deleteContents();
    QVERIFY(band(t, 4, 4));
    QCOMPARE(text(t, 4, 4), QString());
    page.getUndoStack()->undo();
    QVERIFY(band(t, 4, 4));
    QCOMPARE(text(t, 4, 4), QString("x"));
}

// A block holding fewer cells than its sizes claim is not pasted: the undo
// keeps only whole blocks, and could not bring the cells back.
void TestGestionFiches::blockCutShortIsNotPasted()
{
    entries({0, 0});
    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    t->item(4, 1)->setText("a");
    t->item(5, 1)->setText("b");
    // Only "b" on row 5 is copied. The clipboard block is then cut short, so pasting it on row 4
    // must leave "a" there.
    select(t, 5, 5);
    page.copy();
    zylCutClipboardBlock();
    t->setCurrentCell(4, 1);
    page.paste();
    QCOMPARE(text(t, 4, 1), QStringLiteral("a"));
    // The refused paste must not have left a step behind. If it had, this undo would alter the
    // cell.
    page.getUndoStack()->undo();
    QCOMPARE(text(t, 4, 1), QStringLiteral("a"));
}

void TestGestionFiches::dateEditIsOneUndoableChange()
{
    entries({0});
    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    t->item(4, 8)->setText("14/07/2016");
    // The test plays the part of the view: it asks the delegate for an editor, fills it, changes
    // the date and has the result written to the model.
    QAbstractItemDelegate *delegate = t->itemDelegate();
    const QModelIndex index = t->model()->index(4, 8);
    QWidget *editor = delegate->createEditor(t->viewport(), QStyleOptionViewItem(), index);
    auto *calendar = qobject_cast<QCalendarWidget *>(editor);
    QVERIFY(calendar);
    delegate->setEditorData(calendar, index);
    QCOMPARE(calendar->selectedDate(), QDate(2016, 7, 14));
    calendar->setSelectedDate(QDate(2016, 7, 15));
    delegate->setModelData(calendar, t->model(), index);
    delete editor;
    QCOMPARE(text(t, 4, 8), QString("15/07/2016"));
    // The whole edit makes one step on the undo stack, so a single undo restores the first date.
    QCOMPARE(page.getUndoStack()->count(), 1);
    page.getUndoStack()->undo();
    QCOMPARE(text(t, 4, 8), QString("14/07/2016"));

    // A text that is no date opens the calendar on today.
    t->item(4, 9)->setText("bientôt");
    QWidget *other = delegate->createEditor(t->viewport(), QStyleOptionViewItem(), t->model()->index(4, 9));
    delegate->setEditorData(other, t->model()->index(4, 9));
    QCOMPARE(qobject_cast<QCalendarWidget *>(other)->selectedDate(), QDate::currentDate());
    delete other;
}

void TestGestionFiches::editorsOnlyOnDataCells()
{
    entries({0});
    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    QAbstractItemDelegate *delegate = t->itemDelegate();
    // The points are (column, row), hence y() before x() in the index. Two cells are in the
    // header, one is a band and one is a further data-row cell that takes no typing; none of them
    // may get an editor.
    for (const QPoint &cell : {QPoint(8, 3), QPoint(1, 2), QPoint(4, 4), QPoint(19, 4)})
        QVERIFY(!delegate->createEditor(t->viewport(), QStyleOptionViewItem(), t->model()->index(cell.y(), cell.x())));
    // Column 24, the last of the 25, takes free text and gets a plain line editor filled with the
    // text already there.
    QWidget *editor = delegate->createEditor(t->viewport(), QStyleOptionViewItem(), t->model()->index(4, 24));
    auto *line = qobject_cast<QLineEdit *>(editor);
    QVERIFY(line);
    t->item(4, 24)->setText("déjà là");
    delegate->setEditorData(line, t->model()->index(4, 24));
    QCOMPARE(line->text(), QString("déjà là"));
    delete editor;
}

// The eye mark of an entry name stays whole whatever the length of the name.
void TestGestionFiches::longNameStopsBeforeTheEyeMark()
{
    entries({0});
    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    const QModelIndex name = t->model()->index(4, 1);
    // Draws the cell into an image of 140 by 30 pixels, without showing the page, so that two
    // drawings can be compared pixel by pixel.
    const auto painted = [t, name](const QString &text) {
        t->item(4, 1)->setText(text);
        QImage image(140, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        t->itemDelegate()->paint(&painter, option, name);
        return image;
    };
    const QImage bare = painted(QString());
    const QImage named = painted(QStringLiteral("Arrêt d'urgence automatique du poste de dépotage des citernes"));
    // The mark is 16 pixels wide with a margin of 4, at the right edge: the rectangle starts at x
    // = 120 and is 20 wide. It must be identical with and without a name.
    const QRect eye(140 - 16 - 4, 0, 16 + 4, 30);
    QCOMPARE(named.copy(eye), bare.copy(eye));
    QVERIFY(named.copy(0, 0, 100, 30) != bare.copy(0, 0, 100, 30)); // the name is there, cut short
}

// Rows made by the grid's own insertion get the id the store gives them once,
// and an empty row is not saved.
void TestGestionFiches::savedRowsKeepTheirIdentity()
{
    entries({0});
    ZylGestionFichesRisqueSpreadsheet page;
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    select(t, 4, 4);
    // Adds two rows to the grid only, 5 and 6. The store does not know them until the save.
    page.insertRows(5, 2);
    QCOMPARE(t->rowCount(), 7);
    // An inserted row may have no item in the name column yet, so the text is either set on the
    // item or written through setCellText(), which works without one. The cast gives both branches
    // the type void.
    t->item(5, 1) ? t->item(5, 1)->setText("Nouvelle") : (void)t->setCellText(5, 1, "Nouvelle");
    QVERIFY(page.save());
    QCOMPARE(SheetsFixture::entryCount(true, m_db->analyse()), 2);
    const int id = t->entryId(5);
    QVERIFY(id > 0);
    // -1 means that the row has no stored entry. Row 6 was left empty, so it still has none after
    // the save.
    QCOMPARE(t->entryId(6), -1);
    // If the row did not keep the id it was given, each of these saves would add "Nouvelle" again
    // and the count would grow past 2.
    QVERIFY(page.save());
    QVERIFY(page.save());
    QCOMPARE(SheetsFixture::entryCount(true, m_db->analyse()), 2);
    QCOMPARE(SheetsFixture::entryValue(true, "name", id).toString(), QString("Nouvelle"));
}

// Removing a grid row differs from removing an entry: the store is untouched until the save, and
// the step can be undone. The save then deletes the entry missing from the grid, with its sheet,
// and closes the gap in the positions.
void TestGestionFiches::rowsRemovedFromTheGridAreDeletedOnSave()
{
    const QList<int> ids = entries({0, 25, 50});
    ZylGestionFichesRisqueSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    select(t, 5, 5);
    page.deleteEntireRows();
    QCOMPARE(t->rowCount(), 6);
    // Undone and done again: only what the grid shows at the save counts.
    page.getUndoStack()->undo();
    QCOMPARE(t->rowCount(), 7);
    page.getUndoStack()->redo();
    QVERIFY(page.save());
    QCOMPARE(SheetsFixture::names(true, m_db->analyse()), QStringList({"Fiche 0", "Fiche 2"}));
    QCOMPARE(SheetsFixture::sheetCount(true, ids.at(1)), 0);
    // "Fiche 2" moves up from position 2 to 1.
    QCOMPARE(SheetsFixture::entryValue(true, "position", ids.at(2)).toInt(), 1);
}

// Each destructive action of both pages on two whole rows (the hidden id
// column selected with them), undone or not, then the save that leaving the
// page runs and a reload: entries with their sheets and scenario links go only
// after the question that names them, and clearing texts never deletes an entry.
void TestGestionFiches::destructiveActionsKeepTheStoreWhole_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("undo");
    // The removal questions expected from the action alone, checked before the undo and the save.
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("names");
    // Links left in the analysis at the end. Two exist at first, on the second and fourth entries,
    // so removing the second and third leaves one.
    QTest::addColumn<int>("links");
    const QStringList all = {"Fiche 0", "Fiche 1", "Fiche 2", "Fiche 3"};
    // Clearing empties the names but keeps four entries: an empty name on a row that has an id is
    // still an entry, with its sheet and links.
    const QStringList cleared = {"Fiche 0", "", "", "Fiche 3"};
    const QStringList removed = {"Fiche 0", "Fiche 3"};
    QTest::newRow("delete lines, undone") << "delete lines" << true << true << 1 << all << 2;
    QTest::newRow("delete lines") << "delete lines" << true << false << 1 << removed << 1;
    QTest::newRow("delete lines, refused") << "delete lines" << false << false << 1 << all << 2;
    QTest::newRow("clear, undone") << "clear" << true << true << 0 << all << 2;
    QTest::newRow("clear") << "clear" << true << false << 0 << cleared << 2;
    QTest::newRow("cut, undone") << "cut" << true << true << 0 << all << 2;
    QTest::newRow("cut") << "cut" << true << false << 0 << cleared << 2;
    // Written at once: there is nothing to undo.
    QTest::newRow("remove entries, undo") << "remove entries" << true << true << 1 << removed << 1;
    QTest::newRow("remove entries, refused") << "remove entries" << false << false << 1 << all << 2;
    QTest::newRow("empty table, undo") << "empty table" << true << true << 1 << QStringList({"A remplir", "A remplir"})
                                       << 0;
    QTest::newRow("empty table, refused") << "empty table" << false << false << 1 << all << 2;
}

void TestGestionFiches::destructiveActionsKeepTheStoreWhole()
{
    QFETCH(QString, action);
    QFETCH(bool, confirm);
    QFETCH(bool, undo);
    QFETCH(int, questions);
    QFETCH(QStringList, names);
    QFETCH(int, links);
    // One scenario serves both kinds, as their links are counted separately. Entries and links are
    // made anew for each kind in the loop.
    const int s = StoreFixture::scenario(m_db->analyse(), {{"gi", 2}, {"vi", 2}});
    for (bool reduc : {true, false}) {
        const ZylFicheKind &kind = reduc ? ZylFicheKind::reducRisque() : ZylFicheKind::paramSecu();
        const QList<int> ids = entries({0, 25, 50, 75}, reduc);
        QVERIFY(SheetsFixture::link(reduc, s, ids.at(1)));
        QVERIFY(SheetsFixture::link(reduc, s, ids.at(3)));
        std::unique_ptr<ZylGestionFichesSpreadsheet> page;
        if (reduc)
            page = std::make_unique<ZylGestionFichesRisqueSpreadsheet>();
        else
            page = std::make_unique<ZylGestionFichesSecuSpreadsheet>();
        auto *t = static_cast<ZylGestionFichesTable *>(page->getTable());
        m_answer = confirm;
        m_questions.clear();
        // Column 0, the hidden id, is selected too. An action that cleared it with the texts would
        // cut the rows off from their entries, and the save would then delete and recreate them.
        select(t, 5, 6, 0, t->columnCount() - 1);

        if (action == "delete lines")
            actionWithShortcut(page.get(), QKeySequence("Ctrl+Del"))->trigger();
        else if (action == "clear")
            actionWithShortcut(page.get(), QKeySequence("Del"))->trigger();
        else if (action == "cut")
            actionWithShortcut(page.get(), QKeySequence("Ctrl+X"))->trigger();
        else if (action == "remove entries")
            t->removeRowAction()->trigger();
        else
            page->createEmptyTable(2, 0);
        QCOMPARE(m_questions.size(), questions);
        // Actions written at once may leave nothing to undo, so the stack is asked first. The
        // expected names are then those of the finished action.
        if (undo && page->getUndoStack()->canUndo())
            page->getUndoStack()->undo();
        // The save and the reload come after every case, refused and undone ones included, because
        // damage to the grid would reach the store only here.
        QVERIFY(page->save());
        page->populateFromBdd();

        QCOMPARE(SheetsFixture::names(reduc, m_db->analyse()), names);
        QCOMPARE(ZylGestionFichesStore::totalLinkCount(kind, m_db->analyse()), links);
        QStringList shown;
        for (int r = 4; r < t->rowCount(); ++r) {
            shown << text(t, r, 1);
            // Each entry shown must have exactly one sheet record: none would mean that it was
            // lost, two that it was made again.
            QCOMPARE(SheetsFixture::sheetCount(reduc, t->entryId(r)), 1);
        }
        QCOMPARE(shown, names);
        QVERIFY(m_warnings.isEmpty());
    }
}

void TestGestionFiches::pageOfAnotherAnalysisSavesNothing()
{
    entries({0, 25});
    ZylGestionFichesRisqueSpreadsheet page;
    // Creating this analysis makes it the current one, while the page still shows the entries of
    // the first.
    const int other = m_db->createAnalyse(QStringLiteral("Autre"));
    QStringList before = SheetsFixture::names(true, other);
    // The save answers true although it writes nothing, so it is not reported as a failure. The
    // other analysis keeps its names and the first its two entries.
    QVERIFY(page.save());
    QCOMPARE(SheetsFixture::names(true, other), before);
    QCOMPARE(SheetsFixture::entryCount(true, m_db->analyse()), 2);
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    select(t, 4, 4);
    // Additions and removals, which write at once, are refused as long as the page shows an
    // analysis that is not the current one.
    QVERIFY(!t->addEntries());
    QVERIFY(!t->removeEntries());
    // Once reloaded, the page belongs to the current analysis and shows its entries under the four
    // header rows.
    page.populateFromBdd();
    QCOMPARE(t->rowCount(), 4 + before.size());
}

// An edit of row 5, then an entry added above it: undo cannot reach the wrong row.
void TestGestionFiches::rowOperationsClearTheUndoStack()
{
    entries({0, 25});
    ZylGestionFichesRisqueSpreadsheet page;
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    QString oldText = "Fiche 1";
    QString newText = "Edit";
    emit page.getTable()->cellDataChangedSignal(5, 1, oldText, newText);
    // The edit is recorded for row 5. After an insertion above, undoing it on row 5 would
    // overwrite "Fiche 0", so the addition must empty the stack. The unsaved text itself moves
    // down with its row.
    QCOMPARE(page.getUndoStack()->count(), 1);
    t->clearSelection();
    QVERIFY(t->addEntries());
    QCOMPARE(page.getUndoStack()->count(), 0);
    QCOMPARE(text(t, 6, 1), QString("Edit"));
    QCOMPARE(text(t, 5, 1), QString("Fiche 0"));
}

void TestGestionFiches::overlayFollowsTheGrid()
{
    // Sixty entries make the grid taller than the window.
    entries(QVector<int>(60, 0).toList());
    ZylGestionFichesRisqueSpreadsheet page;
    page.resize(800, 600);
    page.show();
    // The page has to be on screen first, since the overlay's width is compared with the laid-out
    // viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *t = static_cast<ZylGestionFichesTable *>(page.getTable());
    ZylTopFichesTable *top = t->overlay();
    QCOMPARE(top->height(), 180);
    QCOMPARE(top->width(), t->viewport()->width());
    t->setColumnWidth(5, 90);
    QCOMPARE(top->columnWidth(5), 90);
    t->setRowHeight(1, 45);
    QCOMPARE(top->rowHeight(1), 45);
    // The 15 more than before are what row 1 gained in the grid: the overlay follows the height as
    // well as the row.
    QCOMPARE(top->height(), 195);
    t->horizontalScrollBar()->setValue(120);
    // Compared with the grid's bar and not with 120, because a scroll bar limits a value to its
    // range.
    QCOMPARE(top->horizontalScrollBar()->value(), t->horizontalScrollBar()->value());
}

// The second page has 18 columns and a different header: its counter shows residual criticity and
// spans two rows. Its rate columns work as on the other page, so 50 marks column 5.
void TestGestionFiches::safetyPageLayout()
{
    const QList<int> ids = entries({50, 30}, false);
    ZylGestionFichesSecuSpreadsheet page;
    ZylBaseTableWidget *t = page.getTable();
    QCOMPARE(t->columnCount(), 18);
    QCOMPARE(t->rowSpan(0, 1), 2);
    QCOMPARE(text(t, 0, 1), QString::number(ZylBddScenariosManager::countCriticiteResiduelle2()));
    QCOMPARE(t->item(2, 3)->flags(), Qt::NoItemFlags);
    QCOMPARE(t->item(0, 2)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(text(t, 2, 10), QString("Taux d’avancement de la  réalisation du paramètre de sécurité"));
    QVERIFY(band(t, 4, 5));
    t->item(4, 17)->setText("Remarque");
    QVERIFY(page.save());
    QCOMPARE(SheetsFixture::entryValue(false, "remarques", ids.at(0)).toString(), QString("Remarque"));
    // 30 has no band on this page either, and it comes through the save unchanged.
    QCOMPARE(SheetsFixture::entryValue(false, "cover", ids.at(1)).toInt(), 30);
}

// The main function needs only the class declaration, so test functions can still be defined after
// it.
QTEST_MAIN(TestGestionFiches)
#include "tst_gestionfiches.moc"

namespace {
// Builds the page of the asked kind, so that one test body can run for both. When a parent is
// given, the page must be destroyed before it, or it would be deleted twice; the tests declare the
// window first, which ensures that order.
std::unique_ptr<ZylGestionFichesSpreadsheet> managementPage(bool reduc, QWidget *parent = nullptr)
{
    if (reduc)
        return std::make_unique<ZylGestionFichesRisqueSpreadsheet>(parent);
    return std::make_unique<ZylGestionFichesSecuSpreadsheet>(parent);
}

// Changes a name in the grid as an edit would leave it, unsaved. A row just inserted may lack the
// item, which is why there are two ways.
void setName(ZylGestionFichesSpreadsheet &page, int row, const QString &name)
{
    ZylBaseTableWidget *t = page.getTable();
    if (t->item(row, 1))
        t->item(row, 1)->setText(name);
    else
        t->setCellText(row, 1, name);
}

// The revision stored on the analysis, used to see whether a save has written anything: an
// unchanged number means that it has not.
qint64 analyseRevision(int idAnalyse)
{
    return StoreFixture::value(QStringLiteral("zylbddanalyse"), QStringLiteral("revision"), idAnalyse).toLongLong();
}
} // namespace

// Two people on one analysis, each with the page open (B's opened before
// A's save): A changes the entries, then B saves or closes the page.
// Different rows are both kept, a row A deleted stays deleted, one A added
// stays; the same row asks B, on a save and on leaving the page alike; after
// "keep mine" B's page shows what is stored, and an entry A deleted is never
// made again by it.
void TestGestionFiches::twoSessionsOnOneAnalysis_data()
{
    QTest::addColumn<QString>("a");   // what A does and saves
    QTest::addColumn<int>("bRow");    // the row whose name B changes, or that B deletes
    QTest::addColumn<QString>("b");   // "save", "close" or "delete" (then save)
    QTest::addColumn<int>("answer");  // B's answer, if asked
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("names"); // stored afterwards
    // The answers travel through the data table as integers and are turned back into a Choice in
    // the test.
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // Row 4 is "Fiche 0" and row 5 is "Fiche 1". A renames the first and B the second, so neither
    // overwrites the other and nothing is asked.
    QTest::newRow("different rows") << "edit 4" << 5 << "save" << cancel << 0 << QStringList{"A", "B", "Fiche 2"};
    // B still shows the entry that A deleted, but has not changed it. B's save must not write it
    // back.
    QTest::newRow("deleted row") << "delete 5" << 4 << "save" << cancel << 0 << QStringList{"B", "Fiche 2"};
    QTest::newRow("added row") << "add" << 4 << "save" << cancel << 0
                               << QStringList{"B", "Fiche 1", "Fiche 2", "Nouvelle"};
    // One line per answer for the same clash: Cancel and Reload both leave A's name stored, and
    // only "keep mine" stores B's.
    QTest::newRow("same row, cancel") << "edit 4" << 4 << "save" << cancel << 1
                                      << QStringList{"A", "Fiche 1", "Fiche 2"};
    QTest::newRow("same row, keep mine") << "edit 4" << 4 << "save" << keep << 1
                                         << QStringList{"B", "Fiche 1", "Fiche 2"};
    QTest::newRow("same row, reload") << "edit 4" << 4 << "save" << reload << 1
                                      << QStringList{"A", "Fiche 1", "Fiche 2"};
    QTest::newRow("row deleted, edited") << "delete 5" << 5 << "save" << cancel << 1
                                         << QStringList{"Fiche 0", "Fiche 2"};
    // Its sheet and links are gone with it: never made again empty, said.
    QTest::newRow("row deleted, edited, keep mine") << "delete 5" << 5 << "save" << keep << 1
                                                    << QStringList{"Fiche 0", "Fiche 2"};
    // After "keep mine" B's page shows what is stored, A's other row too.
    QTest::newRow("same row, keep mine, A's other row") << "edit 4 5" << 4 << "save" << keep << 1
                                                        << QStringList{"B", "A5", "Fiche 2"};
    QTest::newRow("close, different rows") << "edit 4" << 5 << "close" << cancel << 0
                                           << QStringList{"A", "B", "Fiche 2"};
    // Leaving asks as a save does; "Cancel" stays on the page.
    QTest::newRow("close, same row") << "edit 4" << 4 << "close" << cancel << 1
                                     << QStringList{"A", "Fiche 1", "Fiche 2"};
    QTest::newRow("close, same row, keep mine") << "edit 4" << 4 << "close" << keep << 1
                                                << QStringList{"B", "Fiche 1", "Fiche 2"};
    // B deletes an entry that A has renamed since. The deletion counts as a change of the row, so
    // it asks too, and Cancel keeps A's version.
    QTest::newRow("row edited, deleted here") << "edit 4" << 4 << "delete" << cancel << 1
                                              << QStringList{"A", "Fiche 1", "Fiche 2"};
    // A's new link to a scenario would go with the entry: asked as a change.
    QTest::newRow("row linked, deleted here") << "link 4" << 4 << "delete" << cancel << 1
                                              << QStringList{"Fiche 0", "Fiche 1", "Fiche 2"};
    QTest::newRow("row linked, deleted here, keep mine") << "link 4" << 4 << "delete" << keep << 1
                                                         << QStringList{"Fiche 1", "Fiche 2"};
    // A moved the entry's link to another scenario: as many links, not the ones B read.
    QTest::newRow("row's link swapped, deleted here") << "swap 4" << 4 << "delete" << cancel << 1
                                                      << QStringList{"Fiche 0", "Fiche 1", "Fiche 2"};
    QTest::newRow("row's link swapped, deleted here, keep mine") << "swap 4" << 4 << "delete" << keep << 1
                                                                 << QStringList{"Fiche 1", "Fiche 2"};
}

void TestGestionFiches::twoSessionsOnOneAnalysis()
{
    QFETCH(QString, a);
    QFETCH(int, bRow);
    QFETCH(QString, b);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, names);
    m_otherAnswer = ZylOtherSessionPrompt::Choice(answer);
    const bool asked = questions > 0;
    const bool keptMine = asked && answer == int(ZylOtherSessionPrompt::Choice::KeepMine);
    // The one case where "keep mine" cannot be carried out: the entry itself is gone. The save
    // then returns false and a warning says so.
    const bool refused = keptMine && a == "delete 5" && bRow == 5;
    for (bool reduc : {true, false}) {
        m_otherQuestions = 0;
        m_warnings.clear();
        const QList<int> ids = entries({0, 25, 50}, reduc);
        const bool swap = a == "swap 4";
        const int linked = swap ? StoreFixture::scenario(m_db->analyse(), {}, 0) : -1;
        if (swap)
            QVERIFY(SheetsFixture::link(reduc, linked, ids.at(0)));
        FakeWindow window;
        // Both pages are opened before A changes anything, so B holds the state from before A's
        // save. Opening B later would leave nothing to clash.
        auto pageA = managementPage(reduc);
        auto pageB = managementPage(reduc, &window);
        ZylBaseTableWidget *ta = pageA->getTable();
        if (a == "link 4" || swap) {
            const int scenario = StoreFixture::scenario(m_db->analyse(), {}, 1);
            // For the link functions the kind is 0 for risk sheets and 1 for safety sheets. The
            // first operand skips the unlinking when no link was made beforehand.
            QVERIFY(!swap || ZylBddSheetLinks::unlink(reduc ? 0 : 1, linked, ids.at(0)));
            QVERIFY(ZylBddSheetLinks::link(reduc ? 0 : 1, scenario, {ids.at(0)}));
        } else if (a == "edit 4") {
            setName(*pageA, 4, "A");
        } else if (a == "edit 4 5") {
            setName(*pageA, 4, "A");
            setName(*pageA, 5, "A5");
        } else if (a == "delete 5") {
            select(ta, 5, 5);
            pageA->deleteEntireRows();
        } else {
            // Selects the last entry and inserts after it, which makes row 7.
            select(ta, 6, 6);
            pageA->insertRows(7, 1);
            setName(*pageA, 7, "Nouvelle");
        }
        QVERIFY(pageA->saveToBdd());

        // The spy starts after A's save, so it covers B's actions only.
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        if (b == "delete") {
            select(pageB->getTable(), bRow, bRow);
            pageB->deleteEntireRows();
        } else {
            setName(*pageB, bRow, "B");
        }
        if (b != "close") {
            // B's save succeeds when nothing was asked, or when the answer was "keep mine" or
            // "reload" and could be carried out. Cancel makes it return false.
            const bool written = !asked || (answer != int(ZylOtherSessionPrompt::Choice::Cancel) && !refused);
            QCOMPARE(pageB->saveToBdd(), written);
        } else {
            actionWithShortcut(pageB.get(), QKeySequence("Ctrl+Q"))->trigger();
            // The window comes back except after Cancel, when B stays on the page.
            QCOMPARE(window.shown, asked && answer == int(ZylOtherSessionPrompt::Choice::Cancel) ? 0 : 1);
        }
        QCOMPARE(m_otherQuestions, questions);
        // The question names the sheet as B's page shows it, or read it.
        const QString named = a == "link 4" || swap
                                  ? QStringLiteral("« Fiche 0 », dont les liens vers les scénarios ont changé, "
                                                   "que vous avez supprimée")
                              : b == "delete"   ? QStringLiteral("« Fiche 0 », que vous avez supprimée")
                              : a == "delete 5" ? QStringLiteral("« B », supprimée par l'autre session")
                                                : QStringLiteral("« B »");
        if (asked)
            QVERIFY2(m_otherQuestion.endsWith(QStringLiteral("\n\nModifié des deux côtés : %1.").arg(named)),
                     qPrintable(m_otherQuestion));
        QCOMPARE(SheetsFixture::names(reduc, m_db->analyse()), names);
        // A clash is a question to the user, not a fault of the database, so nothing may be
        // reported as a problem.
        QCOMPARE(told.count(), 0);
        if (answer == int(ZylOtherSessionPrompt::Choice::Reload) && asked)
            QCOMPARE(text(pageB->getTable(), 4, 1), QStringLiteral("A"));
        // After "keep mine" the grid is compared with the whole stored list, so a row that A
        // changed and B did not must show A's text.
        if (keptMine && !refused) {
            for (int i = 0; i < names.size(); ++i)
                QCOMPARE(text(pageB->getTable(), 4 + i, 1), names.at(i));
        }
        QCOMPARE(m_warnings.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(SheetsFixture::entryCount(reduc, m_db->analyse()), 2);
        // "Keep mine" deletes the entry with the link that A made. After Cancel there is one link,
        // whether A added it or moved it.
        if (a == "link 4" || swap)
            QCOMPARE(SheetsFixture::linkCount(reduc, ids.at(0)), keptMine ? 0 : 1);
    }
}

// One person alone: the page's successive saves, over its own edits,
// deletions and additions, never ask; a page with nothing changed writes
// nothing, not even the analysis's stamp.
void TestGestionFiches::oneSessionsSavesNeverAsk()
{
    for (bool reduc : {true, false}) {
        entries({0, 25, 50}, reduc);
        auto page = managementPage(reduc);
        ZylBaseTableWidget *t = page->getTable();
        const qint64 before = analyseRevision(m_db->analyse());
        // A save with nothing to write succeeds and leaves the revision as it was.
        QVERIFY(page->saveToBdd());
        QCOMPARE(analyseRevision(m_db->analyse()), before);

        setName(*page, 4, "un");
        QVERIFY(page->saveToBdd());
        // This second edit of the same row is the delicate one: the page must have taken over the
        // revision made by its own last save, or it would see that save as somebody else's.
        setName(*page, 4, "deux");
        setName(*page, 5, "trois");
        QVERIFY(page->saveToBdd());
        select(t, 6, 6);
        page->deleteEntireRows();
        QVERIFY(page->saveToBdd());
        // The row is inserted after a deletion and renamed after its first save. It needs both its
        // new id and its new revision by then, or the last save would add it twice or ask.
        select(t, 5, 5);
        page->insertRows(6, 1);
        setName(*page, 6, "quatre");
        QVERIFY(page->saveToBdd());
        setName(*page, 6, "cinq");
        setName(*page, 4, "six");
        QVERIFY(page->saveToBdd());
        QCOMPARE(m_otherQuestions, 0);
        QCOMPARE(SheetsFixture::names(reduc, m_db->analyse()), QStringList({"six", "trois", "cinq"}));
        const qint64 saved = analyseRevision(m_db->analyse());
        QVERIFY(page->saveToBdd());
        QCOMPARE(analyseRevision(m_db->analyse()), saved);
    }
}

// The context menu's removal is written at once, as a deletion of the
// entries B read: over A's later edit of one of them B is asked; an entry
// A edited elsewhere, or deleted too, asks nothing. B's next save writes
// nothing of A's rows back.
void TestGestionFiches::contextRemovalOfTwoSessions_data()
{
    QTest::addColumn<QString>("a"); // what A does to the entries and saves
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    // What removeEntries() must return. It is true for an entry that A had already removed, since
    // the result B wanted is there.
    QTest::addColumn<bool>("removed"); // B's removal written
    QTest::addColumn<QStringList>("names");
    const int cancel = int(ZylOtherSessionPrompt::Choice::Cancel);
    const int keep = int(ZylOtherSessionPrompt::Choice::KeepMine);
    const int reload = int(ZylOtherSessionPrompt::Choice::Reload);
    // B removes row 5, "Fiche 1", in all cases but the last. A's rename of row 4 does not touch it
    // and is kept.
    QTest::newRow("another row edited") << "edit 4" << cancel << 0 << true << QStringList{"A", "Fiche 2"};
    QTest::newRow("removed by both") << "delete 5" << cancel << 0 << true << QStringList{"Fiche 0", "Fiche 2"};
    QTest::newRow("same row edited, cancel") << "edit 5" << cancel << 1 << false
                                             << QStringList{"Fiche 0", "A", "Fiche 2"};
    QTest::newRow("same row edited, keep mine") << "edit 5" << keep << 1 << true << QStringList{"Fiche 0", "Fiche 2"};
    // Reload gives up B's removal and shows A's version; Cancel gives it up too. The store ends
    // the same after both.
    QTest::newRow("same row edited, reload") << "edit 5" << reload << 1 << false
                                             << QStringList{"Fiche 0", "A", "Fiche 2"};
    // A linked the entry to a scenario: the removal would take the link.
    QTest::newRow("same row linked, cancel") << "link 5" << cancel << 1 << false
                                             << QStringList{"Fiche 0", "Fiche 1", "Fiche 2"};
    QTest::newRow("same row linked, keep mine") << "link 5" << keep << 1 << true
                                                << QStringList{"Fiche 0", "Fiche 2"};
    QTest::newRow("same row linked, reload") << "link 5" << reload << 1 << false
                                             << QStringList{"Fiche 0", "Fiche 1", "Fiche 2"};
    // A moved the entry's link to another scenario: as many links, not the ones B read.
    QTest::newRow("same row's link swapped, cancel") << "swap 5" << cancel << 1 << false
                                                     << QStringList{"Fiche 0", "Fiche 1", "Fiche 2"};
    QTest::newRow("same row's link swapped, keep mine") << "swap 5" << keep << 1 << true
                                                        << QStringList{"Fiche 0", "Fiche 2"};
    // B removes both rows; the edit of the first stops the removal before
    // the locked check of the links: the question still names the second.
    QTest::newRow("row edited, next row's link swapped, cancel") << "edit 4, swap 5" << cancel << 1 << false
                                                                 << QStringList{"A", "Fiche 1", "Fiche 2"};
}

void TestGestionFiches::contextRemovalOfTwoSessions()
{
    QFETCH(QString, a);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, removed);
    QFETCH(QStringList, names);
    m_otherAnswer = ZylOtherSessionPrompt::Choice(answer);
    for (bool reduc : {true, false}) {
        m_otherQuestions = 0;
        const QList<int> ids = entries({0, 25, 50}, reduc);
        const bool swap = a.contains("swap 5");
        // In the case with two actions, A both renames the first entry and moves the link of the
        // second.
        const bool both = a.startsWith("edit 4,");
        const int first = swap ? StoreFixture::scenario(m_db->analyse(), {}, 0) : -1;
        if (swap)
            QVERIFY(SheetsFixture::link(reduc, first, ids.at(1)));
        // Both pages read the entries, and the links prepared above, before A acts.
        auto pageA = managementPage(reduc);
        auto pageB = managementPage(reduc);
        const bool linked = a == "link 5" || swap;
        if (linked) {
            const int scenario = StoreFixture::scenario(m_db->analyse(), {}, 1);
            QVERIFY(!swap || ZylBddSheetLinks::unlink(reduc ? 0 : 1, first, ids.at(1)));
            QVERIFY(ZylBddSheetLinks::link(reduc ? 0 : 1, scenario, {ids.at(1)}));
        } else if (a == "delete 5") {
            select(pageA->getTable(), 5, 5);
            pageA->deleteEntireRows();
        }
        // Kept apart from the branches above because one case needs the swap and the edit
        // together.
        if (a.startsWith("edit"))
            setName(*pageA, a.startsWith("edit 4") ? 4 : 5, "A");
        QVERIFY(pageA->saveToBdd());

        auto *tb = static_cast<ZylGestionFichesTable *>(pageB->getTable());
        select(tb, both ? 4 : 5, 5);
        QCOMPARE(tb->removeEntries(), removed);
        QCOMPARE(m_otherQuestions, questions);
        QString named = linked ? QStringLiteral("« Fiche 1 », dont les liens vers les scénarios ont changé")
                               : QStringLiteral("« Fiche 1 »");
        // Both entries are named in a single question, in row order, although the edit alone is
        // enough to stop the removal.
        if (both)
            named.prepend(QStringLiteral("« Fiche 0 » ; "));
        if (questions > 0)
            QVERIFY2(m_otherQuestion.endsWith(QStringLiteral("\n\nModifié des deux côtés : %1.").arg(named)),
                     qPrintable(m_otherQuestion));
        QCOMPARE(SheetsFixture::names(reduc, m_db->analyse()), names);
        // Four header rows and three entries make 7; one removal makes 6. A removal that is
        // stopped takes no row away, not even one without a clash.
        QCOMPARE(tb->rowCount(), removed ? 6 : 7);
        if (linked)
            QCOMPARE(SheetsFixture::linkCount(reduc, ids.at(1)), removed ? 0 : 1);
        // What the reload must show depends on what A changed: for a link, the count in the link
        // column; for an edit, the new name.
        if (answer == int(ZylOtherSessionPrompt::Choice::Reload))
            QCOMPARE(text(tb, 5, linked ? ZylGestionFichesLayout::LinkColumn : 1),
                     linked ? QStringLiteral("1") : QStringLiteral("A"));
        // The save after the removal must be quiet: no second question, and none of A's changes
        // undone by B's older copy.
        QVERIFY(pageB->saveToBdd());
        QCOMPARE(m_otherQuestions, questions);
        QCOMPARE(SheetsFixture::names(reduc, m_db->analyse()), names);
    }
}

// Entries F0, F1, F2 on two pages; A inserts an entry after F0 and saves
// (by the save or by the menu's addition, written at once); B, who read
// before, deletes or inserts and saves. No question: each entry keeps the
// place its user gave it, and the stored places are 0..n-1.
void TestGestionFiches::placesOfTwoSessionsKeepEachOrder_data()
{
    QTest::addColumn<bool>("aByMenu");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("names");
    // The store holds F0, NA, F1, F2 when B saves. B's page lacks NA only because it never read
    // it, so NA must not be taken for an entry deleted by B.
    QTest::newRow("B deletes F2") << false << "delete 6" << QStringList{"Fiche 0", "NA", "Fiche 1"};
    QTest::newRow("B deletes F0") << false << "delete 4" << QStringList{"NA", "Fiche 1", "Fiche 2"};
    QTest::newRow("B inserts after F1") << false << "insert 5"
                                        << QStringList{"Fiche 0", "NA", "Fiche 1", "NB", "Fiche 2"};
    QTest::newRow("B adds after F1 by the menu") << false << "menu 5"
                                                 << QStringList{"Fiche 0", "NA", "Fiche 1", "A remplir", "Fiche 2"};
    QTest::newRow("A by the menu, B deletes F2") << true << "delete 6"
                                                 << QStringList{"Fiche 0", "A remplir", "Fiche 1"};
    QTest::newRow("A by the menu, B inserts after F1") << true << "insert 5"
                                                       << QStringList{"Fiche 0", "A remplir", "Fiche 1", "NB", "Fiche 2"};
}

void TestGestionFiches::placesOfTwoSessionsKeepEachOrder()
{
    QFETCH(bool, aByMenu);
    QFETCH(QString, b);
    QFETCH(QStringList, names);
    // The second word is the row that B acts on: "delete 6" gives 6, the third entry. An insertion
    // goes after that row.
    const int row = b.section(QLatin1Char(' '), 1).toInt();
    for (bool reduc : {true, false}) {
        m_otherQuestions = 0;
        entries({0, 25, 50}, reduc);
        auto pageA = managementPage(reduc);
        auto pageB = managementPage(reduc);
        auto *ta = static_cast<ZylGestionFichesTable *>(pageA->getTable());
        auto *tb = static_cast<ZylGestionFichesTable *>(pageB->getTable());
        select(ta, 4, 4);
        if (aByMenu) {
            // The menu's addition is stored by the trigger itself; the save below then has no new
            // row of its own to write.
            ta->insertRowAction()->trigger();
        } else {
            pageA->insertRows(5, 1);
            setName(*pageA, 5, "NA");
        }
        QVERIFY(pageA->saveToBdd());

        select(tb, row, row);
        if (b.startsWith(QLatin1String("delete"))) {
            pageB->deleteEntireRows();
        } else if (b.startsWith(QLatin1String("insert"))) {
            pageB->insertRows(row + 1, 1);
            setName(*pageB, row + 1, "NB");
        } else {
            tb->insertRowAction()->trigger();
        }
        QVERIFY(pageB->saveToBdd());
        QCOMPARE(m_otherQuestions, 0);
        QCOMPARE(SheetsFixture::names(reduc, m_db->analyse()), names);
        // A fresh page shows them so, each at its own place.
        auto fresh = managementPage(reduc);
        auto *t = static_cast<ZylGestionFichesTable *>(fresh->getTable());
        QCOMPARE(t->rowCount(), 4 + names.size());
        for (int r = 4; r < t->rowCount(); ++r) {
            QCOMPARE(text(t, r, 1), names.at(r - 4));
            // The stored position must equal the row's rank, so the places have neither gaps nor
            // duplicates after both saves.
            QCOMPARE(SheetsFixture::entryValue(reduc, "position", t->entryId(r)).toInt(), r - 4);
        }
    }
}

// The places a save writes, from the stored list (in order), the order the
// page read and the order it shows: entries it moved or added follow the
// entry it shows before them, the others keep the stored order.
void TestGestionFiches::placementAmongStoredEntries_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("placed");
    // The order that the page read in most cases. Comparing it with the page's own order tells
    // which entries the user moved.
    const QStringList f = {"F0", "F1", "F2", "F3"};
    QTest::newRow("moved to the top, another's entry kept")
        << QStringList{"F0", "NA", "F1", "F2", "F3"} << f << QStringList{"F3", "F0", "F1", "F2"}
        << QStringList{"F3", "F0", "NA", "F1", "F2"};
    // F0 was moved behind F2 on the page. The others keep the stored order, NA first now that F0
    // has left its place, and F0 goes after F2.
    QTest::newRow("moved down past another's entry")
        << QStringList{"F0", "NA", "F1", "F2", "F3"} << f << QStringList{"F1", "F2", "F0", "F3"}
        << QStringList{"NA", "F1", "F2", "F0", "F3"};
    // On the page NB stands after F1, which is no longer stored. It therefore follows the nearest
    // entry before it that still exists, F0.
    QTest::newRow("new after an entry deleted meanwhile")
        << QStringList{"F0", "F2", "F3", "NB"} << f << QStringList{"F0", "F1", "NB", "F2", "F3"}
        << QStringList{"F0", "NB", "F2", "F3"};
    // N1 has nothing before it and goes to the top; N2 follows N1, which must have been placed by
    // then. NA stays behind F0.
    QTest::newRow("two new in a row at the top")
        << QStringList{"F0", "NA", "F1", "N1", "N2"} << QStringList{"F0", "F1"} << QStringList{"N1", "N2", "F0", "F1"}
        << QStringList{"N1", "N2", "F0", "NA", "F1"};
    QTest::newRow("nothing moved") << QStringList{"F0", "NA", "F1", "F2", "F3"} << f << f
                                   << QStringList{"F0", "NA", "F1", "F2", "F3"};
}

void TestGestionFiches::placementAmongStoredEntries()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, read);
    QFETCH(QStringList, page);
    QFETCH(QStringList, placed);
    QVERIFY(ZylGestionFichesStore::removeAllEntries(ZylFicheKind::reducRisque(), m_db->analyse()));
    QHash<QString, int> ids;
    for (const QString &name : qAsConst(stored))
        ids.insert(name, SheetsFixture::addEntry(true, name, 0)); // one place for all: ordered by id
    // Names the page knows but the store lacks need an id that once existed. The entry is added
    // and deleted again, and its id is kept in the table.
    for (const QString &name : read + page) {
        if (ids.contains(name))
            continue;
        ids.insert(name, SheetsFixture::addEntry(true, name, 0)); // deleted by another session meanwhile
        QVERIFY(ZylGestionFichesStore::removeEntries(ZylFicheKind::reducRisque(), m_db->analyse(), {ids.value(name)}));
    }
    // Turns the readable names of a case into the ids that the store works with, in the same
    // order.
    const auto idsOf = [&ids](const QStringList &names) {
        QVector<int> order;
        for (const QString &name : names)
            order << ids.value(name);
        return order;
    };
    {
        // The placing runs in a transaction that receives its result through finish(). The block
        // ends it before the positions are read.
        ZylBddGridTransaction transaction;
        QVERIFY(transaction.finish(ZylGestionFichesStore::placeEntries(ZylFicheKind::reducRisque(), m_db->analyse(),
                                                                       idsOf(page), idsOf(read))));
    }
    QCOMPARE(SheetsFixture::names(true, m_db->analyse()), placed);
    // The positions are numbered 0 to n - 1 in the expected order, though all entries started at
    // position 0.
    for (int i = 0; i < placed.size(); ++i)
        QCOMPARE(SheetsFixture::entryValue(true, "position", ids.value(placed.at(i))).toInt(), i);
}

// Two sessions add entries at once on a server: B's transaction, which put
// eB after e1 and moved e2 and e3 down, is under way when A saves eA after
// e2. A's save waits for B, then places eA among what B committed: both
// orders stand, no place twice.
void TestGestionFiches::entriesAddedAtOnceKeepBothOrders_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
    QTest::newRow("PostgreSQL behind pgbouncer") << poolerLabel;
}

void TestGestionFiches::entriesAddedAtOnceKeepBothOrders()
{
    QFETCH(QString, label);
    // These cases need a running server and are skipped without one.
    if (serverMissing(label))
        ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
    // Leaves the database made in init() for an emptied one on the server, so an analysis has to
    // be created in it first.
    QVERIFY2(openEmptiedDatabase(label, QStringLiteral("gestionfiches_places"), QString()),
             qPrintable(ZylBddConnection::lastError()));
    QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Places"), QString()));
    const int analyse = ZylBddSql::currentAnalyseId();
    const ZylFicheKind &kind = ZylFicheKind::reducRisque();
    QVERIFY(ZylGestionFichesStore::removeAllEntries(kind, analyse));
    const int e1 = SheetsFixture::addEntry(true, "e1", 0);
    QVERIFY(SheetsFixture::addEntry(true, "e2", 1) > 0);
    QVERIFY(SheetsFixture::addEntry(true, "e3", 2) > 0);

    // Receives what A read, which the save later compares with the store. It is filled by
    // readEntries() and must be passed on unchanged.
    ZylBddRevisedRows held = ZylGestionFichesStore::heldEntries(kind);
    bool read = false;
    QVector<ZylGridRow> rows = ZylGestionFichesStore::readEntries(kind, analyse, held, &read);
    QVERIFY(read);
    // A row for eA is made from a copy of the row of e2. Its id cell is emptied, which marks it as
    // new, and its name is replaced; it then goes in at index 2, behind e2.
    ZylGridRow added = rows.at(1);
    added[0] = ZylCell(QVariant(), 0, 0);
    added[1] = ZylCell(QStringLiteral("eA"), 0, 1);
    rows.insert(2, added);

    // B's one statement: the entries from the second on moved down, eB (a
    // copy of e1) put in the place freed.
    const QString table = SheetsFixture::entryTable(true);
    // The column list comes from the database, so the copy of e1 covers each column of the table
    // except the id, which is left to the database.
    const QSqlRecord record = ZylBddSql::database().record(table);
    QStringList columns, values;
    // The values must follow the order of the question marks in the statement: the analysis for
    // the update, then the name and uuid in the table's column order, and last the id of e1.
    QVariantList bound = {analyse};
    for (int i = 0; i < record.count(); ++i) {
        const QString column = record.fieldName(i);
        if (column == QLatin1String("id"))
            continue;
        columns << StoreFixture::q(column);
        // The name and uuid are given new values, the position is fixed at 1, and the remaining
        // columns are copied from e1.
        if (column == QLatin1String("name") || column == QLatin1String("uuid")) {
            values << QStringLiteral("?");
            bound << (column == QLatin1String("name") ? QStringLiteral("eB") : QStringLiteral("uuid-of-eB"));
        } else {
            values << (column == QLatin1String("position") ? QStringLiteral("1") : StoreFixture::q(column));
        }
    }
    bound << e1;
    // PostgreSQL runs the update of the WITH part even though the insertion does not read from it,
    // so both changes are made by one statement. Entries from position 1 on move down, which frees
    // that place for eB.
    const QString sql = QStringLiteral("WITH moved AS (UPDATE %1 SET %2 = %2 + 1 WHERE %3 = ? AND %2 >= 1 RETURNING %4) "
                                       "INSERT INTO %1 (%5) SELECT %6 FROM %1 WHERE %4 = ?")
                            .arg(StoreFixture::q(table), StoreFixture::q("position"), StoreFixture::q("analyse_id"), StoreFixture::q("id"), columns.join(QStringLiteral(", ")),
                                 values.join(QStringLiteral(", ")));
    // B's statement has run but is not committed, so it holds the rows it moved.
    HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), sql, bound);
    QVERIFY(b.isOpen());
    // The commit is arranged beforehand because the next call keeps this thread waiting until B
    // has finished.
    b.commitSoon();
    const auto outcome = ZylGestionFichesStore::saveEntries(kind, analyse, held, rows,
                                                            &ZylBddFichesManager::saveGestionFicheReducRisque, false);
    QVERIFY(b.commit());
    QCOMPARE(outcome, ZylBddRevisedSave::Outcome::Written);
    // B leaves e1, eB, e2, e3 at 0 to 3. A then puts eA behind e2, at 3, and e3 moves on to 4.
    // Using the places A had read would have put eA at 2, where e2 is by then.
    QCOMPARE(SheetsFixture::names(true, analyse), QStringList({"e1", "eB", "e2", "eA", "e3"}));
    // Numbered 0 to 4, each place once.
    QCOMPARE(StoreFixture::scalar(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM %2 WHERE %3 = ? AND %1 BETWEEN 0 AND 4")
                                      .arg(StoreFixture::q("position"), StoreFixture::q(table), StoreFixture::q("analyse_id")),
                                  {analyse})
                 .toInt(),
             5);
}

void TestGestionFiches::removalOverALinkMadeSinceAsks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("reduc"); // the kind of sheet
    QTest::addColumn<bool>("swap");  // B moves e1's link to another scenario: as many links
    QTest::addColumn<bool>("held");  // B's link waits uncommitted while A removes
    // Or B changes nothing, e1 linked to two scenarios when A reads: 1, s0
    // then s1; 2, s1 then s0 (the later link to the smaller id).
    QTest::addColumn<int>("twoLinks");
    for (const QString &label : {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL"), poolerLabel,
                                 QStringLiteral("MySQL"), QStringLiteral("ODBC")}) {
        for (bool reduc : {true, false}) {
            const QByteArray name = label.toUtf8() + (reduc ? ", risk sheet: " : ", safety sheet: ");
            QTest::newRow(name + "linked before") << label << reduc << false << false << 0;
            QTest::newRow(name + "swapped before") << label << reduc << true << false << 0;
            // The held cases need a second connection with an open transaction, so they are made
            // for the servers only.
            if (label != QLatin1String("SQLite")) {
                QTest::newRow(name + "linking while removed") << label << reduc << false << true << 0;
                QTest::newRow(name + "swapping while removed") << label << reduc << true << true << 0;
            }
            if (reduc)
                QTest::newRow(name + "nothing since, two links") << label << reduc << false << false << 1;
            // This order is tried for both kinds: the links were made in one order while the
            // scenario ids sort in the other, so comparing the two readings must not depend on
            // order.
            QTest::newRow(name + "nothing since, two links, the later to the smaller")
                << label << reduc << false << false << 2;
        }
    }
}

// A read the entries, e1 without a link (or linked to scenario s0); B, on
// its own connection on a server, links a scenario to e1 as its link dialog
// does (or moves the link from s0 to s1): committed before A removes e1, or
// still open when A's removal starts (A waits for it under e1's lock, then
// finds it). A's removal writes nothing and names e1; "keep mine" removes
// e1 with its link, as A alone could. With nothing changed since, e1's links
// as A read them, in whatever order they were made, are no change.
void TestGestionFiches::removalOverALinkMadeSinceAsks()
{
    QFETCH(QString, label);
    QFETCH(bool, reduc);
    QFETCH(bool, swap);
    QFETCH(bool, held);
    QFETCH(int, twoLinks);
    // The SQLite cases use the database of init(). The others open an emptied one on their server
    // and create an analysis there.
    if (label != QLatin1String("SQLite")) {
        if (serverMissing(label))
            ZYL_SKIP_WITHOUT_SERVER("test server not running (see tools/test-servers.sh)");
        QVERIFY2(openEmptiedDatabase(label, QStringLiteral("gestionfiches_links"), QString()),
                 qPrintable(ZylBddConnection::lastError()));
        QVERIFY(ZylBddAnalyseManager::createAnalyse(QStringLiteral("Liens"), QString()));
    }
    const int analyse = ZylBddSql::currentAnalyseId();
    const ZylFicheKind &kind = reduc ? ZylFicheKind::reducRisque() : ZylFicheKind::paramSecu();
    QVERIFY(ZylGestionFichesStore::removeAllEntries(kind, analyse));
    const int e1 = SheetsFixture::addEntry(reduc, "e1", 0);
    QVERIFY(SheetsFixture::addEntry(reduc, "e2", 1) > 0);
    // s0 is made first and has the smaller id, on which the cases with two links rely.
    const int s0 = StoreFixture::scenario(analyse, {}, 0);
    const int scenario = StoreFixture::scenario(analyse, {}, 1);
    if (swap)
        QVERIFY(SheetsFixture::link(reduc, s0, e1));
    // Three conditions give two orders: case 2 links the second scenario and then s0, case 1 links
    // s0 and then the second scenario.
    if (twoLinks == 2)
        QVERIFY(SheetsFixture::link(reduc, scenario, e1));
    if (twoLinks > 0)
        QVERIFY(SheetsFixture::link(reduc, s0, e1));
    if (twoLinks == 1)
        QVERIFY(SheetsFixture::link(reduc, scenario, e1));

    // A reads the entries and their links here. Whatever is linked after this point is unknown to
    // A, and the removal has to find it.
    ZylBddRevisedRows entriesRead = ZylGestionFichesStore::heldEntries(kind);
    bool read = false;
    ZylGestionFichesStore::readEntries(kind, analyse, entriesRead, &read);
    QVERIFY(read);
    ZylGestionFichesStore::LinksRead links{ZylGestionFichesStore::linkedScenarios(kind, analyse), {}};
    using Outcome = ZylBddRevisedSave::Outcome;
    ZylBddRevisedSave::Conflicts clashed;
    // With no change since the reading, the removal succeeds without "keep mine", reports no
    // clash, and takes e1 with both its links. Only e2 is left.
    if (twoLinks > 0) {
        QCOMPARE(ZylGestionFichesStore::removeHeldEntries(kind, analyse, entriesRead, {e1}, false, &clashed, &links),
                 Outcome::Written);
        QVERIFY(clashed.isEmpty());
        QVERIFY(links.changed.isEmpty());
        QCOMPARE(SheetsFixture::entryCount(reduc, analyse), 1);
        QCOMPARE(SheetsFixture::linkCount(reduc, e1), 0);
        return;
    }

    const QString table = StoreFixture::q(SheetsFixture::linkTable(reduc));
    // The ids are written into the text, so the statement can run as a leading one without bound
    // values.
    const QString unlink = QStringLiteral("DELETE FROM %1 WHERE %2 = %3 AND %4 = %5")
                               .arg(table, StoreFixture::q("scenario_id"))
                               .arg(s0)
                               .arg(StoreFixture::q("fiche_id"))
                               .arg(e1);
    // Here the scenario stays a question mark, bound by whichever connection runs the statement.
    const QString link = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, %4)")
                             .arg(table, StoreFixture::q("scenario_id"), StoreFixture::q("fiche_id"))
                             .arg(e1);
    Outcome outcome = Outcome::Failed;
    if (held) {
        // B holds the entry shared before it links, as the store's link does.
        QStringList lead = {QStringLiteral("SELECT %1 FROM %2 WHERE %1 = %3%4")
                                .arg(StoreFixture::q("id"), StoreFixture::q(SheetsFixture::entryTable(reduc)))
                                .arg(e1)
                                .arg(label == QLatin1String("MySQL") ? QStringLiteral(" LOCK IN SHARE MODE")
                                                                     : QStringLiteral(" FOR SHARE"))};
        // In a swap the old link is removed in the same transaction and before the new one is
        // made, so the number of links is the same before and after.
        if (swap)
            lead << unlink;
        HeldWrite b(QStringLiteral("sessionB"), HeldWrite::storeDatabase(), link, {scenario}, lead);
        QVERIFY(b.isOpen());
        // B must commit while A is waiting; the removal that follows in this thread would
        // otherwise not return.
        b.commitSoon();
        outcome = ZylGestionFichesStore::removeHeldEntries(kind, analyse, entriesRead, {e1}, false, &clashed, &links);
        QVERIFY(b.commit());
    } else if (label == QLatin1String("SQLite")) {
        // SQLite's file is one program's alone: there B is another page of it.
        QVERIFY(!swap || ZylStoreTestDatabase::exec(unlink, {}));
        QVERIFY(ZylStoreTestDatabase::exec(link, {scenario}));
        outcome = ZylGestionFichesStore::removeHeldEntries(kind, analyse, entriesRead, {e1}, false, &clashed, &links);
    } else {
        // B works on a connection of its own and has finished writing before A's removal starts.
        SessionB b(QStringLiteral("sessionB"));
        QVERIFY(b.isOpen());
        QStringList writes = {link};
        // The extra condition gives the deletion a question mark too, as the one bound value goes
        // with the whole list. It excludes nothing: the link to delete is that of s0, which is a
        // different scenario.
        if (swap)
            writes.prepend(unlink + QStringLiteral(" AND %1 <> ?").arg(StoreFixture::q("scenario_id")));
        QVERIFY(b.write(writes, scenario));
        outcome = ZylGestionFichesStore::removeHeldEntries(kind, analyse, entriesRead, {e1}, false, &clashed, &links);
    }
    QCOMPARE(outcome, Outcome::OthersChanged);
    // e1 is listed twice, as a clash and as an entry whose links changed. The second list is what
    // allows the question to mention the links.
    QCOMPARE(clashed.changed, QVector<int>{e1});
    QCOMPARE(links.changed, QVector<int>{e1});
    QCOMPARE(SheetsFixture::entryCount(reduc, analyse), 2);
    // One link in each case here: the added one, or the moved one. It is still there, so the
    // refused removal has deleted nothing.
    QCOMPARE(SheetsFixture::linkCount(reduc, e1), 1);

    // With true the removal goes ahead despite the change, and no earlier reading of the links is
    // passed to compare with.
    QCOMPARE(ZylGestionFichesStore::removeHeldEntries(kind, analyse, entriesRead, {e1}, true), Outcome::Written);
    QCOMPARE(SheetsFixture::entryCount(reduc, analyse), 1);
    QCOMPARE(SheetsFixture::linkCount(reduc, e1), 0);
}

// Another session deletes the analysis (or replaces it by an import), or
// takes B's write right, while B has the page open; B then saves or leaves.
// Nothing is written, B is told why once, never "saved": by the save, or by
// the question of leaving, which asks every time; B's rows stay on the page
// to be exported or copied.
void TestGestionFiches::analyseDeletedUnderThePage_data()
{
    QTest::addColumn<QString>("lost"); // "deleted", "replaced" (by an import), or "rights"
    QTest::addColumn<bool>("close");
    QTest::newRow("deleted, save") << "deleted" << false;
    QTest::newRow("replaced by an import, save") << "replaced" << false;
    QTest::newRow("deleted, close") << "deleted" << true;
    QTest::newRow("rights taken, save") << "rights" << false;
    QTest::newRow("rights taken, close") << "rights" << true;
}

void TestGestionFiches::analyseDeletedUnderThePage()
{
    QFETCH(QString, lost);
    QFETCH(bool, close);
    entries({0, 25});
    FakeWindow window;
    auto page = managementPage(true, &window);
    ZylBaseTableWidget *t = page->getTable();
    // The loss happens after the page has been opened, so the page still believes that it may
    // write.
    if (lost == QLatin1String("rights"))
        QVERIFY(takeWriteRights(ZylCurrentSession::currentAnalyseId().toInt()));
    else
        QVERIFY(removeOpenAnalyse(lost == QLatin1String("replaced")));

    QStringList asked; // the first question is answered "stay"
    // The first question gets false, which means stay, and the second gets true, which means
    // leave. The list grows before the comparison, so its size is 1 at the first question.
    ZylPageLeave::setAnswerForTests([&asked](const QString &question) {
        asked << question;
        return asked.size() > 1;
    });
    const auto noAnswer = qScopeGuard([] { ZylPageLeave::setAnswerForTests({}); });
    QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
    // B has both kinds of unsaved work, a changed entry and a new one, so that neither way of
    // writing slips through.
    setName(*page, 4, "Bname");
    select(t, 5, 5);
    page->insertRows(6, 1);
    setName(*page, 6, "Bnew");
    if (close) {
        QAction *leave = actionWithShortcut(page.get(), QKeySequence("Ctrl+Q"));
        // Leaving is tried twice. The first answer keeps B on the page and the window is not
        // shown; the second try must ask again and not leave silently.
        leave->trigger();
        QCOMPARE(window.shown, 0);
        leave->trigger();
        QCOMPARE(window.shown, 1);
    } else {
        QVERIFY(!page->saveToBdd());
    }
    const int said = lost == QLatin1String("rights") ? rightsTakenTold(told) : analyseGoneTold(told);
    // A plain save reports the reason once as a problem. When leaving, the question already
    // contains it, so nothing is reported besides.
    QCOMPARE(said, close ? 0 : 1);
    QCOMPARE(told.count(), said);
    // One question per attempt to leave, and none for a save.
    QCOMPARE(asked.size(), close ? 2 : 0);
    const QString reason = lost == QLatin1String("rights") ? rightsTakenReason() : QStringLiteral("une autre session a supprimé cette analyse");
    for (const QString &question : qAsConst(asked))
        QVERIFY2(question.contains(QStringLiteral("« %1 » n'a pas pu être enregistrée : %2").arg(page->windowTitle(), reason)),
                 qPrintable(question));
    // Losing the analysis or the right is not a clash of edits: neither the warning box nor the
    // question about another session's changes may appear.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(m_otherQuestions, 0);
    const QString entriesTable = SheetsFixture::entryTable(true);
    // Looks through the whole table and not just one analysis, so the names would also be found if
    // they had been written under the analysis that replaced the first.
    QCOMPARE(ZylStoreTestDatabase::count(entriesTable, StoreFixture::q("name") + QStringLiteral(" IN (?, ?)"),
                                         {QStringLiteral("Bname"), QStringLiteral("Bnew")}),
             0);
    // The grid still holds the edited name and the new row.
    QCOMPARE(text(t, 4, 1), QStringLiteral("Bname"));
    QCOMPARE(text(t, 6, 1), QStringLiteral("Bnew"));
}
