#include "ZylBaseTableWidget.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ZylCellPayloadReader.h"
#include "ZylCellPayloadWriter.h"
#include "ZylCellRecord.h"
#include "ZylExtendedItem.h"
#include "ZylHeldCells.h"
#include "ZylPastedText.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QMimeData>

Q_LOGGING_CATEGORY(lcGridTable, "quorvane.grid.table", QtInfoMsg)

namespace {

const char *const dragTableProperty = "zylDragTable";
const char *const dragBlockProperty = "zylDragBlock";

QString cellFormat()
{
    return QString::fromLatin1(ZylBaseTableWidget::CellFormat);
}

} // namespace

ZylBaseTableWidget::ZylBaseTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    verticalHeader()->setMinimumWidth(30);
}

bool ZylBaseTableWidget::inTable(int row, int column) const
{
    return row >= 0 && column >= 0 && row < rowCount() && column < columnCount();
}

// ---------------------------------------------------------------- cells

QTableWidgetItem *ZylBaseTableWidget::itemOrCreate(int row, int column)
{
    if (!inTable(row, column))
        return nullptr;
    QTableWidgetItem *existing = item(row, column);
    if (existing)
        return existing;
    auto *created = new ZylExtendedItem;
    setItem(row, column, created);
    return created;
}

bool ZylBaseTableWidget::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = itemOrCreate(row, column))
        cell->setText(text);
    return true;
}

int ZylBaseTableWidget::cellAlignment(int row, int column) const
{
    const QTableWidgetItem *cell = inTable(row, column) ? item(row, column) : nullptr;
    if (!cell)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return cell->data(Qt::TextAlignmentRole).toInt();
}

// Reading never creates an item: a cell without one answers what a new
// cell would hold, so that reading a block leaves the grid as it was.
QString ZylBaseTableWidget::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = inTable(row, column) ? item(row, column) : nullptr;
    return cell ? cell->text() : QString();
}

QFont ZylBaseTableWidget::cellFont(int row, int column) const
{
    if (!inTable(row, column))
        return QFont();
    const QTableWidgetItem *cell = item(row, column);
    return qvariant_cast<QFont>(cell ? cell->data(Qt::FontRole) : ZylExtendedItem().data(Qt::FontRole));
}

QBrush ZylBaseTableWidget::cellForeground(int row, int column) const
{
    if (!inTable(row, column))
        return QBrush(Qt::black, Qt::SolidPattern);
    const QTableWidgetItem *cell = item(row, column);
    return qvariant_cast<QBrush>(cell ? cell->data(Qt::ForegroundRole) : ZylExtendedItem().data(Qt::ForegroundRole));
}

void ZylBaseTableWidget::setCellAlignment(int row, int column, int alignment)
{
    if (QTableWidgetItem *cell = itemOrCreate(row, column))
        cell->setData(Qt::TextAlignmentRole, alignment);
}

void ZylBaseTableWidget::setCellFont(int row, int column, const QFont &font)
{
    if (QTableWidgetItem *cell = itemOrCreate(row, column))
        cell->setData(Qt::FontRole, font);
}

void ZylBaseTableWidget::setCellForeground(int row, int column, const QBrush &brush)
{
    if (QTableWidgetItem *cell = itemOrCreate(row, column))
        cell->setData(Qt::ForegroundRole, brush);
}

QString ZylBaseTableWidget::rangeText(const QRect &block, int role) const
{
    return blockText(block, role, false);
}

QString ZylBaseTableWidget::clipboardText(const QRect &block, int role) const
{
    return blockText(block, role, true);
}

QString ZylBaseTableWidget::blockText(const QRect &block, int role, bool quoted) const
{
    QString text;
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        if (r > block.top())
            text += QLatin1Char('\n');
        for (int c = block.left(); c < block.left() + block.width(); ++c) {
            if (c > block.left())
                text += QLatin1Char('\t');
            if (const QTableWidgetItem *cell = inTable(r, c) ? item(r, c) : nullptr) {
                const QString value = cell->data(role).toString();
                text += quoted ? ZylPastedText::field(value) : value;
            }
        }
    }
    return text;
}

void ZylBaseTableWidget::clearRange(const QRect block)
{
    const bool blocked = beginBulkChange();
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c) {
            if (inTable(r, c) && item(r, c))
                setItem(r, c, new ZylExtendedItem); // the table deletes the old item
        }
    }
    endBulkChange(blocked, block);
    viewport()->update();
    emit modified();
}

