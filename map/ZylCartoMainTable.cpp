/*
 * Runs the map grid together with three panes laid over its header bands, which share its
 * selection and follow its section sizes and spans. The constructor creates the panes and
 * delegates first, then wires them, and listens to the model last. Requests made in a pane leave
 * through the grid's own signals. Text changes, row changes and other structural changes reach
 * cellsChanged, rowsMoved and structureChanged, which keep a table of cell types and three totals
 * in step and rewrite the counter texts of row 1. Counting starts with a countCellTypes call on a
 * situation cell and ends with stopCounting.
 */
#include "ZylCartoMainTable.h"

#include "ZylCartoBottomLeftTable.h"
#include "ZylCartoBottomRightDelegate.h"
#include "ZylCartoCommentsBottomRight.h"
#include "ZylCartoCommentsText.h"
#include "ZylCartoDragRules.h"
#include "ZylCartoTopLeftDelegate.h"
#include "ZylCartoTopLeftTable.h"
#include "ZylCartoTopRightDelegate.h"
#include "ZylCartoTopRightTable.h"
#include "ZylExtendedItem.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>

namespace {

// Rows and columns 0-2 are the header bands.
const int kBand = 3;

// The result is one more than the index of the matching total in m_counts: "10" gives 3 and is
// counted in m_counts[2]. The match is exact, so "01", a missing item or a longer text gives 0 and
// is not counted.
int typeOf(const QTableWidgetItem *cell)
{
    if (!cell)
        return 0;
    const QString text = cell->text();
    if (text == QLatin1String("1"))
        return 1;
    if (text == QLatin1String("2"))
        return 2;
    if (text == QLatin1String("10"))
        return 3;
    return 0;
}

// What a merged block keeps of its top-left cell.
const int keptRoles[] = {ZylExtendedItem::BorderAllRole,   ZylExtendedItem::BorderLeftRole,
                         ZylExtendedItem::BorderRightRole, ZylExtendedItem::BorderTopRole,
                         ZylExtendedItem::BorderBottomRole, ZylExtendedItem::BorderWidthRole,
                         ZylExtendedItem::Note2Role,       ZylExtendedItem::Note3Role,
                         ZylExtendedItem::Note4Role,       ZylExtendedItem::Note1Role};

} // namespace

ZylCartoMainTable::ZylCartoMainTable(QWidget *parent)
    : ZylBaseTableWidget(parent)
{
    // The delegates get the parent widget as owner when there is one, otherwise the grid itself.
    QObject *owner = parent ? static_cast<QObject *>(parent) : this;
    m_delegate = new ZylCartoBottomRightDelegate(this, owner);
    setItemDelegate(m_delegate);

    m_bottomLeft = new ZylCartoBottomLeftTable(this);
    m_bottomLeftDelegate = new ZylCartoTopLeftDelegate(this, owner);
    m_bottomLeft->setItemDelegate(m_bottomLeftDelegate);
    m_bottomLeft->setSourceView(this);
    m_topRight = new ZylCartoTopRightTable(this);
    m_topRightDelegate = new ZylCartoTopRightDelegate(this, owner);
    m_topRight->setItemDelegate(m_topRightDelegate);
    m_topRight->setSourceView(this);
    m_topLeft = new ZylCartoTopLeftTable(this);
    m_topLeftDelegate = new ZylCartoTopLeftDelegate(this, owner);
    m_topLeft->setItemDelegate(m_topLeftDelegate);
    m_topLeft->setSourceView(this);

    // The grid comes last in the list so that it gets the same drop settings as its panes; the
    // casts give the list one element type.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_bottomLeft),
                                    static_cast<QAbstractItemView *>(m_topRight),
                                    static_cast<QAbstractItemView *>(m_topLeft),
                                    static_cast<QAbstractItemView *>(this)}) {
        view->setAcceptDrops(true);
        view->setDropIndicatorShown(true);
        view->setDragDropMode(QAbstractItemView::DragDrop);
    }
    // Drag events of a scroll area arrive at its viewport, so the viewport has to accept drops
    // too.
    viewport()->setAcceptDrops(true);

    QWidget *editorParent = parent ? parent : this;
    m_commentsText = new ZylCartoCommentsText(this, editorParent);
    m_commentsBottomRight = new ZylCartoCommentsBottomRight(this, editorParent);

    // The panes must exist by now. Called from a constructor, this virtual method runs in this
    // class's version even if a derived class overrides it.
    initFrozenTables();
    connectPanes();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ZylCartoMainTable::customMenuRequested);
    connect(m_commentsText, &ZylCartoCommentsText::validateSignal, this, &ZylCartoMainTable::commentTextChanged);
    connect(m_commentsBottomRight, &ZylCartoCommentsBottomRight::notesWritten, this, &ZylCartoMainTable::notesEdited);

    QAbstractItemModel *cells = model();
    connect(cells, &QAbstractItemModel::dataChanged, this, &ZylCartoMainTable::cellsChanged);
    // The parent index is dropped because a table model has no nested rows.
    connect(cells, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsMoved(first, last, true); });
    connect(cells, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { rowsMoved(first, last, false); });
    // A change of columns alters the length of each row in the type table, so slots cannot simply
    // be shifted and a full recount is made.
    for (auto signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(cells, signal, this, &ZylCartoMainTable::structureChanged);
    connect(cells, &QAbstractItemModel::modelReset, this, &ZylCartoMainTable::structureChanged);
}

