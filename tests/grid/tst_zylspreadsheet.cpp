/*
 * Drives a ZylDemoSpreadSheet page through its slots, named actions, menus, clipboard and editors,
 * then checks the table, the undo stack and the saved section sizes. Qt Test calls init() before
 * each test and data row, so a test starts from a fresh 50 by 20 page with an empty history. Many
 * tests take a gridState() snapshot, change the grid, undo, and expect the same snapshot again.
 * Blocks are QRects with x and width counting columns, y and height counting rows, while item()
 * and setCurrentCell() take the row first.
 */
#include "FrenchQLineEdit.h"
#include "GridState.h"
#include "RowsColsWidget.h"
#include "ZylBaseTableWidget.h"
#include "ZylDemoSpreadSheet.h"
#include "ZylTextEditorDelegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

QStringList entries(const QMenu *menu)
{
    QStringList list;
    // Submenus appear here by their title, like plain entries, so a menu's order can be checked in
    // one list.
    for (QAction *action : menu->actions())
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

QMenu *subMenu(const QMenu *menu, const QString &title)
{
    // Titles are compared with their mnemonic ampersand, so "Fo&rmat" matches and "Format" does
    // not. The result is null when no submenu has that title.
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QMenu *topMenu(ZylDemoSpreadSheet &page, const QString &title)
{
    for (QAction *action : page.menuBar->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

QMimeData *dragOf(ZylBaseTableWidget &table, const QRect &block)
{
    class Access : public ZylBaseTableWidget
    {
    public:
        static QMimeData *drag(ZylBaseTableWidget &t, const QList<QTableWidgetItem *> &items)
        {
            // mimeData() is protected, so its address can only be taken through a derived class.
            // The resulting member pointer still applies to a plain table, and the call stays
            // virtual. The caller owns the returned data.
            return (t.*(&Access::mimeData))(items);
        }
    };
    QList<QTableWidgetItem *> items;
    for (int r = block.top(); r <= block.bottom(); ++r)
        for (int c = block.left(); c <= block.right(); ++c)
            items << table.item(r, c);
    return Access::drag(table, items);
}

// Runs when the next modal window opens: reads its text, then closes it.
void closeNextModal(QString *text)
{
    // The timer fires once an event loop runs, which is the modal window's own loop. It must
    // therefore be armed before the call that opens the window, and the string must live until
    // that call returns.
    QTimer::singleShot(0, [text] {
        QWidget *modal = QApplication::activeModalWidget();
        // A QMessageBox is a QDialog too, so it has to be tested first. Another dialog is rejected
        // and leaves the text untouched.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            *text = box->text();
            box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        }
    });
}

// A page that records what the new-table window asks for.
class RecordingPage : public ZylDemoSpreadSheet
{
public:
    using ZylDemoSpreadSheet::ZylDemoSpreadSheet;
    void createEmptyTable(int rows, int columns) override
    {
        // Keeps the request as it came, columns as width and rows as height, before the count
        // passed on is raised to at least 1.
        requested = QSize(columns, rows);
        ZylDemoSpreadSheet::createEmptyTable(rows, qMax(columns, 1));
    }
    QSize requested;
};

} // namespace

class TestZylSpreadSheet : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void actions();
    void deletedWithUndoHistory();
    void enablingBySelection();
    void menus();
    void backCallsCloseRequired();
    void newTableWindow_data();
    void newTableWindow();
    void newTableWithColumnsFixed();
    void editThroughDelegate();
    void editThroughTheView();
    void clipboardRoundTrips();
    void pasteFromSpreadsheetProgram();
    void rowsAndColumns();
    void nothingSelectedDeletesNothing();
    void deletionBeyondTheSelectionAsksFirst_data();
    void deletionBeyondTheSelectionAsksFirst();
    void dragAndDrop();
    void mergeAndUnmerge();
    void bordersFamily();
    void bordersOnMergedBlockEdge();
    void bordersAndNotesArePainted();
    void alignmentAndCancelledColour();
    void referenceSizesFollowDraggedSections();

private:
    // Owns the page. The helpers below look up the table and stack through it on each call, so
    // they follow the page when init() replaces it and can't be used once a test has reset it.
    std::unique_ptr<ZylDemoSpreadSheet> m_page;
    ZylBaseTableWidget *table() const { return m_page->table; }
    QUndoStack *stack() const { return m_page->getUndoStack(); }
    void fill();
};

void TestZylSpreadSheet::init()
{
    m_page.reset(new ZylDemoSpreadSheet(50, 20));
    m_page->resize(900, 600);
}

void TestZylSpreadSheet::fill()
{
    // Covers rows and columns 0 to 5, each cell holding its own "row,column", so a moved cell
    // still tells where it came from. Setting the text on the items directly adds nothing to the
    // undo stack.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            table()->item(r, c)->setText(QStringLiteral("%1,%2").arg(r).arg(c));
}

void TestZylSpreadSheet::actions()
{
    const QList<QAction *> actions = m_page->allActions();
    QCOMPARE(actions.size(), 53);
    QStringList texts;
    // Keeps the actions that have a shortcut, 13 of the 53, in the order of allActions().
    // toString() gives the portable form, so the expected names don't depend on the system's
    // language.
    for (QAction *action : actions)
        if (!action->shortcut().isEmpty())
            texts << action->text() + QStringLiteral("=") + action->shortcut().toString();
    QCOMPARE(texts, QStringList({"&Retour=Ctrl+Q", "Annuler=Ctrl+Z", "Rétablir=Ctrl+Y", "&Copier=Ctrl+C",
                                 "C&ouper=Ctrl+X", "&Coller=Ctrl+V", "&Supprimer=Del", "&Ligne(s)=Ctrl+Del",
                                 "C&olonne(s)=Ctrl+Shift+Del", "Tout sélectionner=Ctrl+A",
                                 "Insérer &ligne(s)=Ctrl+Shift+R", "Insérer &Colonnes=Ctrl+Shift+C",
                                 "Sauver le tableau=Ctrl+S"}));
    for (QAction *action : actions) {
        QVERIFY(!action->isCheckable());
        QVERIFY(action->icon().isNull());
    }
    // The undo actions follow the stack.
    QVERIFY(!m_page->action("undo")->isEnabled());
    table()->item(0, 0)->setSelected(true);
    m_page->alignCenter();
    QVERIFY(m_page->action("undo")->isEnabled());
    // While there is a command to undo, the action shows that command's text; with none left it
    // falls back to "Annuler", as checked below.
    QCOMPARE(m_page->action("undo")->text(), QStringLiteral("Alignement"));
    QVERIFY(!m_page->action("redo")->isEnabled());
    m_page->action("undo")->trigger();
    QCOMPARE(m_page->action("undo")->text(), QStringLiteral("Annuler"));
    QCOMPARE(m_page->action("redo")->text(), QStringLiteral("Alignement"));
    QVERIFY(m_page->action("redo")->isEnabled());
}

// The stack empties itself while the page's children are deleted and
// announces its new texts: nothing of the page may run then (the sanitizer
// build reports a member access on the destroyed page).
void TestZylSpreadSheet::deletedWithUndoHistory()
{
    table()->item(0, 0)->setSelected(true);
    // Two commands with one undone leave something on both sides of the stack's index, so undo and
    // redo texts both have to change when the stack is cleared.
    m_page->alignCenter();
    m_page->alignLeft();
    stack()->undo();
    QVERIFY(stack()->canUndo() && stack()->canRedo());
    // A QPointer becomes null when its object is destroyed, which shows that the stack goes away
    // with the page.
    QPointer<QUndoStack> stackGone(stack());
    m_page.reset();
    QVERIFY(stackGone.isNull());
}

void TestZylSpreadSheet::enablingBySelection()
{
    const QList<QAction *> actions = m_page->allActions();
    auto enabledCount = [&] {
        int count = 0;
        for (QAction *action : actions)
            count += action->isEnabled() ? 1 : 0;
        return count;
    };
    QVERIFY(!m_page->action("copy")->isEnabled());
    QVERIFY(m_page->action("selectAll")->isEnabled());
    QVERIFY(m_page->action("font")->isEnabled());
    QVERIFY(m_page->action("addComment")->isEnabled());
    QVERIFY(m_page->action("removeComment")->isEnabled());
    // The page starts with no selection, yet font and the two comment actions are enabled. The
    // counts below are relative to this state.
    const int initial = enabledCount();

    table()->setCurrentCell(2, 3);
    QVERIFY(m_page->action("copy")->isEnabled());
    // 27 - 3 = 24 newly enabled.
    QCOMPARE(enabledCount(), initial + 24); // 27 selection actions, font and the two comment ones already on

    table()->clearSelection();
    QVERIFY(!m_page->action("alignCenter")->isEnabled());
    QVERIFY(!m_page->action("font")->isEnabled());
    QVERIFY(!m_page->action("addComment")->isEnabled());
    QVERIFY(m_page->action("fusion")->isEnabled());
    QVERIFY(m_page->action("defusion")->isEnabled());
    // Clearing a selection does not lead back to the starting state: font and the two comment
    // actions, on at first, are now off, hence 3 fewer.
    QCOMPARE(enabledCount(), initial - 3);
}

void TestZylSpreadSheet::menus()
{
    QStringList titles;
    for (QAction *action : m_page->menuBar->actions())
        titles << action->text();
    QCOMPARE(titles, QStringList({"&Tableau", "&Editer", "&Supprimer", "&Insérer", "Fo&rmat", "Affichage",
                                  "Commentaire"}));
    QMenu *tableMenu = topMenu(*m_page, "&Tableau");
    QCOMPARE(entries(tableMenu), QStringList({"Sauver le tableau", "Exporter", "Créer un tableau vide", "&Retour"}));
    QMenu *exportMenu = subMenu(tableMenu, "Exporter");
    QCOMPARE(entries(exportMenu), QStringList({"Mode page unique", "Mode multi-page", "-", "Excel", "CSV"}));
    QCOMPARE(entries(subMenu(exportMenu, "Mode page unique")), QStringList({"Image", "PDF", "Imprimer"}));
    QCOMPARE(entries(topMenu(*m_page, "&Editer")),
             QStringList({"Annuler", "Rétablir", "-", "&Copier", "C&ouper", "&Coller", "-", "Tout sélectionner",
                          "Sélectionner la li&gne courante", "Sélectionner la Co&lonne courante"}));
    QCOMPARE(entries(topMenu(*m_page, "&Supprimer")), QStringList({"&Supprimer", "&Ligne(s)", "C&olonne(s)"}));
    QCOMPARE(entries(topMenu(*m_page, "&Insérer")), QStringList({"Insérer &ligne(s)", "Insérer &Colonnes"}));
    QMenu *format = topMenu(*m_page, "Fo&rmat");
    QCOMPARE(entries(format), QStringList({"&Police..", "-", "Bordure", "Aligner", "-", "Fusion", "Défusion", "-",
                                           "&Couleur du texte"}));
    QMenu *borders = subMenu(format, "Bordure");
    QCOMPARE(entries(subMenu(borders, "Epaisseur")), QStringList({"0.5", "1", "1.5", "2"}));
    QCOMPARE(entries(subMenu(borders, "Type")), QStringList({"&Gauche", "&Droite", "&Supérieure", "&Inférieure",
                                                            "&Toutes", "&Aucune"}));
    QCOMPARE(entries(subMenu(format, "Aligner")), QStringList({"&Gauche", "&Droite", "&Centre"}));
    QCOMPARE(entries(topMenu(*m_page, "Affichage")),
             QStringList({"Tableau entièrement visible", "25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%",
                          "300%"}));
    QCOMPARE(entries(topMenu(*m_page, "Commentaire")), QStringList({"Ajouter", "Supprimer"}));

    // "1.5" of the width menu sets that width on the selection.
    selectBlock(*table(), QRect(1, 1, 2, 1));
    // The block covers columns 1 and 2 of row 1; the check below reads its second cell, so the
    // width has to reach past the first one.
    entry(subMenu(borders, "Epaisseur"), "1.5")->trigger();
    QCOMPARE(table()->item(1, 2)->data(ZylExtendedItem::BorderWidthRole).toFloat(), 1.5f);
}

void TestZylSpreadSheet::backCallsCloseRequired()
{
    auto *back = m_page->findChild<QPushButton *>();
    QVERIFY(back);
    QCOMPARE(back->toolTip(), QStringLiteral("Retourner en arrière"));
    QCOMPARE(back->size(), QSize(30, 30));
    // A press without a release is enough: the button reacts to the press, not to a full click.
    QTest::mousePress(back, Qt::LeftButton);
    m_page->action("back")->trigger();
    // One request from the button and one from the action.
    QCOMPARE(m_page->closeRequests, 2);
}

void TestZylSpreadSheet::newTableWindow_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("message");
    const QString limits = QStringLiteral("La taille du tableau doit être au moins de 4*4 et au maximum de 1000*150");
    // The refused sizes lie just outside the limits (3 rows, 151 columns) or leave a field empty;
    // the accepted ones lie exactly on them. An empty message means the size is accepted.
    QTest::newRow("too few rows") << "3" << "4" << limits;
    QTest::newRow("too many columns") << "10" << "151" << limits;
    QTest::newRow("empty columns") << "10" << "" << limits;
    QTest::newRow("smallest") << "4" << "4" << QString();
    QTest::newRow("largest") << "1000" << "150" << QString();
}