// Replacing many items: one change notification for the whole block rather
// than one per cell; every view of the model (frozen panes included) repaints
// it once. A sorting table moves items as they come and keeps per-cell signals.
bool ZylBaseTableWidget::beginBulkChange()
{
    return model()->blockSignals(!isSortingEnabled());
}

void ZylBaseTableWidget::endBulkChange(bool wasBlocked, const QRect &block)
{
    QAbstractItemModel *cells = model();
    cells->blockSignals(wasBlocked);
    const QRect changed = block & QRect(0, 0, columnCount(), rowCount());
    if (!changed.isEmpty())
        emit cells->dataChanged(cells->index(changed.top(), changed.left()),
                                cells->index(changed.bottom(), changed.right()));
}

void ZylBaseTableWidget::fillRange(int row, int column, int rowCount, int columnCount)
{
    for (int i = 1; i < rowCount; ++i) {
        for (int j = 1; j < columnCount; ++j) {
            if (inTable(row + i, column + j))
                setItem(row + i, column + j, new ZylExtendedItem);
        }
    }
}

// ---------------------------------------------------------------- payloads

QByteArray ZylBaseTableWidget::cellToByteArray(int row, int column)
{
    const QTableWidgetItem *cell = inTable(row, column) ? item(row, column) : nullptr;
    return cell ? ZylCellRecord::toByteArray(*cell) : QByteArray();
}

QByteArray ZylBaseTableWidget::rangeToByteArray(const QRect block)
{
    ZylCellPayloadWriter writer(block.height(), block.width());
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c)
            writer.addCell(inTable(r, c) ? item(r, c) : nullptr);
    }
    return writer.payload();
}

void ZylBaseTableWidget::copyCellMime(QMimeData *data)
{
    data->setData(cellFormat(), rangeToByteArray(selectedRange()));
}

bool ZylBaseTableWidget::pasteMimeData(const QMimeData *data, int row, int column)
{
    if (!data || row < 0 || column < 0)
        return false;
    if (data->hasFormat(cellFormat()))
        return pasteCells(data->data(cellFormat()), row, column);
    if (data->hasText())
        return pasteText(data->text(), row, column);
    return false;
}

bool ZylBaseTableWidget::pasteCells(const QByteArray &payload, int row, int column)
{
    // Whole or not at all: a paste cut short could not be undone.
    return !payload.isEmpty() && ZylCellPayloadReader(payload).isComplete()
           && pasteCheckedCells(payload, row, column);
}

bool ZylBaseTableWidget::pasteCheckedCells(const QByteArray &payload, int row, int column)
{
    ZylCellPayloadReader reader(payload);
    const int height = reader.height();
    const int width = reader.width();
    if (!ZylCellPayloadReader::blockFits(row, column, height, width, rowCount(), columnCount()))
        return false;

    const bool blocked = beginBulkChange();
    for (int j = 0; j < height && !reader.atEnd(); ++j) {
        for (int i = 0; i < width && !reader.atEnd(); ++i) {
            auto *cell = new ZylExtendedItem;
            reader.readNext(*cell);
            setItem(row + j, column + i, cell);
        }
    }
    endBulkChange(blocked, QRect(column, row, width, height));
    return true;
}

ZylHeldCells ZylBaseTableWidget::holdCells(const QRect &block)
{
    return ZylHeldCells(this, block);
}

ZylHeldCells ZylBaseTableWidget::takeCells(const QRect &block)
{
    return ZylHeldCells::taken(this, block);
}

bool ZylBaseTableWidget::putBack(ZylHeldCells &cells)
{
    if (cells.isPayload())
        return holdsBlock(cells.block()) && putBackPayload(cells);
    if (!swapCells(cells))
        return false;
    cells = ZylHeldCells(); // the cells they replaced
    return true;
}

// One pass over the block for both ways of an undo: the cells held go in,
// those in the block come out.
bool ZylBaseTableWidget::swapCells(ZylHeldCells &cells)
{
    const QRect block = cells.block();
    if (cells.isEmpty() || !holdsBlock(block))
        return false;
    if (cells.isPayload()) {
        ZylHeldCells shown = takeCells(block);
        if (!putBackPayload(cells))
            return false;
        cells = std::move(shown);
        return true;
    }
    std::vector<std::unique_ptr<QTableWidgetItem>> items = cells.release();
    const bool blocked = beginBulkChange();
    size_t next = 0;
    for (int r = block.top(); r <= block.bottom(); ++r) {
        for (int c = block.left(); c <= block.right(); ++c) {
            std::unique_ptr<QTableWidgetItem> &cell = items.at(next++);
            QTableWidgetItem *shown = takeItem(r, c);
            // A cell that had no item gets an empty one, as from a payload.
            setItem(r, c, cell ? cell.release() : new ZylExtendedItem);
            cell.reset(shown);
        }
    }
    endBulkChange(blocked, block);
    cells = ZylHeldCells(block, std::move(items));
    return true;
}

