/*
 * Runs the chooser, remover and viewer dialogs over a real scenario page and a test database, then
 * compares the stored links with the text and sheet count of the row. A test fills the store,
 * loads the page with populateFromBdd(), opens a dialog on one cell and acts through its table or
 * slots. Where the dialog should be gone, settle() must run before that is checked. Warnings and
 * confirmations go to handlers set in init(), which record them in members. Kind 0 stands for risk
 * sheets, shown in the action column, and kind 1 for safety sheets, shown in the risk management
 * column.
 */
#include "../support/ZylAnalyseGone.h"
#include "ScenarioTestPage.h"
#include "ZylBddRights.h"
#include "ZylBddSheetLinks.h"
#include "ZylCartoFicheVisualisor.h"
#include "ZylFicheChooserWidget.h"
#include "ZylFicheLinkDialogs.h"
#include "ZylFicheSupressorWidget.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylSheetsPrompts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The dialogs that link sheets to a scenario row, over the real scenario
// page: what they offer, what they write, and the row's markers after.
class TestFicheLinkDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first init(), so no test function starts before the
    // server check has run.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }
    void init();
    void cleanup();
    void chooserOffersOnlySheetsNotLinked();
    void validatingLinksTheSelectedRowsInOneGo();
    void validatingWithoutSelectionDoesNothing();
    void failedLinkWritesNothingAndSaysSo();
    void linkWritesRefusedWithoutRightOrAnalysis_data();
    void linkWritesRefusedWithoutRightOrAnalysis();
    void storeLinksEachSheetOnceAndOnlyOfTheScenariosAnalysis();
    void markersAfterLinkOrUnlink_data();
    void markersAfterLinkOrUnlink();
    void removalAsksFirst();
    void viewerReadsTheTopSelectedRow();
    void viewerDoubleClickChoosesAndCloses();
    void contextMenuEntriesOpenTheDialogs();
    void linkingUpdatesTheRowsCoherence();

private:
    // Texts caught by the warning handler since init(). An empty list at the end of a test shows
    // that the user was told nothing.
    QStringList m_warnings;
    // The answer given to confirmations. The handler reads it when the question comes, so a test
    // can refuse first and accept later with the same dialog.
    bool m_confirm = true;
    QStringList m_questions;
};

namespace {

// A closed dialog with WA_DeleteOnClose is only scheduled for deletion, and a test function does
// not return to the event loop. Delivering the DeferredDelete events here frees it at once, which
// is what turns the QPointers of the tests null.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Selects whole rows one after the other, in the order of the list. Each call adds to the
// selection, so {2, 0, 1} differs from {0, 1, 2} for a dialog that links in selection order.
void selectRows(QTableWidget *table, const QList<int> &rows)
{
    table->clearSelection();
    for (int r : rows)
        table->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, table->columnCount() - 1), true);
}

// A new analysis holds one sheet of each kind, "A remplir"; the tests that
// count on their own sheets start without them.
int bareAnalyse(StoreFixture &db)
{
    const int id = db.createAnalyse();
    for (const char *kind : {"reducrisques", "paramsecu"}) {
        const bool reduc = QByteArray(kind) == "reducrisques";
        const QString details = q(reduc ? "zylbddfichereducrisques" : "zylbddficheparamsecu");
        const QString entries = q(reduc ? "zylbddgestionfichereducrisque" : "zylbddgestionficheparamsecu");
        // The detail records go first: the subquery finds them through their entries, so with the
        // entries already deleted it would match nothing and leave the details behind.
        ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %3 FROM %4 WHERE %5 = ?)")
                                       .arg(details, q("gestion_id"), q("id"), entries, q("analyse_id")),
                                   {id});
        ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(entries, q("analyse_id")), {id});
    }
    return id;
}

