/*
 * Lets the user edit the scenario grid while each row keeps its scenario key and its sheet
 * markers. Cells travel as records: rangeToByteArray writes a block without markers, and
 * pasteCells checks that the whole block fits before it reads one back. Clipboard data enters
 * through pasteMimeData, which chooses between records and plain text. Row blocks are filled with
 * the model's signals blocked, then announced once through announceRows. Every paste and clear
 * skips KeyColumn, and new cells take their flags from their column or from the cell they replace.
 */
#include "ZylScenarioTable.h"

#include "ZylCellPayloadReader.h"
#include "ZylCellPayloadWriter.h"
#include "ZylCellRecord.h"
#include "ZylHeldCells.h"
#include "ZylPastedText.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioItem.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace {

QString cellFormat()
{
    return QString::fromLatin1(ZylBaseTableWidget::CellFormat);
}

bool isReferenceItem(const QMimeData *data)
{
    return data->hasFormat(QStringLiteral("bdd-intitule-action")) || data->hasFormat(QStringLiteral("bdd-evt-redoute"));
}

} // namespace

ZylScenarioTable::ZylScenarioTable(QWidget *parent)
    : ZylBaseTableWidget(parent)
{
    // With this policy Qt emits customContextMenuRequested instead of showing a menu of its own;
    // customMenuRequested then opens m_menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    QAction *copy = addAction(tr("Copier"), &ZylScenarioTable::copySignal);
    QAction *paste = addAction(tr("Coller"), &ZylScenarioTable::pasteSignal);
    QAction *copyForExcel = addAction(tr("Copier pour Excel"), &ZylScenarioTable::copyForExcelSignal);
    // Several actions share a text such as "Ligne", "Associer" or "Supprimer". Only the title of
    // the submenu they are put in tells the user which one is which.
    QAction *deleteRow = addAction(tr("Ligne"), &ZylScenarioTable::deleteRowSignal);
    QAction *insertRow = addAction(tr("Ligne"), &ZylScenarioTable::insertRowSignal);
    QAction *linkRisk = addAction(tr("Associer"), &ZylScenarioTable::linkFicheRisqueSignal);
    QAction *linkSecu = addAction(tr("Associer"), &ZylScenarioTable::linkFicheParamSecuSignal);
    QAction *unlinkSecu = addAction(tr("Supprimer"), &ZylScenarioTable::removeFicheParamSecuSignal);
    QAction *unlinkRisk = addAction(tr("Supprimer"), &ZylScenarioTable::removeFicheRisqueSignal);
    m_graphicalEdit = addAction(tr("Editer sous forme graphique"), &ZylScenarioTable::editGraphiqueScenario);
    QAction *seeRisk = addAction(tr("Voir"), &ZylScenarioTable::seeFichesRisqueSignal);
    QAction *seeSecu = addAction(tr("Voir"), &ZylScenarioTable::seeFichesParamSecuSignal);

    // The menus have no parent, and QMenu::addMenu does not take ownership of a submenu. That is
    // why the submenus are kept in m_subMenus and the destructor deletes them as well as m_menu.
    m_menu = new QMenu;
    auto subMenu = [this](const QString &title, const QList<QAction *> &actions) {
        auto *menu = new QMenu(title);
        menu->addActions(actions);
        m_subMenus << menu;
        m_menu->addMenu(menu);
    };
    subMenu(tr("Copier"), {copy, copyForExcel});
    subMenu(tr("Coller"), {paste});
    subMenu(tr("Ajouter"), {insertRow});
    subMenu(tr("Supprimer"), {deleteRow});
    subMenu(tr("Plan d'Action de Réduction des Risques Initiaux"), {seeRisk, linkRisk, unlinkRisk});
    subMenu(tr("Catalogue des Paramètres de Sécurité"), {seeSecu, linkSecu, unlinkSecu});
    m_menu->addSeparator();
    m_menu->addAction(m_graphicalEdit);
}