void TestZylSpreadSheet::newTableWindow()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QString, message);
    // Puts a command on the stack, so that the count of 0 further down shows that a new table
    // clears the history.
    m_page->alignCenter();
    QVERIFY(stack()->count() > 0);
    m_page->openRowsColsAddWidget();
    RowsColsWidget *window = nullptr;
    // The window is found among the application's top-level widgets; the first one of its type is
    // kept.
    for (QWidget *widget : QApplication::topLevelWidgets())
        window = window ? window : qobject_cast<RowsColsWidget *>(widget);
    QVERIFY(window);
    QPointer<RowsColsWidget> guard(window);
    window->rowsField()->setText(rows);
    window->columnsField()->setText(columns);
    QString shown;
    // Armed before accept(), which does not return until the message box is closed.
    if (!message.isEmpty())
        closeNextModal(&shown);
    // Calling by name ignores the method's access level. Within one thread the call is direct, so
    // its effects can be checked on the next line.
    QMetaObject::invokeMethod(window, "accept");
    QCOMPARE(shown, message);
    if (message.isEmpty()) {
        QCOMPARE(table()->rowCount(), rows.toInt());
        QCOMPARE(table()->columnCount(), columns.toInt());
        QCOMPARE(stack()->count(), 0);
        // The last row has an item too, with empty text. Column 3 exists even in the smallest
        // table of 4 columns.
        QCOMPARE(table()->item(rows.toInt() - 1, 3)->text(), QString());
        // The accepted window is deleted through a posted event. No event loop is running to
        // deliver it, so it is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    } else {
        // After a refusal the old table stays and so does the window, ready for another try.
        QCOMPARE(table()->rowCount(), 50);
        QVERIFY(!guard.isNull());
        // A window left over would be found by the search in the next data row.
        delete window;
    }
}

