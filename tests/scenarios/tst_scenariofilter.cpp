/*
 * Drives the scenario table's column filter from the stored rows to what the user sees. Tests
 * write scenarios to a store fixture, load them into a page, then pick values in the dialog or
 * hand the page a ready expression; the choice reaches the page's filter proxy, and the result is
 * read from which table rows stay unhidden. Saves, zooms, reloads and a print copy are then run
 * while rows are hidden, since a hidden row must still keep its height and its record. An analysis
 * has to exist before a page loads, and rows stored later show only after another load.
 */
#include "ScenarioTestPage.h"

#include "ZylChooseFilterWidget.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSortFilterProxyModel>
#include <QUndoStack>
#include <QtTest>

// The column filter of the scenario table: the value lists, the dialog, the
// rows shown, and the filter kept through saves and prints.
class TestScenarioFilter : public QObject
{
    Q_OBJECT

private slots:
    void valueListsAreDistinctTrimmedTexts();
    void dialogListsColumnsAndValues();
    void wholeWordLiteralMatching_data();
    void wholeWordLiteralMatching();
    void defaultConsequenceLabelsMatch();
    void filterFollowsTheWholeSelection();
    void anotherColumnReloadsTheValues();
    void filterSurvivesSaveWithRealHeights();
    void removeShowsEveryRow();
    void resizingWhileFilteredKeepsHiddenRowsInStep_data();
    void resizingWhileFilteredKeepsHiddenRowsInStep();
    void reloadKeepsTheFilter();
    void printOfFilteredTableHoldsShownRowsOnly();
    void menuAndOpening();
};

namespace {

// A page loaded with one scenario per danger code, in order, each 40 pixels high.
struct FilteredPage
{
    // Declared before the page, so it is built first and destroyed last: the page still has its
    // store while its destructor runs.
    StoreFixture db;
    ScenarioTestPage page;
    // Record keys in load order: ids.at(1) is the scenario in table row 1, which lets a test read
    // the store for a row the filter hides.
    QList<int> ids;
    int analyse = -1;

    // The list index is used as the stored position, so dangers.at(i) lands in table row i. The
    // load comes last because the page reads the rows from the store.
    explicit FilteredPage(const QStringList &dangers)
    {
        analyse = db.createAnalyse();
        for (int i = 0; i < dangers.size(); ++i)
            ids << StoreFixture::scenario(analyse, {{"indexDanger", dangers.at(i)}, {"height", 40}}, i);
        page.populateFromBdd();
    }
    // Walks the table, not the proxy, so it proves that the proxy's verdict was carried over to
    // the hidden rows. Table order and duplicates are kept: A, B, A filtered on A gives A, A.
    QStringList shownDangers() const
    {
        QStringList shown;
        for (int r = 0; r < page.getTable()->rowCount(); ++r)
            if (!page.getTable()->isRowHidden(r))
                shown << page.text(r, ZylScenarioColumn::IndexDanger);
        return shown;
    }
};

// The point is in viewport coordinates, the ones a mouse event sent to the viewport expects.
QPoint centreOf(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Item views take mouse events on their viewport, not on the widget itself. A real click goes
// through the selection rules of the list, so a Shift modifier extends the selection as it does
// for a user.
void click(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, row));
}

// Reads the store and not the table, so it shows what a save wrote for a row that is hidden on the
// page.
int storedHeight(int id)
{
    return StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("height"), id).toInt();
}

} // namespace

// The lists are keyed by table column, 1 to 24; column 0, the record key, has none.
void TestScenarioFilter::valueListsAreDistinctTrimmedTexts()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    StoreFixture::scenario(analyse, {{"situationDanger", "chute "}}, 0);
    StoreFixture::scenario(analyse, {{"situationDanger", "chute"}}, 1);
    StoreFixture::scenario(analyse, {{"situationDanger", ""}}, 2);
    StoreFixture::scenario(analyse, {{"situationDanger", " bruit"}}, 3);
    ScenarioTestPage page;
    page.populateFromBdd();
    const QMap<int, QStringList> lists = page.getListsForFilter();
    QCOMPARE(lists.firstKey(), 1);
    QCOMPARE(lists.lastKey(), 24);
    // "chute " and "chute" become one entry after trimming, and entries follow their first
    // appearance in the table, not the alphabet. The empty text is still in this list; the dialog
    // is what leaves it out.
    QCOMPARE(lists.value(3), QStringList({"chute", "", "bruit"}));
}