// Reads the number of linked sheets from the item's data role and not from its text, because a
// sheet without description is counted but not named in the text. The cell must exist: item() is
// used unchecked.
int count(const ScenarioTestPage &page, int row, int kind)
{
    const int column = kind == 0 ? ZylScenarioColumn::ActionMaitrise : ZylScenarioColumn::GestionsRisques;
    const int role = kind == 0 ? ZylScenarioItem::RiskSheetCountRole : ZylScenarioItem::SafetySheetCountRole;
    return page.getTable()->item(row, column)->data(role).toInt();
}

} // namespace

// Runs before each test and puts recording handlers in place of the message boxes, so that no
// modal box waits for a click. The lists and the answer are reset here, since one test object
// serves all the test functions.
void TestFicheLinkDialogs::init()
{
    m_warnings.clear();
    m_questions.clear();
    m_confirm = true;
    ZylSheetsPrompts::setWarn([this](QWidget *, const QString &text) { m_warnings << text; });
    ZylSheetsPrompts::setConfirm([this](QWidget *, const QString &question) {
        m_questions << question;
        return m_confirm;
    });
    ZylFicheLinkDialogs::install();
}

// The handlers capture this, so they are taken out again after each test. The last settle() frees
// dialogs that a test closed without waiting for their deletion.
void TestFicheLinkDialogs::cleanup()
{
    ZylSheetsPrompts::setWarn({});
    ZylSheetsPrompts::setConfirm({});
    settle();
}

// Four sheets are made besides the default one. The linked one and the one of the other kind must
// be left out, which leaves three rows: the default sheet, the twin and the one without
// description.
void TestFicheLinkDialogs::chooserOffersOnlySheetsNotLinked()
{
    StoreFixture db;
    const int id = db.createAnalyse();
    const int s = StoreFixture::scenario(id, {}, 0);
    // Every sheet made by the helper is named "Fiche": names cannot tell them apart.
    const int linked = sheet(0, 1, QStringLiteral("déjà liée"));
    const int twin = sheet(0, 2, QStringLiteral("jumelle"));
    const int other = sheet(0, 3, QString());
    sheet(1, 4, QStringLiteral("autre sorte"));
    linkSheet(0, s, linked);
    ScenarioTestPage page;
    page.populateFromBdd();

    // The arguments after the table are the column, the row and the kind: here cell (0, 18), the
    // action text of the first scenario, with risk sheets.
    ZylFicheChooserWidget chooser(page.getTable(), 18, 0, 0, &page);
    chooser.populate();
    // The new analysis's own sheet "A remplir" comes first, by position.
    QCOMPARE(chooser.offeredRows().size(), 3);
    QCOMPARE(chooser.offeredRows().first().at(1), QStringLiteral("A remplir"));
    const QVector<QStringList> expected{{QString::number(twin), QStringLiteral("Fiche"), QStringLiteral("jumelle")},
                                        {QString::number(other), QStringLiteral("Fiche"), QString()}};
    // The default sheet is skipped because the test does not know its id. The other two are
    // compared whole, as id, name and description; the ids are what proves that the twin is
    // offered and not the linked sheet.
    QCOMPARE(chooser.offeredRows().mid(1), expected);
    QTableWidget *table = chooser.sheetTable();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("jumelle"));
    // The flags lack ItemIsEditable: the list is there to select from, and its texts cannot be
    // changed.
    QCOMPARE(table->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Column 0 carries the sheet's id, hidden from the user but needed to know what a selected row
    // stands for.
    QVERIFY(table->isColumnHidden(0));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Fiche"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Description"));
    QCOMPARE(table->horizontalHeader()->sectionSize(1), 370);
    QCOMPARE(table->horizontalHeader()->sectionSize(2), 370);
    QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(chooser.minimumSize(), QSize(800, 300));
    QVERIFY(chooser.testAttribute(Qt::WA_DeleteOnClose));
    const QList<QAbstractButton *> buttons = chooser.buttons()->buttons();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QStringLiteral("Valider"));
    QCOMPARE(chooser.buttons()->buttonRole(buttons.first()), QDialogButtonBox::AcceptRole);
    // This dialog lives on the stack, so it must not delete itself. The attribute is cleared once
    // it has been checked; the destructor then runs at the end of the scope, before that of the
    // page, its parent.
    chooser.setAttribute(Qt::WA_DeleteOnClose, false);
}