ZylScenarioTable::~ZylScenarioTable()
{
    delete m_menu;
    qDeleteAll(m_subMenus);
}

// The action belongs to the table and outlives the menus that show it. Triggering it simply emits
// the given signal. Signals inherited from a base class fit the parameter too, since a pointer to
// a base member converts to one of the derived class.
QAction *ZylScenarioTable::addAction(const QString &text, void (ZylScenarioTable::*signal)())
{
    auto *action = new QAction(text, this);
    connect(action, &QAction::triggered, this, signal);
    return action;
}

void ZylScenarioTable::insertRowBlock(int row, int count)
{
    // A row equal to rowCount() is valid and appends the block at the end.
    if (count <= 0 || row < 0 || row > rowCount())
        return;
    // The rows are inserted before the signals are blocked, because the view must hear of the new
    // rows; only the notices from setItem are held back.
    model()->insertRows(row, count);
    // One change notice for the new block rather than one per cell.
    const bool blocked = model()->blockSignals(true);
    for (int r = row; r < row + count; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            auto *cell = new ZylScenarioItem;
            cell->setFlags(flagsFor(c));
            setItem(r, c, cell);
        }
    }
    // The earlier state is restored rather than false, so a caller that had already silenced the
    // model keeps it silent. In that case the notice from announceRows is held back too.
    model()->blockSignals(blocked);
    announceRows(row, row + count - 1);
    someThingChanged();
}

// The result is in row order, with a null pointer wherever a cell had no item, so the place in the
// list always gives the row and column. The rows themselves stay until removeRowBlock, which would
// delete any item still in them. An invalid block gives an empty list.
QVector<QTableWidgetItem *> ZylScenarioTable::takeRowItems(int row, int count)
{
    QVector<QTableWidgetItem *> items;
    if (count <= 0 || row < 0 || row + count > rowCount())
        return items;
    items.reserve(count * columnCount());
    // The rows go right after: no notice for cells on their way out.
    const bool blocked = model()->blockSignals(true);
    for (int r = row; r < row + count; ++r)
        for (int c = 0; c < columnCount(); ++c)
            items.append(takeItem(r, c));
    model()->blockSignals(blocked);
    return items;
}

void ZylScenarioTable::insertRowItems(int row, int count, const QVector<QTableWidgetItem *> &items)
{
    if (count <= 0 || row < 0 || row > rowCount())
        return;
    model()->insertRows(row, count);
    const bool blocked = model()->blockSignals(true);
    const int columns = columnCount();
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < columns; ++c) {
            // With 10 columns, row 2 of the block and column 3 are found at index 23. value()
            // gives null past the end of the list, so a short list or a null entry leads to a new
            // cell. The column count must be the same as when the items were taken.
            QTableWidgetItem *cell = items.value(i * columns + c);
            if (!cell) {
                cell = new ZylScenarioItem;
                cell->setFlags(flagsFor(c));
            }
            // From here on the grid owns the cell again.
            setItem(row + i, c, cell);
        }
    }
    model()->blockSignals(blocked);
    announceRows(row, row + count - 1);
    someThingChanged();
}

void ZylScenarioTable::setSheetMarkers(int row, int kind, int count, const QStringList &entries,
                                       const QVector<int> &sheets)
{
    if (row < 0 || row >= rowCount())
        return;
    // Kind 0 selects the risk-reduction column and role; any other value selects the
    // safety-parameter ones.
    const int column = kind == 0 ? ZylScenarioColumn::ActionMaitrise : ZylScenarioColumn::GestionsRisques;
    auto *cell = dynamic_cast<ZylScenarioItem *>(itemOrCreate(row, column));
    if (!cell)
        return;
    const int role = kind == 0 ? ZylScenarioItem::RiskSheetCountRole : ZylScenarioItem::SafetySheetCountRole;
    const bool countChanged = cell->data(role).toInt() != count;
    // Most rows of a fresh load have no sheet and show none: nothing to touch.
    if (!countChanged && entries.isEmpty() && cell->markerBlock().isEmpty() && cell->sheets(kind) == sheets)
        return;
    // The text is read before the setters so that it can be compared afterwards. The signal goes
    // out when the count or the shown text differs; a change in the sheet list alone is stored
    // without a signal.
    const QString before = cell->text();
    cell->setData(role, count);
    cell->setSheets(kind, sheets);
    cell->setSheetEntries(entries);
    // A rebuild that finds what the row already shows costs nothing more.
    if (countChanged || cell->text() != before) {
        emit sheetMarkersChanged(row);
        viewport()->update();
    }
}

