/*
 * Drives the scenario page through its commands and compares the cells shown with the records in
 * the database after the action, its undo and, in places, its redo. A test sets up the store, adds
 * an analysis and its scenarios, then loads the page, in that order, because the page shows what
 * the store held at loading time. Column 0 of the grid holds the key that ties a row to its
 * record, and most checks here come down to that tie surviving. The page is declared after the
 * fixture so that it is destroyed first, while the store it may still save to exists.
 */
#include "../support/ZylCutClipboardBlock.h"
#include "ScenarioTestPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

// The five commands of the scenario page, each redone, undone and checked,
// the records in the database included.
class TestScenarioCommands : public QObject
{
    Q_OBJECT

private slots:
    void insertBelowTheSelection();
    void insertIntoAnEmptyTable();
    void deleteAndUndoRestoresTheScenarios();
    void deleteWithoutRowsDoesNothing();
    void cutKeepsDerivedColumnsReadOnly();
    void deleteKeyDerivesTheRowAgain_data();
    void deleteKeyDerivesTheRowAgain();
    void pasteDerivesTheRowAgain();
    void pastedTextIsCutIntoRowsAndFields();
    void blockCutShortIsNotPasted();
    void dragMovesAndDerivesBothRows();
    void destructiveActionsKeepTheStoreInStep_data();
    void destructiveActionsKeepTheStoreInStep();
    void pastesAndDropsLeaveTheKeys();
    void rowWithoutKeyFailsTheSave();
    void unansweredBoxFailsTheTestAtOnce();
};

namespace {

// Counts records and not grid rows, so a command that changes one without the other is caught.
int scenarioCount(int idAnalyse)
{
    return StoreFixture::count(QStringLiteral("zylbddscenario"), idAnalyse);
}

} // namespace

void TestScenarioCommands::insertBelowTheSelection()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // The remark repeats the row's number, which lets the checks below tell the rows apart once
    // they have shifted.
    for (int i = 0; i < 6; ++i)
        StoreFixture::scenario(id, {{"remarques", QString::number(i)}}, i);
    ScenarioTestPage page;
    page.populateFromBdd();
    // The selection is row 4, so the new row must appear at index 5 and push the old row 5 to 6.
    page.select(4, 3);
    page.insertRows();
    QCOMPARE(page.getTable()->rowCount(), 7);
    QCOMPARE(page.text(5, ZylScenarioColumn::Remarques), QString());
    // The key is already there: the insertion creates the record at once instead of waiting for a
    // later save.
    const int first = page.text(5, 0).toInt();
    QVERIFY(first > 0);
    QCOMPARE(scenarioCount(id), 7);
    QVERIFY(page.orange(5));
    // Flags equal to ItemIsSelectable alone mean that the cell is neither enabled nor editable, as
    // a derived column must be.
    QCOMPARE(page.getTable()->item(5, ZylScenarioColumn::Ci)->flags(), Qt::ItemIsSelectable);
    // The save after the insertion moved the rows below.
    QCOMPARE(StoreFixture::value("zylbddscenario", "position", page.text(6, 0).toInt()).toInt(), 6);

    page.undoStack->undo();
    QCOMPARE(page.getTable()->rowCount(), 6);
    QCOMPARE(page.text(5, ZylScenarioColumn::Remarques), QStringLiteral("5"));
    // An invalid value means that there is no such record: the undo removed it from the store and
    // not just from the grid.
    QVERIFY(!StoreFixture::value("zylbddscenario", "id", first).isValid());
    page.undoStack->redo();
    QCOMPARE(page.getTable()->rowCount(), 7);
    // Redo creates a fresh record with another key, so a key noted before the undo must not be
    // used after the redo.
    QVERIFY(page.text(5, 0).toInt() != first);
    QCOMPARE(scenarioCount(id), 7);
}