// Three sheets selected out of order are linked to the second scenario by one click on the button.
// The first scenario stays without sheets, which would show a dialog that writes to the wrong row.
void TestFicheLinkDialogs::validatingLinksTheSelectedRowsInOneGo()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    StoreFixture::scenario(id, {}, 0);
    const int s = StoreFixture::scenario(id, {{"gestionsRisques", "Surveiller"}}, 1);
    sheet(1, 7, QStringLiteral("premier"));
    sheet(1, 8, QString());
    sheet(1, 9, QStringLiteral("dernier"));
    ScenarioTestPage page;
    page.populateFromBdd();

    // The dialog is made on the heap because it deletes itself when closed. The QPointer becomes
    // null at that moment and so tells whether it closed.
    QPointer<ZylFicheChooserWidget> chooser = new ZylFicheChooserWidget(page.getTable(), 23, 1, 1, &page);
    chooser->populate();
    // Rows 2, 0 and 1 hold the sheets numbered 9, 7 and 8. The block in the cell must therefore
    // name 9 before 7.
    selectRows(chooser->sheetTable(), {2, 0, 1});
    chooser->buttons()->buttons().first()->click();
    settle();
    QVERIFY(chooser.isNull());
    QCOMPARE(links(1, s), 3);
    QCOMPARE(links(1, StoreFixture::scenario(id, {}, 2)), 0);
    // Link order is the selection's; the sheet without a description is counted only.
    QCOMPARE(count(page, 1, 1), 3);
    QCOMPARE(page.text(1, 23), QStringLiteral("Surveiller***P 9: dernier | P 7: premier***"));
    QCOMPARE(count(page, 0, 1), 0);
    QVERIFY(m_warnings.isEmpty());
}

// Validating an empty selection must neither link nor close: the dialog stays open so that the
// user can still choose.
void TestFicheLinkDialogs::validatingWithoutSelectionDoesNothing()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    const int s = StoreFixture::scenario(id, {}, 0);
    sheet(0, 1, QStringLiteral("d"));
    ScenarioTestPage page;
    page.populateFromBdd();
    QPointer<ZylFicheChooserWidget> chooser = new ZylFicheChooserWidget(page.getTable(), 18, 0, 0, &page);
    chooser->populate();
    // The slot is called directly, without going through the button.
    chooser->validateSlot();
    settle();
    QVERIFY(!chooser.isNull());
    QCOMPARE(links(0, s), 0);
    // The dialog is still open here, so nothing else has deleted it, and the test does so itself.
    delete chooser;
}

// Links are written all or none. One of the two selected sheets no longer exists, so the sheet
// that could be linked is not linked either, and the cell keeps the user's text without a block.
void TestFicheLinkDialogs::failedLinkWritesNothingAndSaysSo()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    const int s = StoreFixture::scenario(id, {{"actionMaitrise", "Former"}}, 0);
    sheet(0, 1, QStringLiteral("d"));
    const int gone = sheet(0, 2, QStringLiteral("e"));
    ScenarioTestPage page;
    page.populateFromBdd();
    QPointer<ZylFicheChooserWidget> chooser = new ZylFicheChooserWidget(page.getTable(), 18, 0, 0, &page);
    chooser->populate();
    // The second sheet is deleted elsewhere while the dialog is open.
    ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbddfichereducrisques"), q("gestion_id")),
                               {gone});
    ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbddgestionfichereducrisque"), q("id")),
                               {gone});
    // Both rows are still listed, since the dialog was filled before the deletion. Row 0 is the
    // sheet that still exists, row 1 the one that is gone.
    selectRows(chooser->sheetTable(), {0, 1});
    chooser->validateSlot();
    settle();
    QVERIFY(chooser.isNull());
    QCOMPARE(links(0, s), 0);
    // One warning covers the whole refused list, not one per sheet.
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(count(page, 0, 0), 0);
    QCOMPARE(page.text(0, 18), QStringLiteral("Former"));
}