void TestZylSpreadSheet::newTableWithColumnsFixed()
{
    RecordingPage page;
    RowsColsWidget window(&page, 1, 25, 1000, 25, false);
    window.rowsField()->setText(QStringLiteral("12"));
    QMetaObject::invokeMethod(&window, "accept");
    // With its columns fixed, the window asks for 0 columns: a width of 0 and a height of 12 rows.
    QCOMPARE(page.requested, QSize(0, 12));
}

void TestZylSpreadSheet::editThroughDelegate()
{
    table()->item(4, 2)->setText(QStringLiteral("1"));
    ZylTextEditorDelegate *delegate = m_page->delegate();
    const QModelIndex index = table()->model()->index(4, 2);
    // Creating, loading, changing and storing are done by hand in the order a view would follow.
    // No view closes this editor, so the pointer here owns it.
    std::unique_ptr<QWidget> editor(delegate->createEditor(table()->viewport(), QStyleOptionViewItem(), index));
    delegate->setEditorData(editor.get(), index);
    qobject_cast<QLineEdit *>(editor.get())->setText(QStringLiteral("2"));
    delegate->setModelData(editor.get(), table()->model(), index);

    QCOMPARE(table()->item(4, 2)->text(), QStringLiteral("2"));
    // The text "1" set at the start is not a command; only the delegate's change is.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->text(0), QStringLiteral("Edition cellule"));
    // Moves the current cell away, so that row 4 below can only come from the undo.
    table()->setCurrentCell(0, 0);
    m_page->action("undo")->trigger();
    QCOMPARE(table()->item(4, 2)->text(), QStringLiteral("1"));
    QCOMPARE(table()->currentRow(), 4);
    m_page->action("redo")->trigger();
    QCOMPARE(table()->item(4, 2)->text(), QStringLiteral("2"));
}