ZylCartoMainTable::~ZylCartoMainTable()
{
    // The table's base empties the model after this part is gone: no counting then.
    disconnect(model(), nullptr, this, nullptr);
}

void ZylCartoMainTable::connectPanes()
{
    QHeaderView *columns = horizontalHeader();
    QHeaderView *rows = verticalHeader();
    for (ZylFrozenTable *pane : {static_cast<ZylFrozenTable *>(m_bottomLeft), static_cast<ZylFrozenTable *>(m_topLeft),
                                 static_cast<ZylFrozenTable *>(m_topRight)}) {
        // The grid leads and the panes follow: a section resized in the grid is passed on to all
        // three panes.
        connect(columns, &QHeaderView::sectionResized, pane, &ZylFrozenTable::updateSectionWidth);
        connect(rows, &QHeaderView::sectionResized, pane, &ZylFrozenTable::updateSectionHeight);
        pane->horizontalHeader()->setDefaultSectionSize(columns->defaultSectionSize());
        pane->verticalHeader()->setDefaultSectionSize(rows->defaultSectionSize());
        // With a minimum of 0 a pane accepts any size the grid has; a larger minimum could keep a
        // narrow section wider in the pane than in the grid, and the columns would no longer line
        // up.
        pane->horizontalHeader()->setMinimumSectionSize(0);
        pane->verticalHeader()->setMinimumSectionSize(0);
    }
    // The lower-left pane follows only vertical scrolling and the upper-right pane only horizontal
    // scrolling. The corner is tied to neither bar.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_bottomLeft->verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_topRight->horizontalScrollBar(),
            &QScrollBar::setValue);

    // Edits made through any of the four delegates end in the same slot of the grid.
    for (ZylBaseDelegate *delegate : {static_cast<ZylBaseDelegate *>(m_bottomLeftDelegate),
                                      static_cast<ZylBaseDelegate *>(m_topRightDelegate),
                                      static_cast<ZylBaseDelegate *>(m_topLeftDelegate),
                                      static_cast<ZylBaseDelegate *>(m_delegate)})
        connect(delegate, &ZylBaseDelegate::cellDataChangedSignal, this, &ZylBaseTableWidget::cellDataChangedSlot);

    // The page listens to the grid only: the bands' requests become the grid's.
    connect(m_bottomLeft, &ZylFrozenTable::copySignal, this, &ZylBaseTableWidget::copySignal);
    connect(m_bottomLeft, &ZylFrozenTable::pasteSignal, this, &ZylBaseTableWidget::pasteSignal);
    connect(m_bottomLeft, &ZylFrozenTable::copyForExcelSignal, this, &ZylBaseTableWidget::copyForExcelSignal);
    // Row requests are taken from this pane and column requests from the upper-right one.
    connect(m_bottomLeft, &ZylFrozenTable::deleteRowSignal, this, &ZylBaseTableWidget::deleteRowSignal);
    connect(m_bottomLeft, &ZylFrozenTable::insertRowSignal, this, &ZylBaseTableWidget::insertRowSignal);
    connect(m_bottomLeft, &ZylFrozenTable::insertCommentaireSignal, this, &ZylCartoMainTable::insertCommentaireSignal);
    connect(m_bottomLeft, &ZylFrozenTable::removeCommentaireSignal, this, &ZylCartoMainTable::removeCommentaireSignal);
    connect(m_bottomLeft, &ZylCartoBottomLeftTable::defusionSignal, this, &ZylCartoMainTable::defusionSignal);
    connect(m_bottomLeft, &ZylCartoBottomLeftTable::fusionSignal, this, &ZylCartoMainTable::fusionSignal);
    // Unlike the other requests, this one is not passed on as a signal: the grid shows the comment
    // itself, from the selection it shares with the pane.
    connect(m_bottomLeft, &ZylFrozenTable::seeCommentaireSignal, this, &ZylCartoMainTable::showComment);

    connect(m_topRight, &ZylCartoTopRightTable::defusionSignal, this, &ZylCartoMainTable::defusionSignal);
    connect(m_topRight, &ZylCartoTopRightTable::fusionSignal, this, &ZylCartoMainTable::fusionSignal);
    connect(m_topRight, &ZylFrozenTable::copySignal, this, &ZylBaseTableWidget::copySignal);
    connect(m_topRight, &ZylFrozenTable::pasteSignal, this, &ZylBaseTableWidget::pasteSignal);
    connect(m_topRight, &ZylFrozenTable::copyForExcelSignal, this, &ZylBaseTableWidget::copyForExcelSignal);
    connect(m_topRight, &ZylFrozenTable::deleteColumnSignal, this, &ZylBaseTableWidget::deleteColumnSignal);
    connect(m_topRight, &ZylFrozenTable::insertColumnSignal, this, &ZylBaseTableWidget::insertColumnSignal);
    connect(m_topRight, &ZylFrozenTable::insertCommentaireSignal, this, &ZylCartoMainTable::insertCommentaireSignal);
    connect(m_topRight, &ZylFrozenTable::removeCommentaireSignal, this, &ZylCartoMainTable::removeCommentaireSignal);
    connect(m_topRight, &ZylFrozenTable::seeCommentaireSignal, this, &ZylCartoMainTable::showComment);
}

