/*
 * Turns the grid's signals and the page's actions into commands on one undo stack, and opens the
 * page's dialogs and sub-windows. The constructor creates neither grid nor stack: the page sets
 * both before connectTable() or an edit slot runs. QUndoStack::push() runs the command's redo() at
 * once, so the grid has already changed when push() returns; the row and column edits count on
 * this and adjust the reference sizes only afterwards. Several slots are empty hooks, there for a
 * page to override.
 */
#include "ZylSpreadSheet.h"

#include "ChangeSpan.h"
#include "ChangeUnspan.h"
#include "CutCommand.h"
#include "DataChanged.h"
#include "DeleteContents.h"
#include "DeleteEntireColumns.h"
#include "DeleteEntireRows.h"
#include "DragDropCommand.h"
#include "InsertColumnsCommand.h"
#include "InsertRowsCommand.h"
#include "PasteCommand.h"
#include "RowsColsWidget.h"
#include "ZylBaseTableWidget.h"
#include "ZylDeletionReach.h"
#include "ZylPageLeave.h"
#include "ZylPageWindow.h"
#include "ZylWindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QQuickView>
#include <QScreen>
#include <QUndoStack>

// The spreadsheet page: its grid and the edits of its contents. Its actions
// and menus, formatting, sizes and zoom, and exports have files of their own.

ZylSpreadSheet::ZylSpreadSheet(QWidget *parent)
    : QWidget(parent)
    , title(QString())
    , iconPath(QStringLiteral(":/Components/images/qmlcomponents/images/icon-carto-white.png"))
{
}

ZylSpreadSheet::~ZylSpreadSheet()
{
    // The stack empties itself, and says so, when the children are deleted
    // after this destructor: by then this page is gone.
    if (undoStack)
        disconnect(undoStack, nullptr, this, nullptr);
    // The menu bar still exists here, as child widgets go later; a deleted menu takes its own
    // action out of whatever menu or bar shows it.
    qDeleteAll(m_subMenus);
}

// ---------------------------------------------------------------- frame

void ZylSpreadSheet::connectTable()
{
    // Call this once per grid: a second call would double the connections, and each edit would
    // then push two commands. A virtual slot connected here still reaches the page's override.
    connect(table, &ZylBaseTableWidget::modified, this, &ZylSpreadSheet::spreadSheetModified);
    connect(table, &QTableWidget::itemSelectionChanged, this, &ZylSpreadSheet::itemSelectionChangedSlot);
    connect(table, &ZylBaseTableWidget::cellDataChangedSignal, this, &ZylSpreadSheet::cellDataChangedSlot);
    connect(table, &ZylBaseTableWidget::copySignal, this, &ZylSpreadSheet::copy);
    connect(table, &ZylBaseTableWidget::pasteSignal, this, &ZylSpreadSheet::paste);
    connect(table, &ZylBaseTableWidget::copyForExcelSignal, this, &ZylSpreadSheet::copyForExcel);
    connect(table, &ZylBaseTableWidget::dragDropSignal, this, &ZylSpreadSheet::dragDropSlot);
    connect(table, &ZylBaseTableWidget::cutSignal, this, &ZylSpreadSheet::cutSlot);
    connect(table, &ZylBaseTableWidget::deleteRowSignal, this, &ZylSpreadSheet::deleteEntireRows);
    connect(table, &ZylBaseTableWidget::deleteColumnSignal, this, &ZylSpreadSheet::deleteEntireColumns);
    // qOverload picks the version without arguments, which takes its range from the selection; the
    // other one needs a position and an amount.
    connect(table, &ZylBaseTableWidget::insertRowSignal, this, qOverload<>(&ZylSpreadSheet::insertRows));
    connect(table, &ZylBaseTableWidget::insertColumnSignal, this, qOverload<>(&ZylSpreadSheet::insertColumns));
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::columnHeightChangedSlot);
}

void ZylSpreadSheet::itemSelectionChangedSlot()
{
    // Any selected cell counts, with or without an item: pasting into empty cells is common.
    const bool selected = table->selectionModel() && table->selectionModel()->hasSelection();
    // The list holds the action members as they are now, so createActions() must have run before
    // the grid can report a selection.
    for (QAction *action : selectionActions())
        action->setEnabled(selected);
}

void ZylSpreadSheet::closeMainWindowSlot()
{
    // Does nothing in this class; a page closes only through its own override.
    closeRequired();
}