void TestScenarioCommands::insertIntoAnEmptyTable()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    ScenarioTestPage page;
    page.populateFromBdd();
    // With no row to select, the new one goes to position 0.
    page.insertRows();
    QCOMPARE(page.getTable()->rowCount(), 1);
    QCOMPARE(scenarioCount(id), 1);
    QCOMPARE(StoreFixture::value("zylbddscenario", "position", page.text(0, 0).toInt()).toInt(), 0);
    page.undoStack->undo();
    QCOMPARE(page.getTable()->rowCount(), 0);
    QCOMPARE(scenarioCount(id), 0);
}

void TestScenarioCommands::deleteAndUndoRestoresTheScenarios()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    QList<int> ids;
    // Each field varies with i so that the restored rows can be recognised: scenario 3 has remark
    // "r3", gi 3 and height 43.
    for (int i = 0; i < 5; ++i)
        ids << StoreFixture::scenario(id, {{"remarques", QStringLiteral("r%1").arg(i)}, {"gi", i}, {"vi", 2},
                                           {"assoCartoRow", 4}, {"assoCartoColumn", 5}, {"height", 40 + i}},
                                      i);
    const int risk = sheet(0, 7, QStringLiteral("Barrière"));
    const int secu = sheet(1, 3, QStringLiteral("Alarme"));
    linkSheet(0, ids.at(2), risk);
    linkSheet(1, ids.at(3), secu);
    ScenarioTestPage page;
    page.populateFromBdd();
    // This text exists in the cell alone. If the undo rebuilt the row from the stored record, it
    // would be lost.
    page.edit(2, ZylScenarioColumn::SituationDanger, QStringLiteral("unsaved"));
    // Rows 2 and 3, but just columns 1 to 3: a partial selection still removes the rows whole.
    page.select(2, 1, 2, 3);
    page.deleteEntireRows();
    QCOMPARE(page.getTable()->rowCount(), 3);
    QCOMPARE(scenarioCount(id), 3);
    QCOMPARE(links(0, ids.at(2)), 0);
    QCOMPARE(links(1, ids.at(3)), 0);
    // The former row 4 has moved up to index 2.
    QCOMPARE(page.text(2, ZylScenarioColumn::Remarques), QStringLiteral("r4"));

    page.undoStack->undo();
    QCOMPARE(page.getTable()->rowCount(), 5);
    QCOMPARE(scenarioCount(id), 5);
    // Unlike the redo of an insertion, this undo must bring back the very same keys, since the
    // sheet links refer to them.
    QCOMPARE(page.text(2, 0).toInt(), ids.at(2));
    QCOMPARE(page.text(3, 0).toInt(), ids.at(3));
    QCOMPARE(page.text(2, ZylScenarioColumn::SituationDanger), QStringLiteral("unsaved"));
    QCOMPARE(page.text(3, ZylScenarioColumn::Remarques), QStringLiteral("r3"));
    QCOMPARE(page.getTable()->rowHeight(3), 43);
    QCOMPARE(links(0, ids.at(2)), 1);
    QCOMPARE(links(1, ids.at(3)), 1);
    QCOMPARE(StoreFixture::value("zylbddscenario", "assoCartoColumn", ids.at(3)).toInt(), 5);
    QCOMPARE(StoreFixture::value("zylbddscenario", "gi", ids.at(3)).toInt(), 3);
    // The marker is built from the linked sheet, number 7 with its text, so seeing it shows that
    // the link is back as well.
    QCOMPARE(page.text(2, ZylScenarioColumn::ActionMaitrise), QStringLiteral("***A 7: Barrière***"));
    // The unsaved text is written at the next save, the rest stays.
    page.saveToBdd();
    QCOMPARE(StoreFixture::value("zylbddscenario", "situationDanger", ids.at(2)).toString(), QStringLiteral("unsaved"));
    // The marker is display text: the save leaves it out, and the record's own action stays empty.
    QCOMPARE(StoreFixture::value("zylbddscenario", "actionMaitrise", ids.at(2)).toString(), QString());

    page.undoStack->redo();
    QCOMPARE(scenarioCount(id), 3);
    QCOMPARE(page.getTable()->rowCount(), 3);
}