// ---------------------------------------------------------------- panes

void ZylCartoMainTable::initFrozenTables()
{
    // The corner is raised last, so it lies above the two other panes where they overlap.
    m_bottomLeft->raise();
    m_topRight->raise();
    m_topLeft->raise();
    // With one selection model, a cell picked in a pane is also the grid's selection, which
    // showComment and commentTextChanged read. The panes must already show the grid's model, since
    // Qt refuses a selection model that works on another one.
    for (ZylFrozenTable *pane : {static_cast<ZylFrozenTable *>(m_bottomLeft), static_cast<ZylFrozenTable *>(m_topRight),
                                 static_cast<ZylFrozenTable *>(m_topLeft)})
        pane->setSelectionModel(selectionModel());
    updateFrozenTablesGeometry();
    // moveCursor adds pixel distances to the scroll bar values, which is right only when the bars
    // count pixels.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    createMenu();
}

void ZylCartoMainTable::updateFrozenTablesGeometry()
{
    m_bottomLeft->updateFrozenTableGeometry();
    m_topRight->updateFrozenTableGeometry();
    m_topLeft->updateFrozenTableGeometry();
}

void ZylCartoMainTable::spanWithoutCells(int row, int column, int rowSpan, int columnSpan)
{
    // The base version is named on purpose: this class's setSpan calls this method and would
    // recurse without end.
    QTableView::setSpan(row, column, rowSpan, columnSpan);
    m_bottomLeft->setSpan(row, column, rowSpan, columnSpan);
    m_topRight->setSpan(row, column, rowSpan, columnSpan);
    m_topLeft->setSpan(row, column, rowSpan, columnSpan);
}

