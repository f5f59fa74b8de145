/*
 * Checks that sheets linked to a scenario show on the page without becoming part of the user's
 * text. Tests link sheets in the store, load or refresh the page, and compare things that move
 * apart: the text shown in columns 18 and 23, the counts held in item roles, and the text that is
 * saved. The block of sheet names is added after the user's words for display and left out of the
 * save, so edits, undo and reloads must be able to tell the two apart. Coherence colours, the
 * painted count, the sheet dialogs and the print copy are checked on the same page.
 */
#include "ScenarioTestPage.h"
#include "ZylSheetLinkDialogs.h"

#include <QDialog>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QUndoStack>
#include <QPainter>
#include <QtTest>

// Linked sheets on the scenario page: counts, marker blocks and their effect
// on the coherence rules and on what is saved.
class TestScenarioLinks : public QObject
{
    Q_OBJECT

private slots:
    void markerBlocksListTheSheets();
    void userTextWithAsterisksSurvives();
    void markersFollowTheLinks();
    void undoAcrossLinkChangesKeepsTheUserText_data();
    void undoAcrossLinkChangesKeepsTheUserText();
    void linkedSheetsAndCoherence();
    void countMarkerIsPainted();
    void sheetDialogsOpenForTheSelection();
    void printCopyHasNoColoursNorMarkers();
};

void TestScenarioLinks::markerBlocksListTheSheets()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"actionMaitrise", "Former"}}, 0);
    // Kind 0 is a risk sheet, shown in column 18 with the letter A; kind 1 is a safety sheet,
    // shown in column 23 with the letter P.
    linkSheet(0, s, sheet(0, 1, QStringLiteral("d")));
    linkSheet(0, s, sheet(0, 2, QStringLiteral("e")));
    linkSheet(0, s, sheet(0, 3, QString())); // counted, not named
    linkSheet(1, s, sheet(1, 4, QStringLiteral("p")));
    ScenarioTestPage page;
    page.populateFromBdd();
    QCOMPARE(page.text(0, 18), QStringLiteral("Former***A 1: d | A 2: e***"));
    QCOMPARE(page.text(0, 23), QStringLiteral("***P 4: p***"));
    // Three sheets are counted but two are named: the one with an empty description adds to the
    // number only.
    QCOMPARE(page.getTable()->item(0, 18)->data(ZylScenarioItem::RiskSheetCountRole).toInt(), 3);
    QCOMPARE(page.getTable()->item(0, 23)->data(ZylScenarioItem::SafetySheetCountRole).toInt(), 1);
    // The new text is given without the block, and the page puts the same block back after it.
    page.edit(0, 18, QStringLiteral("Former mieux"));
    QCOMPARE(page.text(0, 18), QStringLiteral("Former mieux***A 1: d | A 2: e***"));
    page.saveToBdd();
    QCOMPARE(StoreFixture::value("zylbddscenario", "actionMaitrise", s).toString(), QStringLiteral("Former mieux"));
    // The cell showed nothing but its block, so the user's text in it is empty and that is what
    // gets stored.
    QCOMPARE(StoreFixture::value("zylbddscenario", "gestionsRisques", s).toString(), QString());
}

void TestScenarioLinks::userTextWithAsterisksSurvives()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // The user's text ends with three asterisks, the same as a block's opening. Shown with the
    // block that makes six in a row, so cutting the text at the asterisks could not tell where the
    // user's part ends.
    const int s = StoreFixture::scenario(id, {{"actionMaitrise", "voir ***note*** et ***"}}, 0);
    linkSheet(0, s, sheet(0, 5, QStringLiteral("d")));
    ScenarioTestPage page;
    page.populateFromBdd();
    QCOMPARE(page.text(0, 18), QStringLiteral("voir ***note*** et ******A 5: d***"));
    page.edit(0, 24, QStringLiteral("touch"));
    page.edit(0, 18, QStringLiteral("voir ***note*** et *** !"));
    page.saveToBdd();
    QCOMPARE(StoreFixture::value("zylbddscenario", "actionMaitrise", s).toString(),
             QStringLiteral("voir ***note*** et *** !"));
    // A reload rebuilds the same block after the same user text.
    page.populateFromBdd();
    QCOMPARE(page.text(0, 18), QStringLiteral("voir ***note*** et *** !***A 5: d***"));
}