void TestScenarioCommands::deleteWithoutRowsDoesNothing()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    ScenarioTestPage page;
    page.populateFromBdd();
    page.deleteEntireRows();
    // A count of 0 means that no command was pushed, so the user gets no empty step to undo.
    QCOMPARE(page.undoStack->count(), 0);
    StoreFixture::scenario(id, {}, 0);
    page.populateFromBdd();
    // Now there is a row but no selection, the second way of having nothing to delete.
    page.getTable()->clearSelection();
    page.deleteEntireRows();
    QCOMPARE(page.undoStack->count(), 0);
    QCOMPARE(scenarioCount(id), 1);
}

void TestScenarioCommands::cutKeepsDerivedColumnsReadOnly()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"consequences", "31-x"}, {"gi", 3}, {"vi", 4}, {"indexDanger", "HS1_1"},
                                {"indexSysteme", "FCT_1"}},
                           0);
    ScenarioTestPage page;
    page.populateFromBdd();
    // The record gives no Ci; the page works it out from Gi 3 and Vi 4 while loading.
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), QStringLiteral("2"));
    // Four columns from 13: Consequences, Gi, Vi and Ci, thus the sources together with the cells
    // derived from them.
    page.select(0, 13, 1, 4);
    page.cut();
    QCOMPARE(page.text(0, ZylScenarioColumn::Consequences), QString());
    QCOMPARE(page.text(0, ZylScenarioColumn::Gi), QString());
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), QString());
    // Cutting must empty the derived cells without turning them into ordinary editable ones; the
    // same is checked again after the undo.
    QCOMPARE(page.getTable()->item(0, ZylScenarioColumn::Gi)->flags(), Qt::ItemIsSelectable);
    QCOMPARE(page.getTable()->item(0, ZylScenarioColumn::Ci)->flags(), Qt::ItemIsSelectable);
    QVERIFY(page.orange(0));
    page.undoStack->undo();
    QCOMPARE(page.text(0, ZylScenarioColumn::Gi), QStringLiteral("3"));
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), QStringLiteral("2"));
    QCOMPARE(page.getTable()->item(0, ZylScenarioColumn::Gi)->flags(), Qt::ItemIsSelectable);
}

void TestScenarioCommands::deleteKeyDerivesTheRowAgain_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The derived cells left empty by the clear; the others keep their value.
    QTest::addColumn<bool>("noGi");
    QTest::addColumn<bool>("noCi");
    QTest::addColumn<bool>("noCr");
    using C = ZylScenarioColumn;
    // Gi comes from the consequence and Ci needs Gi, so both go empty. Cr depends on Gr and Vr and
    // keeps its value.
    QTest::newRow("consequence") << int(C::Consequences) << int(C::Consequences) << true << true << false;
    QTest::newRow("Vi") << int(C::Vi) << int(C::Vi) << false << true << false;
    QTest::newRow("Gr") << int(C::Gr) << int(C::Gr) << false << false << true;
    QTest::newRow("Vr") << int(C::Vr) << int(C::Vr) << false << false << true;
    // Clearing a derived cell alone has no lasting effect: its source is still there and fills it
    // again.
    QTest::newRow("Gi comes back") << int(C::Gi) << int(C::Gi) << false << false << false;
    QTest::newRow("Ci comes back") << int(C::Ci) << int(C::Ci) << false << false << false;
    QTest::newRow("Cr comes back") << int(C::Cr) << int(C::Cr) << false << false << false;
    QTest::newRow("consequence to Cr") << int(C::Consequences) << int(C::Cr) << true << true << true;
}