// Merges a block while keeping its top-left content. The copy is taken before fillRange, which is
// given the whole block including that cell, and is put back only after the span is set.
void ZylCartoMainTable::setSpan(int row, int column, int rowSpan, int columnSpan)
{
    QTableWidgetItem *anchor = itemOrCreate(row, column);
    ZylExtendedItem *kept = nullptr;
    if (anchor) {
        // The block keeps a full cell item: every grid operation reads its roles.
        kept = new ZylExtendedItem;
        for (int role : keptRoles)
            kept->setData(role, anchor->data(role));
        kept->setData(Qt::FontRole, anchor->data(Qt::FontRole));
        kept->setData(Qt::ForegroundRole, anchor->data(Qt::ForegroundRole));
        // The value is stored as a string, so a number 10 becomes "10" and a missing value becomes
        // an empty text.
        kept->setData(Qt::EditRole, anchor->data(Qt::EditRole).toString());
        kept->setData(Qt::TextAlignmentRole, anchor->data(Qt::TextAlignmentRole));
    }
    fillRange(row, column, rowSpan, columnSpan);
    spanWithoutCells(row, column, rowSpan, columnSpan);
    // The table takes ownership of the new item and deletes the one it replaces. Its change
    // notification reaches cellsChanged, so the counters see the text that was put back.
    if (kept)
        setItem(row, column, kept);
}

void ZylCartoMainTable::clearAllSpans()
{
    clearSpans();
    m_bottomLeft->clearSpans();
    m_topRight->clearSpans();
    m_topLeft->clearSpans();
}

// The sums start at the given cell, so it has to be the top-left cell of its block. A block of
// three columns, each 40 pixels wide, gives a width of 120; a cell that is not merged gives its
// own size.
QSize ZylCartoMainTable::blockPixelSize(int row, int column) const
{
    int width = 0;
    for (int c = column; c < column + qMax(1, columnSpan(row, column)); ++c)
        width += columnWidth(c);
    int height = 0;
    for (int r = row; r < row + qMax(1, rowSpan(row, column)); ++r)
        height += rowHeight(r);
    return QSize(width, height);
}

// ---------------------------------------------------------------- cursor and scrolling

QModelIndex ZylCartoMainTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!current.isValid())
        return current;
    // A cell reached under a band is brought out just beside it.
    const QRect cell = visualRect(current);
    // The corner's three columns and three rows give the pixel depth of the bands that hide the
    // grid's left and top edges.
    const int cornerWidth = m_topLeft->columnsWidth(0, kBand);
    const int cornerHeight = m_topLeft->rowsHeight(0, kBand);
    // With a band 150 pixels wide and a cell whose left edge is at 80, the bar moves by 80 - 150 =
    // -70, which puts the cell's left edge at 150, just beside the band. Moving up works the same
    // way with heights.
    if (cursorAction == MoveLeft && current.column() > 0 && cell.left() < cornerWidth)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.left() - cornerWidth);
    else if (cursorAction == MoveUp && current.row() > 0 && cell.top() < cornerHeight)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.top() - cornerHeight);
    return current;
}

void ZylCartoMainTable::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // Header cells stay where the bands show them.
    if (index.row() >= kBand && index.column() >= kBand)
        QTableWidget::scrollTo(index, hint);
}

// ---------------------------------------------------------------- drag and drop

void ZylCartoMainTable::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a drag that the rules recognise as coming from cells is accepted; an ignored one gets
    // no drop here.
    if (ZylCartoDragRules::isCellDragFrom(event, "ZylCartoMainTable"))
        event->acceptProposedAction();
    else
        event->ignore();
}

// ---------------------------------------------------------------- context menu