void TestZylSpreadSheet::editThroughTheView()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const QModelIndex index = table()->model()->index(3, 1);
    table()->setCurrentIndex(index);
    table()->edit(index);
    // The view creates its editor as a child of the viewport, with the class that the delegate
    // supplies.
    auto *editor = table()->viewport()->findChild<FrenchQLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor once back in the event loop.
    QTRY_COMPARE(table()->item(3, 1)->text(), QStringLiteral("typed"));
    QCOMPARE(stack()->count(), 1);
    stack()->undo();
    QCOMPARE(table()->item(3, 1)->text(), QString());
}

void TestZylSpreadSheet::clipboardRoundTrips()
{
    fill();
    // A colour on one copied cell, so that the comparison after pasting covers formatting as well
    // as text.
    table()->item(1, 1)->setForeground(QBrush(Qt::red));
    selectBlock(*table(), QRect(0, 0, 2, 2));
    m_page->copy();
    QCOMPARE(QApplication::clipboard()->mimeData()->data("cell"), table()->rangeToByteArray(QRect(0, 0, 2, 2)));

    const QString before = gridState(*table());
    table()->setCurrentCell(10, 5);
    m_page->paste();
    // The block's corner (0,0) lands on the current cell (10,5), so (1,1) lands on (11,6).
    QCOMPARE(table()->cellToByteArray(11, 6), table()->cellToByteArray(1, 1));
    const QString pasted = gridState(*table());
    m_page->action("undo")->trigger();
    QCOMPARE(gridState(*table()), before);
    m_page->action("redo")->trigger();
    QCOMPARE(gridState(*table()), pasted);

    // Cut, then paste elsewhere: a move through the clipboard.
    selectBlock(*table(), QRect(3, 3, 2, 1));
    m_page->cut();
    QCOMPARE(table()->item(3, 3)->text(), QString());
    table()->setCurrentCell(20, 0);
    m_page->paste();
    // The cut cells were columns 3 and 4 of row 3; they are now in columns 0 and 1 of row 20.
    QCOMPARE(table()->rangeText(QRect(0, 20, 2, 1), Qt::EditRole), QStringLiteral("3,3\t3,4"));
    // Cut and paste are separate commands: the first undo takes back the paste, the second brings
    // the cut cells back.
    m_page->action("undo")->trigger();
    m_page->action("undo")->trigger();
    QCOMPARE(gridState(*table()), pasted);

    // Deleting contents is undoable as well.
    selectBlock(*table(), QRect(0, 0, 3, 3));
    m_page->deleteContents();
    QCOMPARE(table()->item(2, 2)->text(), QString());
    stack()->undo();
    QCOMPARE(gridState(*table()), pasted);
}

