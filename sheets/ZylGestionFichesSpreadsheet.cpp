/*
 * Loads the entries of the current analysis into one grid under four header rows, lets them be
 * edited there and writes them back. A concrete page constructs the base with its layout, then
 * calls build(), which makes the actions and headers, connects the grid and runs the first
 * populateFromBdd(). Loading also records what was read (held entries, links, analysis id, rates),
 * and saveChanges() hands the held entries and links to the store so that another session's change
 * is noticed. Saving, leaving and opening a form go through saveChanges(), while
 * createEmptyTable() writes directly and then reloads.
 */
#include "ZylGestionFichesSpreadsheet.h"

#include "DeleteEntireRows.h"
#include "InsertRowsCommand.h"
#include "RowsColsWidget.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddSql.h"
#include "ZylFicheItem.h"
#include "ZylGestionFichesLayout.h"
#include "ZylGestionFichesStore.h"
#include "ZylGestionFichesTable.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylPageLeave.h"
#include "ZylSheetsLog.h"
#include "ZylSheetsPrompts.h"
#include "ZylTopFichesTable.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {
const int kHeaderRows = ZylGestionFichesLayout::HeaderRows;
// Without Qt::ItemIsEditable a cell can be selected and copied but not typed into.
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
} // namespace

// Only the reference to the layout is kept, so the layout must outlive the page. The page is
// unusable until the derived constructor has called build().
ZylGestionFichesSpreadsheet::ZylGestionFichesSpreadsheet(const ZylGestionFichesLayout &layout, QWidget *parent)
    : ZylSpreadSheet(parent)
    , m_layout(layout)
{
}

ZylGestionFichesTable *ZylGestionFichesSpreadsheet::grid() const
{
    // The unchecked cast holds because build() takes a ZylGestionFichesTable and stores it in
    // table; grid() must not be called before that.
    return static_cast<ZylGestionFichesTable *>(table);
}

// Runs in the body of the derived constructor, once the concrete grid can be created and when
// virtual calls already reach that class's overrides. The undo stack, table, layout and back text
// are set first because the create functions below use them.
void ZylGestionFichesSpreadsheet::build(ZylGestionFichesTable *gridTable, const QString &pageTitle,
                                        const QString &picture, const QString &backText)
{
    undoStack = new QUndoStack(this);
    table = gridTable;
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    title = pageTitle;
    iconPath = picture;
    m_backText = backText;

    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    table->setWordWrap(true);
    table->setShowGrid(false);
    // The headers are filled before the connections below exist, so writing them does not reach
    // the page's edit slots.
    createHeaders();

    connect(table, &ZylBaseTableWidget::cellDataChangedSignal, this, &ZylGestionFichesSpreadsheet::cellDataChangedSlot);
    connect(table, &ZylBaseTableWidget::modified, this, &ZylSpreadSheet::spreadSheetModified);
    connect(table, &ZylBaseTableWidget::copySignal, this, &ZylSpreadSheet::copy);
    connect(table, &ZylBaseTableWidget::copyForExcelSignal, this, &ZylSpreadSheet::copyForExcel);
    connect(table, &QTableWidget::itemSelectionChanged, this, &ZylGestionFichesSpreadsheet::itemSelectionChangedSlot);
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::columnHeightChangedSlot);
    // The database changed under the grid's rows: earlier edits can no longer
    // be undone by row number.
    connect(grid(), &ZylGestionFichesTable::entriesChanged, this, [this] {
        undoStack->clear();
        recountBands();
        saveRowHeights();
    });
    connect(grid(), &ZylGestionFichesTable::openFicheRequested, this, &ZylGestionFichesSpreadsheet::openFiche);
    connect(grid(), &ZylGestionFichesTable::reloadRequested, this, &ZylGestionFichesSpreadsheet::populateFromBdd);

    // The first load comes last: it needs the columns made by createHeaders() and the finished
    // connections.
    populateFromBdd();
}

void ZylGestionFichesSpreadsheet::createActions()
{
    ZylSpreadSheet::createActions();
    // The base call has to come first, as it provides backAction; m_backText was set by build()
    // beforehand.
    backAction->setText(m_backText);
}