void ZylScenarioTable::announceRows(int first, int last)
{
    if (rowCount() == 0 || columnCount() == 0)
        return;
    // Both ends are pulled into the grid and last never falls before first. With 10 rows, a call
    // for 8 to 12 announces 8 to 9.
    first = qBound(0, first, rowCount() - 1);
    last = qBound(first, last, rowCount() - 1);
    emit model()->dataChanged(model()->index(first, 0), model()->index(last, columnCount() - 1));
}

void ZylScenarioTable::removeRowBlock(int row, int count)
{
    if (count <= 0 || row < 0 || row + count > rowCount())
        return;
    // The model deletes the items still in these rows. Cells needed later, for example to put the
    // rows back, must be taken out with takeRowItems first.
    model()->removeRows(row, count);
    clearSelection();
    someThingChanged();
}

bool ZylScenarioTable::isReadOnlyColumn(int column)
{
    return column == ZylScenarioColumn::Gi || column == ZylScenarioColumn::Ci || column == ZylScenarioColumn::Cr;
}

bool ZylScenarioTable::refusesCells(int column)
{
    // These are inclusive ranges over column numbers, so they depend on the order in
    // ZylScenarioColumn: a column placed between Lpt and Lpe would be refused as well.
    return (column >= ZylScenarioColumn::Lpt && column <= ZylScenarioColumn::Lpe)
           || (column >= ZylScenarioColumn::Gi && column <= ZylScenarioColumn::P)
           || (column >= ZylScenarioColumn::E && column <= ZylScenarioColumn::Cr);
}

Qt::ItemFlags ZylScenarioTable::flagsFor(int column)
{
    if (column == ZylScenarioColumn::Id)
        return Qt::NoItemFlags;
    // Without the enabled and editable flags the user cannot type into a derived cell, but code
    // can still set its text.
    if (isReadOnlyColumn(column))
        return Qt::ItemIsSelectable;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
           | Qt::ItemIsEnabled;
}

// Gives null only for a position outside the grid. pasteCells uses the result without a test
// because it has already checked that the block fits.
QTableWidgetItem *ZylScenarioTable::itemOrCreate(int row, int column)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    if (QTableWidgetItem *existing = item(row, column))
        return existing;
    auto *created = new ZylScenarioItem;
    if (isReadOnlyColumn(column))
        created->setFlags(Qt::ItemIsSelectable);
    setItem(row, column, created);
    return created;
}

QRect ZylScenarioTable::selectedRange() const
{
    const QRect range = ZylBaseTableWidget::selectedRange();
    // An empty range, or one that starts after the key column, needs no trimming.
    if (range.isEmpty() || range.left() > KeyColumn)
        return range;
    // A whole row or everything selected reaches the hidden key column: the
    // cells the user sees are those from column 1 on.
    if (range.right() <= KeyColumn)
        return QRect(range.left(), range.top(), 0, 0);
    // With the key in column 0, a selection of columns 0 to 5 on rows 2 to 4 becomes columns 1 to
    // 5 on the same rows.
    return QRect(QPoint(KeyColumn + 1, range.top()), range.bottomRight());
}

QRect ZylScenarioTable::userCells(const QRect &block) const
{
    return block & QRect(KeyColumn + 1, 0, columnCount() - KeyColumn - 1, rowCount());
}

