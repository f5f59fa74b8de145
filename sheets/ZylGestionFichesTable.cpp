/*
 * Runs the grid of a sheet management page: header rows also shown by a frozen overlay, then data
 * rows whose column 0 holds the id of a stored entry. Pasting and clearing change only the cells,
 * while adding and removing rows write to the database first and touch the grid once that write
 * has succeeded. Both row operations refuse to run unless the grid's analysis is the one currently
 * open, and both start from the selection. m_held carries the entries as last read or written, so
 * it has to stay in step with the rows. A derived class must call build, since the overlay and the
 * delegates only arrive there.
 */
#include "ZylGestionFichesTable.h"

#include "ZylBddGridTransaction.h"
#include "ZylBddSql.h"
#include "ZylCellPayloadReader.h"
#include "ZylFicheItem.h"
#include "ZylGestionFichesDelegate.h"
#include "ZylGestionFichesLayout.h"
#include "ZylGestionFichesStore.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPastedText.h"
#include "ZylSheetsLog.h"
#include "ZylSheetsPrompts.h"
#include "ZylTopFichesTable.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace {
// Also the index of the first data row: with four header rows, grid row 6 is position 2 among the
// sheets.
const int kHeaderRows = ZylGestionFichesLayout::HeaderRows;
// Leaves out Qt::ItemIsEditable, so a cell with these flags can be selected but not typed into.
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
} // namespace

// The layout is kept by reference, so it must outlive the grid. m_held is made for the layout's
// kind of sheet and is filled later, by the page's load and by addEntries.
ZylGestionFichesTable::ZylGestionFichesTable(const ZylGestionFichesLayout &layout, QWidget *parent)
    : ZylBaseTableWidget(parent)
    , m_layout(layout)
    , m_held(ZylGestionFichesStore::heldEntries(*layout.kind))
{
}

void ZylGestionFichesTable::build(ZylTopFichesTable *overlay, ZylGestionFichesDelegate *overlayDelegate,
                                  ZylGestionFichesDelegate *gridDelegate)
{
    // The overlay needs its source view before initFrozenTables runs, because its geometry is
    // computed from that view and stays unset without one.
    m_overlay = overlay;
    m_overlay->setItemDelegate(overlayDelegate);
    m_overlay->setSourceView(this);
    setItemDelegate(gridDelegate);
    initFrozenTables();

    // From here the overlay follows the grid's section sizes and horizontal scroll value. Vertical
    // scrolling is not forwarded, as the header rows must stay in place.
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_overlay, &ZylTopFichesTable::updateSectionWidth);
    connect(verticalHeader(), &QHeaderView::sectionResized, m_overlay, &ZylTopFichesTable::updateSectionHeight);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_overlay->horizontalScrollBar(), &QScrollBar::setValue);
    // Both delegates report to the same slot, so an edit made through the overlay counts like one
    // made in the grid.
    connect(overlayDelegate, &ZylBaseDelegate::cellDataChangedSignal, this, &ZylBaseTableWidget::cellDataChangedSlot);
    connect(gridDelegate, &ZylBaseDelegate::cellDataChangedSignal, this, &ZylBaseTableWidget::cellDataChangedSlot);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ZylGestionFichesTable::customMenuRequested);
    connect(this, &QTableWidget::cellDoubleClicked, this, &ZylGestionFichesTable::cellDoubleClickedSlot);
    // The context actions emit these base class signals instead of calling the row operations, so
    // another sender of the same signals takes the same path through the database.
    connect(this, &ZylBaseTableWidget::deleteRowSignal, this, &ZylGestionFichesTable::removeRow);
    // qOverload picks the version without arguments, since the using declaration in the class also
    // brings in the base class overloads.
    connect(this, &ZylBaseTableWidget::insertRowSignal, this, qOverload<>(&ZylGestionFichesTable::insertRows));
}