void TestScenarioFilter::dialogListsColumnsAndValues()
{
    FilteredPage fixture({"B", "0", "A", "", "B"});
    ZylChooseFilterWidget dialog(&fixture.page);
    QCOMPARE(dialog.columnCombo()->count(), 24);
    // The combo starts at table column 1, so its index is the column less one: index 12 is column
    // 13.
    QCOMPARE(dialog.columnCombo()->itemText(0), QStringLiteral("Dangers Génériques"));
    QCOMPARE(dialog.columnCombo()->itemText(12), QStringLiteral("Conséquences"));
    QCOMPARE(dialog.columnCombo()->height(), 40);
    QStringList values;
    for (int i = 0; i < dialog.valueList()->count(); ++i)
        values << dialog.valueList()->item(i)->text();
    // Neither the empty text nor "0" is offered.
    QCOMPARE(values, QStringList({"B", "A"}));
    // An empty option and an invalid index are passed on purpose: the 40 pixels must not depend on
    // the entry or its font.
    QCOMPARE(dialog.valueList()->itemDelegate()->sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), 40);
}

// For each case, dangers become table rows in order, picked is the entry clicked, and shown is
// what must stay visible, in table order.
void TestScenarioFilter::wholeWordLiteralMatching_data()
{
    QTest::addColumn<QStringList>("dangers");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("shown");
    // G1 stands alone in "G1 G2", but in "G10" and "xG1" a digit or a letter touches it, so those
    // two rows go.
    QTest::newRow("whole word") << QStringList({"G1", "G10", "G1 G2", "xG1"}) << "G1" << QStringList({"G1", "G1 G2"});
    QTest::newRow("dot is a dot") << QStringList({"a.b", "axb"}) << "a.b" << QStringList({"a.b"});
    QTest::newRow("plus is a plus") << QStringList({"c+d", "ccd"}) << "c+d" << QStringList({"c+d"});
    QTest::newRow("unbalanced bracket") << QStringList({"d(1", "d1"}) << "d(1" << QStringList({"d(1"});
    QTest::newRow("case counts") << QStringList({"Fe", "fe"}) << "Fe" << QStringList({"Fe"});
    QTest::newRow("accented last letter")
        << QStringList({"Sécurité", "Sécuritéx", "xSécurité", "Sécurité incendie"}) << "Sécurité"
        << QStringList({"Sécurité", "Sécurité incendie"});
    QTest::newRow("accented first letter, ellipsis last")
        << QStringList({"Électricité statique…", "Électricité"}) << "Électricité statique…"
        << QStringList({"Électricité statique…"});
    QTest::newRow("accented word in a longer value")
        << QStringList({"Électricité statique…", "Électricité", "Électricités"}) << "Électricité"
        << QStringList({"Électricité statique…", "Électricité"});
    // Without Unicode word characters an accent would end the word.
    QTest::newRow("accented letter after the value")
        << QStringList({"Coupé", "Coup", "Coup de bélier"}) << "Coup" << QStringList({"Coup", "Coup de bélier"});
    QTest::newRow("accented letters inside and after the value")
        << QStringList({"Arrêté", "Arrêt", "Arrêt d'urgence"}) << "Arrêt"
        << QStringList({"Arrêt", "Arrêt d'urgence"});
    // A hyphen or a dot inside a code is no edge: the longer code is another value.
    QTest::newRow("hyphenated codes")
        << QStringList({"STO", "STO-F", "F-STO", QString::fromUtf8("STO\u2010F"), "STO, STO-F", "STO-"}) << "STO"
        << QStringList({"STO", "STO, STO-F", "STO-"});
    // The dot in "1.1.2" and "2.1.1" joins another digit, so 1.1 is only part of a longer code
    // there. In "voir 1.1." nothing follows the last dot: it ends a sentence and the row stays.
    QTest::newRow("dotted codes") << QStringList({"1.1", "1.1.2", "2.1.1", "voir 1.1."}) << "1.1"
                                  << QStringList({"1.1", "voir 1.1."});
    QTest::newRow("the longer code") << QStringList({"STO", "STO-F"}) << "STO-F" << QStringList({"STO-F"});
    // A regular expression's \b after the closing bracket would need a letter next to it, so it
    // would find "Chute (>2m)s" and not the value itself. The edge has to be the absence of a word
    // character.
    QTest::newRow("punctuation at both ends") << QStringList({"Chute (>2m)", "Chute (>2m)s", "Chute"})
                                              << "Chute (>2m)" << QStringList({"Chute (>2m)"});
}