void TestScenarioCommands::deleteKeyDerivesTheRowAgain()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, noGi);
    QFETCH(bool, noCi);
    QFETCH(bool, noCr);
    StoreFixture db;
    const int id = db.createAnalyse();
    // Gr and Vr are set as well, so that Cr has a value to lose or to keep.
    StoreFixture::scenario(id, {{"consequences", "31-x"}, {"gi", 3}, {"vi", 4}, {"gr", 2}, {"vr", 3}}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    const QStringList before = {page.text(0, ZylScenarioColumn::Gi), page.text(0, ZylScenarioColumn::Ci),
                                page.text(0, ZylScenarioColumn::Cr)};
    QCOMPARE(before.at(0), QStringLiteral("3"));
    QVERIFY(!before.at(1).isEmpty() && !before.at(2).isEmpty());
    // The last argument is a number of columns, hence the + 1: a single column gives 1.
    page.select(0, first, 1, last - first + 1);
    // Through the page's "Del" action, as the key reaches it.
    QAction *del = nullptr;
    for (QAction *action : page.findChildren<QAction *>())
        if (action->shortcut() == QKeySequence(QStringLiteral("Del")))
            del = action;
    // Ends the test here if no action carries the shortcut, before the pointer is used.
    QVERIFY(del);
    del->trigger();
    QCOMPARE(page.text(0, ZylScenarioColumn::Gi), noGi ? QString() : before.at(0));
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), noCi ? QString() : before.at(1));
    QCOMPARE(page.text(0, ZylScenarioColumn::Cr), noCr ? QString() : before.at(2));
    QCOMPARE(page.getTable()->item(0, ZylScenarioColumn::Ci)->flags(), Qt::ItemIsSelectable);
    // One undo must restore the cleared cells and the derived ones together.
    page.undoStack->undo();
    QCOMPARE(page.text(0, ZylScenarioColumn::Gi), before.at(0));
    QCOMPARE(page.text(0, ZylScenarioColumn::Ci), before.at(1));
    QCOMPARE(page.text(0, ZylScenarioColumn::Cr), before.at(2));
}

void TestScenarioCommands::pasteDerivesTheRowAgain()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"consequences", "21-x"}, {"gi", 2}, {"vi", 5}}, 0);
    StoreFixture::scenario(id, {{"vi", 1}}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    // Copy Conséquences, Gi, Vi, Ci of row 0 with a forged Gi, paste on row 1.
    page.getTable()->item(0, ZylScenarioColumn::Gi)->setText(QStringLiteral("9"));
    // Read back from the page, since the text shown need not be the stored "21-x"; what the test
    // relies on is its start.
    const QString label = page.text(0, ZylScenarioColumn::Consequences);
    QVERIFY(label.startsWith(QStringLiteral("21-")));
    page.select(0, 13, 1, 4);
    page.copy();
    page.select(1, 13);
    page.paste();
    QCOMPARE(page.text(1, ZylScenarioColumn::Consequences), label);
    // The copied block carried 9. The 2 shows that Gi was worked out again from the pasted
    // consequence, whose text starts with 21.
    QCOMPARE(page.text(1, ZylScenarioColumn::Gi), QStringLiteral("2"));
    QCOMPARE(page.text(1, ZylScenarioColumn::Ci), QStringLiteral("2")); // V5 G2
    page.undoStack->undo();
    QCOMPARE(page.text(1, ZylScenarioColumn::Consequences), QString());
    QCOMPARE(page.text(1, ZylScenarioColumn::Gi), QString());
    // Row 1 had Vi 1 before the paste replaced it with 5.
    QCOMPARE(page.text(1, ZylScenarioColumn::Vi), QStringLiteral("1"));
    page.saveToBdd();
    // An empty Gi cell is stored as 0.
    QCOMPARE(StoreFixture::value("zylbddscenario", "gi", page.text(1, 0).toInt()).toInt(), 0);
}

void TestScenarioCommands::pastedTextIsCutIntoRowsAndFields()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    StoreFixture::scenario(id, {}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    // Tabs separate fields and line breaks separate rows, so the three letters fill columns 3, 4
    // and 5.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\tc"));
    page.select(0, 3);
    page.paste();
    QCOMPARE(page.text(0, 3), QStringLiteral("a"));
    QCOMPARE(page.text(0, 5), QStringLiteral("c"));
    // Two lines of three fields do not fit from column 23.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\tc\nd\te\tf\n"));
    page.select(0, 23);
    page.paste();
    QCOMPARE(page.text(0, 23), QString());
    QCOMPARE(page.text(0, 24), QString());
    // Text in Gi never stands.
    QApplication::clipboard()->setText(QStringLiteral("x\ty"));
    page.select(1, 13);
    page.paste();
    QCOMPARE(page.text(1, 13), QStringLiteral("x"));
    // The pasted "y" is replaced by the value derived from the consequence. That matches its first
    // character: "21-" gives 2, and "x" gives x.
    QCOMPARE(page.text(1, 14), QStringLiteral("x"));
}