void ZylCartoMainTable::createMenu()
{
    // The menu is built once and reused at each request. Apart from the comment display, its
    // entries only emit signals, so the work is left to whoever listens.
    m_menu = new QMenu(this);
    QMenu *copy = m_menu->addMenu(tr("Copier"));
    connect(copy->addAction(tr("Copier")), &QAction::triggered, this, &ZylBaseTableWidget::copySignal);
    connect(copy->addAction(tr("Copier pour Excel")), &QAction::triggered, this,
            &ZylBaseTableWidget::copyForExcelSignal);
    QMenu *paste = m_menu->addMenu(tr("Coller"));
    connect(paste->addAction(tr("Coller")), &QAction::triggered, this, &ZylBaseTableWidget::pasteSignal);
    QMenu *add = m_menu->addMenu(tr("Ajouter"));
    connect(add->addAction(tr("Colonne")), &QAction::triggered, this, &ZylBaseTableWidget::insertColumnSignal);
    connect(add->addAction(tr("Ligne")), &QAction::triggered, this, &ZylBaseTableWidget::insertRowSignal);
    connect(add->addAction(tr("Commentaire")), &QAction::triggered, this, &ZylCartoMainTable::insertCommentaireSignal);
    QMenu *remove = m_menu->addMenu(tr("Supprimer"));
    connect(remove->addAction(tr("Colonne")), &QAction::triggered, this, &ZylBaseTableWidget::deleteColumnSignal);
    connect(remove->addAction(tr("Ligne")), &QAction::triggered, this, &ZylBaseTableWidget::deleteRowSignal);
    connect(remove->addAction(tr("Commentaire")), &QAction::triggered, this,
            &ZylCartoMainTable::removeCommentaireSignal);
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("Voir commentaire")), &QAction::triggered, this, &ZylCartoMainTable::showComment);
    QMenu *scenarios = m_menu->addMenu(tr("Scénarios"));
    connect(scenarios->addAction(tr("Associer un nouveau scénario")), &QAction::triggered, this,
            &ZylCartoMainTable::scenarioAddandAssoSignal);
    connect(scenarios->addAction(tr("Associer un Scénario existant")), &QAction::triggered, this,
            &ZylCartoMainTable::showScenarioChooserSignal);
    connect(scenarios->addAction(tr("Voir les Scénarios associés")), &QAction::triggered, this,
            &ZylCartoMainTable::scenarioShowerSignal);
    connect(scenarios->addAction(tr("Supprimer un Scénario associé")), &QAction::triggered, this,
            &ZylCartoMainTable::scenarioSupressorSignal);
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("Fusionner")), &QAction::triggered, this, &ZylCartoMainTable::fusionSignal);
    connect(m_menu->addAction(tr("Dé-fusionner")), &QAction::triggered, this, &ZylCartoMainTable::defusionSignal);
    m_menu->addSeparator();
}

void ZylCartoMainTable::customMenuRequested(QPoint pos)
{
    // The position comes in viewport coordinates, so the viewport does the conversion, not the
    // widget. Unlike exec, popup returns at once.
    m_menu->popup(viewport()->mapToGlobal(pos));
}

// ---------------------------------------------------------------- comments

void ZylCartoMainTable::showComment()
{
    // Only the top-left cell of the selection counts, even when several cells are selected.
    const QRect range = selectedRange();
    const int r = range.top();
    const int c = range.left();
    const QTableWidgetItem *cell = itemOrCreate(r, c);
    if (!cell)
        return;
    // One filled note among the four is enough to go on. The loop relies on the four note roles
    // having consecutive values.
    bool empty = true;
    for (int role = ZylExtendedItem::Note1Role; role <= ZylExtendedItem::Note4Role; ++role)
        empty = empty && cell->data(role).toString().isEmpty();
    if (empty)
        return;

    const QSize size = blockPixelSize(r, c);
    // Situation cells and header cells use different editors. The other one is hidden first, so
    // the two are not left open together.
    if (r >= kBand && c >= kBand) {
        m_commentsText->hide();
        m_commentsBottomRight->showForCell(QPoint(columnViewportPosition(c), rowViewportPosition(r)), size);
        return;
    }
    // The pane is chosen by position: (1, 1) is in the corner, (5, 1) in the lower-left pane and
    // (1, 7) in the upper-right one. Its own viewport position is used because that is where the
    // header cell is seen while the grid is scrolled.
    const QTableView *pane = c < kBand ? (r < kBand ? static_cast<QTableView *>(m_topLeft) : m_bottomLeft)
                                       : static_cast<QTableView *>(m_topRight);
    m_commentsBottomRight->hide();
    m_commentsText->showForCell(cell->data(ZylExtendedItem::Note1Role).toString(),
                                QPoint(pane->columnViewportPosition(c), pane->rowViewportPosition(r)), size);
}