void TestScenarioLinks::markersFollowTheLinks()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"actionMaitrise", "Former"}}, 0);
    const int risk = sheet(0, 1, QStringLiteral("d"));
    linkSheet(0, s, risk);
    ScenarioTestPage page;
    page.populateFromBdd();
    QCOMPARE(page.text(0, 18), QStringLiteral("Former***A 1: d***"));
    // Clears the link table directly in the store, so the page still shows the old block until it
    // is told to read the links again.
    ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1").arg(q("zylbddrisquescenarioasso")));
    page.linkSLot();
    QCOMPARE(page.text(0, 18), QStringLiteral("Former"));
    // The count has to fall with the text; the two are kept separately on the item.
    QCOMPARE(page.getTable()->item(0, 18)->data(ZylScenarioItem::RiskSheetCountRole).toInt(), 0);
}

void TestScenarioLinks::undoAcrossLinkChangesKeepsTheUserText_data()
{
    QTest::addColumn<QString>("userText");
    QTest::addColumn<bool>("secondSheet"); // linked after the edit, else the first one is unlinked
    QTest::addColumn<QString>("shown");    // after the undo
    QTest::newRow("unlinked") << "T" << false << "T";
    // The undone text comes back with the block of now, A 1 and A 2, not with the block that named
    // A 1 alone when the edit was made.
    QTest::newRow("second sheet linked") << "T" << true << "T***A 1: d | A 2: e***";
    // Once the sheet is unlinked no block is added, so the asterisks at the end are all the user's
    // and must stay.
    QTest::newRow("asterisks and a line break") << "voir ***x***\nsuite ***" << false << "voir ***x***\nsuite ***";
}

// An edit undone after the row's sheets changed gives back the user's text:
// the marker block of that time never becomes text of the user's.
void TestScenarioLinks::undoAcrossLinkChangesKeepsTheUserText()
{
    QFETCH(QString, userText);
    QFETCH(bool, secondSheet);
    QFETCH(QString, shown);
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"actionMaitrise", userText}}, 0);
    linkSheet(0, s, sheet(0, 1, QStringLiteral("d")));
    ScenarioTestPage page;
    page.populateFromBdd();
    QCOMPARE(page.text(0, 18), userText + QStringLiteral("***A 1: d***"));
    page.edit(0, 18, QStringLiteral("edited"));
    if (secondSheet)
        linkSheet(0, s, sheet(0, 2, QStringLiteral("e")));
    else
        ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1").arg(q("zylbddrisquescenarioasso")));
    // Refreshes the links between the edit and its undo: the cell now carries another block than
    // the one it had when the undo step was recorded.
    page.linkSLot();
    page.undoStack->undo();
    QCOMPARE(page.text(0, 18), shown);
    QVERIFY(page.saveToBdd());
    QCOMPARE(StoreFixture::value("zylbddscenario", "actionMaitrise", s).toString(), userText);
    // Redo and a second undo are each saved, so a block that slipped into either text of the undo
    // step would reach the store and be seen there.
    page.undoStack->redo();
    QVERIFY(page.saveToBdd());
    QCOMPARE(StoreFixture::value("zylbddscenario", "actionMaitrise", s).toString(), QStringLiteral("edited"));
    page.undoStack->undo();
    QVERIFY(page.saveToBdd());
    page.populateFromBdd();
    QCOMPARE(page.text(0, 18), shown);
}