void ZylScenarioTable::clearRange(const QRect block)
{
    // A block wholly outside the user's cells gives an empty rectangle whose bottom lies above its
    // top, so the loops do not run.
    const QRect inside = userCells(block);
    for (int r = inside.top(); r <= inside.bottom(); ++r) {
        for (int c = inside.left(); c <= inside.right(); ++c) {
            const QTableWidgetItem *old = item(r, c);
            // The item is replaced, not just emptied, so formatting and other data held by the old
            // one go with it. The flags are copied first because setItem deletes the old item.
            auto *fresh = new ZylScenarioItem;
            fresh->setFlags(old ? old->flags() : flagsFor(c));
            setItem(r, c, fresh);
        }
    }
    someThingChanged();
}

namespace {

// A cell as records carry it: the user's text, without the sheet markers,
// which belong to the row the cell lands in.
std::unique_ptr<QTableWidgetItem> withoutMarkers(const QTableWidgetItem *cell)
{
    // Null means that the cell can be used as it is, which spares a clone for cells without
    // markers. A null cell ends here too, since casting a null pointer gives null.
    const auto *scenarioCell = dynamic_cast<const ZylScenarioItem *>(cell);
    if (!scenarioCell || scenarioCell->markerBlock().isEmpty())
        return nullptr;
    std::unique_ptr<QTableWidgetItem> copy(cell->clone()); // the base cell: the user's text alone
    copy->setText(ZylScenarioItem::userText(cell));
    return copy;
}

} // namespace

QByteArray ZylScenarioTable::cellToByteArray(int row, int column)
{
    const QTableWidgetItem *cell = item(row, column);
    if (!cell)
        return QByteArray();
    // The copy is owned here and must live until the record has been written.
    const std::unique_ptr<QTableWidgetItem> plain = withoutMarkers(cell);
    return ZylCellRecord::toByteArray(plain ? *plain : *cell);
}

QByteArray ZylScenarioTable::rangeToByteArray(const QRect block)
{
    ZylCellPayloadWriter writer(block.height(), block.width());
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        for (int c = block.left(); c < block.left() + block.width(); ++c) {
            // A position outside the grid or without an item is still written, as a null cell. A
            // block of 2 by 3 therefore always makes six entries, in the row-by-row order that
            // pasteCells reads.
            const QTableWidgetItem *cell = (r >= 0 && c >= 0 && r < rowCount() && c < columnCount()) ? item(r, c) : nullptr;
            const std::unique_ptr<QTableWidgetItem> plain = withoutMarkers(cell);
            writer.addCell(plain ? plain.get() : cell);
        }
    }
    return writer.payload();
}

ZylHeldCells ZylScenarioTable::holdCells(const QRect &block)
{
    return ZylHeldCells(block, rangeToByteArray(block), ZylBlockFills(this, block));
}

// Left in place: the paste reads the flags of the cells it replaces.
ZylHeldCells ZylScenarioTable::takeCells(const QRect &block)
{
    // pasteCells copies the flags of each target cell to the cell that replaces it; emptying the
    // block here would lose them.
    return holdCells(block);
}

bool ZylScenarioTable::pasteCheckedCells(const QByteArray &payload, int row, int column)
{
    return pasteCells(payload, row, column);
}

QStringList ZylScenarioTable::mimeTypes() const
{
    // The view's own drag handling looks at this list, so the grid's cell format has to be added
    // to the ones Qt provides.
    QStringList types = QTableWidget::mimeTypes();
    types << cellFormat();
    return types;
}

bool ZylScenarioTable::pasteMimeData(const QMimeData *data, int row, int column)
{
    if (!data || row < 0 || column < 0)
        return false;
    // Cell records win over text. If they are present but do not fit, the paste fails and the text
    // is not tried instead.
    if (data->hasFormat(cellFormat()))
        return pasteCells(data->data(cellFormat()), row, column);
    if (data->hasText() && !data->text().isEmpty())
        return pasteText(data->text(), row, column);
    return false;
}