// The consequence labels of a new analysis, as the page shows them, each
// finds its own rows.
void TestScenarioFilter::defaultConsequenceLabelsMatch()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    // Stores 10-x, 20-x up to 50-x, one scenario per level, in table rows 0 to 4.
    for (int level = 1; level <= 5; ++level)
        StoreFixture::scenario(analyse, {{"consequences", QStringLiteral("%1-x").arg(level * 10)}}, level);
    ScenarioTestPage page;
    page.populateFromBdd();
    const QStringList labels = page.getGraviteList();
    QCOMPARE(labels.size(), 5);
    ZylChooseFilterWidget dialog(&page);
    dialog.resize(600, 500);
    dialog.show();
    // The column number less one gives the combo index, as column 0 is not offered.
    dialog.columnCombo()->setCurrentIndex(ZylScenarioColumn::Consequences - 1);
    QCOMPARE(dialog.valueList()->count(), 5);
    for (const QString &label : labels) {
        const QList<QListWidgetItem *> items = dialog.valueList()->findItems(label, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        click(dialog.valueList(), dialog.valueList()->row(items.first()));
        QStringList shown;
        for (int r = 0; r < page.getTable()->rowCount(); ++r)
            if (!page.getTable()->isRowHidden(r))
                shown << page.text(r, ZylScenarioColumn::Consequences);
        // Exactly one row per label: a label found as words inside another one would bring in a
        // second row here.
        QCOMPARE(shown, QStringList{label});
    }
}