void ZylGestionFichesTable::initFrozenTables()
{
    m_overlay->raise();
    // One selection model serves both views, so cells selected in the overlay are selected in the
    // grid too. Qt refuses a selection model that works on another model, so the overlay must
    // already show the grid's model here.
    m_overlay->setSelectionModel(selectionModel());
    updateFrozenTablesGeometry();
    // With pixel scrolling, the bar value forwarded to the overlay is a pixel offset, not a column
    // number.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    createContextActions();
    createContextMenu();
}

// The actions are children of the grid, which deletes them; adding them to a menu does not pass on
// their ownership.
void ZylGestionFichesTable::createContextActions()
{
    m_copyAction = new QAction(tr("Copier"), this);
    connect(m_copyAction, &QAction::triggered, this, &ZylBaseTableWidget::copySignal);
    m_pasteAction = new QAction(tr("Coller"), this);
    connect(m_pasteAction, &QAction::triggered, this, &ZylBaseTableWidget::pasteSignal);
    m_copyForExcelAction = new QAction(tr("Copier pour Excel"), this);
    connect(m_copyForExcelAction, &QAction::triggered, this, &ZylBaseTableWidget::copyForExcelSignal);
    // This action and the insert action carry the same label; the submenu that holds each one,
    // Supprimer or Ajouter, tells them apart.
    m_removeAction = new QAction(tr("Ligne"), this);
    connect(m_removeAction, &QAction::triggered, this, &ZylBaseTableWidget::deleteRowSignal);
    m_insertAction = new QAction(tr("Ligne"), this);
    connect(m_insertAction, &QAction::triggered, this, &ZylBaseTableWidget::insertRowSignal);
}

void ZylGestionFichesTable::createContextMenu()
{
    m_menu = new QMenu(this);
    QMenu *copy = m_menu->addMenu(tr("Copier"));
    copy->addActions({m_copyAction, m_copyForExcelAction});
    m_menu->addMenu(tr("Ajouter"))->addAction(m_insertAction);
    m_menu->addMenu(tr("Supprimer"))->addAction(m_removeAction);
    m_menu->addSeparator();
}

void ZylGestionFichesTable::customMenuRequested(QPoint pos)
{
    // For a scroll area the requested position is in viewport coordinates, so mapping it from the
    // grid itself would shift the menu by the size of the headers.
    m_menu->popup(viewport()->mapToGlobal(pos));
}

void ZylGestionFichesTable::updateFrozenTablesGeometry()
{
    // Null until build has run; an earlier call does nothing.
    if (m_overlay)
        m_overlay->updateFrozenTableGeometry();
}

void ZylGestionFichesTable::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The header rows sit under the overlay: reaching them must not scroll.
    if (index.row() > kHeaderRows)
        QTableWidget::scrollTo(index, hint);
}

// Returns null only for a cell outside the grid. A new item belongs to the table once setItem has
// taken it, so callers must not delete the result.
QTableWidgetItem *ZylGestionFichesTable::itemOrCreate(int row, int column)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    if (QTableWidgetItem *existing = item(row, column))
        return existing;
    auto *created = new ZylFicheItem;
    setItem(row, column, created);
    return created;
}

void ZylGestionFichesTable::setSpan(int row, int column, int rowSpan, int columnSpan)
{
    QTableWidget::setSpan(row, column, rowSpan, columnSpan);
    // Spans belong to each view and not to the model, so a merged header cell has to be merged in
    // the overlay as well.
    if (m_overlay)
        m_overlay->setSpan(row, column, rowSpan, columnSpan);
}

void ZylGestionFichesTable::insertColumns(int, int)
{
    // The columns of a management grid are fixed.
}

// Emptying cells keeps their items, so band marks and flags stay, and never
// touches the hidden entry id: a cleared row is still its entry, which the
// save would otherwise delete with its sheet and links.
void ZylGestionFichesTable::clearRange(const QRect block)
{
    for (int r = block.top(); r < block.top() + block.height(); ++r) {
        // Column 1 is the lowest start: a block over columns 0 to 2 empties only 1 and 2.
        for (int c = qMax(block.left(), 1); c < block.left() + block.width(); ++c) {
            if (QTableWidgetItem *cell = itemOrCreate(r, c))
                cell->setText(QString());
        }
    }
    someThingChanged();
}