void ZylGestionFichesSpreadsheet::createMenus()
{
    addTableMenu()->addSeparator();

    editMenu = menuBar->addMenu(tr("&Editer"));
    editMenu->addActions({undoAction, redoAction});
    editMenu->addSeparator();
    editMenu->addActions({copyAction, cutAction});
    editMenu->addSeparator();
    editMenu->addActions({selectAllAction, selectRowAction, selectColumnAction});
    deleteMenu = editMenu->addMenu(tr("&Supprimer"));
    deleteMenu->addActions({deleteAction, deleteRowsAction});
    insertMenu = editMenu->addMenu(tr("&Insérer"));
    insertMenu->addAction(insertRowsAction);

    addViewMenu();
}

void ZylGestionFichesSpreadsheet::createToolBar()
{
    ZylSpreadSheet::createToolBar();
}

// Builds the part of the grid that depends on the layout alone. It runs once from build(); later
// loads cut the grid back to these four rows and keep them.
void ZylGestionFichesSpreadsheet::createHeaders()
{
    table->setColumnCount(m_layout.columnCount);
    table->setRowCount(kHeaderRows + 1);
    table->setColumnHidden(0, true);
    table->setColumnWidth(0, 0);
    table->setWordWrap(true);
    table->setShowGrid(false);
    for (int c = 0; c < m_layout.columnCount; ++c)
        table->setHorizontalHeaderItem(c, new ZylFicheItem(QString::number(c)));
    for (const ZylGestionFichesLayout::Label &label : m_layout.labels) {
        auto *cell = new ZylFicheItem(ZylGestionFichesLayout::translated(label.text));
        // The label in row 0, column 2 stays selectable even when the layout makes its other
        // labels inert.
        const bool selectable = m_layout.labelsSelectable || (label.row == 0 && label.column == 2);
        cell->setFlags(selectable ? kReadOnly : Qt::NoItemFlags);
        table->setItem(label.row, label.column, cell);
    }
    // value(c) gives 0 for a column the layout lists no width for, instead of reading past the
    // end.
    for (int c = 0; c < m_layout.columnCount; ++c)
        table->setColumnWidth(c, m_layout.widths.value(c));
    for (const ZylGestionFichesLayout::Span &span : m_layout.spans)
        table->setSpan(span.row, span.column, span.rows, span.columns);
}