// A block holding fewer cells than its sizes claim is not pasted: the undo
// keeps only whole blocks, and could not bring the cells back.
void TestScenarioCommands::blockCutShortIsNotPasted()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"remarques", "r0"}}, 0);
    StoreFixture::scenario(id, {{"remarques", "r1"}}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    const int column = ZylScenarioColumn::Remarques;
    page.select(1, column);
    page.copy();
    // Alters the block that copy() has just put on the clipboard, so it must stand between the
    // copy and the paste.
    zylCutClipboardBlock();
    page.select(0, column);
    page.paste();
    QCOMPARE(page.text(0, column), QStringLiteral("r0"));
    // Nothing was pushed, and undo() on an empty QUndoStack does nothing; a paste that had gone
    // through would show up here or in the check above.
    page.undoStack->undo();
    QCOMPARE(page.text(0, column), QStringLiteral("r0"));
}

void TestScenarioCommands::dragMovesAndDerivesBothRows()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"consequences", "41-x"}, {"gi", 4}, {"vi", 2}}, 0);
    StoreFixture::scenario(id, {{"vi", 3}}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    ZylScenarioTable *grid = page.scenarioTable();
    const QString label = page.text(0, 13);
    page.select(0, 13);
    // Builds the data as a real drag would. The caller owns what mimeData() returns, hence the
    // scoped pointer.
    QScopedPointer<QMimeData> data(grid->model()->mimeData({grid->model()->index(0, 13)}));
    // Dropped on a level column: ignored.
    page.dragDropSlot(*data, 1, ZylScenarioColumn::Vi);
    QCOMPARE(page.undoStack->count(), 0);
    page.dragDropSlot(*data, 1, ZylScenarioColumn::Consequences);
    QCOMPARE(page.undoStack->count(), 1);
    // The drop moves the label: row 1 gains it with Gi 4 and, from its own Vi 3, Ci 3, while row 0
    // loses both the label and its Gi.
    QCOMPARE(page.text(1, 13), label);
    QCOMPARE(page.text(1, 14), QStringLiteral("4"));
    QCOMPARE(page.text(1, 16), QStringLiteral("3")); // V3 G4
    QCOMPARE(page.text(0, 13), QString());
    QCOMPARE(page.text(0, 14), QString());
    // Source and target change in one command, so a single undo puts both rows back.
    page.undoStack->undo();
    QCOMPARE(page.text(0, 14), QStringLiteral("4"));
    QCOMPARE(page.text(1, 14), QString());
    QCOMPARE(page.text(1, 16), QString());
}

void TestScenarioCommands::destructiveActionsKeepTheStoreInStep_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("everything"); // Ctrl+A, else rows 1 and 2 by the row header
    // Situation texts of the three scenarios in the store after the action
    // and a save ("-": no record), then shown after undo, save and reload.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("reloaded");
    const QStringList whole = {"s0", "s1", "s2"};
    QTest::newRow("delete lines") << "delete" << false << QStringList({"s0", "-", "-"}) << whole;
    QTest::newRow("clear rows") << "clear" << false << QStringList({"s0", "", ""}) << whole;
    QTest::newRow("clear everything") << "clear" << true << QStringList({"", "", ""}) << whole;
    QTest::newRow("cut rows") << "cut" << false << QStringList({"s0", "", ""}) << whole;
    QTest::newRow("cut everything") << "cut" << true << QStringList({"", "", ""}) << whole;
    // With the question answered no, nothing may change, neither in the store nor after the
    // reload.
    QTest::newRow("empty table refused") << "empty no" << false << whole << whole;
    // The emptied table is not brought back by an undo: the reload shows the two blank rows asked
    // for and none of the old texts.
    QTest::newRow("empty table") << "empty yes" << false << QStringList({"-", "-", "-"}) << QStringList({"", ""});
}