void ZylSpreadSheet::createEmptyTable(int rows, int columns)
{
    // This drops every receiver of cellChanged, whoever connected it, so the rebuild below sets
    // off no handler. Nothing here connects them again: a page that listens to the signal has to
    // do so after this call.
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    // The commands hold positions in the old table, so none may be left to undo on the new one.
    undoStack->clear();
    // Start from a blank grid: no leftover cells or merged blocks.
    table->clearSpans();
    table->clearContents();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    // Painting waits until all items exist: 100 rows by 20 columns make 2000 of them.
    table->setUpdatesEnabled(false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            table->itemOrCreate(r, c);
    }
    table->setUpdatesEnabled(true);
}

void ZylSpreadSheet::openRowsColsAddWidget()
{
    auto *dialog = new RowsColsWidget(this, 4, 4, 1000, 150, true, nullptr);
    // show() returns at once, so nothing here waits for the user's answer.
    dialog->show();
}

void ZylSpreadSheet::showSubQmlWindow(QString path)
{
    std::unique_ptr<QQuickView> page = ZylPageWindow::newView(QUrl(path));
    // Taken before release() empties the unique_ptr, because guardWindow() below still needs the
    // view.
    QQuickView *view = page.get();

    // The container owns the view from here on. A dialog of the page's window:
    // modal, it stays above that window, transient for it, and opens inside the screen.
    QWidget *container = QWidget::createWindowContainer(page.release(), this, Qt::Dialog);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize();
    // At least two thirds of the primary screen each way: 1920 x 1080 gives 1280 x 720. Without a
    // screen the size is (-1, -1), and the integer division 2 * -1 / 3 makes it 0 x 0.
    container->setMinimumSize(2 * screenSize.width() / 3, 2 * screenSize.height() / 3);
    container->setAttribute(Qt::WA_DeleteOnClose);
    container->setWindowModality(Qt::WindowModal);
    // Placed before show(), so that the window does not appear elsewhere first and then jump.
    ZylWindowPlacement::placeInsideScreen(container, this);
    ZylPageLeave::guardWindow(container, view);
    container->show();
}

QList<QStringList> ZylSpreadSheet::getTextTable()
{
    // Column 0 is left out, so index 0 of a row's list is column 1 of the grid. A grid of 2 rows
    // and 4 columns gives 2 lists of 3 texts.
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 1; c < table->columnCount(); ++c)
            texts << table->cellText(r, c);
        rows << texts;
    }
    return rows;
}

std::vector<std::vector<std::string>> ZylSpreadSheet::getTransposedTextTable()
{
    // The same cells as in getTextTable(), with the axes swapped: cell (r, c) is at [c - 1][r], as
    // UTF-8. The grid of 2 rows and 4 columns gives 3 vectors of 2 texts.
    std::vector<std::vector<std::string>> columns;
    for (int c = 1; c < table->columnCount(); ++c) {
        std::vector<std::string> texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts.push_back(table->cellText(r, c).toStdString());
        columns.push_back(std::move(texts));
    }
    return columns;
}

// ---------------------------------------------------------------- hooks

bool ZylSpreadSheet::saveToBdd()
{
    // True by default, so a page that stores nothing counts as saved.
    return true;
}

void ZylSpreadSheet::spreadSheetModified()
{
}

void ZylSpreadSheet::closeRequired()
{
}

void ZylSpreadSheet::insertCommentaire()
{
}

void ZylSpreadSheet::removeCommentaire()
{
}

void ZylSpreadSheet::exportationSlot(QString)
{
}

// ---------------------------------------------------------------- content edits

void ZylSpreadSheet::cellDataChangedSlot(int row, int column, QString &oldText, QString &newText)
{
    // The stack owns what is pushed: it deletes the command when it is cleared, or when a new edit
    // replaces commands that were undone.
    undoStack->push(new DataChanged(table, row, column, oldText, newText));
}

void ZylSpreadSheet::cut()
{
    undoStack->push(new CutCommand(table));
}

void ZylSpreadSheet::cutSlot(QMimeData &mimeData)
{
    undoStack->push(new CutCommand(table, mimeData));
}