// Cells are painted on the viewport of a view, so the viewport has to be updated, not the view
// itself. Qt merges repeated calls into one later repaint.
void ZylCartoMainTable::repaintAllViews()
{
    viewport()->update();
    m_topLeft->viewport()->update();
    m_topRight->viewport()->update();
    m_bottomLeft->viewport()->update();
}

void ZylCartoMainTable::hideComment()
{
    m_commentsText->hide();
    m_commentsBottomRight->hide();
}

// The text is written to the top-left cell of the selection as it stands when the editor
// validates.
void ZylCartoMainTable::commentTextChanged(QString &text)
{
    const QRect range = selectedRange();
    if (QTableWidgetItem *cell = itemOrCreate(range.top(), range.left())) {
        cell->setData(ZylExtendedItem::Note1Role, text);
        emit notesEdited();
    }
    m_commentsText->hide();
    // Note roles are not announced by the item: every view repaints its marker.
    repaintAllViews();
}

// ---------------------------------------------------------------- counters

bool ZylCartoMainTable::hasCounters() const
{
    // Until row 1 has an item in each of its first three columns there is nowhere to write the
    // totals, and counting is left out.
    return rowCount() > 1 && columnCount() > 2 && item(1, 0) && item(1, 1) && item(1, 2);
}

// Both flags are cleared: slots recorded before a refill say nothing about the new cells, so the
// next countCellTypes call has to start with a full recount.
void ZylCartoMainTable::stopCounting()
{
    m_counting = false;
    m_typesValid = false;
}

// Slots are stored row by row, starting at cell (3, 3). With 10 columns m_typeColumns is 7, and
// cell (5, 4) has slot 2 * 7 + 1 = 15. Nothing is checked here: callers must pass a situation cell
// inside the grid and a table of the current size.
int &ZylCartoMainTable::typeSlot(int row, int column)
{
    return m_types[(row - kBand) * m_typeColumns + (column - kBand)];
}

void ZylCartoMainTable::recountAll()
{
    const int rows = rowCount();
    const int columns = columnCount();
    m_typeColumns = qMax(0, columns - kBand);
    // Filling also resizes the table. A grid with no more than three rows or columns gives a size
    // of 0, never a negative one.
    m_types.fill(0, qMax(0, rows - kBand) * m_typeColumns);
    m_counts[0] = m_counts[1] = m_counts[2] = 0;
    for (int r = kBand; r < rows; ++r) {
        for (int c = kBand; c < columns; ++c) {
            const int type = typeOf(item(r, c));
            typeSlot(r, c) = type;
            if (type > 0)
                ++m_counts[type - 1];
        }
    }
    m_typesValid = true;
}

// Moves one cell from its old total to its new one, using the slot as the record of how it was
// last counted. When "1" becomes "10", m_counts[0] goes down, m_counts[2] goes up and the slot
// becomes 3. An unchanged type returns early, so counting the same cell twice does no harm.
void ZylCartoMainTable::recountCell(int row, int column)
{
    int &slot = typeSlot(row, column);
    const int type = typeOf(item(row, column));
    if (type == slot)
        return;
    if (slot > 0)
        --m_counts[slot - 1];
    if (type > 0)
        ++m_counts[type - 1];
    slot = type;
}