void TestFicheLinkDialogs::linkWritesRefusedWithoutRightOrAnalysis_data()
{
    QTest::addColumn<bool>("link"); // the chooser links a sheet, else the supressor removes one
    QTest::addColumn<QString>("lost");
    // Two kinds of write times three situations give six cases. The "nothing lost" ones show that
    // the same steps do write when nothing stands in the way.
    for (bool link : {true, false}) {
        const QByteArray write = link ? "link: " : "removal: ";
        QTest::newRow(write + "nothing lost") << link << QString();
        QTest::newRow(write + "the write right") << link << QStringLiteral("right");
        QTest::newRow(write + "the analysis") << link << QStringLiteral("analysis");
    }
}

// A dialog opened before the user lost the write right, or before another
// session deleted the analysis: its write is refused, as every save is, and
// the dialog says so; a lost right is told once. A link written stamps the
// analysis.
void TestFicheLinkDialogs::linkWritesRefusedWithoutRightOrAnalysis()
{
    QFETCH(bool, link);
    QFETCH(QString, lost);
    StoreFixture db;
    const int id = bareAnalyse(db);
    const int s = StoreFixture::scenario(id, {{"actionMaitrise", "Former"}}, 0);
    // One sheet is linked and a second is not, so each dialog has exactly one row: the chooser
    // offers "e", the remover lists "d". Row 0 is the right one for both.
    linkSheet(0, s, sheet(0, 1, QStringLiteral("d")));
    sheet(0, 2, QStringLiteral("e"));
    ScenarioTestPage page;
    page.populateFromBdd();
    QPointer<ZylFicheChooserWidget> chooser;
    QPointer<ZylFicheSupressorWidget> remover;
    if (link) {
        chooser = new ZylFicheChooserWidget(page.getTable(), 18, 0, 0, &page);
        chooser->populate();
        selectRows(chooser->sheetTable(), {0});
    } else {
        remover = new ZylFicheSupressorWidget(page.getTable(), 18, 0, 0, &page);
        remover->populate();
    }
    // Reads the stored revision of the analysis afresh at each call, so that the value before and
    // after the dialog's write can be compared.
    const auto revision = [id] { return StoreFixture::value("zylbddanalyse", "revision", id).toLongLong(); };
    const qlonglong stamped = revision();
    if (lost == QLatin1String("right"))
        QVERIFY(ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                               .arg(q("zylbddanalyserights"), q("readWrite"), q("isUserTheCreator"),
                                                    q("analyse_id")),
                                           {false, false, id}));
    else if (lost == QLatin1String("analysis"))
        QVERIFY(removeOpenAnalyse(false));
    // The spy starts after the preparation, so that it counts only refusals caused by the dialog.
    QSignalSpy refused(ZylBddRights::instance(), &ZylBddRights::writeRefused);

    if (link)
        chooser->validateSlot();
    else
        remover->cellDoubleClickedSlot(0, 1);
    settle();
    // The dialog closes after a refusal too. The pointer of the dialog that was not made is null
    // from the start, so one check serves both cases.
    QVERIFY(chooser.isNull() && remover.isNull());
    QCOMPARE(refused.count(), lost == QLatin1String("right") ? 1 : 0);
    // From one stored link, linking gives 2 and removing gives 0. Either way the analysis's
    // revision goes up by exactly one.
    if (lost.isEmpty()) {
        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(links(0, s), link ? 2 : 0);
        QCOMPARE(revision(), stamped + 1);
        return;
    }
    QCOMPARE(m_warnings.size(), 1);
    if (lost == QLatin1String("right")) {
        QCOMPARE(links(0, s), 1);
        QCOMPARE(revision(), stamped);
        QCOMPARE(count(page, 0, 0), 1); // the row shows what is stored
    }
}