// Every way of removing texts or rows keeps each row on its scenario: the
// store follows the action, its undo and a reload, sheet links included.
void TestScenarioCommands::destructiveActionsKeepTheStoreInStep()
{
    QFETCH(QString, action);
    QFETCH(bool, everything);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, reloaded);
    StoreFixture db;
    const int id = db.createAnalyse();
    QList<int> ids;
    for (int i = 0; i < 3; ++i)
        ids << StoreFixture::scenario(id, {{"situationDanger", QStringLiteral("s%1").arg(i)}}, i);
    // One sheet linked to scenario 1, which lies within the rows acted on; the question before
    // emptying must count it as "1 liens".
    linkSheet(0, ids.at(1), sheet(0, 1, QStringLiteral("d")));
    ScenarioTestPage page;
    page.populateFromBdd();
    if (everything)
        page.getTable()->selectAll();
    else
        page.selectRows(1, 2);

    if (action == QLatin1String("delete")) {
        page.deleteEntireRows();
    } else if (action == QLatin1String("clear")) {
        page.deleteContents();
    } else if (action == QLatin1String("cut")) {
        page.cut();
    } else {
        // The answer has to be set before createEmptyTable() asks its question.
        page.confirms = action.endsWith(QLatin1String("yes"));
        page.createEmptyTable(2, 25);
        QCOMPARE(page.questions.size(), 1);
        QVERIFY2(page.questions.first().contains(QStringLiteral("3 scénarios")), qPrintable(page.questions.first()));
        QVERIFY2(page.questions.first().contains(QStringLiteral("1 liens")), qPrintable(page.questions.first()));
    }
    // No row lost its scenario: each is written by its key.
    for (int r = 0; r < page.getTable()->rowCount(); ++r)
        QVERIFY(page.text(r, 0).toInt() > 0);
    // Saving right after the action would expose a row tied to the wrong scenario, as its text
    // would land in another record.
    QVERIFY(page.saveToBdd());
    QVERIFY(page.messages.isEmpty());
    for (int i = 0; i < 3; ++i) {
        const QVariant text = StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("situationDanger"),
                                                  ids.at(i));
        // "-" stands for a deleted record and an empty string for one that is still there with its
        // text cleared; the expected lists rely on this difference.
        QCOMPARE(text.isValid() ? text.toString() : QStringLiteral("-"), stored.at(i));
    }

    // Some cases leave nothing to undo, such as the refused one.
    if (page.undoStack->canUndo()) {
        page.undoStack->undo();
        QVERIFY(page.saveToBdd());
    }
    // Reloading makes the final comparison read the store and not what the grid still happens to
    // show.
    page.populateFromBdd();
    QStringList shown;
    for (int r = 0; r < page.getTable()->rowCount(); ++r)
        shown << page.text(r, ZylScenarioColumn::SituationDanger);
    QCOMPARE(shown, reloaded);
    // Clearing and cutting leave the link alone and the undo of a deletion restores it; just the
    // emptied table loses it for good.
    QCOMPARE(links(0, ids.at(1)), action == QLatin1String("empty yes") ? 0 : 1);
}