void TestScenarioLinks::linkedSheetsAndCoherence()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    // Ci 1 (G1 V1) and one linked sheet with a description: the block makes
    // column 18 non-empty, the row incoherent; without a description, coherent.
    const int named = StoreFixture::scenario(id, coherentScenario(), 0);
    // The same scenario with an unnamed sheet: its block is empty, so column 18 stays empty and
    // only the count changes.
    const int unnamed = StoreFixture::scenario(id, coherentScenario(), 1);
    const int alone = StoreFixture::scenario(id, coherentScenario(), 2);
    linkSheet(0, named, sheet(0, 1, QStringLiteral("d")));
    linkSheet(0, unnamed, sheet(0, 2, QString()));
    ScenarioTestPage page;
    page.populateFromBdd();
    QVERIFY(page.orange(0));
    QVERIFY(!page.orange(1));
    QVERIFY(!page.orange(2));
    Q_UNUSED(alone);
    // Ci 2 with everything rated, no action text but one risk sheet: coherent.
    const int rated = StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"}, {"gi", 3},
                                                  {"vi", 4}, {"p", 1}, {"e", 1}, {"gr", 2}, {"vr", 2},
                                                  {"consequences", "31-x"}},
                                             3);
    linkSheet(0, rated, sheet(0, 3, QString()));
    // The scenario and its link were stored after the first load, so the page needs another one;
    // position 3 is table row 3.
    page.populateFromBdd();
    QCOMPARE(page.text(3, ZylScenarioColumn::Cr), QStringLiteral("1"));
    QVERIFY(!page.orange(3));
}

void TestScenarioLinks::countMarkerIsPainted()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, coherentScenario(), 0);
    // The descriptions are empty, so no block is added and the cell holds a count of 3 with no
    // sheet names.
    for (int i = 0; i < 3; ++i)
        linkSheet(0, s, sheet(0, i, QString()));
    ScenarioTestPage page;
    // Wide enough to bring column 18 and the plain column 24 into the viewport, as both are
    // sampled from one picture.
    page.resize(1600, 600);
    page.populateFromBdd();
    QTableWidget *grid = page.getTable();
    grid->setColumnWidth(18, 120);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shot = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualItemRect(grid->item(0, 18));
    // Samples near the lower right corner of the cell, 2 pixels in from the right and 9 up from
    // the bottom. Cell coordinates are used on the picture as they are, which holds at one image
    // pixel per widget pixel.
    const QColor corner = shot.pixelColor(cell.right() - 2, cell.bottom() - 9);
    // Compares green with red instead of expecting an exact colour, so smoothing at the edge of
    // the mark does not matter.
    QVERIFY2(corner.green() > corner.red() + 40, qPrintable(corner.name()));
    // Column 24 carries no count: the same spot there must not be green, which shows that the
    // colour comes from the mark and not from the row.
    const QRect other = grid->visualItemRect(grid->item(0, 24));
    const QColor plain = shot.pixelColor(other.right() - 2, other.bottom() - 9);
    QVERIFY2(plain.green() - plain.red() < 20, qPrintable(plain.name()));
}

namespace {

// One call of the dialog maker, with the arguments the page passed.
struct MadeDialog
{
    ZylSheetLinkDialogs::Action action;
    int column;
    int row;
    int kind;
};
// At file level because recordDialog is a free function with no test object to write to; it has to
// be cleared before a test counts its entries.
QList<MadeDialog> madeDialogs;

// Stands in for the real maker: it notes the request and returns an empty dialog owned by the
// parent it was given.
QDialog *recordDialog(ZylSheetLinkDialogs::Action action, ZylBaseTableWidget *, int column, int row, int kind,
                      QWidget *parent)
{
    madeDialogs << MadeDialog{action, column, row, kind};
    return new QDialog(parent);
}

} // namespace