// The store's link, as every dialog writes it: a sheet already linked or
// named twice gives one link; a sheet of another analysis refuses the whole
// list, though a link to it would be a valid row.
void TestFicheLinkDialogs::storeLinksEachSheetOnceAndOnlyOfTheScenariosAnalysis()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    const int s = StoreFixture::scenario(id, {}, 0);
    const int a = sheet(0, 1, QStringLiteral("a"));
    const int b = sheet(0, 2, QStringLiteral("b"));
    QVERIFY(ZylBddSheetLinks::link(0, s, {a}));
    // Sheet a is already linked and b is named twice. Neither is an error: the call succeeds and
    // adds b once, which makes two links in all, a still first.
    QVERIFY(ZylBddSheetLinks::link(0, s, {b, a, b}));
    QCOMPARE(links(0, s), 2);
    QVector<ZylLinkedSheet> linked;
    QVERIFY(ZylBddSheetLinks::linked(0, s, &linked));
    QCOMPARE(linked.size(), 2);
    QCOMPARE(linked.at(0).entryId, a);
    QCOMPARE(linked.at(1).entryId, b);

    // From here the second analysis is the current one, so the next sheet belongs to it, while
    // scenario c is made in the first by its id.
    bareAnalyse(db);
    const int elsewhere = sheet(0, 3, QStringLiteral("c"));
    const int c = StoreFixture::scenario(id, {}, 1);
    // Sheet a alone would be accepted. Because the list also holds a foreign sheet, a is not
    // linked either and the scenario ends with no link.
    QVERIFY(!ZylBddSheetLinks::link(0, c, {a, elsewhere}));
    QCOMPARE(links(0, c), 0);
}

// Each case: the user's text of the kind's cell, the sheets linked before
// (number, description), then a link of one more sheet or the removal of
// the first linked one; the cell, its count and what a save stores.
void TestFicheLinkDialogs::markersAfterLinkOrUnlink_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("userText");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("description");
    // The cell's text is the user's own, followed by a block built from the described sheets:
    // three asterisks, then "A number: description" for risk sheets or "P number: description" for
    // safety sheets, joined by " | ", and three asterisks again.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");

    QTest::newRow("block text typed by the user stays, the new block ends the cell")
        << 0 << "abc***A 1: x***def" << QStringList{} << true << "y" << "abc***A 1: x***def***A 1: y***" << 1;
    QTest::newRow("second sheet joins the block")
        << 0 << "Former" << QStringList{"d"} << true << "e" << "Former***A 1: d | A 2: e***" << 2;
    // With no described sheet there is no block at all, not an empty pair of asterisks, though the
    // count still rises to 1.
    QTest::newRow("sheet without description: counted, not named")
        << 1 << "Surveiller" << QStringList{} << true << "" << "Surveiller" << 1;
    QTest::newRow("removing the last described sheet removes the block")
        << 0 << "Former" << QStringList{"d"} << false << "" << "Former" << 0;
    // The remaining sheet keeps its own number: after P 1 is removed the block says "P 2: q", not
    // "P 1: q".
    QTest::newRow("removing one of two keeps the other")
        << 1 << "Garder" << QStringList{"p", "q"} << false << "" << "Garder***P 2: q***" << 1;
    QTest::newRow("asterisks and line breaks of the user survive")
        << 1 << "l1\n*** l2 ***\nl3" << QStringList{"p"} << true << "q"
        << "l1\n*** l2 ***\nl3***P 1: p | P 2: q***" << 2;
}