// Replaces the data rows with what the database holds and renews the records the next save relies
// on. Edits not yet saved are lost, so callers save or ask first where that matters.
void ZylGestionFichesSpreadsheet::populateFromBdd()
{
    undoStack->clear();
    // The entries, their links and the counts of one state of the analysis.
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    ZylGestionFichesTable *gridTable = grid();
    // Starts false when no analysis is open; readEntries() can also clear it through the pointer
    // when the reading fails.
    bool read = idAnalyse >= 0;
    gridTable->heldEntries().reset(idAnalyse);
    const ZylGrid entries = idAnalyse < 0 ? ZylGrid()
                                          : ZylGestionFichesStore::readEntries(*m_layout.kind, idAnalyse,
                                                                               gridTable->heldEntries(), &read);
    // A page read in part is never written over what it did not read.
    gridTable->setAnalyseId(read ? idAnalyse : -1);
    const QHash<int, QVector<int>> links = ZylGestionFichesStore::linkedScenarios(*m_layout.kind, idAnalyse);
    // Kept as the links this page has seen; saveChanges() passes them back to the store with the
    // rows.
    gridTable->linksRead() = {links, {}};
    m_storedRates.clear();

    table->setUpdatesEnabled(false);
    // Data rows keep nothing of an earlier load.
    table->setRowCount(kHeaderRows);
    // An analysis without entries still gets one data row to type in: 0 entries give 4 + 1 = 5
    // rows, 3 entries give 7.
    table->setRowCount(kHeaderRows + qMax(1, entries.size()));
    int linkTotal = 0;
    // One repaint for the whole fill rather than one change notice per cell.
    QSignalBlocker quiet(table->model());
    // Each cell is made whole before it joins the grid.
    QVector<QString> texts(m_layout.columnCount);
    QVector<bool> marks(m_layout.columnCount);
    for (int k = 0; k < entries.size(); ++k) {
        const int r = kHeaderRows + k;
        const ZylGridRow &entry = entries.at(k);
        // An entry with fewer cells than the layout expects is skipped, since entry.at(i + 1)
        // below would read past its end.
        if (entry.size() < m_layout.entryCells())
            continue;
        // Both buffers are reused from row to row, so they are cleared or the previous entry's
        // texts and marks would show through.
        texts.fill(QString());
        marks.fill(false);
        const int id = entry.at(0).value().toInt();
        QVector<int> rates;
        for (int i = 0; i < m_layout.fields.size(); ++i) {
            const ZylGestionFichesLayout::Field &field = m_layout.fields.at(i);
            // Cell 0 of an entry is its id, so field i is found in cell i + 1; entryRow() uses the
            // same shift when writing.
            const QVariant value = entry.at(i + 1).value();
            if (!field.band) {
                texts[field.column] = value.toString();
                continue;
            }
            const int rate = value.toInt();
            // Every rate is kept, shown or not, in the order of the band fields; bandValue() finds
            // it again by the position of its group in bandStarts(), so the two orders must agree.
            rates << rate;
            // A rate marks one column of its group when it is a multiple of 25 from 0 to 100: 75
            // marks field.column + 3. A rate of 30 marks none and survives only in m_storedRates.
            if (rate >= 0 && rate <= 100 && rate % 25 == 0)
                marks[field.column + rate / 25] = true;
        }
        // An entry without links is missing from the hash; value() then gives an empty list and
        // the count is 0.
        const int count = links.value(id).size();
        texts[0] = QString::number(id);
        texts[ZylGestionFichesLayout::LinkColumn] = QString::number(count);
        for (int c = 0; c < m_layout.columnCount; ++c) {
            auto *cell = new ZylFicheItem(texts.at(c));
            // Link counts are computed and a rate is shown by its mark, so neither kind of cell
            // accepts typed text.
            if (c == ZylGestionFichesLayout::LinkColumn || m_layout.bandStart(c) >= 0)
                cell->setFlags(kReadOnly);
            if (marks.at(c))
                cell->setData(ZylFicheItem::BandRole, true);
            table->setItem(r, c, cell);
        }
        linkTotal += count;
        m_storedRates.insert(id, rates);
    }
    if (entries.isEmpty())
        gridTable->prepareDataRow(kHeaderRows);
    // The model notifies again from here on, so the summary and counter cells written below are
    // announced as usual.
    quiet.unblock();

    // The summaries need the link total gathered by the loop, and recountBands() reads the marks
    // it placed; both must follow the fill.
    writeSummaries(idAnalyse, linkTotal);
    recountBands();
    for (int r = 0; r < kHeaderRows; ++r)
        table->itemOrCreate(r, ZylGestionFichesLayout::LinkColumn)->setFlags(kReadOnly);
    const int heights[kHeaderRows] = {60, 30, 60, 30};
    for (int r = 0; r < kHeaderRows; ++r)
        table->setRowHeight(r, heights[r]);
    table->setUpdatesEnabled(true);
    table->viewport()->update();
    // The overlay has a viewport of its own, which updating the table's viewport does not repaint.
    gridTable->overlay()->viewport()->update();
    saveColumnWidths();
    saveRowHeights();
}

// Fills the header counters that do not depend on band marks. A risk-reduction layout shows two
// counts in the name column, rows 0 and 1; the other layout shows one, in row 0.
void ZylGestionFichesSpreadsheet::writeSummaries(int idAnalyse, int linkTotal)
{
    const ZylGestionFichesStore::CriticiteCounts counts = ZylGestionFichesStore::criticiteCounts(idAnalyse);
    if (m_layout.reduc) {
        table->itemOrCreate(0, 1)->setText(QString::number(counts.initiale3));
        table->itemOrCreate(1, 1)->setText(QString::number(counts.initiale2));
    } else {
        table->itemOrCreate(0, 1)->setText(QString::number(counts.residuelle2));
    }
    // The total adds up the links of each entry, so a scenario linked to two entries counts twice.
    table->itemOrCreate(1, ZylGestionFichesLayout::LinkColumn)->setText(QString::number(linkTotal));
}