void TestScenarioFilter::wholeWordLiteralMatching()
{
    QFETCH(QStringList, dangers);
    QFETCH(QString, picked);
    QFETCH(QStringList, shown);
    FilteredPage fixture(dangers);
    ZylChooseFilterWidget dialog(&fixture.page);
    dialog.show();
    // The dialog opens on the first column, the danger codes, so no column has to be chosen first;
    // the key column checked below is 1 for that reason.
    const QList<QListWidgetItem *> items = dialog.valueList()->findItems(picked, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    click(dialog.valueList(), dialog.valueList()->row(items.first()));
    QCOMPARE(fixture.page.filterProxyModel()->filterKeyColumn(), 1);
    QCOMPARE(fixture.shownDangers(), shown);
}

void TestScenarioFilter::filterFollowsTheWholeSelection()
{
    // The value list is A, B, C, D, while the table has A twice, in rows 0 and 4. List rows and
    // table rows are therefore not the same numbers.
    FilteredPage fixture({"A", "B", "C", "D", "A"});
    ZylChooseFilterWidget dialog(&fixture.page);
    dialog.show();
    QListWidget *list = dialog.valueList();
    click(list, 0);
    QCOMPARE(fixture.shownDangers(), QStringList({"A", "A"}));
    // A shift-click extends the selection: A stays in the filter with B and C.
    click(list, 2, Qt::ShiftModifier);
    QCOMPARE(fixture.shownDangers(), QStringList({"A", "B", "C", "A"}));
    // A click on one entry of the selection narrows the filter to it.
    click(list, 1);
    QCOMPARE(fixture.shownDangers(), QStringList({"B"}));
}

void TestScenarioFilter::anotherColumnReloadsTheValues()
{
    StoreFixture db;
    const int analyse = db.createAnalyse();
    StoreFixture::scenario(analyse, {{"indexDanger", "D1"}, {"indexSysteme", "S1"}}, 0);
    StoreFixture::scenario(analyse, {{"indexDanger", "D2"}, {"indexSysteme", "S2"}}, 1);
    ScenarioTestPage page;
    page.populateFromBdd();
    ZylChooseFilterWidget dialog(&page);
    dialog.show();
    // Combo index 1 is table column 2, the system codes: the danger values must give way to S1 and
    // S2.
    dialog.columnCombo()->setCurrentIndex(1);
    QCOMPARE(dialog.valueList()->count(), 2);
    QCOMPARE(dialog.valueList()->item(0)->text(), QStringLiteral("S1"));
    // Picks S2, which only the second scenario has, so table row 0 is hidden and row 1 stays.
    click(dialog.valueList(), 1);
    QCOMPARE(page.filterProxyModel()->filterKeyColumn(), 2);
    QVERIFY(page.getTable()->isRowHidden(0));
    QVERIFY(!page.getTable()->isRowHidden(1));
}

void TestScenarioFilter::filterSurvivesSaveWithRealHeights()
{
    FilteredPage fixture({"A", "B", "A"});
    // Set before the filter and not stored yet: the store still says 40 until the save below,
    // which happens with this row hidden.
    fixture.page.getTable()->setRowHeight(1, 55);
    ZylChooseFilterWidget dialog(&fixture.page);
    dialog.show();
    click(dialog.valueList(), 0);
    QCOMPARE(fixture.shownDangers(), QStringList({"A", "A"}));
    // Edits a row that stays visible, so the save has cell text to write beside the height of the
    // hidden row.
    fixture.page.edit(0, ZylScenarioColumn::SituationDanger, QStringLiteral("saved"));
    QVERIFY(fixture.page.saveToBdd());
    // The save keeps the filter and writes the hidden row's real height, not 0.
    QCOMPARE(fixture.shownDangers(), QStringList({"A", "A"}));
    QCOMPARE(storedHeight(fixture.ids.at(1)), 55);
    QCOMPARE(storedHeight(fixture.ids.at(0)), 40);
    QCOMPARE(StoreFixture::value(QStringLiteral("zylbddscenario"), QStringLiteral("situationDanger"),
                                 fixture.ids.at(0)).toString(),
             QStringLiteral("saved"));
    // Removing the filter gives the row its height back.
    fixture.page.filtreRemoveSlot();
    QCOMPARE(fixture.page.getTable()->rowHeight(1), 55);
}

void TestScenarioFilter::removeShowsEveryRow()
{
    FilteredPage fixture({"A", "B", "C"});
    // Goes past the dialog; the number here is the table column itself, not the combo index.
    fixture.page.applyColumnFilter(1, ZylChooseFilterWidget::expressionFor({"C"}));
    QCOMPARE(fixture.shownDangers(), QStringList({"C"}));
    fixture.page.filtreRemoveSlot();
    QCOMPARE(fixture.shownDangers(), QStringList({"A", "B", "C"}));
    // The proxy must accept all three rows again, not just the table show them.
    QCOMPARE(fixture.page.filterProxyModel()->rowCount(), 3);
    // Nothing was edited: a save after filtering writes nothing.
    QVERIFY(fixture.page.saveToBdd());
    QCOMPARE(storedHeight(fixture.ids.at(1)), 40);
}

void TestScenarioFilter::resizingWhileFilteredKeepsHiddenRowsInStep_data()
{
    QTest::addColumn<QString>("resize");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<int>("hiddenHeight"); // of row 1, hidden, 40 high before
    // The factor applies to the row's own 40 pixels although it is hidden: 40 doubled is 80, and
    // halved is 20 in the next case.
    QTest::newRow("zoom to 200 %") << "resizeTo200p" << false << 80;
    QTest::newRow("zoom to 50 %") << "resizeTo50p" << false << 20;
    QTest::newRow("zoom undone") << "resizeTo200p" << true << 40;
    // A fit sees the hidden row 0 high: it keeps its own height.
    QTest::newRow("fit") << "resizeToViewPort" << false << 40;
}

// A hidden row takes the height a zoom gives every row: the save writes it,
// and the row shows with it once the filter goes.
void TestScenarioFilter::resizingWhileFilteredKeepsHiddenRowsInStep()
{
    QFETCH(QString, resize);
    QFETCH(bool, undone);
    QFETCH(int, hiddenHeight);
    FilteredPage fixture({"A", "B", "A"});
    // Gives the page a fixed size, so the fit does not depend on the size the platform would
    // choose.
    fixture.page.resize(1280, 800);
    fixture.page.applyColumnFilter(1, ZylChooseFilterWidget::expressionFor({"A"}));
    // Calls the slot by its name from the data row; invokeMethod returns false when no such slot
    // exists, so a misspelt name fails here and not as a wrong height.
    QVERIFY(QMetaObject::invokeMethod(&fixture.page, resize.toLatin1().constData()));
    if (undone)
        fixture.page.undoStack->undo();
    // Saves while row 1 is still hidden. Removing the filter first would hide an error in the
    // height kept for it.
    QVERIFY(fixture.page.saveToBdd());
    QCOMPARE(storedHeight(fixture.ids.at(1)), hiddenHeight);
    fixture.page.filtreRemoveSlot();
    QCOMPARE(fixture.page.getTable()->rowHeight(1), hiddenHeight);
}

// A reload (another page wrote scenarios) keeps the filter over the new rows,
// and removing it afterwards shows them all.
void TestScenarioFilter::reloadKeepsTheFilter()
{
    FilteredPage fixture({"A", "B", "A"});
    fixture.page.getTable()->setRowHeight(1, 55);
    fixture.page.applyColumnFilter(1, ZylChooseFilterWidget::expressionFor({"A"}));
    // Stores the 55 pixels first, because the reload below takes the heights from the store.
    QVERIFY(fixture.page.saveToBdd());
    StoreFixture::scenario(fixture.analyse, {{"indexDanger", "B"}}, 3);
    StoreFixture::scenario(fixture.analyse, {{"indexDanger", "A"}}, 4);
    fixture.page.populateFromBdd();
    // Rows 0, 2 and 4 hold A; the last one was stored after the filter was set, so the filter must
    // have been applied to the new rows too.
    QCOMPARE(fixture.shownDangers(), QStringList({"A", "A", "A"}));
    fixture.page.filtreRemoveSlot();
    QCOMPARE(fixture.shownDangers(), QStringList({"A", "B", "A", "B", "A"}));
    QCOMPARE(fixture.page.getTable()->rowHeight(1), 55);
}

void TestScenarioFilter::printOfFilteredTableHoldsShownRowsOnly()
{
    FilteredPage fixture({"A", "B", "C", "B"});
    fixture.page.applyColumnFilter(1, ZylChooseFilterWidget::expressionFor({"B"}));
    // The caller owns the copy, hence the unique_ptr.
    std::unique_ptr<QTableWidget> copy(fixture.page.buildPrintCopy());
    // Table rows 1 and 3 become rows 0 and 1 of the copy: hidden rows leave no gap.
    QCOMPARE(copy->rowCount(), 2);
    QCOMPARE(copy->item(0, ZylScenarioColumn::IndexDanger)->text(), QStringLiteral("B"));
    QCOMPARE(copy->item(1, ZylScenarioColumn::IndexDanger)->text(), QStringLiteral("B"));
}

void TestScenarioFilter::menuAndOpening()
{
    FilteredPage fixture({"A"});
    QMenu *filterMenu = nullptr;
    for (QAction *action : fixture.page.findChild<QMenuBar *>()->actions())
        if (action->text() == QStringLiteral("&Filtre"))
            filterMenu = action->menu();
    // Stops here if no menu has that title, as the lines below use the pointer.
    QVERIFY(filterMenu);
    QCOMPARE(filterMenu->actions().size(), 2);
    QCOMPARE(filterMenu->actions().at(0)->text(), QStringLiteral("Ouvrir"));
    QCOMPARE(filterMenu->actions().at(1)->text(), QStringLiteral("Retirer le filtre"));
    filterMenu->actions().at(0)->trigger();
    QCOMPARE(fixture.page.dialogs, 1);
    // Found as a descendant of the page after trigger() has returned, so opening the filter does
    // not hold up the caller.
    QVERIFY(fixture.page.findChild<ZylChooseFilterWidget *>());
}

// The test class is declared in a .cpp file, so its moc code has to be included here, after the
// class, for the test to link.
QTEST_MAIN(TestScenarioFilter)
#include "tst_scenariofilter.moc"