void ZylSpreadSheet::copy()
{
    QClipboard *clipboard = QApplication::clipboard();
    // On X11 a second clipboard serves the middle mouse button. It gets the plain text only;
    // platforms without one skip this step.
    if (clipboard->supportsSelection())
        clipboard->setText(table->clipboardText(table->selectedRange(), Qt::EditRole), QClipboard::Selection);
    auto *data = new QMimeData;
    table->copyCellMime(data);
    // The clipboard takes ownership of data here, so it must not be deleted or changed afterwards.
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

void ZylSpreadSheet::paste()
{
    undoStack->push(new PasteCommand(table));
}

void ZylSpreadSheet::copyForExcel()
{
    table->copyForExcel();
}

void ZylSpreadSheet::deleteContents()
{
    undoStack->push(new DeleteContents(table));
}

bool ZylSpreadSheet::confirmLinesBeyondSelection(Qt::Orientation orientation, int first, int count)
{
    const QItemSelection selection = table->selectionModel() ? table->selectionModel()->selection() : QItemSelection();
    const QList<int> beyond = ZylDeletionReach::unselectedLines(selection, orientation, first, count);
    // With nothing beyond the selection the || stops early and no question appears. For a range of
    // rows 2 to 4 with only row 2 selected, the question is about rows 3 and 4.
    return beyond.isEmpty() || confirmDeletionBeyondSelection(ZylDeletionReach::question(orientation, beyond));
}

bool ZylSpreadSheet::confirmDeletionBeyondSelection(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Supprimer"), text, QMessageBox::NoButton, this);
    // Plain text keeps a "<" or "&" in the question from being read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton *remove = box.addButton(tr("Supprimer"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    // Enter lands on the cancel button, so a stray key press deletes nothing.
    box.setDefaultButton(cancel);
    box.exec();
    // Closing the box or pressing Escape is not a click on the delete button, so both answer
    // false.
    return box.clickedButton() == remove;
}

void ZylSpreadSheet::deleteEntireRows()
{
    // The range is copied before the question and the push, since removing rows can change the
    // selection; the same numbers must reach the command and the reference heights.
    const QRect range = table->selectedRange();
    if (range.height() < 1 || !confirmLinesBeyondSelection(Qt::Vertical, range.top(), range.height()))
        return;
    undoStack->push(new DeleteEntireRows(table, range.top(), range.height()));
    referenceLinesRemoved(Qt::Vertical, range.top(), range.height());
}

void ZylSpreadSheet::deleteEntireColumns()
{
    const QRect range = table->selectedRange();
    if (range.width() < 1 || !confirmLinesBeyondSelection(Qt::Horizontal, range.left(), range.width()))
        return;
    undoStack->push(new DeleteEntireColumns(table, range.left(), range.width()));
    referenceLinesRemoved(Qt::Horizontal, range.left(), range.width());
}

void ZylSpreadSheet::insertRows()
{
    const QRect range = table->selectedRange();
    // A range of height 0 still inserts one row; a selection of three rows inserts three above its
    // first.
    insertRows(range.top(), qMax(1, range.height()));
}

void ZylSpreadSheet::insertRows(int top, int amount)
{
    undoStack->push(new InsertRowsCommand(table, top, amount));
    // An amount below 1 counts as one inserted line for the reference heights.
    referenceLinesInserted(Qt::Vertical, top, qMax(1, amount));
}

void ZylSpreadSheet::insertColumns()
{
    const QRect range = table->selectedRange();
    insertColumns(range.left(), qMax(1, range.width()));
}

void ZylSpreadSheet::insertColumns(int left, int amount)
{
    undoStack->push(new InsertColumnsCommand(table, left, amount));
    referenceLinesInserted(Qt::Horizontal, left, qMax(1, amount));
}

void ZylSpreadSheet::dragDropSlot(const QMimeData &payload, int row, int column)
{
    undoStack->push(new DragDropCommand(table, payload, row, column));
}

void ZylSpreadSheet::fusion()
{
    const QRect range = table->selectedRange();
    // Merging takes two cells or more: 1 x 1 stops here, 1 x 2 goes on.
    if (range.width() * range.height() < 2)
        return;
    undoStack->push(new ChangeSpan(table, range));
}

void ZylSpreadSheet::defusion()
{
    const QRect range = table->selectedRange();
    // Unlike in fusion(), a range of one cell goes on; only an empty one stops.
    if (range.width() < 1 || range.height() < 1)
        return;
    undoStack->push(new ChangeUnspan(table, range));
}