bool ZylScenarioTable::pasteCells(const QByteArray &payload, int row, int column)
{
    if (payload.isEmpty())
        return false;
    ZylCellPayloadReader reader(payload);
    const int height = reader.height();
    const int width = reader.width();
    // Whole or not at all, as on every grid: a paste cut short could not be
    // undone, its command keeps only the cells of a whole block.
    if (!reader.isComplete()
        || !ZylCellPayloadReader::blockFits(row, column, height, width, rowCount(), columnCount()))
        return false;
    for (int j = 0; j < height && !reader.atEnd(); ++j) {
        for (int i = 0; i < width && !reader.atEnd(); ++i) {
            const int r = row + j;
            const int c = column + i;
            auto *fresh = new ZylScenarioItem;
            // The reader moves on one cell per call, so the key cell must be read even though it
            // is dropped; skipping the read would shift the cells after it.
            reader.readNext(*fresh);
            // The row keeps its scenario: a key that came along is dropped.
            if (c == KeyColumn) {
                delete fresh;
                continue;
            }
            // The flags come from the target, not from the record, so a cell pasted into a derived
            // column stays read-only. They must be read before setItem deletes the old item.
            fresh->setFlags(itemOrCreate(r, c)->flags());
            setItem(r, c, fresh);
        }
    }
    viewport()->update();
    return true;
}

// Rows at line feeds and fields at tabs, as the grid framework cuts a text:
// a text without a line feed is one row.
bool ZylScenarioTable::pasteText(const QString &text, int row, int column)
{
    const ZylPastedText pasted(text);
    const QSize size = pasted.blockSize();
    // The sums are made in 64 bits so that a very large block cannot overflow and seem to fit.
    if (qint64(row) + size.height() > rowCount() || qint64(column) + size.width() > columnCount())
        return false;
    const QList<QStringList> &lines = pasted.lines();
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList &fields = lines.at(i);
        for (int j = 0; j < fields.size(); ++j) {
            // An empty field clears an existing cell but creates none where there is nothing. With
            // "a", an empty field and "b" pasted at column 3, columns 3 and 5 are written and
            // column 4 is only emptied if it has an item.
            if (column + j == KeyColumn || (fields.at(j).isEmpty() && !item(row + i, column + j)))
                continue;
            itemOrCreate(row + i, column + j)->setText(fields.at(j));
        }
    }
    viewport()->update();
    return true;
}

bool ZylScenarioTable::acceptsDrag(const QMimeData *data, const QPoint &pos) const
{
    if (!data)
        return false;
    // Grid cells need a valid cell under the pointer, whereas reference items are accepted
    // anywhere in the viewport.
    const QModelIndex index = indexAt(pos);
    if (data->hasFormat(cellFormat()) && index.isValid() && !refusesCells(index.column()))
        return true;
    // Reference-base items: the page decides at the drop, column by column.
    return isReferenceItem(data);
}

void ZylScenarioTable::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrag(event->mimeData(), event->pos()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ZylScenarioTable::dragMoveEvent(QDragMoveEvent *event)
{
    // The base runs first for its scrolling and drop indicator. The check after it can only
    // withdraw an acceptance, never grant one the base refused.
    QTableWidget::dragMoveEvent(event);
    if (!acceptsDrag(event->mimeData(), event->pos()))
        event->ignore();
}

void ZylScenarioTable::customMenuRequested(QPoint pos)
{
    m_menu->popup(viewport()->mapToGlobal(pos));
}

void ZylScenarioTable::multipleChoiceComboChanged(int row, int col, QString &txt)
{
    QTableWidgetItem *cell = itemOrCreate(row, col);
    if (!cell)
        return;
    // The old text is read before it is overwritten because the signal carries both. It is emitted
    // even when the two are equal.
    QString old = cell->text();
    cell->setText(txt);
    emit cellDataChangedSignal(row, col, old, txt);
}