void TestZylSpreadSheet::pasteFromSpreadsheetProgram()
{
    fill();
    selectBlock(*table(), QRect(0, 0, 3, 2));
    m_page->copyForExcel();
    // Tabs separate the cells and a newline ends each row, the last one included.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0,0\t0,1\t0,2\n1,0\t1,1\t1,2\n"));
    table()->setCurrentCell(30, 10);
    m_page->paste();
    // Reads one row more than was copied: the newline at the end of the text must not bring any
    // content into a third row.
    QCOMPARE(table()->rangeText(QRect(10, 30, 3, 3), Qt::EditRole),
             QStringLiteral("0,0\t0,1\t0,2\n1,0\t1,1\t1,2\n\t\t"));
}

void TestZylSpreadSheet::rowsAndColumns()
{
    fill();
    const QString before = gridState(*table());
    m_page->insertRows(5, 3);
    QCOMPARE(table()->rowCount(), 53);
    // Three rows go in before row 5, so the old row 5 is now row 8.
    QCOMPARE(table()->item(8, 0)->text(), QStringLiteral("5,0"));
    QCOMPARE(m_page->referenceRowHeights.size(), 53);

    selectBlock(*table(), QRect(1, 1, 2, 2));
    // Inserts as many columns as are selected, 2, before the first of them: old column 1 becomes
    // column 3.
    m_page->insertColumns();
    QCOMPARE(table()->columnCount(), 22);
    QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("0,1"));

    selectBlock(*table(), QRect(0, 2, 1, 3));
    // Rows 2 to 4 are touched by a selection one column wide, and the whole rows go: 53 - 3 = 50.
    m_page->deleteEntireRows();
    QCOMPARE(table()->rowCount(), 50);
    selectBlock(*table(), QRect(4, 0, 2, 1));
    m_page->deleteEntireColumns();
    QCOMPARE(table()->columnCount(), 20);
    QCOMPARE(m_page->referenceColumnWidths.size(), 20);

    // fill() is not on the stack, so undoing everything leads back to the filled grid and not to
    // an empty one.
    while (stack()->canUndo())
        stack()->undo();
    QCOMPARE(gridState(*table()), before);
}