// Cells copied with their key, pasted or dropped anywhere, leave every key
// where it was; a whole row copied lands on a whole row.
void TestScenarioCommands::pastesAndDropsLeaveTheKeys()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {{"situationDanger", "a"}, {"remarques", "ra"}}, 0);
    StoreFixture::scenario(id, {{"situationDanger", "b"}}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    ZylScenarioTable *grid = page.scenarioTable();
    const QStringList keys = {page.text(0, 0), page.text(1, 0)};

    page.selectRows(0, 0);
    // Selecting whole rows leaves out column 0, so an ordinary row copy never carries a key.
    QCOMPARE(grid->selectedRange().left(), 1);
    page.copy();
    page.selectRows(1, 1);
    page.paste();
    QCOMPARE(page.text(1, ZylScenarioColumn::SituationDanger), QStringLiteral("a"));
    QCOMPARE(page.text(1, ZylScenarioColumn::Remarques), QStringLiteral("ra"));
    QCOMPARE(QStringList({page.text(0, 0), page.text(1, 0)}), keys);

    // A block that holds column 0, pasted or dropped onto column 0.
    QMimeData block;
    // Built by hand, because a row selection would not include the key column. In these rectangles
    // x is the column and y the row: 25 columns of row 0.
    block.setData(QStringLiteral("cell"), grid->rangeToByteArray(QRect(0, 0, 25, 1)));
    // The paste is accepted, yet the key cell of row 1 must keep its own number.
    QVERIFY(grid->pasteMimeData(&block, 1, 0));
    page.dragDropSlot(block, 1, 0);
    grid->clearRange(QRect(0, 0, 25, 2));
    QCOMPARE(QStringList({page.text(0, 0), page.text(1, 0)}), keys);
    // A plausible number aimed straight at the key cell; had it been taken, the row would point to
    // another record.
    QApplication::clipboard()->setText(QStringLiteral("9999\tx"));
    page.select(1, 0);
    page.paste();
    QCOMPARE(QStringList({page.text(0, 0), page.text(1, 0)}), keys);
    QVERIFY(page.saveToBdd());
}

// A row that lost its key cannot be written: the save says so and fails;
// the other rows are written.
void TestScenarioCommands::rowWithoutKeyFailsTheSave()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int first = StoreFixture::scenario(id, {}, 0);
    StoreFixture::scenario(id, {}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    page.edit(0, ZylScenarioColumn::Remarques, QStringLiteral("kept"));
    page.edit(1, ZylScenarioColumn::Remarques, QStringLiteral("lost"));
    const QString key = page.text(1, 0);
    // Changes the item directly, past the page's commands, to bring about a state that the
    // commands themselves avoid.
    page.getTable()->item(1, 0)->setText(QString());
    QVERIFY(!page.saveToBdd());
    QCOMPARE(page.messages.size(), 1);
    // The message counts rows from 1, so index 1 is reported as 2.
    QVERIFY2(page.messages.first().contains(QStringLiteral(": 2.")), qPrintable(page.messages.first()));
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", first).toString(), QStringLiteral("kept"));
    // The unsaved "lost" must not reach the record, while row 0 is written although the save as a
    // whole fails.
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", key.toInt()).toString(), QString());
    // Put back before the page is destroyed; otherwise its destructor would meet the same unsaved
    // row and open a box.
    page.getTable()->item(1, 0)->setText(key); // the page saves as it goes
}

// A box that nobody answers fails the test at once instead of holding it to
// its time limit: here the one the page's destructor opens for a row it
// cannot save, where the test page's own answer no longer reaches.
void TestScenarioCommands::unansweredBoxFailsTheTestAtOnce()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    // Created with new so that the test decides when the destructor runs.
    auto *page = new ScenarioTestPage;
    page->populateFromBdd();
    page->getTable()->item(0, 0)->setText(QString());
    // Fetched before the page goes, because it is read after the deletion; the guard must
    // therefore outlive the page.
    ZylModalGuard *guard = page->modalGuard;
    const int closed = guard->closedTexts().size();
    QElapsedTimer clock;
    clock.start();
    // Must come before the deletion: it applies to the next check made, which is the failure the
    // guard reports while the destructor runs. Continue lets the checks below still run.
    QEXPECT_FAIL("", "the guard fails the test on the box it closes", Continue);
    delete page;
    // Compared with the count taken earlier, so that exactly one more box must have been closed.
    QCOMPARE(guard->closedTexts().size(), closed + 1);
    QVERIFY2(guard->closedTexts().last().contains(QStringLiteral(": 1.")), qPrintable(guard->closedTexts().last()));
    QVERIFY(clock.elapsed() < 60000);
}

// The page's widgets and the clipboard need a running QApplication, which this macro creates.
QTEST_MAIN(TestScenarioCommands)
#include "tst_scenariocommands.moc"