void ZylCartoMainTable::writeCounters()
{
    static const char *const prefixes[] = {"p1 = ", "p2 = ", "p10 = "};
    for (int c = 0; c < 3; ++c) {
        const QString text = QLatin1String(prefixes[c]) + QString::number(m_counts[c]);
        // Writing a counter notifies the model and so calls cellsChanged again; that call ends at
        // once because row 1 lies outside the situation area. A text that is already right is not
        // written.
        QTableWidgetItem *counter = item(1, c);
        if (counter && counter->text() != text)
            counter->setText(text);
    }
}

// Besides counting, this is what switches counting on. A header cell, or a grid without counters,
// changes nothing. A position beyond the last row or column leads to a full recount, since it has
// no slot.
void ZylCartoMainTable::countCellTypes(int row, int column)
{
    if (row < kBand || column < kBand || !hasCounters())
        return;
    if (m_typesValid && row < rowCount() && column < columnCount())
        recountCell(row, column);
    else
        recountAll();
    m_counting = true;
    writeCounters();
}

// Updates the totals for the changed cells only, once counting is on. An empty role list means in
// Qt that any role may have changed, so it is treated as a text change.
void ZylCartoMainTable::cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                     const QVector<int> &roles)
{
    if (!m_counting || !hasCounters())
        return;
    // The counters follow the texts: a change of other roles (a tie count) leaves them.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
        return;
    // The area is cut down to the situation cells. A change from (1, 2) to (4, 5) leaves rows 3 to
    // 4 and columns 3 to 5, six cells; a change inside the bands leaves nothing and ends here.
    const int lastRow = qMin(bottomRight.row(), rowCount() - 1);
    const int lastColumn = qMin(bottomRight.column(), columnCount() - 1);
    const int firstRow = qMax(topLeft.row(), kBand);
    const int firstColumn = qMax(topLeft.column(), kBand);
    if (firstRow > lastRow || firstColumn > lastColumn)
        return;
    if (!m_typesValid) {
        recountAll();
    } else {
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstColumn; c <= lastColumn; ++c)
                recountCell(r, c);
    }
    writeCounters();
}

// Whole situation rows come or go: their slots of the type table come or go
// with them, and the counters follow, without a recount of every cell.
void ZylCartoMainTable::rowsMoved(int first, int last, bool inserted)
{
    const int count = last - first + 1;
    // The model reports rows after the change, so the earlier count is worked out: 12 rows after
    // inserting 2 means 10 before, and the table should then hold 7 rows of slots.
    const int rowsBefore = rowCount() + (inserted ? -count : count);
    // Shifting slots is right only if the table still matches the grid as it was before this
    // change. Otherwise, or when header rows are involved, structureChanged takes over.
    const bool tableHolds = m_typesValid && m_typeColumns == qMax(0, columnCount() - kBand)
                            && m_types.size() == qMax(0, rowsBefore - kBand) * m_typeColumns;
    if (!m_counting || !hasCounters() || !tableHolds || first < kBand || count < 1) {
        structureChanged();
        return;
    }
    // With 7 slots a row, rows 5 and 6 start at slot (5 - 3) * 7 = 14 and take 2 * 7 = 14 slots.
    const int at = (first - kBand) * m_typeColumns;
    const int cells = count * m_typeColumns;
    if (inserted) {
        // New slots start at 0, not counted, so recountCell adds whatever the new rows already
        // hold. The slots have to be in place first, because recountCell reads and writes them.
        m_types.insert(at, cells, 0);
        for (int r = first; r <= last; ++r)
            for (int c = kBand; c < columnCount(); ++c)
                recountCell(r, c);
    } else {
        // The removed cells can no longer be read, so their slots tell what to take off the
        // totals. This must happen before the slots are dropped.
        for (int i = at; i < at + cells; ++i)
            if (m_types.at(i) > 0)
                --m_counts[m_types.at(i) - 1];
        m_types.remove(at, cells);
    }
    writeCounters();
}

void ZylCartoMainTable::structureChanged()
{
    // The table is marked invalid even while counting is off, so that a later count does not rely
    // on slots of the old layout.
    m_typesValid = false;
    if (m_counting && hasCounters()) {
        recountAll();
        writeCounters();
    }
}