bool ZylBaseTableWidget::holdsBlock(const QRect &block) const
{
    return ZylCellPayloadReader::blockFits(block.top(), block.left(), block.height(), block.width(), rowCount(),
                                           columnCount());
}

// Through the grid's own paste, for a grid that keeps its blocks as payloads.
bool ZylBaseTableWidget::putBackPayload(ZylHeldCells &cells)
{
    const QRect block = cells.block();
    QMimeData data;
    data.setData(cellFormat(), cells.payload());
    if (!pasteMimeData(&data, block.top(), block.left()))
        return false;
    cells.fills().restore(this, block.top(), block.left());
    cells.release();
    return true;
}

bool ZylBaseTableWidget::pasteText(const QString &text, int row, int column)
{
    if (text.isEmpty())
        return false;
    const ZylPastedText pasted(text);
    const QSize size = pasted.blockSize();
    if (!ZylCellPayloadReader::blockFits(row, column, size.height(), size.width(), rowCount(), columnCount()))
        return false;

    const QList<QStringList> &lines = pasted.lines();
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList &fields = lines.at(i);
        for (int j = 0; j < size.width(); ++j) {
            // A short line leaves the rest of its row empty, as in a block.
            const QString field = fields.value(j);
            if (field.isEmpty() && !item(row + i, column + j))
                continue;
            if (QTableWidgetItem *cell = itemOrCreate(row + i, column + j))
                cell->setText(field);
        }
    }
    return true;
}

void ZylBaseTableWidget::copyForExcel()
{
    const QRect block = selectedRange();
    if (block.width() <= 0 || block.height() <= 0)
        return;
    QString text = clipboardText(block, Qt::DisplayRole);
    text += QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
}

// ---------------------------------------------------------------- rows and columns

void ZylBaseTableWidget::insertRows()
{
    const QRect block = selectedRange();
    insertRows(block.top(), qMax(1, block.height()));
}

void ZylBaseTableWidget::insertRows(int row, int count)
{
    for (int r = row; r < row + count; ++r) {
        qCDebug(lcGridTable) << "insert row" << r;
        insertRow(r);
    }
    // The new rows' cells are made while the model is quiet: one change
    // notice for them all instead of one per cell.
    QAbstractItemModel *cells = model();
    const bool blocked = cells->blockSignals(true);
    for (int r = row; r < row + count; ++r)
        for (int c = 0; c < columnCount(); ++c)
            itemOrCreate(r, c);
    cells->blockSignals(blocked);
    if (!blocked && count > 0 && columnCount() > 0)
        emit cells->dataChanged(cells->index(row, 0), cells->index(row + count - 1, columnCount() - 1));
    viewport()->update();
    emit modified();
}

void ZylBaseTableWidget::insertColumns(int column, int count)
{
    for (int n = 0; n < count; ++n) {
        insertColumn(column);
        for (int r = 0; r < rowCount(); ++r)
            setItem(r, column, new ZylExtendedItem);
    }
    viewport()->update();
    emit modified();
}

void ZylBaseTableWidget::removeRows(int row, int count)
{
    for (int n = 0; n < count; ++n)
        removeRow(row);
    spanAgain();
    clearSelection();
    viewport()->update();
    emit modified();
}

void ZylBaseTableWidget::removeColumns(int column, int count)
{
    for (int n = 0; n < count; ++n)
        removeColumn(column);
    spanAgain();
    clearSelection();
    viewport()->update();
    emit modified();
}

// ---------------------------------------------------------------- selection and spans

QRect ZylBaseTableWidget::cellBlock(int row, int column) const
{
    const int rows = rowSpan(row, column);
    const int columns = columnSpan(row, column);
    if (rows <= 1 && columns <= 1)
        return QRect(column, row, 1, 1);
    // The view answers the top-left cell of a span for any point inside it,
    // where the point lies on the cell: a line of no size (a small zoom) or
    // a hidden one gives another cell there.
    const QPoint point(columnViewportPosition(column), rowViewportPosition(row));
    if (rowAt(point.y()) == row && columnAt(point.x()) == column) {
        const QModelIndex anchor = indexAt(point);
        const QRect block(anchor.column(), anchor.row(), columns, rows);
        if (anchor.isValid() && block.contains(column, row))
            return block;
    }
    return QRect(blockStart(row, column, false), blockStart(row, column, true), columns, rows);
}