void TestZylSpreadSheet::nothingSelectedDeletesNothing()
{
    table()->clearSelection();
    m_page->deleteEntireRows();
    m_page->deleteEntireColumns();
    QCOMPARE(table()->rowCount(), 50);
    QCOMPARE(table()->columnCount(), 20);
    QCOMPARE(stack()->count(), 0);
    // Unlike deletion, insertion works without a selection and adds one row.
    m_page->insertRows();
    QCOMPARE(table()->rowCount(), 51);
}

void TestZylSpreadSheet::deletionBeyondTheSelectionAsksFirst_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("first"); // lines selected by their headers
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("named"); // the lines the question names; empty: no question
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("removed");
    // A block over rows 3-5 in the first column, one over columns 6-8 in the first row.
    QTest::newRow("row of a block, no") << true << 4 << 4 << "3-4" << false << 0;
    // Selected lines count from 0, named ones from 1. The block holds rows 2 to 4 and only row 4
    // is selected, so rows 2 and 3 are added and named "3-4"; 3 rows go.
    QTest::newRow("row of a block, yes") << true << 4 << 4 << "3-4" << true << 3;
    // Rows 3 to 6 meet the block at 2 to 4, so only row 2 is added, named "3", and rows 2 to 6 go:
    // 5.
    QTest::newRow("rows across a block") << true << 3 << 6 << "3" << true << 5;
    // The block lies wholly inside the selection, so nothing is added and no question comes; the
    // answer "false" must have no effect.
    QTest::newRow("rows of the block") << true << 2 << 4 << "" << false << 3;
    QTest::newRow("column of a block, no") << false << 7 << 7 << "6-7" << false << 0;
    // Columns 4 and 5 meet the block at 5 to 7, which adds 6 and 7, named "7-8": 4 columns go.
    QTest::newRow("columns across a block, yes") << false << 4 << 5 << "7-8" << true << 4;
    QTest::newRow("columns of the block") << false << 5 << 7 << "" << false << 3;
}

// A merged block crossing the selection's edge widens a deletion of whole
// lines: the user is asked first, told which lines were not selected.
void TestZylSpreadSheet::deletionBeyondTheSelectionAsksFirst()
{
    QFETCH(bool, rows);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, named);
    QFETCH(bool, answer);
    QFETCH(int, removed);
    fill();
    table()->setSpan(2, 0, 3, 1);
    table()->setSpan(0, 5, 1, 3);
    // Taken after the merges, so the undo has to bring back the spans as well as the texts.
    const QString before = gridState(*table());
    // The page takes this as the user's answer and records the question, so no window opens; it
    // must be set before the action runs.
    m_page->reachAnswer = answer;
    QItemSelectionModel *selection = table()->selectionModel();
    QAbstractItemModel *cells = table()->model();
    table()->clearSelection();
    if (rows)
        selection->select(QItemSelection(cells->index(first, 0), cells->index(last, 0)),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    else
        selection->select(QItemSelection(cells->index(0, first), cells->index(0, last)),
                          QItemSelectionModel::Select | QItemSelectionModel::Columns);
    m_page->action(rows ? "deleteRows" : "deleteColumns")->trigger();

    if (named.isEmpty()) {
        QVERIFY(m_page->reachQuestions.isEmpty());
    } else {
        QCOMPARE(m_page->reachQuestions.size(), 1);
        const QString question = m_page->reachQuestions.first();
        // The colon and full stop pin down the whole list: ": 3." would not match a question
        // naming "3-4".
        QVERIFY2(question.contains(rows ? QStringLiteral("lignes") : QStringLiteral("colonnes"))
                     && question.contains(": " + named + "."),
                 qPrintable(question));
    }
    QCOMPARE(rows ? table()->rowCount() : table()->columnCount(), (rows ? 50 : 20) - removed);
    // A widened deletion is still a single command, and a refused one adds none. The undo below is
    // skipped in that case and the grid must simply be unchanged.
    QCOMPARE(stack()->count(), removed ? 1 : 0);
    if (removed)
        stack()->undo();
    QCOMPARE(gridState(*table()), before);
}