// Pasting writes texts only: the target items keep their flags and band marks.
bool ZylGestionFichesTable::pasteMimeData(const QMimeData *data, int row, int column)
{
    if (!data)
        return false;
    // The cell format is tried before plain text. When it is present but refused, the paste fails
    // without falling back to the text.
    const QString format = QString::fromLatin1(CellFormat);
    if (data->hasFormat(format)) {
        ZylCellPayloadReader reader(data->data(format));
        // Whole or not at all, as on every grid: a paste cut short could not
        // be undone, its command keeps only the cells of a whole block.
        if (reader.height() <= 0 || !reader.isComplete()
            || !ZylCellPayloadReader::blockFits(row, column, reader.height(), reader.width(), rowCount(),
                                                columnCount()))
            return false;
        const int height = reader.height();
        const int width = reader.width();
        // readNext hands out the cells one after another, so the loops must run by row and then by
        // column to put each text in its place.
        for (int j = 0; j < height && !reader.atEnd(); ++j) {
            for (int i = 0; i < width && !reader.atEnd(); ++i) {
                // Reading into a throwaway item keeps whatever else the payload carries away from
                // the grid's own items.
                ZylFicheItem scratch;
                reader.readNext(scratch);
                setCellText(row + j, column + i, scratch.text());
            }
        }
        someThingChanged();
        return true;
    }
    if (data->hasText()) {
        const ZylPastedText pasted(data->text());
        const QSize size = pasted.blockSize();
        // The block must fit entirely: 3 lines pasted at row 8 of a 10-row grid would need 11
        // rows, so nothing is written.
        if (size.isEmpty() || row + size.height() > rowCount() || column + size.width() > columnCount())
            return false;
        for (int j = 0; j < pasted.lines().size(); ++j) {
            const QStringList &fields = pasted.lines().at(j);
            for (int i = 0; i < fields.size(); ++i) {
                // An empty field does not create an item where there was none, but it still
                // overwrites the text of an existing one.
                if (fields.at(i).isEmpty() && !item(row + j, column + i))
                    continue;
                setCellText(row + j, column + i, fields.at(i));
            }
        }
        someThingChanged();
        return true;
    }
    return false;
}

// A missing item, a text that is not a number and an id of zero or less all give -1, so callers
// need only test for id > 0. The text "12" gives 12, while "0" and "abc" give -1.
int ZylGestionFichesTable::entryId(int row) const
{
    const QTableWidgetItem *cell = item(row, 0);
    bool ok = false;
    const int id = cell ? cell->text().toInt(&ok) : -1;
    return ok && id > 0 ? id : -1;
}

void ZylGestionFichesTable::prepareDataRow(int row)
{
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem *cell = itemOrCreate(row, c);
        // bandStart gives a negative value for a column outside the bands. Cells that match
        // neither test keep the flags their item already has.
        if (c == ZylGestionFichesLayout::LinkColumn || m_layout.bandStart(c) >= 0)
            cell->setFlags(kReadOnly);
    }
}

void ZylGestionFichesTable::cellDoubleClickedSlot(int row, int column)
{
    if (row >= kHeaderRows && column == ZylGestionFichesLayout::NameColumn)
        emit openFicheRequested(row);
}

bool ZylGestionFichesTable::isCurrentAnalyse()
{
    const int current = ZylBddSql::currentAnalyseId();
    // A negative current id is tested on its own because the grid also holds -1 before its first
    // load, and the two would otherwise compare equal.
    if (current < 0 || current != m_analyseId) {
        qCWarning(lcSheets) << "management grid of analysis" << m_analyseId << "while" << current << "is open";
        return false;
    }
    return true;
}

