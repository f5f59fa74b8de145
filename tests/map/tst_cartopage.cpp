/*
 * Drives a map page end to end against a database store and checks what the user would see: grid
 * texts, merged blocks, line sizes, notes, counters, messages and the undo history. Before a test
 * runs, init() makes a new store holding one new analysis; the tests then build their pages as
 * local objects, usually load them with populateFromBdd() and act through slots, actions,
 * delegates or key events. Results are read from the grid, from a second page that loads the saved
 * map, or from the page's records of opened windows and messages. Cells are addressed as (row,
 * column) in item(), text() and edit(), but as (column, row) in QPoint and QRect.
 */
#include "CartoPageFixture.h"

#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylCartoBottomLeftTable.h"
#include "ZylCartoCellPainter.h"
#include "ZylCartoCommentsBottomRight.h"
#include "ZylCartoCommentsText.h"
#include "ZylCartoTopLeftTable.h"
#include "ZylCartoTopRightTable.h"
#include "ZylElidedPushButton.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QQuickView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolTip>
#include <QUndoStack>

#include <memory>

// The map page on its own: loading, editing, header bands, merged blocks,
// line insertions and deletions, notes, drags, menus and export.
class TestCartoPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, and a skip raised here skips the whole class
    // rather than one test.
    void initTestCase() { ZYL_SKIP_WITHOUT_WANTED_SERVER(); }

    // Qt Test calls this before each test function and again before each row of its data, so a row
    // never starts from the map that an earlier row saved. A failed check here keeps the test
    // itself from running.
    void init()
    {
        // reset() takes the new fixture before it deletes the old one. Two fixtures do not exist
        // side by side because cleanup() has already emptied the pointer.
        m_store.reset(new StoreFixture);
        QVERIFY2(m_store->isOpen(), qPrintable(m_store->error()));
        m_analyse = m_store->createAnalyse();
        QVERIFY(m_analyse >= 0);
    }
    // Runs after the test function has returned, so the pages, which are locals there, are
    // destroyed while the store still exists.
    void cleanup() { m_store.reset(); }

    void pageOffersTheMapActions()
    {
        TestPage page;
        QCOMPARE(page.backAction->text(), QStringLiteral("&Revenir à la page Cartographie des SD"));
        // Each of the two menus is flattened to "title: entry, entry", so that one comparison
        // covers titles, entries and their order. Other menus of the bar are passed over and may
        // change freely.
        QStringList menus;
        for (QAction *menu : page.menuBar->actions()) {
            if (menu->text() == QStringLiteral("Scénarios") || menu->text() == QStringLiteral("Dénombrement")) {
                QStringList entries;
                for (QAction *entry : menu->menu()->actions())
                    entries << entry->text();
                menus << menu->text() + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
            }
        }
        QCOMPARE(menus, QStringList({QStringLiteral("Scénarios: Associer un nouveau scénario, Associer un Scénario "
                                                    "existant, Voir les Scénarios associés, Supprimer un Scénario associé"),
                                     QStringLiteral("Dénombrement: Par Dangers Génériques et par Système, Par Dangers "
                                                    "Spécifiques et par Sous-systèmes")}));

        // After the menu bar: a 45-pixel spacer, then five actions each followed by a separator.
        const QList<QAction *> bar = page.menuToolBar->actions();
        // Stays -1 when no label of the right width is found, which the check after the loop turns
        // into a failure instead of reading the bar from its start.
        int spacer = -1;
        for (int i = 0; i < bar.size(); ++i) {
            auto *label = qobject_cast<QLabel *>(page.menuToolBar->widgetForAction(bar.at(i)));
            // The loop does not stop at a match, so the last label 45 pixels wide counts. Position
            // 0 is excluded: it comes before any spacer.
            if (label && label->width() == 45 && i > 0)
                spacer = i;
        }
        QVERIFY(spacer > 0);
        QStringList tail;
        // Separators are written as "|" so that their places are compared along with the action
        // texts.
        for (int i = spacer + 1; i < bar.size(); ++i)
            tail << (bar.at(i)->isSeparator() ? QStringLiteral("|") : bar.at(i)->text());
        QCOMPARE(tail, QStringList({"Afficher les Index", "|", "Afficher la base système", "|",
                                    "Afficher la base des Dangers", "|", "Afficher le Référentiel d'Acceptabilité",
                                    "|", "Afficher le tableau des Scénarios", "|"}));
    }

    // The header rows of a new map are tall enough for their own texts: the
    // names written upwards read whole, not "F…".
    void newMapShowsItsHeaderTextsWhole()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // Cut cells are collected rather than failed one by one, so that a failure lists them all
        // with their positions and texts.
        QStringList cut;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QModelIndex index = grid->model()->index(row, column);
                if (text(grid, row, column).isEmpty())
                    continue;
                QStyleOptionViewItem option;
                // visualRect() gives the whole merged block for a spanned cell, so a title over
                // several columns is measured against all its width. The position is dropped, as
                // the size alone decides whether the text fits.
                option.rect = QRect(QPoint(0, 0), grid->visualRect(index).size());
                // Columns 0 to 2 belong to the danger band even in the header rows; the painter is
                // asked with the region that matches the column, as the answer may differ between
                // regions.
                const auto region = column < 3 ? ZylCartoCellPainter::Region::DangerBand
                                               : ZylCartoCellPainter::Region::SystemBand;
                if (ZylCartoCellPainter::isTextCut(region, option, index))
                    cut << QStringLiteral("(%1, %2) %3").arg(row).arg(column).arg(text(grid, row, column));
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    // Loads the map of a new analysis and checks that the grid and its three panes agree on it.
    // Several later tests rely on the layout found here, such as the header block over columns 3
    // to 6 of row 0.
    void loadShowsTheStoredMapOnGridAndPanes()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->columnCount(), 13);
        QCOMPARE(text(grid, 0, 0), QStringLiteral("Titre"));
        QCOMPARE(text(grid, 1, 2), QStringLiteral("p10 = 0"));
        // Counters and danger titles are not editable; the other header cells are.
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(grid->item(r, c)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Flags are tested by bit here, while the counters and danger titles above must have
        // exactly the two flags given, which rules out editing and also dragging or dropping.
        QVERIFY(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
        QVERIFY(grid->item(5, 5)->flags() & Qt::ItemIsEditable);
        // Spans reach the panes; no scenario is linked yet.
        QCOMPARE(grid->columnSpan(0, 3), 4);
        // The panes share the grid's model and selection model, so texts and selection follow by
        // themselves. Spans belong to each QTableView, not to the model, and have to be set on
        // every pane separately; that is why they are compared pane by pane.
        for (QTableView *pane : {static_cast<QTableView *>(grid->topLeftTable()),
                                 static_cast<QTableView *>(grid->topRightTable()),
                                 static_cast<QTableView *>(grid->bottomLeftTable())}) {
            QCOMPARE(pane->model(), grid->model());
            QCOMPARE(pane->selectionModel(), grid->selectionModel());
            QCOMPARE(pane->columnSpan(0, 3), 4);
            QCOMPARE(pane->rowSpan(3, 0), 4);
        }
        QCOMPARE(grid->item(5, 5)->data(ZylExtendedItem::PageIntRole).toInt(), -1);
        // Loading must not leave commands behind, or the user could undo the load itself.
        QCOMPARE(page.getUndoStack()->count(), 0);
        // The page was given no analysis by the test; it has to find the one that init() made.
        QCOMPARE(page.heldAnalyse(), m_analyse);
    }

    // A band cell typed into from the grid takes the name typed; a
    // situation cell offers the type codes.
    void bandCellsTakeTypedNames_data()
    {
        // QPoint(4, 0) is thus row 0, column 4, and the test reads it back with cell.y() as the
        // row and cell.x() as the column.
        QTest::addColumn<QPoint>("cell"); // (column, row)
        QTest::addColumn<bool>("text");
        QTest::newRow("danger") << QPoint(0, 5) << true;
        QTest::newRow("specific danger") << QPoint(1, 9) << true;
        QTest::newRow("system") << QPoint(4, 0) << true;
        QTest::newRow("third level") << QPoint(7, 2) << true;
        QTest::newRow("situation") << QPoint(5, 5) << false;
    }

    // Takes the delegate through the steps a view performs when editing: create the editor, fill
    // it from the cell, write it back. No window, focus or key event is needed.
    void bandCellsTakeTypedNames()
    {
        QFETCH(QPoint, cell);
        QFETCH(bool, text);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        const QModelIndex index = grid->model()->index(cell.y(), cell.x());
        QStyleOptionViewItem option;
        QAbstractItemDelegate *delegate = grid->itemDelegate(index);
        // Declared after the page and therefore deleted before it: an editor parented to the
        // viewport is gone by the time the viewport would delete its children.
        std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), option, index));
        QVERIFY(editor);
        // Works in both directions: the four band cells must get a line edit, and the situation
        // cell must get some other editor.
        QCOMPARE(qobject_cast<QLineEdit *>(editor.get()) != nullptr, text);
        if (!text)
            return;
        delegate->setEditorData(editor.get(), index);
        // The editor has to start from the cell's present text, or opening and closing it without
        // typing would lose the name.
        QCOMPARE(qobject_cast<QLineEdit *>(editor.get())->text(), grid->item(cell.y(), cell.x())->text());
        qobject_cast<QLineEdit *>(editor.get())->setText(QStringLiteral("Typed name"));
        delegate->setModelData(editor.get(), grid->model(), index);
        QCOMPARE(grid->item(cell.y(), cell.x())->text(), QStringLiteral("Typed name"));
    }

    // Keys typed on a situation cell open its type editor and give the value
    // they spell, whatever the cell held.
    void situationCellTakesTheTypedType_data()
    {
        // held is the cell's text before typing, typed the keys in order, and stored the text
        // expected once Return has closed the editor.
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("1 over 2") << "2" << "1" << "1";
        QTest::newRow("10 over 2") << "2" << "10" << "10";
        QTest::newRow("1 over 10") << "10" << "1" << "1";
        QTest::newRow("0 over 1") << "1" << "0" << "0";
        QTest::newRow("2 over empty") << "" << "2" << "2";
        // No code reads "12", so the second key takes over from the first instead of extending it:
        // 1, then 2, ends on 2. In the "10 over 2" row the second key does extend the first,
        // because 10 is a code.
        QTest::newRow("1 then 2 gives 2") << "10" << "12" << "2";
        // The key opens the editor but matches nothing, so the 2 already in the cell must survive
        // Return.
        QTest::newRow("no entry starts with 5") << "2" << "5" << "2";
        // The \b is a single character that the test turns into a press of Backspace. It clears
        // the 1 that the first key had chosen, and the cell ends empty.
        QTest::newRow("backspace empties") << "1" << "1\b" << "";
    }

    // Plays the keys as a user would: the first goes to the grid and must open the editor, the
    // rest go to the editor, and Return commits. The p1 counter is read last to show that the
    // committed value also reached the counts.
    void situationCellTakesTheTypedType()
    {
        QFETCH(QString, held);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ZylCartoMainTable *grid = page.cartoTable();
        // An empty held value needs no edit, since the situation cells of a new map start empty.
        if (!held.isEmpty())
            edit(page, 5, 5, held);
        grid->setCurrentCell(5, 5);
        grid->setFocus();
        QTest::keyClick(grid, typed.at(0).toLatin1()); // opens the editor with the key
        // indexWidget() returns the editor open on that index, or null when the key opened none,
        // in which case the cast below fails the test.
        QWidget *editor = grid->indexWidget(grid->model()->index(5, 5));
        QVERIFY(qobject_cast<QComboBox *>(editor));
        // The first character is left out because the grid has already received it and the editor
        // opened with it; sending it again would type it twice.
        for (const QChar key : typed.mid(1)) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(editor, Qt::Key_Backspace);
            else
                QTest::keyClick(editor, key.toLatin1());
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // A view disposes of a closed editor through the event loop, so the check is retried until
        // it has gone.
        QTRY_VERIFY(!grid->indexWidget(grid->model()->index(5, 5)));
        QCOMPARE(text(grid, 5, 5), stored);
        // p1 counts the text "1" and not texts that begin with it: a stored "10" must leave it at
        // 0.
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = %1").arg(stored == QLatin1String("1") ? 1 : 0));
    }

    // The index window shows the lists as the header bands stand; when they
    // cannot be written, it says that it shows the lists last written.
    void indexWindowSaysWhenItsListsCannotBeWritten()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.indexSlot();
        // The first opening is the control case: with the table in place the lists are written and
        // no message appears.
        QVERIFY(page.modal.isEmpty());
        // Without its table the danger list cannot be written, which makes the second opening take
        // the failing path.
        QVERIFY(ZylStoreTestDatabase::exec("DROP TABLE " + StoreFixture::q("zylbddindexdanger")));
        page.indexSlot();
        QCOMPARE(page.modal, QStringList{QStringLiteral("QMessageBox")});
        // One entry for each of the two indexSlot() calls.
        QCOMPARE(page.shown.size(), 2); // the window opens all the same
    }

    // Builds header bands with a merged block, repeated names, names differing by case and empty
    // cells, then checks the lists twice: as the page computes them and as saveIndexes() stores
    // them.
    void indexListsCountEachHeaderNameOnce()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.createEmptyTable(9, 10);
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(0, 3)->setText(QStringLiteral("Pompage"));
        // Covers columns 3 to 5, so the first Pompage stands once for three columns. The one in
        // column 6 is a separate block with the same name and must not add a second entry.
        grid->setSpan(0, 3, 1, 3); // one block over three columns
        grid->item(0, 6)->setText(QStringLiteral("Pompage"));
        // Differs from Pompage by its first letter's case and therefore stays an entry of its own.
        // Column 7, left empty, gives none.
        grid->item(0, 8)->setText(QStringLiteral("pompage"));
        grid->item(0, 9)->setText(QStringLiteral("Stockage"));
        grid->item(3, 0)->setText(QStringLiteral("Incendie"));
        grid->setSpan(3, 0, 3, 1);
        grid->item(7, 0)->setText(QStringLiteral("Incendie"));
        grid->item(8, 0)->setText(QStringLiteral("Explosion"));
        // Names come in the order in which they first appear along the band, not sorted: Stockage,
        // in column 9, is last. The danger names below follow their rows in the same way.
        QCOMPARE(page.systemNames(), QStringList({"Pompage", "pompage", "Stockage"}));
        QCOMPARE(page.dangerNames(), QStringList({"Incendie", "Explosion"}));

        QVERIFY(page.saveIndexes());
        QStringList stored;
        // Field 1 of a stored row is the name. Comparing the whole list checks the order as well
        // as the content.
        for (const ZylGridRow &row : ZylBddIndexSystemeManager::getIndexSysteme())
            stored << row.value(1).value().toString();
        QCOMPARE(stored, page.systemNames());
        stored.clear();
        for (const ZylGridRow &row : ZylBddIndexDangerManager::getIndexDanger())
            stored << row.value(1).value().toString();
        QCOMPARE(stored, page.dangerNames());
    }

    void editingAFirstLevelHeaderOpensTheIndex_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("opened");
        // Column 5 lies inside the block over columns 3 to 6: the edit opens the index, yet the
        // name typed there does not head the block.
        QTest::newRow("system header (0, 5)") << 0 << 5 << true;
        QTest::newRow("danger header (7, 0)") << 7 << 0 << true;
        QTest::newRow("system block (0, 7)") << 0 << 7 << true;
        // Row 1 is a header row too, but below the first level, so editing it must not open the
        // index.
        QTest::newRow("second level (1, 5)") << 1 << 5 << false;
        QTest::newRow("specific danger (5, 1)") << 5 << 1 << false;
        QTest::newRow("situation (5, 5)") << 5 << 5 << false;
    }

    // Renames one cell and checks three effects: a single undo command, the index window for
    // first-level headers, and the new name in the stored lists when the cell heads its block.
    void editingAFirstLevelHeaderOpensTheIndex()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, opened);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        edit(page, row, column, QStringLiteral("Nouveau"));
        QCOMPARE(page.getUndoStack()->count(), 1);
        QCOMPARE(text(page.cartoTable(), row, column), QStringLiteral("Nouveau"));
        // contains() is compared with the expected value, so a window opened for a lower level
        // fails just as a missing one does.
        QCOMPARE(page.shown.contains(QStringLiteral("QWindowContainer")), opened);
        // A new name reaches the index lists when it heads its block.
        QStringList names;
        for (const ZylGridRow &index : ZylBddIndexSystemeManager::getIndexSysteme())
            names << index.value(1).value().toString();
        for (const ZylGridRow &index : ZylBddIndexDangerManager::getIndexDanger())
            names << index.value(1).value().toString();
        // topLeft() is a (column, row) point. For cell (0, 5) the block starts at column 3, so (3,
        // 0) differs from (5, 0) and the name must stay out of the lists; for (0, 7) and (7, 0)
        // the cell is its own top left.
        const bool heads = page.cartoTable()->cellBlock(row, column).topLeft() == QPoint(column, row);
        // The rows that do not open the index expect the name to be absent, so the lists must not
        // pick up lower levels either.
        QCOMPARE(names.contains(QStringLiteral("Nouveau")), opened && heads);
    }

    // A rename of a first-level header opens the index window by itself: the
    // keyboard stays on the map, where the user goes on typing.
    void indexOpenedByARenameLeavesTheKeyboardOnTheMap()
    {
        // Which window is active is decided by the window system; without one that really
        // activates windows, the checks below would say nothing.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Needs a window system that activates windows (tst_cartopage_focus, on a virtual X server)");
        TestPage page;
        // Set before the rename, so that the index opens as a real window which the search below
        // can find among the page's children.
        page.realWindows = true;
        QVERIFY(page.populateFromBdd());
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        ZylCartoMainTable *grid = page.cartoTable();
        grid->setFocus();
        // Focus arrives with window activation and may take a few events, hence the retry. It has
        // to be on the grid before the rename, or its being there afterwards would prove nothing.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));

        edit(page, 0, 5, QStringLiteral("Nouveau"));
        QCOMPARE(page.shown, QStringList{QStringLiteral("QWindowContainer")});
        QWidget *index = nullptr;
        // A top-level window can still be a QObject child of the page; isWindow() tells it from
        // the ordinary widgets inside the page.
        for (QWidget *child : page.findChildren<QWidget *>()) {
            if (child->isWindow() && child->isVisible())
                index = child;
        }
        QVERIFY(index);
        QVERIFY(QTest::qWaitForWindowExposed(index));
        QTest::qWait(200); // the window system's activation, if any, arrives by then
        // The active window and the focus widget are compared separately: the page could be active
        // again with its focus moved elsewhere.
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&page));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
        QVERIFY(!QApplication::activeModalWidget()); // the map takes keys

        // A second rename shows the lists again, in one window: the first one,
        // closed, has written what it held.
        edit(page, 7, 0, QStringLiteral("Incendie"));
        QCOMPARE(page.shown.size(), 2);
        int windows = 0;
        // Each child adds 1 when it is a visible window and 0 otherwise. shown holds two openings
        // by now, while just one window may remain on screen.
        for (QWidget *child : page.findChildren<QWidget *>())
            windows += child->isWindow() && child->isVisible();
        QCOMPARE(windows, 1);
        QTest::qWait(200);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&page));
    }

    void countersCountExactTypeTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("counters");
        QTest::newRow("1") << "1" << QStringList({"p1 = 1", "p2 = 0", "p10 = 0"});
        QTest::newRow("2") << "2" << QStringList({"p1 = 0", "p2 = 1", "p10 = 0"});
        QTest::newRow("10") << "10" << QStringList({"p1 = 0", "p2 = 0", "p10 = 1"});
        // Texts are compared as they stand, neither trimmed nor read as numbers: " 1" and "01"
        // count for nothing although both read as one.
        QTest::newRow("leading space") << " 1" << QStringList({"p1 = 0", "p2 = 0", "p10 = 0"});
        QTest::newRow("01") << "01" << QStringList({"p1 = 0", "p2 = 0", "p10 = 0"});
    }

    // Checks the counters after an edit, after its undo, and after edits in the header bands,
    // where the same text must not count.
    void countersCountExactTypeTexts()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, counters);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // Cells at the edges of the situation area, (row 3, column 3), (row 3, column 7) and (row
        // 8, column 3), are edited and undone first. A count left over from one of them would show
        // in the comparison that follows.
        for (const QPoint &cell : {QPoint(3, 3), QPoint(7, 3), QPoint(3, 8)}) {
            edit(page, cell.y(), cell.x(), value);
            page.getUndoStack()->undo();
        }
        edit(page, 8, 3, value);
        QCOMPARE(QStringList({text(grid, 1, 0), text(grid, 1, 1), text(grid, 1, 2)}), counters);
        page.getUndoStack()->undo();
        QCOMPARE(QStringList({text(grid, 1, 0), text(grid, 1, 1), text(grid, 1, 2)}),
                 QStringList({"p1 = 0", "p2 = 0", "p10 = 0"}));
        // Header cells are not counted.
        edit(page, 1, 5, QStringLiteral("1"));
        edit(page, 5, 2, QStringLiteral("1"));
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 0"));
    }

    void countersFollowABlockPasteAndItsUndo()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QMimeData data;
        // Two rows of three cells: the first adds one of each code, the second three more 1s,
        // which gives p1 = 4, p2 = 1 and p10 = 1.
        data.setText(QStringLiteral("1\t2\t10\n1\t1\t1\n"));
        QVERIFY(grid->pasteMimeData(&data, 4, 4));
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 4"));
        QCOMPARE(text(grid, 1, 1), QStringLiteral("p2 = 1"));
        QCOMPARE(text(grid, 1, 2), QStringLiteral("p10 = 1"));
        // Columns 4 to 6 of rows 4 and 5, exactly the pasted block, so that the cut takes all six
        // cells and the counters fall to zero.
        select(grid, QRect(4, 4, 3, 2));
        page.cut();
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 0"));
        page.getUndoStack()->undo();
        QCOMPARE(text(grid, 1, 0), QStringLiteral("p1 = 4"));
    }

    // Whole rows leave and come back: the counters follow without a recount of the map.
    void countersFollowRowDeletionsAndTheirUndo()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QMimeData data;
        data.setText(QStringLiteral("1\t2\t10\n1\t1\t1\n"));
        QVERIFY(grid->pasteMimeData(&data, 4, 4));
        // A lambda, so that the three cells are read again at each call instead of being kept from
        // the first.
        auto counters = [&] { return QStringList({text(grid, 1, 0), text(grid, 1, 1), text(grid, 1, 2)}); };
        // One cell is enough to name the row. Row 4 leaves with its 1, 2 and 10, and row 5 keeps
        // three 1s: p1 goes from 4 to 3, p2 and p10 to 0.
        select(grid, QRect(4, 4, 1, 1));
        page.deleteEntireRows();
        QCOMPARE(counters(), QStringList({"p1 = 3", "p2 = 0", "p10 = 0"}));
        page.getUndoStack()->undo();
        QCOMPARE(counters(), QStringList({"p1 = 4", "p2 = 1", "p10 = 1"}));
        page.getUndoStack()->redo();
        QCOMPARE(counters(), QStringList({"p1 = 3", "p2 = 0", "p10 = 0"}));
        // An inserted row holds no situation yet.
        select(grid, QRect(4, 6, 1, 1));
        page.insertRows();
        QCOMPARE(counters(), QStringList({"p1 = 3", "p2 = 0", "p10 = 0"}));
        // The first undo takes the inserted row away, the second brings row 4 back with its codes.
        page.getUndoStack()->undo();
        page.getUndoStack()->undo();
        QCOMPARE(counters(), QStringList({"p1 = 4", "p2 = 1", "p10 = 1"}));
    }

    // Inserts a line after the selected one, undoes and redoes it, then tries selections that
    // touch the bands, where the map must stay as it is.
    void rowAndColumnInsertions()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // A marker in row 6. With row 5 selected, the new row becomes row 6 and the marker moves
        // to row 7.
        grid->item(6, 4)->setText(QStringLiteral("moved"));
        select(grid, QRect(4, 5, 1, 1));
        page.insertRows();
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(text(grid, 6, 4), QString());
        // The text above is empty for a missing item as well, so the item itself is checked: cells
        // of a new row must exist.
        QVERIFY(grid->item(6, 4));
        QCOMPARE(text(grid, 7, 4), QStringLiteral("moved"));
        page.getUndoStack()->undo();
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(text(grid, 6, 4), QStringLiteral("moved"));
        page.getUndoStack()->redo();
        QCOMPARE(grid->rowCount(), 16);

        select(grid, QRect(5, 4, 1, 1));
        page.insertColumns();
        QCOMPARE(grid->columnCount(), 14);
        page.getUndoStack()->undo();
        QCOMPARE(grid->columnCount(), 13);

        // The header bands take no insertion.
        const int commands = page.getUndoStack()->count();
        // In turn: a cell of row 2, a selection from row 0 down to row 4, and the whole counter
        // row. Touching a header row is enough for a refusal, even when the selection ends among
        // the situations.
        for (const QRect &block : {QRect(4, 2, 1, 1), QRect(4, 0, 1, 5), QRect(0, 1, 13, 1)}) {
            select(grid, block);
            page.insertRows();
        }
        // The same for columns: one cell in column 2, then columns 0 to 4, which start in the
        // danger band and end outside it.
        for (const QRect &block : {QRect(2, 6, 1, 1), QRect(0, 6, 5, 1)}) {
            select(grid, block);
            page.insertColumns();
        }
        // The stack's count includes the undone column insertion, and a push discards undone
        // commands, so one unwanted insertion could leave the number as it was. The row and column
        // counts show it.
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(page.getUndoStack()->count(), commands);
        QCOMPARE(grid->columnCount(), 13);
        // With nothing selected there is no line to insert after, and the call must do nothing.
        grid->clearSelection();
        page.insertRows();
        QCOMPARE(page.getUndoStack()->count(), commands);
    }

    // A line past the largest map would be saved, then never opened again:
    // every way of inserting refuses it and names the limit, up to which it
    // inserts; a paste or a drop past the edge does not grow the map.
    void insertionPastTheLargestMapIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("row"); // or a column
        QTest::addColumn<QSize>("size"); // columns x rows before
        QTest::addColumn<bool>("inserted");
        const QSize tallest(5, 32767);
        const QSize widest(32767, 5);
        // 1024 x 1024 is exactly 1048576 cells: the grid is full although both sides are far below
        // 32767. One more row would make 1024 x 1025 = 1049600.
        const QSize fullest(1024, 1024);
        for (const char *path : {"menu", "shortcut", "grid menu", "band menu"}) {
            QTest::addRow("row past 32 767 rows, %s", path) << path << true << tallest << false;
            QTest::addRow("column past 32 767 columns, %s", path) << path << false << widest << false;
        }
        QTest::newRow("row past 1 048 576 cells") << "grid menu" << true << fullest << false;
        QTest::newRow("column past 1 048 576 cells") << "shortcut" << false << fullest << false;
        // The last sizes that still take a line: 32766 + 1 rows reaches 32767, and in the next row
        // 1024 columns x (1023 + 1) rows reaches 1048576. The limits themselves are allowed.
        QTest::newRow("row up to 32 767 rows") << "menu" << true << QSize(5, 32766) << true;
        QTest::newRow("row up to 1 048 576 cells") << "band menu" << true << QSize(1024, 1023) << true;
        QTest::newRow("column up to 1 048 576 cells") << "menu" << false << QSize(1023, 1024) << true;
        QTest::newRow("two rows pasted on the last row") << "paste" << true << tallest << false;
        QTest::newRow("two cells dropped on the last column") << "drop" << false << widest << false;
    }

    // Brings the grid to the wanted size, inserts a line by the path named in the data, then
    // checks the new size and either silence or one message that names the limit.
    void insertionPastTheLargestMapIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(bool, row);
        QFETCH(QSize, size);
        QFETCH(bool, inserted);
        TestPage page;
        // A grid of that size without its cells: the page holds no stored
        // map, so it leaves without writing one.
        ZylCartoMainTable *grid = page.cartoTable();
        // Setting the counts creates no items, which keeps a grid of a million cells cheap to
        // build.
        grid->setColumnCount(size.width());
        grid->setRowCount(size.height());
        if (path == "shortcut") {
            page.resize(1280, 800); // room for the whole menu bar, whose menus hold the shortcuts
            page.show();
            page.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&page));
        }
        // Row 3, column 3 lies outside the bands, so a refusal can come from the size and not from
        // the place.
        select(grid, QRect(3, 3, 1, 1));
        const int commands = page.getUndoStack()->count();

        if (path == "menu") {
            (row ? page.insertRowsAction : page.insertColumnsAction)->trigger();
        } else if (path == "shortcut") {
            grid->setFocus();
            QTest::keySequence(grid, QKeySequence(row ? QStringLiteral("Ctrl+Shift+R") : QStringLiteral("Ctrl+Shift+C")));
        } else if (path == "grid menu" || path == "band menu") {
            // The band menus differ by direction: rows are inserted from the band at the left,
            // columns from the band at the top.
            QMenu *menu = path == "grid menu" ? grid->contextMenu()
                          : row               ? grid->bottomLeftTable()->contextMenu()
                                              : grid->topRightTable()->contextMenu();
            // Found by its text inside the "Ajouter" submenu; it stays null, and the check below
            // fails, when the menu has no such entry.
            QAction *line = nullptr;
            for (QAction *entry : menu->actions()) {
                if (entry->text() == QLatin1String("Ajouter")) {
                    for (QAction *added : entry->menu()->actions())
                        if (added->text() == QLatin1String(row ? "Ligne" : "Colonne"))
                            line = added;
                }
            }
            QVERIFY(line);
            line->trigger();
        } else if (path == "paste") {
            grid->setCurrentCell(size.height() - 1, 3);
            // Two lines pasted with the last row as the current one: the second has no row to go
            // to, and the grid must keep its height.
            QApplication::clipboard()->setText(QStringLiteral("a\nb"));
            page.paste();
        } else {
            // Cells of this grid have no items yet, so they are created here before they take a
            // text.
            grid->itemOrCreate(3, 3)->setText(QStringLiteral("1"));
            grid->itemOrCreate(3, 4)->setText(QStringLiteral("2"));
            // mimeData() hands over a new object that the caller has to delete.
            std::unique_ptr<QMimeData> data(
                grid->model()->mimeData({grid->model()->index(3, 3), grid->model()->index(3, 4)}));
            // Dropped on the last column, the two cells side by side would need one column more
            // than the grid has.
            page.dragDropSlot(*data, 3, size.width() - 1);
        }

        // QSize is columns x rows, so a row adds to the height and a column to the width.
        const QSize grown = row ? size + QSize(0, 1) : size + QSize(1, 0);
        QCOMPARE(QSize(grid->columnCount(), grid->rowCount()), inserted ? grown : size);
        // Lines that were inserted, and pastes or drops that merely stop at the edge, must not
        // bother the user with a message.
        if (inserted || path == "paste" || path == "drop") {
            QVERIFY(page.messages.isEmpty());
            return;
        }
        // A refusal leaves no command behind, which would otherwise give the user an undo that
        // does nothing.
        QCOMPARE(page.getUndoStack()->count(), commands);
        QCOMPARE(page.messages.size(), 1);
        const QString message = page.messages.first();
        QVERIFY2(message.contains(QStringLiteral("(32767 lignes ou colonnes, 1048576 cellules au plus)"))
                     && message.contains(row ? QStringLiteral("la ligne n'est pas insérée")
                                             : QStringLiteral("la colonne n'est pas insérée")),
                 qPrintable(message));
    }

    // Lines inserted or deleted at 200 % leave the map's 100 % sizes alone.
    void zoomedLineChangesKeepTheReferenceSizes()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->setRowHeight(6, 47);
        grid->setColumnWidth(6, 83);
        page.saveRowHeights();
        page.saveColumnWidths();
        // Gives all row heights, then -1, then all column widths in one list. No size is negative,
        // so the -1 marks for certain where the widths begin.
        auto sizes = [grid] {
            QList<int> all;
            for (int r = 0; r < grid->rowCount(); ++r)
                all << grid->rowHeight(r);
            all << -1;
            for (int c = 0; c < grid->columnCount(); ++c)
                all << grid->columnWidth(c);
            return all;
        };
        QList<int> expected = sizes();
        const int newHeight = grid->verticalHeader()->defaultSectionSize();
        const int newWidth = grid->horizontalHeader()->defaultSectionSize();

        page.resizeTo200p();
        select(grid, QRect(4, 4, 1, 1));
        page.insertRows();
        // The new line is drawn at the current zoom: twice the default height at 200 %.
        QCOMPARE(grid->rowHeight(5), 2 * newHeight);
        select(grid, QRect(4, 4, 1, 1));
        page.insertColumns();
        QCOMPARE(grid->columnWidth(5), 2 * newWidth);
        // Taken after the insertions, so 9 is an index in the grown grid. The expected list is
        // changed in the same order, insertion at 5 and then removal at 9.
        select(grid, QRect(9, 9, 1, 1));
        page.deleteEntireRows();
        select(grid, QRect(9, 9, 1, 1));
        page.deleteEntireColumns();
        page.resizeTo100p();
        expected.insert(5, newHeight);
        expected.removeAt(9);
        // One row was added and one removed, so the 15 heights fill indexes 0 to 14, the -1 is at
        // 15 and the widths start at 16. The new width thus goes in at 21, and the one removed is
        // at 25.
        const int columns = expected.indexOf(-1) + 1;
        expected.insert(columns + 5, newWidth);
        expected.removeAt(columns + 9);
        QCOMPARE(sizes(), expected);
    }

    // Lines a deletion or an insertion takes away and its undo or redo
    // brings back keep their 100 % sizes, whatever the zoom: a zoom then
    // scales each line's own, and a line inserted after it is zoomed too.
    void undoneLineChangesKeepTheReferenceSizes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("zoom"); // before the command
        QTest::addColumn<bool>("redo");
        QTest::newRow("rows deleted, undone") << "delete rows" << 100 << false;
        QTest::newRow("rows deleted at 50 %, undone") << "delete rows" << 50 << false;
        QTest::newRow("rows deleted, undone, redone") << "delete rows" << 100 << true;
        QTest::newRow("column deleted at 50 %, undone") << "delete column" << 50 << false;
        QTest::newRow("row inserted, undone") << "insert row" << 100 << false;
        QTest::newRow("column inserted at 50 %, undone, redone") << "insert column" << 50 << true;
    }

    // Works out the expected 100 % sizes by hand beside the grid, runs the command at one zoom
    // with its undo and perhaps its redo, then reads everything at 200 %, where each line must
    // measure twice its own reference.
    void undoneLineChangesKeepTheReferenceSizes()
    {
        QFETCH(QString, command);
        QFETCH(int, zoom);
        QFETCH(bool, redo);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QList<int> heights;
        QList<int> widths;
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Every line gets its own size, rows 30 to 44 and columns 60 to 72, so a size restored
            // to the wrong line cannot pass unseen.
            grid->setRowHeight(r, 30 + r);
            heights << 30 + r;
        }
        for (int c = 0; c < grid->columnCount(); ++c) {
            grid->setColumnWidth(c, 60 + c);
            widths << 60 + c;
        }
        page.resizeToPercent(zoom);
        const bool rows = command.endsWith(QLatin1String("row")) || command.endsWith(QLatin1String("rows"));
        // A reference, so that the changes below reach the list that is compared at the end.
        QList<int> &sizes = rows ? heights : widths;
        // Column 4 over rows 6 and 7: two rows for the row commands, a single column for the
        // column commands.
        select(grid, QRect(4, 6, 1, 2));
        if (command == QLatin1String("delete rows")) {
            page.deleteEntireRows();
            // The lists change only when the command is redone; after a plain undo the original
            // sizes are expected. Erasing 6 and 7 moves row 8, 38 high, to index 6, which must
            // then measure 76 at 200 %.
            if (redo)
                sizes.erase(sizes.begin() + 6, sizes.begin() + 8);
        } else if (command == QLatin1String("delete column")) {
            page.deleteEntireColumns();
            if (redo)
                sizes.removeAt(4);
        } else {
            command == QLatin1String("insert row") ? page.insertRows() : page.insertColumns();
            const QHeaderView *header = rows ? grid->verticalHeader() : grid->horizontalHeader();
            if (redo)
                sizes.insert(rows ? 7 : 5, header->defaultSectionSize());
        }
        page.getUndoStack()->undo();
        if (redo)
            page.getUndoStack()->redo();
        page.resizeTo200p();
        // value() gives 0 past the end of the list, so a row too many fails the comparison instead
        // of stopping the program.
        for (int r = 0; r < grid->rowCount(); ++r)
            QCOMPARE(grid->rowHeight(r), 2 * heights.value(r));
        for (int c = 0; c < grid->columnCount(); ++c)
            QCOMPARE(grid->columnWidth(c), 2 * widths.value(c));
        // A new line after all this must still take the current zoom; a zoom lost during undo or
        // redo would give it the plain default height.
        select(grid, QRect(4, 4, 1, 1));
        page.insertRows();
        QCOMPARE(grid->rowHeight(5), 2 * grid->verticalHeader()->defaultSectionSize());
    }

    // Sizes a zoom or a fit saved, under the headers' smallest size, are
    // read back as they were saved: nothing for the next page to write.
    void zoomedSizesLoadAsSaved()
    {
        // Shrinks and saves the map with one page, then loads it with a second and compares one
        // row and one column.
        TestPage zoomed;
        QVERIFY(zoomed.populateFromBdd());
        zoomed.resizeTo25p();
        QVERIFY(zoomed.saveToBdd());
        const int height = zoomed.cartoTable()->rowHeight(5);
        const int width = zoomed.cartoTable()->columnWidth(5);
        TestPage page;
        // Guards the premise: the saved height really is below the header's minimum, so a load
        // that applied the minimum would change it and be noticed.
        QVERIFY(height < page.cartoTable()->verticalHeader()->minimumSectionSize());
        QVERIFY(page.populateFromBdd());
        QCOMPARE(page.cartoTable()->rowHeight(5), height);
        QCOMPARE(page.cartoTable()->columnWidth(5), width);
        // A size altered while loading would count as a change and have the page write a map the
        // user never touched.
        QVERIFY(!page.hasUnsavedChanges());
    }

    // The map's destructive actions, each undone, saved and loaded again:
    // the store holds the map as it was. Deletions that touch the header
    // bands are refused, with a message, and change nothing.
    void deletionsComeBackWhole_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<bool>("refused");
        QTest::newRow("last row") << "rows" << QRect(2, 11, 1, 1) << false;
        QTest::newRow("two rows") << "rows" << QRect(3, 4, 2, 2) << false;
        // The selected cell is in column 7, away from the 2 x 2 block at rows 5 and 6, but its row
        // cuts through that block. Undo has to give the block its full height back.
        QTest::newRow("row through a merged block") << "rows" << QRect(7, 6, 1, 1) << false;
        QTest::newRow("last column") << "columns" << QRect(9, 4, 1, 1) << false;
        QTest::newRow("two columns") << "columns" << QRect(3, 5, 2, 1) << false;
        QTest::newRow("column through header and situation blocks") << "columns" << QRect(5, 8, 1, 1) << false;
        QTest::newRow("header rows 0 to 2") << "rows" << QRect(4, 0, 1, 3) << true;
        // Row 3 could be deleted alone; the selection is refused as a whole because it also holds
        // row 2.
        QTest::newRow("rows 2 and 3") << "rows" << QRect(6, 2, 1, 2) << true;
        QTest::newRow("counter row") << "rows" << QRect(0, 1, 1, 1) << true;
        QTest::newRow("danger columns 0 to 2") << "columns" << QRect(0, 6, 3, 1) << true;
        QTest::newRow("column 2") << "columns" << QRect(2, 8, 1, 1) << true;
        QTest::newRow("clear a block") << "clear" << QRect(3, 3, 4, 4) << false;
        // Clearing and cutting contents are allowed in the bands, unlike deleting their lines.
        QTest::newRow("clear the counters") << "clear" << QRect(0, 1, 3, 1) << false;
        QTest::newRow("cut a block") << "cut" << QRect(4, 5, 3, 2) << false;
        QTest::newRow("cut header cells") << "cut" << QRect(0, 3, 3, 2) << false;
    }

    // One page builds and saves a rich map, a second loads it, acts on it and undoes, and a third
    // loads what the second saved. The same textual snapshot has to hold at every stage.
    void deletionsComeBackWhole()
    {
        QFETCH(QString, action);
        QFETCH(QRect, selection);
        QFETCH(bool, refused);
        {
            // In a scope of its own, so that this page is gone before the next one loads the map.
            TestPage made;
            QVERIFY(made.populateFromBdd());
            made.createEmptyTable(12, 10);
            ZylCartoMainTable *grid = made.cartoTable();
            // Every cell gets its own position as text, so that a misplaced cell shows in the
            // snapshot. The three counters in row 1 are left out, as the page computes them.
            for (int r = 0; r < 12; ++r)
                for (int c = 0; c < 10; ++c)
                    if (r != 1 || c > 2)
                        grid->item(r, c)->setText(QStringLiteral("%1,%2").arg(r).arg(c));
            // This cell lies under the block merged from (5, 4). It still counts: the page that
            // loads the map is expected to show p1 = 1.
            grid->item(5, 5)->setText(QStringLiteral("1"));
            grid->setSpan(0, 3, 1, 4); // a first-level header over four columns
            grid->setSpan(3, 0, 3, 1); // a generic danger over three rows
            grid->setSpan(5, 4, 2, 2); // situations merged over two rows and columns
            grid->item(0, 3)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#123456")));
            grid->item(5, 4)->setData(ZylExtendedItem::FillColorRole, QColor(Qt::yellow));
            // Qt reads eight digits as alpha, red, green, blue, so this is a red at about half
            // opacity and shows whether the alpha survives saving.
            grid->item(4, 5)->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#80ff0000")));
            // The notes sit on row 6, whose height is also changed below: deleting that row has to
            // bring back texts, notes and size together.
            setNotes(grid, 6, 8, {"remarque", "sous-système", "item", "situation"});
            grid->setRowHeight(6, 47);
            grid->setColumnWidth(5, 83);
            QVERIFY(made.writeMap());
        }
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // Taken from the loaded map rather than the built one, so that the comparisons below start
        // from what the store gave.
        const QString before = gridState(*grid);
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("p1 = 1"));

        select(grid, selection);
        if (action == "rows")
            page.deleteEntireRows();
        else if (action == "columns")
            page.deleteEntireColumns();
        else if (action == "clear")
            page.deleteContents();
        else
            page.cut();
        if (refused) {
            QCOMPARE(page.modal, QStringList({"QMessageBox"}));
            QCOMPARE(page.getUndoStack()->count(), 0);
        } else {
            QVERIFY(page.modal.isEmpty());
            // Without this check an action that did nothing would pass, since there would be
            // nothing to undo.
            QVERIFY(gridState(*grid) != before);
            page.getUndoStack()->undo();
        }
        QCOMPARE(gridState(*grid), before);
        // The panes show the grid's merged blocks.
        for (const QRect &block : grid->getAllSpanedCells()) {
            // A deletion and its undo change spans on the grid, and each pane keeps its own copy;
            // a pane left behind would draw blocks that the grid no longer has.
            for (QTableView *pane : {static_cast<QTableView *>(grid->topLeftTable()),
                                     static_cast<QTableView *>(grid->topRightTable()),
                                     static_cast<QTableView *>(grid->bottomLeftTable())}) {
                QCOMPARE(pane->rowSpan(block.top(), block.left()), block.height());
                QCOMPARE(pane->columnSpan(block.top(), block.left()), block.width());
            }
        }

        QVERIFY(page.writeMap());
        // Saves and reloads after the undo: a map can look right on screen and still be stored
        // wrongly.
        TestPage again;
        QVERIFY(again.populateFromBdd());
        QCOMPARE(gridState(*again.cartoTable()), before);
    }

    void deletionReachingUnselectedLinesAsksFirst_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("rows"); // else columns
        QTest::addColumn<int>("first"); // lines selected by their headers
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("named"); // the lines the question names; empty: no question
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("removed");
        // Two generic dangers, over rows 4-7 and 8-11 as the user counts them.
        QTest::newRow("one row of a band, no (menu)") << "menu" << true << 6 << 6 << "4-6" << false << 0;
        QTest::newRow("one row of a band, yes (shortcut)") << "shortcut" << true << 6 << 6 << "4-6" << true << 4;
        // Indexes 5 to 8 are the user's rows 6 to 9. They touch both bands, rows 4-7 and 8-11, so
        // eight rows would go, and the question names the four that were not selected: 4-5 and
        // 10-11.
        QTest::newRow("rows across two bands, no (shortcut)") << "shortcut" << true << 5 << 8 << "4-5, 10-11" << false << 0;
        QTest::newRow("rows across two bands, yes (context menu)") << "context" << true << 5 << 8 << "4-5, 10-11" << true << 8;
        QTest::newRow("exactly a band (menu)") << "menu" << true << 3 << 6 << "" << true << 4;
        // The selection is the whole band, so no question is asked. The answer is set to No on
        // purpose: the four rows must go without it being consulted.
        QTest::newRow("exactly a band (shortcut)") << "shortcut" << true << 7 << 10 << "" << false << 4;
        // Two functions, over columns 4-6 and 7-8.
        QTest::newRow("one column of a function, no (menu)") << "menu" << false << 4 << 4 << "4, 6" << false << 0;
        // Index 4 is the user's column 5, in the middle of columns 4-6. The other two are not
        // adjacent and are listed apart, "4, 6", rather than as a range.
        QTest::newRow("one column of a function, yes (context menu)") << "context" << false << 4 << 4 << "4, 6" << true << 3;
        QTest::newRow("columns across two functions, no (shortcut)") << "shortcut" << false << 5 << 6 << "4-5, 8" << false << 0;
        QTest::newRow("exactly a function (shortcut)") << "shortcut" << false << 6 << 7 << "" << false << 2;
    }

    // A merged block widens a deletion of lines to every line it covers: the
    // user is asked first, told which lines were not selected, and No deletes
    // nothing.
    void deletionReachingUnselectedLinesAsksFirst()
    {
        QFETCH(QString, path);
        QFETCH(bool, rows);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, named);
        QFETCH(bool, answer);
        QFETCH(int, removed);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // Rows 3 to 10 belong to the two dangers and rows 11 to 13 to none; columns 3 to 7 are
        // shared between the two functions.
        page.createEmptyTable(14, 8);
        ZylCartoMainTable *grid = page.cartoTable();
        for (int r = 3; r < 14; ++r)
            for (int c = 3; c < 8; ++c)
                grid->item(r, c)->setText(QStringLiteral("%1,%2").arg(r).arg(c));
        grid->item(3, 0)->setText(QStringLiteral("Incendie"));
        grid->setSpan(3, 0, 4, 1);
        grid->item(7, 0)->setText(QStringLiteral("Explosion"));
        grid->setSpan(7, 0, 4, 1);
        grid->item(0, 3)->setText(QStringLiteral("Stockage"));
        grid->setSpan(0, 3, 1, 3);
        grid->item(0, 6)->setText(QStringLiteral("Transfert"));
        grid->setSpan(0, 6, 1, 2);
        const QString before = gridState(*grid);
        // The answer is set beforehand, since a test cannot click in a question that blocks it.
        page.reachAnswer = answer;
        page.resize(1280, 800); // room for the whole menu bar, whose menus hold the shortcuts
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));

        grid->clearSelection();
        // One index at each end is enough: the Rows or Columns flag widens the selection to
        // complete lines, as a click on their headers does. The lines therefore include the merged
        // band cells.
        const QModelIndex from = rows ? grid->model()->index(first, 0) : grid->model()->index(0, first);
        const QModelIndex to = rows ? grid->model()->index(last, 0) : grid->model()->index(0, last);
        grid->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::Select
                                           | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::Columns));
        if (path == "menu") {
            (rows ? page.deleteRowsAction : page.deleteColumnsAction)->trigger();
        } else if (path == "shortcut") {
            grid->setFocus();
            QTest::keySequence(grid, QKeySequence(rows ? QStringLiteral("Ctrl+Del") : QStringLiteral("Ctrl+Shift+Del")));
        } else {
            QMenu *remove = nullptr;
            for (QAction *action : grid->contextMenu()->actions()) {
                if (action->text() == QLatin1String("Supprimer"))
                    remove = action->menu();
            }
            QVERIFY(remove);
            for (QAction *action : remove->actions()) {
                if (action->text() == (rows ? QLatin1String("Ligne") : QLatin1String("Colonne")))
                    action->trigger();
            }
        }

        if (named.isEmpty()) {
            QVERIFY(page.reachQuestions.isEmpty());
        } else {
            QCOMPARE(page.reachQuestions.size(), 1);
            const QString question = page.reachQuestions.first();
            // The colon before and the full stop after pin the complete list: "4-6" would not be
            // accepted as part of a longer one.
            QVERIFY2(question.contains(rows ? QStringLiteral("lignes") : QStringLiteral("colonnes"))
                         && question.contains(": " + named + "."),
                     qPrintable(question));
        }
        QCOMPARE(rows ? grid->rowCount() : grid->columnCount(), (rows ? 14 : 8) - removed);
        // However many lines go, the deletion is one command, so a single undo brings them all
        // back.
        QCOMPARE(page.getUndoStack()->count(), removed ? 1 : 0);
        if (removed)
            page.getUndoStack()->undo();
        // Holds for both answers: No has changed nothing, and after Yes the undo has restored
        // everything.
        QCOMPARE(gridState(*grid), before);
    }

    // Edits and removes notes through the page's commands, which go into the undo history, first
    // on a situation cell and then on a header cell, where a different editor opens.
    void commentInsertionAndRemovalUndo()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        // The notes are listed as remark, subsystem, item and situation, the order that setNotes()
        // and notes() use throughout.
        const QStringList original({"r", "s", "i", "d"});
        setNotes(grid, 5, 5, original);
        select(grid, QRect(5, 5, 1, 1));

        page.insertCommentaire();
        ZylCartoCommentsBottomRight *editor = grid->commentsBottomRight();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->remarqueEdit()->toPlainText(), QStringLiteral("r"));
        // Changes one field of four: the others must come back from the editor untouched.
        editor->sousSystemeEdit()->setText(QStringLiteral("changed"));
        editor->validateButton()->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(notes(grid, 5, 5), QStringList({"r", "changed", "i", "d"}));
        page.getUndoStack()->undo();
        QCOMPARE(notes(grid, 5, 5), original);

        // The selection still stands on (5, 5), so the removal acts on the same cell and empties
        // its four notes together.
        page.removeCommentaire();
        QCOMPARE(notes(grid, 5, 5), QStringList({"", "", "", ""}));
        page.getUndoStack()->undo();
        QCOMPARE(notes(grid, 5, 5), original);

        // A header cell opens the remark editor of the bands.
        select(grid, QRect(4, 1, 1, 1));
        page.insertCommentaire();
        QVERIFY(grid->commentsText()->isVisible());
        QVERIFY(!editor->isVisible());
        grid->commentsText()->textEdit()->setPlainText(QStringLiteral("titre"));
        grid->commentsText()->validateButton()->click();
        // The bands' editor has a single text, kept in the first note.
        QCOMPARE(grid->item(1, 4)->data(ZylExtendedItem::Note1Role).toString(), QStringLiteral("titre"));
        QVERIFY(!grid->commentsText()->isVisible());
    }

    // Opens the notes with showComment() instead of the page's command. Cancel must drop what was
    // typed, while validation writes to the cell without adding anything to the undo stack.
    void noteEditorWritesOutsideTheUndoHistory()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        setNotes(grid, 6, 6, {"r", "s", "i", "d"});
        select(grid, QRect(6, 6, 1, 1));
        grid->showComment();
        ZylCartoCommentsBottomRight *editor = grid->commentsBottomRight();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->sousSystemeEdit()->text(), QStringLiteral("s"));
        QCOMPARE(editor->itemRisqueEdit()->text(), QStringLiteral("i"));
        QCOMPARE(editor->situationRisqueEdit()->text(), QStringLiteral("d"));
        editor->remarqueEdit()->setPlainText(QStringLiteral("nothing"));
        editor->cancelButton()->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(notes(grid, 6, 6), QStringList({"r", "s", "i", "d"}));

        grid->showComment();
        // All four fields are emptied, because a cell with one note left would still open the
        // editor in the last step.
        editor->remarqueEdit()->clear();
        editor->sousSystemeEdit()->clear();
        editor->itemRisqueEdit()->clear();
        editor->situationRisqueEdit()->clear();
        editor->validateButton()->click();
        QCOMPARE(notes(grid, 6, 6), QStringList({"", "", "", ""}));
        QCOMPARE(page.getUndoStack()->count(), 0);
        // Without notes there is nothing to see.
        grid->showComment();
        QVERIFY(!editor->isVisible());
    }

    void noteEditorOpensBesideTheCell()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // Tall enough for the whole new map: its last row is near the bottom.
        page.resize(900, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ZylCartoMainTable *grid = page.cartoTable();
        ZylCartoCommentsBottomRight *editor = grid->commentsBottomRight();
        // Puts a note on the cell, as the editor does not open without one, shows it, and returns
        // the editor's rectangle with the cell's. The cell is mapped to screen coordinates, those
        // in which a window's geometry() is given.
        auto openAt = [&](int row, int column) {
            setNotes(grid, row, column, {"note", "", "", ""});
            select(grid, QRect(column, row, 1, 1));
            grid->showComment();
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            return qMakePair(editor->geometry(), QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()));
        };
        // In the open: right of the cell, at its own size.
        const auto middle = openAt(4, 4);
        // The place in the open also serves as the reference for the height expected near the
        // bottom.
        QVERIFY(middle.first.left() > middle.second.right());
        // Near the right edge: left of the cell.
        const auto right = openAt(4, 8);
        QCOMPARE(right.first.size(), QSize(250, 180));
        QVERIFY(right.first.right() < right.second.left());
        // Near the bottom: 180 pixels higher than in the open.
        const auto bottom = openAt(14, 4);
        // In the open, the editor keeps a fixed vertical offset from its cell. Near the bottom it
        // keeps that offset less its own height of 180: if the cell is 300 pixels lower, the
        // editor must be 120 lower.
        QCOMPARE(bottom.first.top(), middle.first.top() + (bottom.second.top() - middle.second.top()) - 180);
    }

    // Under the application's style the note editors' fixed 50 x 30 buttons
    // cannot hold "Valider" and "Annuler": the text is cut at its end, not on
    // both sides, and reads whole in a tool tip.
    void noteEditorButtonsCutTheirTextsAtTheEnd()
    {
        QFile style(QStringLiteral(":Tables/zyltables/resources/zylstyle.qss"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
        TestPage page;
        ZylCartoMainTable *grid = page.cartoTable();
        const QList<QPushButton *> buttons = {grid->commentsText()->validateButton(),
                                              grid->commentsText()->cancelButton(),
                                              grid->commentsBottomRight()->validateButton(),
                                              grid->commentsBottomRight()->cancelButton()};
        for (QPushButton *button : buttons) {
            // A style sheet takes effect when the widget is polished, normally at its first
            // showing. These buttons are not shown, so polishing is forced before sizes and fonts
            // are read.
            button->ensurePolished();
            QCOMPARE(button->size(), QSize(50, 30));
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The room left for the text once the style's borders and padding are taken off, which
            // is less than the button's 50 pixels.
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // Guards the premise: were the text to fit, there would be no cut to check.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) > room.width(), qPrintable(button->text()));

            auto *elided = qobject_cast<ZylElidedPushButton *>(button);
            QVERIFY2(elided, qPrintable(button->text()));
            const QString shown = elided->shownText();
            // 0x2026 is the ellipsis character. Without it, what is shown must be the beginning of
            // the text, which fails when the cut is made at the front or on both sides.
            QVERIFY2(shown.endsWith(QChar(0x2026)) && button->text().startsWith(shown.chopped(1)), qPrintable(shown));
            // Clears a tip left by the previous button, so that the text read below comes from
            // this one.
            QToolTip::hideText();
            QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(button, &tip);
            QCOMPARE(QToolTip::text(), button->text());
            QToolTip::hideText();
        }
        // The style sheet belongs to the application, not to the page, and would otherwise stay in
        // force for the tests that follow.
        qApp->setStyleSheet(QString());
    }

    // Merging must keep the top left cell's own item with its notes and border, not just its text.
    void mergingKeepsAFullCellItem()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(5, 5)->setText(QStringLiteral("2"));
        setNotes(grid, 5, 5, {"r", "s", "i", "d"});
        grid->item(5, 5)->setData(ZylExtendedItem::BorderAllRole, true);
        select(grid, QRect(5, 5, 2, 2));
        page.fusion();
        QCOMPARE(grid->rowSpan(5, 5), 2);
        QCOMPARE(grid->topRightTable()->columnSpan(5, 5), 2);
        // A plain table item would show the same text but is not the type that carries the map's
        // roles, so the type is checked as well.
        QVERIFY(dynamic_cast<ZylExtendedItem *>(grid->item(5, 5)));
        QCOMPARE(text(grid, 5, 5), QStringLiteral("2"));
        QCOMPARE(notes(grid, 5, 5), QStringList({"r", "s", "i", "d"}));
        QVERIFY(grid->item(5, 5)->data(ZylExtendedItem::BorderAllRole).toBool());
    }

    void cellDragMovesTheBlock()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        grid->item(4, 4)->setText(QStringLiteral("1"));
        grid->item(4, 5)->setText(QStringLiteral("2"));
        select(grid, QRect(4, 4, 2, 1));
        std::unique_ptr<QMimeData> data(grid->model()->mimeData(
            {grid->model()->index(4, 4), grid->model()->index(4, 5)}));
        // Row 8, column 6 receives the first cell and the second lands beside it in column 7. The
        // source is emptied: a drag inside the map moves cells, it does not copy them.
        page.dragDropSlot(*data, 8, 6);
        QCOMPARE(text(grid, 8, 6), QStringLiteral("1"));
        QCOMPARE(text(grid, 8, 7), QStringLiteral("2"));
        QCOMPARE(text(grid, 4, 4), QString());
        // Emptying the source and filling the target make one command, so a single undo reverses
        // both.
        page.getUndoStack()->undo();
        QCOMPARE(text(grid, 4, 4), QStringLiteral("1"));
        QCOMPARE(text(grid, 8, 6), QString());
        page.getUndoStack()->redo();
        QCOMPARE(text(grid, 8, 7), QStringLiteral("2"));
        // Tree items are for the bands, once those drops exist.
        QMimeData tree;
        tree.setData(QStringLiteral("bdd-danger"), QByteArray());
        const int commands = page.getUndoStack()->count();
        page.dragDropSlot(tree, 5, 0);
        QCOMPARE(page.getUndoStack()->count(), commands);
    }

    void dragsAreAcceptedByFormat_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("grid, cells") << "grid" << "cell" << true;
        QTest::newRow("grid, danger tree") << "grid" << "bdd-danger" << false;
        QTest::newRow("grid, system tree") << "grid" << "bdd-systeme" << false;
        QTest::newRow("row band, danger tree") << "rows" << "bdd-danger" << true;
        QTest::newRow("row band, system tree") << "rows" << "bdd-systeme" << false;
        // Cells can be dropped on the band as well as on the grid; what the bands refuse is the
        // other band's tree.
        QTest::newRow("row band, cells") << "rows" << "cell" << true;
        QTest::newRow("column band, system tree") << "columns" << "bdd-systeme" << true;
        QTest::newRow("column band, danger tree") << "columns" << "bdd-danger" << false;
        QTest::newRow("column band, text") << "columns" << "text/plain" << false;
    }

    // A drag from another program has no source object: formats alone decide.
    void dragsAreAcceptedByFormat()
    {
        QFETCH(QString, view);
        QFETCH(QString, format);
        QFETCH(bool, accepted);
        TestPage page;
        QVERIFY(page.populateFromBdd());
        ZylCartoMainTable *grid = page.cartoTable();
        QAbstractItemView *target = view == "grid" ? static_cast<QAbstractItemView *>(grid)
                                    : view == "rows" ? static_cast<QAbstractItemView *>(grid->bottomLeftTable())
                                                     : static_cast<QAbstractItemView *>(grid->topRightTable());
        // The content is a dummy byte, since acceptance is decided before anything is read from
        // the data.
        QMimeData data;
        data.setData(format, QByteArray("x"));
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent to the viewport, where Qt delivers the drag events of a scroll area; the view
        // handles them from there.
        QApplication::sendEvent(target->viewport(), &event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    // Scrolls fully to the right and walks the cursor left. At every step the grid must scroll far
    // enough for the current cell to clear the fixed columns drawn over its left edge.
    void cursorComesOutFromUnderTheBand()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        // Narrower than the map, so that there is something to scroll; the check on the scroll
        // value below confirms it.
        page.resize(700, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ZylCartoMainTable *grid = page.cartoTable();
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        const int scrolled = grid->horizontalScrollBar()->value();
        QVERIFY(scrolled > 0);
        grid->setCurrentCell(6, 6);
        grid->setFocus();
        // Width of the three fixed columns that cover the grid's left edge. A cell starting before
        // it would be partly hidden, although the view counts that area as visible.
        const int cornerWidth = grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2);
        // Three steps, from column 6 to column 3, the first one outside the band.
        for (int column = 6; column > 3; --column) {
            QTest::keyClick(grid, Qt::Key_Left);
            QCOMPARE(grid->currentColumn(), column - 1);
            const QRect cell = grid->visualRect(grid->model()->index(6, column - 1));
            QVERIFY2(cell.left() >= cornerWidth, qPrintable(QString::number(cell.left())));
        }
        // The column band has a scroll bar of its own and must follow the grid, or headers would
        // stand above the wrong columns.
        QCOMPARE(grid->topRightTable()->horizontalScrollBar()->value(), grid->horizontalScrollBar()->value());
    }

    void contextMenusOfferTheMapEntries()
    {
        TestPage page;
        // Lists a menu's texts in order, with "|" for separators, so that grouping is compared
        // too.
        auto titles = [](QMenu *menu) {
            QStringList texts;
            for (QAction *action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
            return texts;
        };
        ZylCartoMainTable *grid = page.cartoTable();
        QCOMPARE(titles(grid->contextMenu()), QStringList({"Copier", "Coller", "Ajouter", "Supprimer", "|",
                                                          "Voir commentaire", "Scénarios", "|", "Fusionner",
                                                          "Dé-fusionner", "|"}));
        QCOMPARE(titles(grid->bottomLeftTable()->contextMenu()),
                 QStringList({"Copier", "Coller", "Ajouter", "Supprimer", "|", "Fusionner", "Dé-fusionner", "|",
                              "Voir commentaire"}));
        // The column band's comment removal reaches the page like the row band's.
        QVERIFY(page.populateFromBdd());
        setNotes(grid, 1, 4, {"a", "b", "c", "d"});
        select(grid, QRect(4, 1, 1, 1));
        // Position 3 is "Supprimer", after "Copier", "Coller" and "Ajouter". The titles compared
        // next make sure that it is the right submenu.
        QMenu *remove = grid->topRightTable()->contextMenu()->actions().at(3)->menu();
        QCOMPARE(titles(remove), QStringList({"Colonne", "Commentaire"}));
        remove->actions().at(1)->trigger();
        QCOMPARE(notes(grid, 1, 4), QStringList({"", "", "", ""}));
    }

    void laterWindowsAreNotYetAvailable()
    {
        TestPage page;
        QVERIFY(page.populateFromBdd());
        select(page.cartoTable(), QRect(5, 5, 1, 1)); // the link windows open on a situation cell
        // Starts a series of five openings, one by action and four by slot, matched at the end by
        // two entries in modal and three in shown.
        page.chooserAction->trigger();
        // Calling by name works whatever the slot's access, and returns false when no such slot
        // exists, so a renamed slot fails here and not silently.
        QVERIFY(QMetaObject::invokeMethod(&page, "seeScenarioSlot"));
        QVERIFY(QMetaObject::invokeMethod(&page, "showScenarioSupressorSlot"));
        QVERIFY(QMetaObject::invokeMethod(&page, "hierarchicalEditorSlot"));
        QVERIFY(QMetaObject::invokeMethod(&page, "denombrementLevel1OpenSlot"));
        QCOMPARE(page.modal, QStringList({"ZylLinkScenarioWidget", "ZylAssociatedScenarioWidget"}));
        QCOMPARE(page.shown, QStringList({"ZylSupressAssociatedScenarioWidget", "QQuickWidget",
                                          "qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel1.qml"}));
    }

    // Exports the map to PDF, turns the page into an image with pdftoppm and looks for the colour
    // of a type-1 situation and for dark text, because a PDF with the right page count could still
    // be blank.
    void exportPrintsTheWholeMap()
    {
        // Declared before the page and so removed after it, together with the PDF and the picture.
        QTemporaryDir dir;
        TestPage page;
        QVERIFY(page.populateFromBdd());
        page.cartoTable()->item(5, 5)->setText(QStringLiteral("1"));
        page.cartoTable()->item(5, 5)->setData(ZylExtendedItem::PageIntRole, 3);
        // Stands in for the file the user would choose, so that no dialog is needed.
        page.pdfPath = dir.filePath(QStringLiteral("map.pdf"));
        page.exportationSlot(QStringLiteral("pdf_singlepage"));
        QCOMPARE(page.shown, QStringList({"pdf_singlepage"}));
        QCOMPARE(pdfInfo(page.pdfPath, QStringLiteral("Pages")), QStringLiteral("1"));
        // At 72 dots per inch one pixel is one PDF point. execute() waits for the program to end,
        // so the picture is complete when it is read.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {"-png", "-r", "72", page.pdfPath, dir.filePath(QStringLiteral("map"))});
        // pdftoppm adds the page number to the name it is given. If the program cannot be run
        // there is no such file, and the check on the null image fails.
        const QImage picture(dir.filePath(QStringLiteral("map-1.png")));
        QVERIFY(!picture.isNull());
        int magenta = 0;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor color = picture.pixelColor(x, y);
                // A comparison adds 0 or 1. The ranges leave room for softened edges instead of
                // asking for pure magenta.
                magenta += color.red() > 200 && color.green() < 60 && color.blue() > 200;
                // The two counts do not overlap: qGray() weighs red 11, green 16 and blue 5 out of
                // 32, so the darkest pixel counted as magenta, (201, 0, 201), gives 100 and is not
                // below the limit.
                dark += qGray(color.rgb()) < 100;
            }
        }
        QVERIFY(magenta > 20); // the type-1 situation and the p1 counter
        QVERIFY(dark > 100);   // texts
    }

private:
    // Owned here and null between tests: init() fills it and cleanup() empties it.
    std::unique_ptr<StoreFixture> m_store;
    // The analysis that init() created in the present store; -1 stands for none, and init() fails
    // on a negative value.
    int m_analyse = -1;
};

// Provides main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestCartoPage)
#include "tst_cartopage.moc"