void TestZylSpreadSheet::dragAndDrop()
{
    fill();
    const QString before = gridState(*table());
    selectBlock(*table(), QRect(0, 0, 2, 2));
    std::unique_ptr<QMimeData> data(dragOf(*table(), QRect(0, 0, 2, 2)));
    // Put there after the drag data is made, to show that a drop leaves the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("clipboard"));
    emit table()->dragDropSignal(*data, 10, 10);
    // Dropped at row 10, column 10, cell (1,1) lands on (11,11). The source is emptied, so this is
    // a move.
    QCOMPARE(table()->item(11, 11)->text(), QStringLiteral("1,1"));
    QCOMPARE(table()->item(0, 0)->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clipboard"));
    // One undo reverts both the filled target and the emptied source.
    stack()->undo();
    QCOMPARE(gridState(*table()), before);
}

void TestZylSpreadSheet::mergeAndUnmerge()
{
    fill();
    const QString before = gridState(*table());
    selectBlock(*table(), QRect(1, 1, 3, 3));
    m_page->fusion();
    QCOMPARE(table()->rowSpan(1, 1), 3);
    const QString merged = gridState(*table());

    // Clicking the merged cell selects the whole block.
    table()->clearSelection();
    table()->setCurrentCell(2, 2);
    QCOMPARE(table()->selectedRange(), QRect(1, 1, 3, 3));
    m_page->defusion();
    QCOMPARE(table()->rowSpan(1, 1), 1);
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("1,1"));
    // Merging kept just the top left text; unmerging does not bring the others back, undoing the
    // merge does.
    QCOMPARE(table()->item(2, 2)->text(), QString());
    QCOMPARE(stack()->count(), 2);
    stack()->undo();
    QCOMPARE(gridState(*table()), merged);
    stack()->undo();
    QCOMPARE(gridState(*table()), before);

    // A single cell is no block to merge.
    table()->setCurrentCell(5, 5);
    m_page->fusion();
    // These are the two undone commands, still waiting for a redo. A new command would have
    // dropped them and left a count of 1.
    QCOMPARE(stack()->count(), 2);
}

void TestZylSpreadSheet::bordersFamily()
{
    // Draws a flag over a block as text: one character per cell, "x" when set, with "/" after each
    // row.
    auto flags = [&](int role, const QRect &block) {
        QString text;
        for (int r = block.top(); r <= block.bottom(); ++r) {
            for (int c = block.left(); c <= block.right(); ++c)
                text += table()->item(r, c)->data(role).toBool() ? QLatin1Char('x') : QLatin1Char('.');
            text += QLatin1Char('/');
        }
        return text;
    };
    const QRect block(1, 1, 3, 3);
    selectBlock(*table(), block);
    m_page->borderLeftSlot();
    // A left border goes on the block's left column, not on each cell; the bottom one likewise
    // goes on the last row.
    QCOMPARE(flags(ZylExtendedItem::BorderLeftRole, block), QStringLiteral("x../x../x../"));
    m_page->borderBottomSlot();
    QCOMPARE(flags(ZylExtendedItem::BorderBottomRole, block), QStringLiteral(".../.../xxx/"));
    m_page->borderAllSlot();
    QCOMPARE(flags(ZylExtendedItem::BorderAllRole, block), QStringLiteral("xxx/xxx/xxx/"));
    // Framing all cells leaves the earlier left flags in place; removing borders below clears both
    // kinds.
    QCOMPARE(flags(ZylExtendedItem::BorderLeftRole, block), QStringLiteral("x../x../x../"));
    m_page->setBorderWidth(2.0f);
    m_page->borderNoneSlot();
    QCOMPARE(flags(ZylExtendedItem::BorderAllRole, block) + flags(ZylExtendedItem::BorderLeftRole, block),
             QStringLiteral(".../.../.../.../.../.../"));
    QCOMPARE(table()->item(2, 2)->data(ZylExtendedItem::BorderWidthRole).toFloat(), 2.0f);
    m_page->borderWidth1_5Slot();
    m_page->borderTopSlot();
    QCOMPARE(table()->item(1, 3)->data(ZylExtendedItem::BorderWidthRole).toFloat(), 1.5f);
    QVERIFY(table()->item(1, 3)->data(ZylExtendedItem::BorderTopRole).toBool());

    // Takes back the top border, the 1.5 width and the removal, in that order. The width of 2 was
    // set before the removal, so it stays.
    stack()->undo();
    stack()->undo();
    stack()->undo();
    QCOMPARE(flags(ZylExtendedItem::BorderAllRole, block), QStringLiteral("xxx/xxx/xxx/"));
    QCOMPARE(table()->item(2, 2)->data(ZylExtendedItem::BorderWidthRole).toFloat(), 2.0f);
    // index() is the number of commands applied, so the one before it is the last still in effect.
    QCOMPARE(stack()->text(stack()->index() - 1), QStringLiteral("Bordure"));
}