// Along one row (or column) the blocks are runs of cells that do not
// overlap: from a cell that starts one (the first, or one past a cell no
// block widens there), each run's length gives the start of the next.
int ZylBaseTableWidget::blockStart(int row, int column, bool down) const
{
    const auto length = [&](int line) { return down ? rowSpan(line, column) : columnSpan(row, line); };
    const int line = down ? row : column;
    int start = line - 1;
    while (start >= 0 && length(start) > 1)
        --start;
    ++start;
    while (start + length(start) <= line)
        start += length(start);
    return start;
}

QRect ZylBaseTableWidget::selectedRange() const
{
    const QItemSelection selection = selectionModel() ? selectionModel()->selection() : QItemSelection();
    QRect bounds;
    for (const QItemSelectionRange &range : selection)
        if (range.isValid())
            bounds |= QRect(range.left(), range.top(), range.width(), range.height());
    if (bounds.isNull())
        return QRect(0, 0, 0, 0);
    // A merged block crossing the edge of the range belongs to it whole, and
    // so does one crossing the edge the range then has; only the cells along
    // the edge can belong to such a block.
    auto widen = [&](int r, int c) {
        if (rowSpan(r, c) > 1 || columnSpan(r, c) > 1)
            bounds |= cellBlock(r, c);
    };
    for (QRect edge; edge != bounds;) {
        edge = bounds;
        for (int c = edge.left(); c <= edge.right(); ++c) {
            widen(edge.top(), c);
            widen(edge.bottom(), c);
        }
        for (int r = edge.top(); r <= edge.bottom(); ++r) {
            widen(r, edge.left());
            widen(r, edge.right());
        }
    }
    return bounds;
}

// A merged block that reaches above or left of a range holds a cell of the
// range's top row or left column, so those edges give the corner.
QPoint ZylBaseTableWidget::selectedOrigin() const
{
    const QItemSelection selection = selectionModel() ? selectionModel()->selection() : QItemSelection();
    QPoint origin;
    bool found = false;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid())
            continue;
        int left = range.left();
        int top = range.top();
        // The cell's block; the walks along the edges step over the rest of it.
        auto widen = [&](int r, int c) {
            if (rowSpan(r, c) <= 1 && columnSpan(r, c) <= 1)
                return QRect(c, r, 1, 1);
            const QRect block = cellBlock(r, c);
            left = qMin(left, block.left());
            top = qMin(top, block.top());
            return block;
        };
        for (int c = range.left(); c <= range.right();)
            c = qMax(c + 1, widen(range.top(), c).right() + 1);
        for (int r = range.top() + 1; r <= range.bottom();)
            r = qMax(r + 1, widen(r, range.left()).bottom() + 1);
        origin = found ? QPoint(qMin(origin.x(), left), qMin(origin.y(), top)) : QPoint(left, top);
        found = true;
    }
    return origin;
}

QList<int> ZylBaseTableWidget::selectedRows() const
{
    QList<int> rows;
    const QModelIndexList indexes = selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    return rows;
}

QList<QRect> ZylBaseTableWidget::spansIn(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    QList<QRect> spans;
    const int rows = rowCount();
    const int columns = columnCount();
    if (firstRow > lastRow || firstColumn > lastColumn || rows <= 0 || columns <= 0)
        return spans;
    // Cells of the blocks listed so far, over the whole grid: a block found
    // from a column of the range may reach past it.
    std::vector<char> covered(size_t(rows) * size_t(columns), 0);
    auto isCovered = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < rows && c < columns && covered[size_t(r) * columns + c];
    };
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            // A cell of a listed block needs no question to the view.
            if (isCovered(r, c))
                continue;
            const int rowsSpanned = rowSpan(r, c);
            const int columnsSpanned = columnSpan(r, c);
            if (rowsSpanned <= 1 && columnsSpanned <= 1)
                continue;
            // Listed blocks start on this row or above, so one that meets the
            // candidate covers a cell of the candidate's first row.
            bool listed = false;
            for (int k = 1; k < columnsSpanned && !listed; ++k)
                listed = isCovered(r, c + k);
            if (listed)
                continue;
            const QRect candidate(c, r, columnsSpanned, rowsSpanned);
            spans.append(candidate);
            const QRect inGrid = candidate & QRect(0, 0, columns, rows);
            for (int rr = inGrid.top(); rr <= inGrid.bottom(); ++rr)
                std::fill_n(covered.begin() + size_t(rr) * columns + inGrid.left(), inGrid.width(), char(1));
        }
    }
    return spans;
}