QPair<int, int> ZylGestionFichesTable::selectedDataRows() const
{
    const QRect range = selectedRange();
    if (range.height() <= 0)
        return {kHeaderRows, 0};
    // Cuts the selection down to data rows: rows 2 to 6 give first row 4 and count 3, and a
    // selection wholly inside the headers gives count 0.
    const int first = qMax(range.top(), kHeaderRows);
    const int last = qMin(range.top() + range.height() - 1, rowCount() - 1);
    return {first, qMax(0, last - first + 1)};
}

void ZylGestionFichesTable::insertRows()
{
    addEntries();
}

void ZylGestionFichesTable::removeRow()
{
    removeEntries();
}

bool ZylGestionFichesTable::addEntries()
{
    if (!isCurrentAnalyse())
        return false;
    const QRect range = selectedRange();
    // New rows go just under the top row of the selection, or first among the data rows when
    // nothing is selected or the selection begins in the headers. With rows 6 to 8 selected, three
    // entries go in at rows 7 to 9.
    const int first = range.height() <= 0 || range.top() < kHeaderRows ? kHeaderRows : range.top() + 1;
    const int count = qMax(1, selectedDataRows().second);
    const QString name = tr("A remplir");

    // Spans the saving and the placing of all the new entries. The grid is not touched until
    // finish has succeeded, so a failure needs no repair there.
    ZylBddGridTransaction transaction;
    QList<int> added;
    QVector<QVariantList> addedValues;
    bool ok = true;
    // Stops at the first failure, which leaves added shorter than count; it is indexed below only
    // while ok is true.
    for (int r = first; r < first + count && ok; ++r) {
        ZylGridRow entry;
        for (int c = 0; c < m_layout.entryCells(); ++c)
            entry.append(ZylCell(QString(), r, c));
        entry[1] = ZylCell(name, r, 1);
        // The position is counted among the sheets, so row 7 is saved at 3. Cell 0 goes in blank
        // and is read back afterwards as the id of the new entry.
        ok = m_layout.saveEntry(entry, r - kHeaderRows);
        if (ok) {
            added << entry.at(0).value().toInt();
            addedValues << ZylGestionFichesStore::entryValues(*m_layout.kind, entry);
        }
    }
    // The new entries go in their place among the stored ones, entries
    // another session added meanwhile kept where they are.
    QVector<int> order;
    if (ok) {
        // Walks the rows as they will stand after the insertion, although the grid does not have
        // the new ones yet. With first 7 and count 3, position 10 is read from present row 7. Rows
        // without an entry are left out of the order.
        for (int r = kHeaderRows; r < rowCount() + count; ++r) {
            int id = -1;
            if (r >= first && r < first + count)
                id = added.at(r - first);
            else
                id = entryId(r < first ? r : r - count);
            if (id > 0)
                order << id;
        }
        ok = ZylGestionFichesStore::placeEntries(*m_layout.kind, m_analyseId, order, m_held.ids());
    }
    if (!transaction.finish(ok)) {
        ZylSheetsPrompts::warn(this, tr("Les fiches n'ont pas pu être ajoutées."));
        return false;
    }

    // New entries, as written: the page's next save writes them only when edited.
    for (int i = 0; i < count; ++i) {
        const int r = first + i;
        QTableWidget::insertRow(r);
        // Must come before the texts are set: a freshly inserted row has no items, so item(r, 0)
        // would be null.
        prepareDataRow(r);
        item(r, 0)->setText(QString::number(added.at(i)));
        item(r, ZylGestionFichesLayout::NameColumn)->setText(name);
        // Held with revision 0 and the values just written, which gives the next save or removal
        // something to compare the entry with.
        m_held.hold(added.at(i), 0, addedValues.at(i));
    }
    // The same order as the one given to placeEntries, so the held entries follow the rows of the
    // grid.
    m_held.arrange(order);
    someThingChanged();
    emit entriesChanged();
    return true;
}