void TestFicheLinkDialogs::markersAfterLinkOrUnlink()
{
    QFETCH(int, kind);
    QFETCH(QString, userText);
    QFETCH(QStringList, before);
    QFETCH(bool, link);
    QFETCH(QString, description);
    QFETCH(QString, shown);
    QFETCH(int, count);

    StoreFixture db;
    const int id = bareAnalyse(db);
    const int column = kind == 0 ? ZylScenarioColumn::ActionMaitrise : ZylScenarioColumn::GestionsRisques;
    const char *field = kind == 0 ? "actionMaitrise" : "gestionsRisques";
    const int s = StoreFixture::scenario(id, {{field, userText}, {"remarques", "r"}}, 0);
    // The sheets linked beforehand are numbered from 1, so two descriptions give 1 and 2, and a
    // further sheet made below gets the next number.
    for (int i = 0; i < before.size(); ++i)
        linkSheet(kind, s, sheet(kind, i + 1, before.at(i)));
    // This sheet must exist before the dialog is filled, or the chooser would have nothing to
    // offer. It is the only unlinked one, hence row 0 later.
    if (link)
        sheet(kind, before.size() + 1, description);
    ScenarioTestPage page;
    page.populateFromBdd();

    if (link) {
        // A plain pointer is enough here, as the dialog is not touched again after the slot that
        // closes it.
        auto *chooser = new ZylFicheChooserWidget(page.getTable(), column, 0, kind, &page);
        chooser->populate();
        selectRows(chooser->sheetTable(), {0});
        chooser->validateSlot();
    } else {
        auto *remover = new ZylFicheSupressorWidget(page.getTable(), column, 0, kind, &page);
        remover->populate();
        remover->cellDoubleClickedSlot(0, 1);
    }
    QCOMPARE(page.text(0, column), shown);
    // The leading :: is needed: the fetched variable count hides the helper function of the same
    // name.
    QCOMPARE(::count(page, 0, kind), count);
    QCOMPARE(links(kind, s), count);

    // An edit elsewhere on the row makes the save write it: the block stays out.
    page.edit(0, ZylScenarioColumn::Remarques, QStringLiteral("r2"));
    QVERIFY(page.saveToBdd());
    // The stored field equals the user's text exactly, asterisks and line breaks included. Storing
    // the block with it would add a second block at the next load, since populateFromBdd() builds
    // one from the links.
    QCOMPARE(StoreFixture::value("zylbddscenario", QString::fromLatin1(field), s).toString(), userText);
    page.populateFromBdd();
    QCOMPARE(page.text(0, column), shown);

    // The links the page made or removed itself are those it shows: deleting
    // the row asks nothing, and takes them with it.
    int asked = 0;
    ZylOtherSessionPrompt::setAsk([&asked](QWidget *, const QString &) {
        ++asked;
        return ZylOtherSessionPrompt::Choice::Cancel;
    });
    // The handler above refers to the local counter. The guard takes it out even when a failed
    // comparison returns early from the test.
    const auto noAsk = qScopeGuard([] { ZylOtherSessionPrompt::setAsk({}); });
    page.select(0, 1);
    // No save follows: the row's deletion itself must have removed the links by the time they are
    // counted.
    page.deleteEntireRows();
    QCOMPARE(asked, 0);
    QCOMPARE(page.getTable()->rowCount(), 0);
    QCOMPARE(links(kind, s), 0);
}