QList<QRect> ZylBaseTableWidget::getAllSpanedCells() const
{
    return spansIn(0, rowCount() - 1, 0, columnCount() - 1);
}

QList<QRect> ZylBaseTableWidget::spannedCellsInColumns(int firstColumn, int lastColumn) const
{
    return spansIn(0, rowCount() - 1, qMax(0, firstColumn), qMin(columnCount() - 1, lastColumn));
}

void ZylBaseTableWidget::setSpan(int row, int column, int rowSpan, int columnSpan)
{
    QTableView::setSpan(row, column, rowSpan, columnSpan);
}

void ZylBaseTableWidget::spanWithoutCells(int row, int column, int rowSpan, int columnSpan)
{
    setSpan(row, column, rowSpan, columnSpan);
}

void ZylBaseTableWidget::clearAllSpans()
{
    clearSpans();
}

// The view keeps a block that lost its last rows to a removal listed on the
// row the removal brought below it: there it hides the cells of the block
// that starts on that row, and it stays there, freed, once taken apart (the
// page then reads a block of any height). The blocks left are merged again
// from a clean list.
void ZylBaseTableWidget::spanAgain()
{
    const QList<QRect> spans = getAllSpanedCells();
    if (spans.isEmpty())
        return;
    clearAllSpans();
    for (const QRect &span : spans)
        spanWithoutCells(span.top(), span.left(), span.height(), span.width());
}

void ZylBaseTableWidget::selectCurrentRow()
{
    selectRow(currentRow());
}

void ZylBaseTableWidget::selectCurrentColumn()
{
    selectColumn(currentColumn());
}

void ZylBaseTableWidget::selectAll()
{
    clearSelection();
    QTableWidget::selectAll();
}

// ---------------------------------------------------------------- hooks and relays

void ZylBaseTableWidget::someThingChanged()
{
    viewport()->update();
    emit modified();
}

void ZylBaseTableWidget::cellDataChangedSlot(int row, int col, QString &oldText, QString &newText)
{
    emit cellDataChangedSignal(row, col, oldText, newText);
}

void ZylBaseTableWidget::commentTextChanged(QString &)
{
}

void ZylBaseTableWidget::initFrozenTables()
{
}

void ZylBaseTableWidget::updateFrozenTablesGeometry()
{
}

void ZylBaseTableWidget::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    updateFrozenTablesGeometry();
}

// ---------------------------------------------------------------- drag and drop

QRect ZylBaseTableWidget::boundingBlock(const QList<QTableWidgetItem *> &items) const
{
    QRect bounds;
    for (const QTableWidgetItem *cell : items) {
        const QRect block = cellBlock(row(cell), column(cell));
        bounds = bounds.isNull() ? block : (bounds | block);
    }
    return bounds.isNull() ? QRect(0, 0, 0, 0) : bounds;
}

QStringList ZylBaseTableWidget::mimeTypes() const
{
    QStringList types = QTableWidget::mimeTypes();
    types << cellFormat();
    return types;
}

QMimeData *ZylBaseTableWidget::mimeData(const QList<QTableWidgetItem *> items) const
{
    const QRect block = boundingBlock(items);
    QClipboard *clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(clipboardText(block, Qt::EditRole), QClipboard::Selection);

    auto *data = new QMimeData;
    data->setData(cellFormat(), const_cast<ZylBaseTableWidget *>(this)->rangeToByteArray(block));
    // Lets a drop on this table tell a move of its own cells from foreign data.
    data->setProperty(dragTableProperty, QVariant::fromValue(quintptr(this)));
    data->setProperty(dragBlockProperty, block);
    return data;
}

QRect ZylBaseTableWidget::dragSourceBlock(const QMimeData &data) const
{
    if (data.property(dragTableProperty).value<quintptr>() != quintptr(this))
        return QRect();
    return data.property(dragBlockProperty).toRect();
}

bool ZylBaseTableWidget::dropMimeData(int row, int column, const QMimeData *data, Qt::DropAction)
{
    if (data)
        emit dragDropSignal(*data, row, column);
    return true;
}

void ZylBaseTableWidget::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void ZylBaseTableWidget::dropEvent(QDropEvent *event)
{
    QTableWidget::dropEvent(event);
    // The page's command moves the cells; the view must not clear them again.
    if (event->source() == this && event->dropAction() == Qt::MoveAction)
        event->setDropAction(Qt::CopyAction);
}