bool ZylGestionFichesTable::removeEntries()
{
    if (!isCurrentAnalyse())
        return false;
    const QPair<int, int> rows = selectedDataRows();
    if (rows.second <= 0)
        return false;
    QList<int> ids;
    if (!confirmRemoval(rows.first, rows.second, ids))
        return false;
    using Outcome = ZylBddRevisedSave::Outcome;
    ZylBddRevisedSave::Conflicts clashed;
    // The first try is not forced, so another session's change comes back as OthersChanged.
    // clashed and m_linksRead then supply the names shown in the question.
    Outcome outcome = ZylGestionFichesStore::removeHeldEntries(*m_layout.kind, m_analyseId, m_held, ids, false,
                                                               &clashed, &m_linksRead);
    if (outcome == Outcome::OthersChanged) {
        switch (ZylOtherSessionPrompt::ask(this, pageName(), clashNames(clashed))) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            // The user has accepted the other session's changes being lost, so this try is forced
            // and collects no clashes. Its outcome is still checked below.
            outcome = ZylGestionFichesStore::removeHeldEntries(*m_layout.kind, m_analyseId, m_held, ids, true);
            break;
        case ZylOtherSessionPrompt::Choice::Reload:
            emit reloadRequested();
            return false;
        case ZylOtherSessionPrompt::Choice::Cancel:
            return false;
        }
    }
    if (outcome != Outcome::Written) {
        ZylSheetsPrompts::warn(this, tr("Les fiches n'ont pas pu être supprimées."));
        return false;
    }
    // Reached only after the database removal. Selected rows that hold no entry go too, though
    // they had nothing to delete.
    removeRows(rows.first, rows.second);
    emit entriesChanged();
    return true;
}

QString ZylGestionFichesTable::pageName() const
{
    return m_layout.reduc ? tr("la gestion des fiches du plan d'action de réduction des risques initiaux")
                          : tr("la gestion des fiches du catalogue des paramètres de sécurité");
}

// A sheet is known by its title; one without, by its row among the sheets.
// One the page removed goes by the title read.
QStringList ZylGestionFichesTable::clashNames(const ZylBddRevisedSave::Conflicts &clashed) const
{
    const int rows = qMax(0, rowCount() - kHeaderRows);
    // Rows are counted from 0 among the data rows, hence the added kHeaderRows in the callbacks.
    // An untitled sheet at index 2 is named as row 3.
    return ZylOtherSessionPrompt::clashedRows(
        rows, [this](int row) { return entryId(row + kHeaderRows); },
        [this](int row) {
            const QTableWidgetItem *cell = item(row + kHeaderRows, ZylGestionFichesLayout::NameColumn);
            const QString title = cell ? cell->text() : QString();
            return relinked(entryId(row + kHeaderRows), title.isEmpty() ? ZylOtherSessionPrompt::rowName(row + 1)
                                                                        : ZylOtherSessionPrompt::quoted(title));
        },
        clashed.changed, clashed.deleted,
        [this](int id) { return relinked(id, ZylOtherSessionPrompt::quoted(m_held.values(id).value(0).toString())); });
}

QString ZylGestionFichesTable::relinked(int id, const QString &name) const
{
    if (!m_linksRead.changed.contains(id))
        return name;
    return tr("%1, dont les liens vers les scénarios ont changé").arg(name);
}

bool ZylGestionFichesTable::confirmRemoval(int firstRow, int rowCount, QList<int> &ids)
{
    ids.clear();
    for (int r = firstRow; r < firstRow + rowCount; ++r) {
        const int id = entryId(r);
        if (id > 0)
            ids << id;
    }
    const QHash<int, int> links = ZylGestionFichesStore::linkCounts(*m_layout.kind, m_analyseId);
    int linkCount = 0;
    // An entry missing from the hash counts as 0 links, so entries with 2, none and 1 make 3.
    for (int id : qAsConst(ids))
        linkCount += links.value(id);
    // The number of lines can exceed the number of sheets, since rows without an entry are counted
    // only in the first.
    const QString question = tr("Supprimer %1 ligne(s) : %2 fiche(s), leurs fiches détaillées et %3 lien(s) vers "
                                "des scénarios ?")
                                 .arg(rowCount)
                                 .arg(ids.size())
                                 .arg(linkCount);
    return ZylSheetsPrompts::confirm(this, question);
}