void TestScenarioLinks::sheetDialogsOpenForTheSelection()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    StoreFixture::scenario(id, {}, 0);
    StoreFixture::scenario(id, {}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    // The dialogs take their row and column from the selection, checked below as 1 and 18.
    page.select(1, 18);
    // Nothing installed: nothing opens.
    ZylSheetLinkDialogs::setMaker(nullptr);
    page.linkFicheRisqueSlot();
    page.seeFichesRisqueSlot();
    QCOMPARE(page.dialogs, 0);
    QVERIFY(!page.findChild<QDialog *>());

    madeDialogs.clear();
    ZylSheetLinkDialogs::setMaker(&recordDialog);
    page.linkFicheRisqueSlot();
    page.removeFicheParamSecuSlot();
    QCOMPARE(page.dialogs, 2);
    page.seeFichesParamSecuSlot();
    // The maker is shared by all pages and outlives this one. It is taken out before the checks,
    // because a failing QCOMPARE returns at once and would leave it installed.
    ZylSheetLinkDialogs::setMaker(nullptr);
    QCOMPARE(madeDialogs.size(), 3);
    QCOMPARE(madeDialogs.at(0).action, ZylSheetLinkDialogs::Link);
    QCOMPARE(madeDialogs.at(0).row, 1);
    QCOMPARE(madeDialogs.at(0).column, 18);
    QCOMPARE(madeDialogs.at(0).kind, 0);
    // The action tells linking from unlinking, and the kind, 0 or 1, tells risk sheets from safety
    // sheets.
    QCOMPARE(madeDialogs.at(1).action, ZylSheetLinkDialogs::Unlink);
    QCOMPARE(madeDialogs.at(1).kind, 1);
    QCOMPARE(madeDialogs.at(2).action, ZylSheetLinkDialogs::See);
    QCOMPARE(madeDialogs.at(2).kind, 1);
}

void TestScenarioLinks::printCopyHasNoColoursNorMarkers()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {{"actionMaitrise", "Former"}}, 0);
    StoreFixture::scenario(id, {{"remarques", "filtered out"}}, 1);
    StoreFixture::scenario(id, {{"remarques", "last"}}, 2);
    linkSheet(0, s, sheet(0, 1, QStringLiteral("d")));
    ScenarioTestPage page;
    page.populateFromBdd();
    // The row must be marked on the page first, or finding no mark in the copy would prove
    // nothing.
    QVERIFY(page.orange(0));
    // Hides the row directly, without a filter: the copy leaves out a row because it is hidden,
    // whatever hid it.
    page.getTable()->setRowHidden(1, true);
    QScopedPointer<QTableWidget> copy(page.buildPrintCopy());
    QCOMPARE(copy->rowCount(), 2);
    QCOMPARE(copy->columnCount(), 25);
    QVERIFY(copy->isColumnHidden(0));
    // Table row 2 moves up to row 1 of the copy, since the hidden row before it is left out.
    QCOMPARE(copy->item(1, 24)->text(), QStringLiteral("last"));
    // The sheet names belong to the text and are printed; only the count roles and the colours are
    // dropped.
    QCOMPARE(copy->item(0, 18)->text(), page.text(0, 18));
    QCOMPARE(copy->horizontalHeaderItem(13)->text(), QStringLiteral("Conséquences"));
    for (int r = 0; r < copy->rowCount(); ++r) {
        for (int c = 0; c < copy->columnCount(); ++c) {
            QVERIFY(!copy->item(r, c)->data(ZylScenarioItem::IncoherentRole).toBool());
            QCOMPARE(copy->item(r, c)->data(ZylScenarioItem::RiskSheetCountRole).toInt(), 0);
        }
    }
    // A print request opens the preview of that copy.
    int pages = 0;
    // exportationSlot does not return while the preview is open, so the check has to run from a
    // timer inside the preview's own event loop.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&pages] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *preview = modal ? modal->findChild<QPrintPreviewWidget *>() : nullptr;
        // The preview may exist before its pages are laid out; the timer tries again until there
        // is at least one, then closes the window to let the slot return.
        if (preview && preview->pageCount() > 0) {
            pages = preview->pageCount();
            modal->close();
        }
    });
    poll.start(20);
    // Closes a preview that never gets a page after 20 seconds, so the test fails on the page
    // count and does not hang. It captures nothing, as it may fire after this function has
    // returned.
    QTimer::singleShot(20000, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    page.exportationSlot(QStringLiteral("print_singlepage"));
    poll.stop();
    QCOMPARE(pages, 1);
}

QTEST_MAIN(TestScenarioLinks)
#include "tst_scenariolinks.moc"