// Recomputes rows 0 and 1 of each band group from the marks now in the grid, not from the
// database, so unsaved marks count too. Rates that no band shows are left out of the total.
void ZylGestionFichesSpreadsheet::recountBands()
{
    for (int start : m_layout.bandStarts()) {
        int counts[ZylGestionFichesLayout::BandCount] = {};
        int total = 0;
        for (int r = kHeaderRows; r < table->rowCount(); ++r) {
            for (int j = 0; j < ZylGestionFichesLayout::BandCount; ++j) {
                const QTableWidgetItem *cell = table->item(r, start + j);
                if (cell && cell->data(ZylFicheItem::BandRole).toBool()) {
                    ++counts[j];
                    ++total;
                }
            }
        }
        for (int j = 0; j < ZylGestionFichesLayout::BandCount; ++j) {
            // The share is cut, not rounded, and is 0% when nothing is marked. With one mark in
            // each of three bands, each shows 33%, so a group can add up to less than 100%.
            const int percent = total > 0 ? int(std::trunc(double(counts[j]) / double(total) * 100.0)) : 0;
            table->itemOrCreate(0, start + j)->setText(QString::number(counts[j]));
            table->itemOrCreate(1, start + j)->setText(QString::number(percent) + QLatin1Char('%'));
        }
    }
}

// Turns the marks of a group back into a rate: the first marked column from the left wins, so a
// mark at start + 3 gives 75.
int ZylGestionFichesSpreadsheet::bandValue(int row, int start) const
{
    for (int j = 0; j < ZylGestionFichesLayout::BandCount; ++j) {
        const QTableWidgetItem *cell = table->item(row, start + j);
        if (cell && cell->data(ZylFicheItem::BandRole).toBool())
            return j * 25;
    }
    // No band shows the rate: the stored value stays as it is.
    const int id = grid()->entryId(row);
    // A new row has no stored rates and a start outside bandStarts() gives group -1; value()
    // answers 0 in both cases.
    const int group = m_layout.bandStarts().indexOf(start);
    return m_storedRates.value(id).value(group, 0);
}

// Does the reverse of the fill in populateFromBdd(): cell 0 takes the id, cell i + 1 takes field
// i, a rate as a number and other fields as text.
ZylGridRow ZylGestionFichesSpreadsheet::entryRow(int row) const
{
    ZylGridRow entry;
    const int id = grid()->entryId(row);
    // An invalid QVariant in cell 0 marks a row that is not stored yet; saveChanges() tests for it
    // and createEmptyTable() builds its rows the same way.
    entry.append(ZylCell(id > 0 ? QVariant(id) : QVariant(), row, 0));
    for (int i = 0; i < m_layout.fields.size(); ++i) {
        const ZylGestionFichesLayout::Field &field = m_layout.fields.at(i);
        QVariant value;
        if (field.band) {
            value = bandValue(row, field.column);
        } else {
            const QTableWidgetItem *cell = table->item(row, field.column);
            value = cell ? cell->text() : QString();
        }
        entry.append(ZylCell(value, row, i + 1));
    }
    return entry;
}

bool ZylGestionFichesSpreadsheet::save()
{
    return saveChanges(false) == Saved::Done;
}

QString ZylGestionFichesSpreadsheet::pageName() const
{
    return grid()->pageName();
}