// The same double click is made twice, refused and then accepted. A refusal leaves the dialog, the
// links and the cell as they were; an acceptance removes one link, updates the row and closes the
// dialog.
void TestFicheLinkDialogs::removalAsksFirst()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    const int s = StoreFixture::scenario(id, {}, 0);
    const int sheetId = sheet(0, 1, QStringLiteral("d"));
    const int bare = sheet(0, 2, QString());
    linkSheet(0, s, sheetId);
    linkSheet(0, s, bare);
    // A sheet without its detail record shows its name and no description.
    ZylStoreTestDatabase::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(q("zylbddfichereducrisques"), q("gestion_id")),
                               {bare});
    ScenarioTestPage page;
    page.populateFromBdd();
    QPointer<ZylFicheSupressorWidget> remover = new ZylFicheSupressorWidget(page.getTable(), 18, 0, 0, &page);
    remover->populate();
    QTableWidget *table = remover->sheetTable();
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QString::number(sheetId));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Fiche"));
    // No item is set at all in the description column, which is not the same as an item with an
    // empty text. Code that reads this cell must allow for null.
    QVERIFY(!table->item(1, 2));

    m_confirm = false;
    // The table's own signal is sent, so the dialog's connection to it is tested as well as its
    // slot.
    emit table->cellDoubleClicked(0, 2);
    settle();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(!remover.isNull());
    QCOMPARE(links(0, s), 2);
    QCOMPARE(page.text(0, 18), QStringLiteral("***A 1: d***"));

    m_confirm = true;
    emit table->cellDoubleClicked(0, 2);
    settle();
    QVERIFY(remover.isNull());
    QCOMPARE(links(0, s), 1);
    // The sheet left over has no description, so the block disappears while the count stays at 1.
    QCOMPARE(page.text(0, 18), QString());
    QCOMPARE(count(page, 0, 0), 1);
}

// The viewer takes its scenario from the selection when it is made. With nothing selected it shows
// the first row; with row 1 selected it shows that one, for whichever kind is asked.
void TestFicheLinkDialogs::viewerReadsTheTopSelectedRow()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    const int first = StoreFixture::scenario(id, {}, 0);
    const int second = StoreFixture::scenario(id, {}, 1);
    linkSheet(1, first, sheet(1, 1, QStringLiteral("du premier")));
    linkSheet(1, second, sheet(1, 2, QStringLiteral("du second")));
    ScenarioTestPage page;
    page.populateFromBdd();
    page.getTable()->clearSelection();

    auto *viewer = new ZylCartoFicheVisualisor(page.getTable(), 1, &page);
    // The test does not call show(): the viewer is visible as soon as it is constructed.
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->sheetTable()->rowCount(), 1);
    QCOMPARE(viewer->sheetTable()->item(0, 2)->text(), QStringLiteral("du premier"));
    QCOMPARE(viewer->sheetTable()->horizontalHeaderItem(1)->text(), QStringLiteral("Fiches Sécurité associées"));
    QCOMPARE(viewer->sheetTable()->horizontalHeader()->sectionSize(2), 380);
    QCOMPARE(viewer->size(), QSize(800, 300));
    viewer->close();

    page.select(1, 5);
    auto *risk = new ZylCartoFicheVisualisor(page.getTable(), 0, &page);
    QCOMPARE(risk->sheetTable()->horizontalHeaderItem(1)->text(), QStringLiteral("Fiches Risque associées"));
    // The second scenario has a safety sheet but no risk sheet. The list is empty then, and the
    // headers are still there.
    QCOMPARE(risk->sheetTable()->rowCount(), 0);
    risk->close();
    page.select(1, 5);
    auto *secu = new ZylCartoFicheVisualisor(page.getTable(), 1, &page);
    QCOMPARE(secu->sheetTable()->item(0, 2)->text(), QStringLiteral("du second"));
    secu->close();
}