void TestZylSpreadSheet::bordersOnMergedBlockEdge()
{
    table()->setSpan(2, 1, 3, 2); // rows 2-4, columns 1-2
    selectBlock(*table(), QRect(0, 3, 4, 2));
    // Rows 3 and 4 were selected, but the merged block starts at row 2, so the range grows upwards
    // to rows 2 to 4.
    QCOMPARE(table()->selectedRange(), QRect(0, 2, 4, 3));
    m_page->borderBottomSlot();
    // The merged block is represented by its top left item. It reaches down to row 4, the range's
    // last, so the flag belongs on item (2,1) although that item sits in row 2.
    QVERIFY(table()->item(2, 1)->data(ZylExtendedItem::BorderBottomRole).toBool());
    QVERIFY(table()->item(4, 3)->data(ZylExtendedItem::BorderBottomRole).toBool());
    QVERIFY(!table()->item(3, 0)->data(ZylExtendedItem::BorderBottomRole).toBool());
}

void TestZylSpreadSheet::bordersAndNotesArePainted()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    table()->item(1, 1)->setData(ZylExtendedItem::Note1Role, QStringLiteral("note"));
    selectBlock(*table(), QRect(2, 2, 1, 1));
    m_page->setBorderWidth(2.0f);
    m_page->borderAllSlot();
    // Selection and current cell are cleared because their highlight would change the colours
    // sampled below.
    table()->clearSelection();
    table()->setCurrentCell(-1, -1);

    const QImage image = table()->viewport()->grab().toImage();
    const QRect framed = table()->visualRect(table()->model()->index(2, 2));
    const QRect plain = table()->visualRect(table()->model()->index(4, 4));
    const QRect noted = table()->visualRect(table()->model()->index(1, 1));
    auto darkAt = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 150; };
    // A framed cell's edge is dark; other cells only show the light grid.
    QVERIFY(darkAt(framed.left(), framed.center().y()));
    QVERIFY(!darkAt(plain.left(), plain.center().y()));
    // The note's mark is looked for one pixel inside the top right corner; cell (4,4), which has
    // no note, serves as the counterpart.
    QCOMPARE(image.pixelColor(noted.right() - 1, noted.top() + 1), QColor(QStringLiteral("#4680B3")));
    QVERIFY(image.pixelColor(plain.right() - 1, plain.top() + 1) != QColor(QStringLiteral("#4680B3")));
}

void TestZylSpreadSheet::alignmentAndCancelledColour()
{
    selectBlock(*table(), QRect(0, 0, 2, 2));
    m_page->alignLeft();
    m_page->alignCenter();
    // 132 is AlignHCenter (4) plus AlignVCenter (128); 129 below is AlignLeft (1) plus 128.
    QCOMPARE(table()->cellAlignment(1, 1), 132);
    stack()->undo();
    QCOMPARE(table()->cellAlignment(1, 1), 129);
    m_page->alignRight();
    QCOMPARE(table()->cellAlignment(0, 1), int(Qt::AlignRight | Qt::AlignVCenter));

    const int count = stack()->count();
    QString ignored;
    // Armed first, because foreground() blocks in its modal dialog. The dialog is rejected, and a
    // cancelled choice must not add a command.
    closeNextModal(&ignored);
    m_page->foreground();
    QCOMPARE(stack()->count(), count);
}

void TestZylSpreadSheet::referenceSizesFollowDraggedSections()
{
    m_page->saveColumnWidths();
    QCOMPARE(m_page->referenceColumnWidths.size(), 20);
    table()->setColumnWidth(3, 140);
    // Once the widths are saved, resizing a section updates its entry in the list.
    QCOMPARE(m_page->referenceColumnWidths.at(3), 140);
    m_page->referenceColumnWidths = {10, 20};
    // The list now has 2 entries and column 5 has none, so the resize must neither write past the
    // end nor lengthen the list.
    table()->setColumnWidth(5, 90);
    QCOMPARE(m_page->referenceColumnWidths, QList<int>({10, 20}));
    m_page->saveRowHeights();
    table()->setRowHeight(1, 44);
    QCOMPARE(m_page->referenceRowHeights.at(1), 44);
}

QTEST_MAIN(TestZylSpreadSheet)
#include "tst_zylspreadsheet.moc"