ZylGestionFichesSpreadsheet::Saved ZylGestionFichesSpreadsheet::saveChanges(bool mayAsk)
{
    ZylGestionFichesTable *gridTable = grid();
    const int idAnalyse = analyseToWrite();
    // This also covers a page read in part: its analysis id was set to -1, so it matches no open
    // analysis and nothing is written.
    if (idAnalyse < 0 || idAnalyse != gridTable->analyseId()) {
        // Loaded for another analysis: never written into the open one.
        qCInfo(lcSheets) << "management page of analysis" << gridTable->analyseId() << "not saved into" << idAnalyse;
        return Saved::Done;
    }

    // The rows to write, in order; rows holding neither an entry nor text are left out.
    QSet<int> present;
    QVector<ZylGridRow> rows;
    QVector<int> rowOf;
    for (int r = kHeaderRows; r < table->rowCount(); ++r) {
        ZylGridRow entry = entryRow(r);
        const int id = gridTable->entryId(r);
        // The first row from the top keeps the id. If rows 5 and 8 both hold id 12, row 5 stays
        // entry 12 and row 8 is sent without an id.
        if (id > 0 && present.contains(id))
            entry[0] = ZylCell(QVariant(), r, 0); // a copied row is an entry of its own
        else if (id > 0)
            present.insert(id);
        if (!entry.at(0).value().isValid()) {
            bool empty = true;
            for (int c = 1; c < table->columnCount() && empty; ++c) {
                const QTableWidgetItem *cell = table->item(r, c);
                empty = !cell || cell->text().isEmpty();
            }
            if (empty)
                continue;
        }
        rows.append(entry);
        // Remembers the grid row of each entry sent, since skipped rows shift the positions: rows
        // 4 and 6 become entries 0 and 1.
        rowOf.append(r);
    }

    using Outcome = ZylBddRevisedSave::Outcome;
    ZylBddRevisedSave::Conflicts clashed;
    // This first try passes false, so a clash with another session comes back as OthersChanged,
    // with the entries concerned in clashed. The second try, after "keep mine", passes true.
    Outcome outcome = ZylGestionFichesStore::saveEntries(*m_layout.kind, idAnalyse, gridTable->heldEntries(), rows,
                                                         m_layout.saveEntry, false, nullptr, &clashed,
                                                         &gridTable->linksRead());
    // Its entries went with it: nothing to ask about, the rows stay shown.
    if (outcome != Outcome::Written && ZylOtherSessionPrompt::tellIfRefused(pageName(), mayAsk))
        return Saved::AnalyseGone;
    if (outcome == Outcome::OthersChanged) {
        if (!mayAsk) {
            qCWarning(lcSheets) << "another session changed entries of the page since they were read: not written over";
            ZylOtherSessionPrompt::tellNotWritten(pageName());
            return Saved::OthersKept;
        }
        switch (ZylOtherSessionPrompt::ask(this, pageName(), gridTable->clashNames(clashed))) {
        case ZylOtherSessionPrompt::Choice::KeepMine: {
            QVector<int> gone;
            outcome = ZylGestionFichesStore::saveEntries(*m_layout.kind, idAnalyse, gridTable->heldEntries(), rows,
                                                         m_layout.saveEntry, true, &gone);
            // Deleted entries are handled before the outcome is looked at: the user is told and
            // the result is Cancelled, so callers keep the page open and show no second warning.
            if (!gone.isEmpty()) {
                ZylSheetsPrompts::warn(this, tr("Une autre session a supprimé %n des fiches modifiées ici, avec leurs "
                                                "fiches détaillées et leurs liens vers les scénarios : elles ne "
                                                "peuvent pas être recréées ainsi. Rien n'a été enregistré ; "
                                                "rechargez la page pour voir ce qui est enregistré.",
                                                nullptr, gone.size()));
                return Saved::Cancelled;
            }
            if (outcome == Outcome::Written) {
                // The page shows what is stored: its own rows and the other session's kept.
                populateFromBdd();
                return Saved::Done;
            }
            // Neither written nor blocked by deleted entries: falls through to the failure case
            // below.
            break;
        }
        case ZylOtherSessionPrompt::Choice::Reload:
            // Drops the user's own edits in favour of the stored rows. It counts as Done because
            // nothing is left to write.
            populateFromBdd();
            return Saved::Done;
        case ZylOtherSessionPrompt::Choice::Cancel:
            return Saved::Cancelled;
        }
    }
    if (outcome != Outcome::Written) {
        qCWarning(lcSheets) << "management page not saved";
        return Saved::Failed;
    }
    // A row sent without an id now has one in rows. It is copied to the hidden column 0, or the
    // next save would take the row for a new entry again.
    for (int i = 0; i < rows.size(); ++i) {
        const int id = rows.at(i).at(0).value().toInt();
        if (gridTable->entryId(rowOf.at(i)) != id)
            gridTable->itemOrCreate(rowOf.at(i), 0)->setText(QString::number(id));
    }
    return Saved::Done;
}