void TestFicheLinkDialogs::viewerDoubleClickChoosesAndCloses()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    const int s = StoreFixture::scenario(id, {{"remarques", "r"}}, 0);
    const int sheetId = sheet(0, 1, QStringLiteral("d"));
    linkSheet(0, s, sheetId);
    ScenarioTestPage page;
    page.populateFromBdd();
    page.edit(0, ZylScenarioColumn::Remarques, QStringLiteral("avant le formulaire"));

    // Through the page's "Voir": the choice saves the page, then opens the form.
    page.seeFichesRisqueSlot();
    // The page makes the viewer itself, so the test finds it among the page's children.
    QPointer<ZylCartoFicheVisualisor> viewer = page.findChild<ZylCartoFicheVisualisor *>();
    QVERIFY(viewer);
    // Both signals are watched, since a choice must send the one of its own kind and leave the
    // other silent.
    QSignalSpy risk(viewer.data(), &ZylCartoFicheVisualisor::chooseFicheRisqueSignal);
    QSignalSpy secu(viewer.data(), &ZylCartoFicheVisualisor::chooseFicheSecuSignal);
    emit viewer->sheetTable()->cellDoubleClicked(0, 1);
    settle();
    QVERIFY(viewer.isNull());
    QCOMPARE(risk.size(), 1);
    QCOMPARE(risk.first().first().toInt(), sheetId);
    QCOMPARE(secu.size(), 0);
    QCOMPARE(StoreFixture::value("zylbddscenario", "remarques", s).toString(), QStringLiteral("avant le formulaire"));
    // The order matters: the request to load the sheet comes before showMainApp. The latter
    // carries no sheet id and is listed with -1.
    const QList<QPair<QByteArray, int>> expected{{"loadFichesRisquesSignal", sheetId}, {"showMainApp", -1}};
    QCOMPARE(page.calls, expected);
}

void TestFicheLinkDialogs::contextMenuEntriesOpenTheDialogs()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    StoreFixture::scenario(id, {}, 0);
    ScenarioTestPage page;
    page.populateFromBdd();
    page.select(0, 18);
    // Each signal of the table is paired with the class of dialog it must open. Comparing
    // meta-objects tells the exact class, where a cast would also accept a derived one.
    const QList<QPair<void (ZylScenarioTable::*)(), const QMetaObject *>> entries{
        {&ZylScenarioTable::linkFicheRisqueSignal, &ZylFicheChooserWidget::staticMetaObject},
        {&ZylScenarioTable::linkFicheParamSecuSignal, &ZylFicheChooserWidget::staticMetaObject},
        {&ZylScenarioTable::removeFicheRisqueSignal, &ZylFicheSupressorWidget::staticMetaObject},
        {&ZylScenarioTable::removeFicheParamSecuSignal, &ZylFicheSupressorWidget::staticMetaObject},
        {&ZylScenarioTable::seeFichesRisqueSignal, &ZylCartoFicheVisualisor::staticMetaObject},
        {&ZylScenarioTable::seeFichesParamSecuSignal, &ZylCartoFicheVisualisor::staticMetaObject}};
    for (int i = 0; i < entries.size(); ++i) {
        emit(page.scenarioTable()->*entries.at(i).first)();
        const QList<QDialog *> dialogs = page.findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first()->metaObject(), entries.at(i).second);
        // The dialog is deleted before the next signal, so that each turn finds exactly one dialog
        // under the page.
        delete dialogs.first();
    }
    QCOMPARE(page.dialogs, 4);
}

// The sheet has no description, so linking it leaves the action text empty. The row must lose its
// orange mark because of the link itself, and within the slot, as no reload or save follows.
void TestFicheLinkDialogs::linkingUpdatesTheRowsCoherence()
{
    StoreFixture db;
    const int id = bareAnalyse(db);
    // Ci 2, everything rated, no action text: incoherent until a risk sheet is linked.
    StoreFixture::scenario(id, {{"indexDanger", "HS1_1"}, {"indexSysteme", "FCT_1"}, {"gi", 3}, {"vi", 4}, {"p", 1},
                                {"e", 1}, {"gr", 2}, {"vr", 2}, {"consequences", "31-x"}},
                           0);
    sheet(0, 1, QString());
    ScenarioTestPage page;
    page.populateFromBdd();
    QVERIFY(page.orange(0));
    auto *chooser = new ZylFicheChooserWidget(page.getTable(), 18, 0, 0, &page);
    chooser->populate();
    selectRows(chooser->sheetTable(), {0});
    chooser->validateSlot();
    QVERIFY(!page.orange(0));
}

// The class with Q_OBJECT is declared in a .cpp, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestFicheLinkDialogs)
#include "tst_fichelinkdialogs.moc"