int ZylGestionFichesSpreadsheet::analyseToWrite() const
{
    const int current = ZylBddSql::currentAnalyseId();
    const int open = ZylBddSql::openAnalyseId();
    // The open id is used only when the current one is missing and the page was loaded for that
    // analysis. With current -1 and both open and loaded id 7, the result is 7; with loaded id 3
    // it is -1 and nothing is saved.
    return current < 0 && open >= 0 && open == grid()->analyseId() ? open : current;
}

bool ZylGestionFichesSpreadsheet::saveToBdd()
{
    switch (saveChanges(true)) {
    case Saved::Done:
        return true;
    // In these cases the user has already chosen or been told, so false is returned without a
    // further message; only Failed gets the warning below.
    case Saved::Cancelled:
    case Saved::OthersKept:
    case Saved::AnalyseGone:
        return false;
    case Saved::Failed:
        break;
    }
    ZylSheetsPrompts::warn(this, tr("Le tableau n'a pas pu être enregistré."));
    return false;
}

// Leaving the page saves as its save does: over another session's change of
// the same entries its user is asked, and "Cancel" stays on the page. Not
// saved otherwise (refused, failed), the user chooses, told why: every time
// he leaves, and nothing says it before.
void ZylGestionFichesSpreadsheet::closeRequired()
{
    // Shared by the two callbacks below: the first stores the result, the second reads it.
    // Cancelled stays on the page with no further question, while other unsaved results ask
    // whether to leave anyway. Both hold it by reference, so they must run before this function
    // returns.
    Saved saved = Saved::Done;
    const bool leave = ZylPageLeave::leaveWidgetPage(
        this,
        [this, &saved] {
            saved = saveChanges(true);
            return saved == Saved::Done || saved == Saved::OthersKept;
        },
        [this, &saved] { return saved != Saved::Cancelled && ZylPageLeave::askLeaveAnyway(windowTitle(), this); });
    if (!leave)
        return;
    QMetaObject::invokeMethod(window(), "loadScenarioPageSignal");
    QMetaObject::invokeMethod(window(), "showMainApp");
}

void ZylGestionFichesSpreadsheet::openFiche(int row)
{
    const Saved saved = saveChanges(true);
    if (saved == Saved::Cancelled || saved == Saved::AnalyseGone)
        return;
    if (saved != Saved::Done) {
        ZylSheetsPrompts::warn(this, tr("Le tableau n'a pas pu être enregistré : la fiche n'est pas ouverte."));
        return;
    }
    // The id is read after the save because a row just typed in gets its id only there. A row
    // still without one, such as an empty row, opens nothing.
    const int id = grid()->entryId(row);
    if (id <= 0)
        return;
    // The signal is looked up by name at run time, so its name and its single int parameter must
    // match the window's declaration; a mismatch is not caught by the compiler.
    QMetaObject::invokeMethod(window(), openFicheSignal(), Q_ARG(int, id));
    QMetaObject::invokeMethod(window(), "showMainApp");
}

void ZylGestionFichesSpreadsheet::createEmptyTable(int rows, int)
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0 || idAnalyse != grid()->analyseId())
        return;
    // Both numbers come from the database, so the question counts what is stored and not the
    // unsaved rows of the grid.
    const int entries = ZylGestionFichesStore::entryCount(*m_layout.kind, idAnalyse);
    const int links = ZylGestionFichesStore::totalLinkCount(*m_layout.kind, idAnalyse);
    const QString question = tr("Remplacer les %1 fiche(s) de l'analyse, leurs fiches détaillées et leurs %2 lien(s) "
                                "vers des scénarios par %3 fiche(s) vide(s) ?")
                                 .arg(entries)
                                 .arg(links)
                                 .arg(rows);
    if (!ZylSheetsPrompts::confirm(this, question))
        return;

    // Removal and creation share one transaction, and the loop stops at the first entry that
    // fails; finish() is then given false. The grid is reloaded only after success.
    ZylBddGridTransaction transaction;
    bool ok = ZylGestionFichesStore::removeAllEntries(*m_layout.kind, idAnalyse);
    for (int i = 0; i < rows && ok; ++i) {
        ZylGridRow entry;
        // Each cell starts as empty text, then the id is made invalid to ask for a new entry and
        // the name gets a placeholder.
        for (int c = 0; c < m_layout.entryCells(); ++c)
            entry.append(ZylCell(QString(), i, c));
        entry[0] = ZylCell(QVariant(), i, 0);
        entry[1] = ZylCell(tr("A remplir"), i, 1);
        ok = m_layout.saveEntry(entry, i);
    }
    if (!transaction.finish(ok)) {
        ZylSheetsPrompts::warn(this, tr("Le tableau vide n'a pas pu être créé."));
        return;
    }
    populateFromBdd();
}

void ZylGestionFichesSpreadsheet::openRowsColsAddWidget()
{
    auto *dialog = new RowsColsWidget(this, 1, m_layout.columnCount, 1000, m_layout.columnCount, false, this);
    dialog->show();
}

void ZylGestionFichesSpreadsheet::exportationSlot(QString type)
{
    // The copy lives on the stack and is destroyed on return, so previewExport() must be done with
    // it by then. The delegate is its child because setItemDelegate() takes no ownership.
    QTableWidget copy(table->rowCount(), table->columnCount());
    copy.setAttribute(Qt::WA_DontShowOnScreen);
    QAbstractItemDelegate *delegate = makeExportDelegate(&copy);
    copy.setItemDelegate(delegate);
    copy.setShowGrid(false);
    for (int c = 0; c < table->columnCount(); ++c)
        copy.setColumnWidth(c, table->columnWidth(c));
    for (int r = 0; r < table->rowCount(); ++r)
        copy.setRowHeight(r, table->rowHeight(r));
    // Each rectangle holds columns in x and rows in y, hence top and height for the rows, left and
    // width for the columns.
    const QList<QRect> spans = table->getAllSpanedCells();
    for (const QRect &span : spans)
        copy.setSpan(span.top(), span.left(), span.height(), span.width());
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *source = table->item(r, c);
            auto *cell = new ZylFicheItem(source ? source->text() : QString());
            // Rates have no text, so without this role the printed bands would be blank.
            if (source)
                cell->setData(ZylFicheItem::BandRole, source->data(ZylFicheItem::BandRole));
            copy.setItem(r, c, cell);
        }
    }
    copy.setColumnHidden(0, true);
    copy.setColumnWidth(0, 0);
    previewExport(copy, type);
}

void ZylGestionFichesSpreadsheet::itemSelectionChangedSlot()
{
    ZylSpreadSheet::itemSelectionChangedSlot();
}

void ZylGestionFichesSpreadsheet::cellDataChangedSlot(int row, int column, QString &oldText, QString &newText)
{
    ZylSpreadSheet::cellDataChangedSlot(row, column, oldText, newText);
}

void ZylGestionFichesSpreadsheet::deleteEntireRows()
{
    // The header rows are part of the page, not entries.
    const QRect range = table->selectedRange();
    // A selection reaching into the headers is cut to its data rows: rows 2 to 6 give first 4 and
    // last 6, so three rows go. Rows 0 to 3 give last 3, below first, and nothing happens.
    const int first = qMax(range.top(), kHeaderRows);
    const int last = range.top() + range.height() - 1;
    if (range.height() < 1 || last < first)
        return;
    // The save deletes the entries of rows gone from the grid: asked as the
    // context menu's removal asks, before the rows go.
    QList<int> ids;
    if (!grid()->confirmRemoval(first, last - first + 1, ids))
        return;
    // push() runs the command at once, so the rows are already gone when referenceLinesRemoved()
    // is called with the same range.
    undoStack->push(new DeleteEntireRows(table, first, last - first + 1));
    referenceLinesRemoved(Qt::Vertical, first, last - first + 1);
}

void ZylGestionFichesSpreadsheet::insertRows(int top, int amount)
{
    // An insertion asked for among the headers moves to the first data row, so top 1 becomes 4 and
    // the header rows keep their places.
    ZylSpreadSheet::insertRows(qMax(top, kHeaderRows), amount);
}


