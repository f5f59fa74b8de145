/*
 * Keeps the grid, its computed cells and the database in step while the user edits. A typed cell
 * goes through cellDataChangedSlot and block changes through refreshBlocks; either way the order
 * is text, then Gi, Ci and Cr, then coherence, because each step reads cells written by the one
 * before. Inserting and deleting rows writes to the database inside the undo command, so undoing
 * or redoing those steps can be refused and may first have to ask about another session's changes.
 * Leaving the page saves first, and the user stays if he cancels.
 */
#include "ZylScenarioSpreadSheet.h"

#include "RowsColsWidget.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddRefusal.h"
#include "ZylBddScenarioLinks.h"
#include "ZylBddScenarioRecords.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylCriticite.h"
#include "ZylHeaderDelegate.h"
#include "ZylItemList.h"
#include "ZylPageLeave.h"
#include "ZylScenarioCoherence.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioCutCommand.h"
#include "ZylScenarioDeleteContents.h"
#include "ZylScenarioDelegate.h"
#include "ZylScenarioDeleteEntireRows.h"
#include "ZylScenarioDragDropCommand.h"
#include "ZylScenarioInsertRowsCommand.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioPasteCommand.h"
#include "ZylScenarioRowFilter.h"
#include "ZylScenarioTable.h"

#include <QDialog>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSqlRecord>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>
#include <utility>

// The scenario page itself: its grid, the values it derives, its edits and
// drops, the coherence of its rows and the questions it asks. Its actions and
// windows, its load and save and its exports have files of their own.

Q_LOGGING_CATEGORY(lcScenarios, "quorvane.scenarios", QtInfoMsg)

using Col = ZylScenarioColumn;

namespace {

// Entries follow the numbering of ZylScenarioColumn, and a missing one would leave a null pointer
// for tr() at the end. The macro only marks the texts for extraction; the translation happens in
// setUpColumns, under the same context name.
const char *const kHeaders[Col::Count] = {
    "",
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Dangers Génériques"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Système"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Situation Dangereuse"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Cause Contact"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Evénement Redouté"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Cause Amorce"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "T"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "F"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "H"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "M"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "E"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet",
                      "Traitements déjà existants dont moyens de détection ou d'alerte"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Conséquences"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Gi"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Vi"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Ci"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "P"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet",
                      "Actions de Maîtrise des Risques Initiaux et identification de l'autorité de décision et de "
                      "leur application"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "E"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Gr"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Vr"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Cr"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Gestion des Risques Résiduels"),
    QT_TRANSLATE_NOOP("ZylScenarioSpreadSheet", "Remarques"),
};

bool isUndoableColumn(int column)
{
    switch (column) {
    case Col::SituationDanger:
    case Col::CauseContact:
    case Col::EvtRedoute:
    case Col::CauseAmorce:
    case Col::TrtExistant:
    case Col::ActionMaitrise:
    case Col::GestionsRisques:
    case Col::Remarques: return true;
    default: return false;
    }
}

// A missing cell and a text that is not a whole number both count as 0.
int integerOf(const QTableWidgetItem *item)
{
    return item ? item->text().toInt() : 0;
}

} // namespace

// The order matters: setUpColumns and connectGrid work on the table and the delegate made above
// them, and the proxy takes its rows from the grid's model.
ZylScenarioSpreadSheet::ZylScenarioSpreadSheet(QWidget *parent)
    : ZylSpreadSheet(parent)
{
    undoStack = new QUndoStack(this);
    table = new ZylScenarioTable;
    m_delegate = new ZylScenarioDelegate(this, this);
    table->setItemDelegate(m_delegate);
    mainLayout = new QVBoxLayout(this);
    title = tr("Tableau des scénarios");
    iconPath = QStringLiteral(":/Components/images/qmlcomponents/images/icon-scenario-white.png");
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    table->setWordWrap(true);
    table->setShowGrid(false);
    setUpColumns();
    connectGrid();

    filterProxy = new QSortFilterProxyModel(this);
    filterView = new QTableView(this);
    filterView->setAttribute(Qt::WA_DontShowOnScreen);
    filterView->hide();
    filterView->setEnabled(false);
    filterView->setModel(filterProxy);
    filterProxy->setSourceModel(table->model());
    m_rowFilter = std::make_unique<ZylScenarioRowFilter>(table, filterProxy);
}

// Saves a last time while the page's members still exist. Virtual calls made from here stop at
// this class, so a subclass's overrides no longer answer.
ZylScenarioSpreadSheet::~ZylScenarioSpreadSheet()
{
    m_closing = true;
    saveToBdd();
    // The grid and its model outlive this part of the page: the model resets as
    // it goes, and the change tracking must not hear it.
    table->model()->disconnect(this);
    table->verticalHeader()->disconnect(this);
}

// The cast holds because the constructor makes the table a ZylScenarioTable; with another type
// there, using the result would be undefined behaviour.
ZylScenarioTable *ZylScenarioSpreadSheet::scenarioTable() const
{
    return static_cast<ZylScenarioTable *>(table);
}

void ZylScenarioSpreadSheet::setUpColumns()
{
    table->setColumnCount(Col::Count);
    table->setRowCount(0);
    auto *header = new ZylHeaderDelegate(table, table);
    // The header is replaced before it is sized: settings made on the old one would be lost with
    // it.
    table->setHorizontalHeader(header);
    // Starts at 1 because column 0 holds the scenario's id and is hidden below.
    for (int c = 1; c < Col::Count; ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(tr(kHeaders[c])));
    table->horizontalHeader()->setMinimumHeight(80);
    // Narrow impact columns (14 pixels) are narrower than the style's minimum.
    table->horizontalHeader()->setMinimumSectionSize(0);
    table->setColumnWidth(0, 0);
    table->setColumnHidden(0, true);
}

void ZylScenarioSpreadSheet::connectGrid()
{
    connectTable();
    ZylScenarioTable *grid = scenarioTable();
    connect(grid, &QWidget::customContextMenuRequested, grid, &ZylScenarioTable::customMenuRequested);
    connect(m_delegate, &ZylBaseDelegate::cellDataChangedSignal, grid, &ZylBaseTableWidget::cellDataChangedSlot);
    connect(grid, &ZylScenarioTable::linkFicheRisqueSignal, this, &ZylScenarioSpreadSheet::linkFicheRisqueSlot);
    connect(grid, &ZylScenarioTable::linkFicheParamSecuSignal, this, &ZylScenarioSpreadSheet::linkFicheParamSecuSlot);
    connect(grid, &ZylScenarioTable::removeFicheParamSecuSignal, this,
            &ZylScenarioSpreadSheet::removeFicheParamSecuSlot);
    connect(grid, &ZylScenarioTable::removeFicheRisqueSignal, this, &ZylScenarioSpreadSheet::removeFicheRisqueSlot);
    connect(grid, &ZylScenarioTable::seeFichesRisqueSignal, this, &ZylScenarioSpreadSheet::seeFichesRisqueSlot);
    connect(grid, &ZylScenarioTable::seeFichesParamSecuSignal, this, &ZylScenarioSpreadSheet::seeFichesParamSecuSlot);
    connect(grid, &ZylScenarioTable::editGraphiqueScenario, this, &ZylScenarioSpreadSheet::hierarchicalEditorSlot);
    // A row whose sheets changed may have become coherent, or no longer be.
    connect(grid, &ZylScenarioTable::sheetMarkersChanged, this, [this](int row) {
        // linkRows sets the markers of many rows and checks each row itself afterwards, so the
        // notices it causes are skipped.
        if (m_relinking)
            return;
        checkCoherence(row);
        table->viewport()->update();
    });
    trackChanges();
}

// The scan reads the grid as it stands, so the answer holds only until rows are next inserted,
// removed or moved. It is -1 when no row has the id.
int ZylScenarioSpreadSheet::rowOfScenario(int id) const
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (rowId(r) == id)
            return r;
    return -1;
}

// ---------------------------------------------------------------- derived values

QString ZylScenarioSpreadSheet::classOf(const QString &g, const QString &v) const
{
    if (g.isEmpty() || v.isEmpty())
        return QString();
    const int gravity = g.toInt();
    const int likelihood = v.toInt();
    // Zero stands for no grade, which also covers text that is not a number; the class then stays
    // empty instead of being looked up.
    if (gravity == 0 || likelihood == 0)
        return QString();
    const int found = zylCriticiteFromAcceptabilite(acceptabiliteMatrix, gravity, likelihood);
    return found == 0 ? QString() : QString::number(found);
}

// Recomputes a row from the texts of its cells. With gravityFromConsequence the first character of
// the consequence becomes Gi, so "3B" gives "3"; without it Gi keeps what it holds, which matters
// when only other columns were changed.
void ZylScenarioSpreadSheet::deriveRow(int row, bool gravityFromConsequence)
{
    auto text = [this, row](int c) {
        const QTableWidgetItem *cell = table->item(row, c);
        return cell ? cell->text() : QString();
    };
    if (gravityFromConsequence)
        table->itemOrCreate(row, Col::Gi)->setText(text(Col::Consequences).left(1));
    // Ci reads Gi back from its cell, so this has to come after Gi is written.
    deriveClass(row, Col::Ci);
    deriveClass(row, Col::Cr);
}

// A column other than Ci is treated as Cr and takes its grades from Gr and Vr. An empty result
// overwrites the old class, so clearing a grade clears the class too.
void ZylScenarioSpreadSheet::deriveClass(int row, int column)
{
    const int g = column == Col::Ci ? Col::Gi : Col::Gr;
    const int v = column == Col::Ci ? Col::Vi : Col::Vr;
    auto text = [this, row](int c) {
        const QTableWidgetItem *cell = table->item(row, c);
        return cell ? cell->text() : QString();
    };
    table->itemOrCreate(row, column)->setText(classOf(text(g), text(v)));
}

void ZylScenarioSpreadSheet::resetRowFlags(int row)
{
    // Most cells already have their flags: setting them again notifies the model.
    for (int c = 0; c < table->columnCount(); ++c) {
        QTableWidgetItem *cell = table->itemOrCreate(row, c);
        const Qt::ItemFlags flags = ZylScenarioTable::flagsFor(c);
        if (cell && cell->flags() != flags)
            cell->setFlags(flags);
    }
}

// Brings rows back in step after their cells were changed in blocks. Each row is marked first, so
// one covered by several blocks is treated once, and rows outside the grid are ignored. Without
// derive, only flags, markers and coherence are redone, and the computed cells stay as they are.
void ZylScenarioSpreadSheet::refreshBlocks(const QList<QRect> &blocks, bool derive)
{
    QVector<bool> touched(table->rowCount(), false);
    QVector<bool> gravity(table->rowCount(), false);
    for (const QRect &block : blocks) {
        // True when the block touches a column from Consequences to Gi. A block that covers only
        // Vi starts after Gi, gives false, and so leaves Gi as it is.
        const bool holdsGravity = block.left() <= Col::Gi && block.right() >= Col::Consequences;
        for (int r = qMax(0, block.top()); r <= block.bottom() && r < table->rowCount(); ++r) {
            touched[r] = true;
            gravity[r] = gravity[r] || holdsGravity;
        }
    }
    // The model stays quiet while whole rows are rewritten; one notice follows.
    // Only these rows' cells changed, so only their markers are rebuilt.
    QAbstractItemModel *model = table->model();
    // The former state is kept and put back, so a caller that had already blocked the model finds
    // it still blocked.
    const bool blocked = model->blockSignals(true);
    // Filled in rising order, so first() and last() bound the notice sent below. linkRows reads an
    // empty list as the whole grid, hence the test before its call.
    QVector<int> rows;
    for (int r = 0; r < touched.size(); ++r) {
        if (!touched.at(r))
            continue;
        rows << r;
        resetRowFlags(r);
        if (derive)
            deriveRow(r, gravity.at(r));
    }
    // The markers first, then each row's coherence once.
    if (!rows.isEmpty())
        linkRows(rows);
    model->blockSignals(blocked);
    // One range covers the whole change: rows 2 and 8 are announced as rows 2 to 8.
    if (!rows.isEmpty())
        scenarioTable()->announceRows(rows.first(), rows.last());
    table->viewport()->update();
}

void ZylScenarioSpreadSheet::rowsRestored(int first, int count, const ZylBddScenarioRecords::Archive &archive)
{
    recordsRestored(archive.scenarios);
    // Only scenarios with a link in the archive are looked up; the others get empty markers
    // without a query.
    QSet<int> linked;
    for (const QVector<QSqlRecord> *links : {&archive.riskLinks, &archive.secuLinks}) {
        const int field = links->isEmpty() ? -1 : links->first().indexOf(QStringLiteral("scenario_id"));
        for (const QSqlRecord &link : *links)
            linked.insert(link.value(field).toInt());
    }
    QHash<int, ZylScenarioSheets> links;
    // Having nothing to look up counts as a successful read, since false here would give each
    // restored row the -1 count of a failed one.
    const bool read =
        linked.isEmpty() || ZylBddScenarioLinks::load(ZylBddSql::currentAnalyseId(), linked.values(), &links);
    first = qMax(0, first);
    // The range is cut to the grid: first 8 and count 5 in a grid of 10 rows give rows 8 and 9.
    const int last = qMin(first + count, table->rowCount()) - 1;
    if (last < first)
        return;
    QAbstractItemModel *model = table->model();
    // Only the model is silenced. The grid's own sheetMarkersChanged still reaches the page, and
    // m_relinking is not raised here, so the coherence check behind that signal can run.
    const bool blocked = model->blockSignals(true);
    // The cells kept their coherence: a row whose markers come back changed
    // (a sheet renamed meanwhile, a failed read) has it checked again.
    ZylScenarioTable *grid = scenarioTable();
    for (int r = first; r <= last; ++r) {
        const ZylScenarioSheets sheets = links.value(rowId(r));
        grid->setSheetMarkers(r, 0, read ? sheets.riskCount : -1, sheets.riskEntries, sheets.riskSheets);
        grid->setSheetMarkers(r, 1, read ? sheets.secuCount : -1, sheets.secuEntries, sheets.secuSheets);
    }
    model->blockSignals(blocked);
    grid->announceRows(first, last);
    table->viewport()->update();
}

// ---------------------------------------------------------------- edits

void ZylScenarioSpreadSheet::cellDataChangedSlot(int row, int col, QString &oldText, QString &newText)
{
    QTableWidgetItem *cell = table->itemOrCreate(row, col);
    if (!cell)
        return;
    if (isUndoableColumn(col)) {
        // The undo gives back the user's text as the cell holds it: the sheet
        // markers shown after it stay apart, whatever the caller saw.
        oldText = ZylScenarioItem::userText(cell);
        // An unchanged text makes no undo step, yet the checks further down still run.
        if (oldText != newText)
            ZylSpreadSheet::cellDataChangedSlot(row, col, oldText, newText);
    } else {
        cell->setText(newText);
    }
    // The text "4A" puts "4" in Gi before Ci is computed from it; an empty consequence empties
    // both.
    if (col == Col::Consequences) {
        table->itemOrCreate(row, Col::Gi)->setText(newText.left(1));
        deriveClass(row, Col::Ci);
    } else if (col == Col::Vi) {
        deriveClass(row, Col::Ci);
    } else if (col == Col::Gr || col == Col::Vr) {
        deriveClass(row, Col::Cr);
    }
    // Comes last because the check reads the Ci and Cr just written.
    checkCoherence(row);
    table->viewport()->update();
}

void ZylScenarioSpreadSheet::insertRows()
{
    const QRect range = table->selectedRange();
    auto *command = new ZylScenarioInsertRowsCommand(scenarioTable(), range.top(), 1, this);
    // push() runs the command's redo before it returns, so the outcome can be asked for on the
    // next line.
    undoStack->push(command);
    if (!command->succeeded() && !tellRefused(tr("La ligne n'a pas pu être ajoutée : la base de données a refusé "
                                                 "l'écriture.")))
        return; // the analysis is gone, which is said: the save would only say it again
    saveToBdd();
    if (command->insertedAt() >= 0)
        referenceLinesInserted(Qt::Vertical, command->insertedAt(), 1);
}

void ZylScenarioSpreadSheet::deleteEntireRows()
{
    const QRect range = table->selectedRange();
    if (range.height() < 1 || table->rowCount() == 0)
        return;
    // A selection may run past the last row: 5 rows from row 8 in a grid of 10 give 2.
    const int count = qMin(range.height(), table->rowCount() - range.top());
    ZylBddScenarioRecords::Archive archive;
    // A refusal here ends the method before anything is put on the undo stack.
    if (!deletionAgreed(range.top(), count, &archive))
        return;
    auto *command = new ZylScenarioDeleteEntireRows(scenarioTable(), range.top(), range.height(), this);
    if (!archive.scenarios.isEmpty())
        command->useArchive(std::move(archive));
    undoStack->push(command);
    if (command->othersChanged()) {
        // Nothing was deleted: the step goes from the undo stack.
        command->setObsolete(true);
        // undo() drops an obsolete command from the stack and deletes it without calling its undo,
        // so command must not be used after this line.
        undoStack->undo();
        deletionRefused(range.top(), count);
        return;
    }
    if (!command->succeeded())
        tellRefused(tr("Les lignes n'ont pas pu être supprimées : la base de données a refusé l'écriture."));
    else
        referenceLinesRemoved(Qt::Vertical, range.top(), count);
}

ZylOtherSessionPrompt::Choice ZylScenarioSpreadSheet::askOverRows(int first, int count)
{
    ZylBddScenarioRecords::Archive archive;
    QList<int> relinked;
    const QList<int> changed = changedElsewhere(first, count, &archive, &relinked);
    return askOverOthers(clashNames(changed, {}, relinked));
}

// True only when the user keeps his own version. After a reload the grid has been filled anew and
// row numbers may point elsewhere, so the caller must stop, as it does after a cancel.
bool ZylScenarioSpreadSheet::removeAnyway(int first, int count)
{
    switch (askOverRows(first, count)) {
    case ZylOtherSessionPrompt::Choice::KeepMine:
        return true;
    case ZylOtherSessionPrompt::Choice::Reload:
        populateFromBdd();
        break;
    case ZylOtherSessionPrompt::Choice::Cancel:
        break;
    }
    return false;
}

// Second attempt after a deletion stopped by another session's change. The rows are named by
// position, which still holds because the first attempt removed none.
void ZylScenarioSpreadSheet::deletionRefused(int first, int count)
{
    if (!removeAnyway(first, count))
        return;
    // The deletion reads the rows again, and deletes them as they are now.
    auto *command = new ZylScenarioDeleteEntireRows(scenarioTable(), first, count, this);
    undoStack->push(command);
    if (command->othersChanged()) {
        command->setObsolete(true);
        undoStack->undo();
    }
    if (!command->succeeded())
        tellRefused(tr("Les lignes n'ont pas pu être supprimées : la base de données a refusé l'écriture."));
    else
        referenceLinesRemoved(Qt::Vertical, first, count);
}

void ZylScenarioSpreadSheet::undoLast()
{
    // index() is the position of the next step to redo, so the step to undo lies just before it;
    // -1 means there is none.
    const int last = undoStack->index() - 1;
    auto *insertion = last < 0 ? nullptr
                               : dynamic_cast<ZylScenarioInsertRowsCommand *>(
                                   const_cast<QUndoCommand *>(undoStack->command(last)));
    // The plain undo serves other kinds of step, an insertion that has no row in the grid, and an
    // empty stack, where undo() does nothing.
    if (!insertion || insertion->insertedAt() < 0) {
        undoStack->undo();
        return;
    }
    // The rows went into the database when inserted: their undo deletes
    // them, and asks as a deletion does.
    const int first = insertion->insertedAt();
    const int count = insertion->count();
    ZylBddScenarioRecords::Archive archive;
    if (!deletionAgreed(first, count, &archive))
        return;
    insertion->useArchive(std::move(archive));
    // The question comes only when insertionUndone returns false, which means another session's
    // change stopped it. After a success, or a refusal already told, the method ends here.
    if (insertionUndone(insertion) || !removeAnyway(first, count))
        return;
    // The archive was read before that change was found, so it is dropped for the second attempt.
    insertion->useArchive({});
    insertionUndone(insertion);
}

void ZylScenarioSpreadSheet::redoNext()
{
    // At the end of the stack index() equals count(), and there is no step to look at.
    const int next = undoStack->index();
    auto *deletion = next < undoStack->count() ? dynamic_cast<ZylScenarioDeleteEntireRows *>(
                                                     const_cast<QUndoCommand *>(undoStack->command(next)))
                                               : nullptr;
    if (!deletion || deletion->rowsDeleted()) {
        undoStack->redo();
        return;
    }
    // The rows came back with the undo: deleting them again asks over what
    // another session changed of them since, as the first deletion did.
    const int first = deletion->firstRow();
    const int count = deletion->count();
    ZylBddScenarioRecords::Archive archive;
    if (!deletionAgreed(first, count, &archive))
        return;
    if (!archive.scenarios.isEmpty())
        deletion->useArchive(std::move(archive));
    if (deletionRedone(deletion) || !removeAnyway(first, count))
        return;
    // One more attempt, and the last: if the rows changed yet again, they stay in the grid.
    deletionRedone(deletion);
}

// Returns true when the matter is settled, either deleted or refused with the user told, and false
// when another session's change stopped it and the caller has to ask.
bool ZylScenarioSpreadSheet::deletionRedone(ZylScenarioDeleteEntireRows *deletion)
{
    undoStack->redo();
    if (deletion->succeeded())
        return true;
    // Nothing was deleted: the step goes back to be redone, the rows stayed.
    undoStack->undo();
    if (deletion->othersChanged())
        return false;
    tellRefused(tr("Les lignes n'ont pas pu être supprimées : la base de données a refusé l'écriture."));
    return true;
}

// Mirror of deletionRedone, with the same meaning of the result. Here success shows in
// insertedAt() turning negative once the step is undone.
bool ZylScenarioSpreadSheet::insertionUndone(ZylScenarioInsertRowsCommand *insertion)
{
    undoStack->undo();
    if (insertion->insertedAt() < 0)
        return true;
    // Nothing was deleted: the step comes back on the stack, the rows stayed.
    undoStack->redo();
    if (insertion->othersChanged())
        return false;
    tellRefused(tr("Les lignes n'ont pas pu être supprimées : la base de données a refusé l'écriture."));
    return true;
}

// Returns false when the refusal was told in place of the text, and true when the text itself was
// shown. insertRows relies on this to stop before its save.
bool ZylScenarioSpreadSheet::tellRefused(const QString &text)
{
    if (ZylOtherSessionPrompt::tellIfRefused(pageName()))
        return false;
    showMessage(text);
    return true;
}

void ZylScenarioSpreadSheet::cut()
{
    undoStack->push(new ZylScenarioCutCommand(scenarioTable(), this));
}

void ZylScenarioSpreadSheet::paste()
{
    undoStack->push(new ZylScenarioPasteCommand(scenarioTable(), this));
}

void ZylScenarioSpreadSheet::deleteContents()
{
    undoStack->push(new ZylScenarioDeleteContents(scenarioTable(), this));
}

// The scenarios and their sheet links go for good, without undo: the user
// is told how many first, and says so.
bool ZylScenarioSpreadSheet::confirmEmptyTable()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // Only the count is used here. An empty optional means the read failed, which must not pass
    // for an analysis without scenarios.
    const std::optional<ZylScenarioNumbers> scenarios = ZylBddScenariosManager::getScenarioNumbers(idAnalyse, {Col::Gi});
    QHash<int, ZylScenarioSheets> links;
    if (!scenarios || !ZylBddScenarioLinks::load(idAnalyse, &links)) {
        showMessage(tr("Le tableau vide n'a pas été créé : les scénarios de l'analyse n'ont pas pu être lus."));
        return false;
    }
    // With nothing to lose there is no question, and the caller goes ahead.
    if (scenarios->count() == 0)
        return true;
    int linkCount = 0;
    for (const ZylScenarioSheets &sheets : qAsConst(links))
        linkCount += sheets.riskCount + sheets.secuCount;
    return askToConfirm(tr("Créer un tableau vide"),
                        tr("Créer un tableau vide supprime les %1 scénarios de l'analyse et leurs %2 liens vers des "
                           "fiches. Cette suppression ne peut pas être annulée.\n\nSupprimer les scénarios ?")
                            .arg(scenarios->count())
                            .arg(linkCount));
}

// The second argument is ignored: the grid has Col::Count columns whatever was asked.
void ZylScenarioSpreadSheet::createEmptyTable(int rows, int)
{
    if (!confirmEmptyTable())
        return;
    // The undo steps refer to rows that are about to go for good, so none may survive them.
    undoStack->clear();
    table->setRowCount(0);
    m_rowFilter->forget();
    m_stored.clear();
    QList<int> ids;
    for (const ZylGridRow &scenario : ZylBddScenariosManager::getScenarios())
        ids << scenario.value(0).value().toInt();
    // Removal and insertions share one transaction, so the old scenarios go only together with the
    // creation of the new ones. A failed step ends the loop and is passed to finish(), after which
    // the grid is filled again from the database.
    ZylBddGridTransaction transaction;
    bool ok = ZylBddScenarioRecords::remove(ids);
    QList<int> created;
    for (int j = 0; ok && j < rows; ++j) {
        const int id = ZylBddScenarioRecords::insertScenario(j);
        ok = id >= 0;
        created << id;
    }
    if (!transaction.finish(ok)) {
        showMessage(tr("Le tableau vide n'a pas pu être créé : la base de données a refusé l'écriture."));
        populateFromBdd();
        return;
    }
    QVector<QVector<QVariant>> empty;
    for (int j = 0; j < rows; ++j) {
        QVector<QVariant> values(Col::Count);
        values[0] = created.at(j);
        empty << values;
    }
    fillRows(empty);
    for (int r = 0; r < rows; ++r) {
        table->setRowHeight(r, 30);
        checkCoherence(r);
        recordInserted(created.at(r), r);
    }
    m_loadedAnalyse = ZylBddSql::currentAnalyseId();
    // The fill and the checks above went through the model that the change tracking listens to.
    // What it noted is dropped, since these rows already match the database.
    forgetChanges();
    saveRowHeights();
    table->viewport()->update();
}

void ZylScenarioSpreadSheet::openRowsColsAddWidget()
{
    auto *dialog = new RowsColsWidget(this, 1, Col::Count, 1000, Col::Count, false, nullptr);
    dialog->show();
}

// ---------------------------------------------------------------- coherence and sheet links

bool ZylScenarioSpreadSheet::checkCoherence(int row)
{
    // Mind the sense of the result: true means the row is incoherent. A row outside the grid gives
    // false.
    if (row < 0 || row >= table->rowCount())
        return false;
    auto item = [this, row](int c) { return table->item(row, c); };
    auto text = [&item](int c) { return item(c) ? item(c)->text() : QString(); };
    ZylScenarioRowState state;
    state.g = integerOf(item(Col::Gi));
    state.v = integerOf(item(Col::Vi));
    state.c = integerOf(item(Col::Ci));
    state.p = integerOf(item(Col::P));
    state.e = integerOf(item(Col::E));
    state.gr = integerOf(item(Col::Gr));
    state.vr = integerOf(item(Col::Vr));
    state.cr = integerOf(item(Col::Cr));
    state.actions = text(Col::ActionMaitrise);
    state.residual = text(Col::GestionsRisques);
    // The sheet counts come from roles that the markers leave on the cells, so the markers have to
    // be set before this check.
    state.riskSheets = item(Col::ActionMaitrise) ? item(Col::ActionMaitrise)->data(ZylScenarioItem::RiskSheetCountRole).toInt() : 0;
    state.safetySheets =
        item(Col::GestionsRisques) ? item(Col::GestionsRisques)->data(ZylScenarioItem::SafetySheetCountRole).toInt() : 0;
    state.danger = text(Col::IndexDanger);
    state.systeme = text(Col::IndexSysteme);
    const bool incoherent = ZylScenarioCoherence::isIncoherent(state, dangerList, systemeList);
    for (int c = 0; c < table->columnCount(); ++c)
        if (QTableWidgetItem *cell = item(c))
            cell->setData(ZylScenarioItem::IncoherentRole, incoherent);
    return incoherent;
}

void ZylScenarioSpreadSheet::linkSLot()
{
    // An empty list asks for every row.
    linkRows({});
}

void ZylScenarioSpreadSheet::linkRows(const QVector<int> &rows)
{
    QHash<int, ZylScenarioSheets> links;
    const bool every = rows.isEmpty();
    bool read = false;
    if (every) {
        read = ZylBddScenarioLinks::load(ZylBddSql::currentAnalyseId(), &links);
    } else {
        QList<int> ids;
        for (int r : rows)
            ids << rowId(r);
        read = ZylBddScenarioLinks::load(ZylBddSql::currentAnalyseId(), ids, &links);
    }
    ZylScenarioTable *grid = scenarioTable();
    // Coherence is checked once per row at the end, not at each marker change.
    m_relinking = true;
    // i is a row number when the whole grid is treated, and a position in rows otherwise; both
    // loops below convert it the same way.
    const int count = every ? table->rowCount() : rows.size();
    for (int i = 0; i < count; ++i) {
        const int r = every ? i : rows.at(i);
        const ZylScenarioSheets sheets = links.value(rowId(r));
        // A failed read counts as no link and names no sheet.
        grid->setSheetMarkers(r, 0, read ? sheets.riskCount : -1, sheets.riskEntries, sheets.riskSheets);
        grid->setSheetMarkers(r, 1, read ? sheets.secuCount : -1, sheets.secuEntries, sheets.secuSheets);
    }
    // Lowered before the checks, so that later marker changes are followed row by row again.
    m_relinking = false;
    for (int i = 0; i < count; ++i)
        checkCoherence(every ? i : rows.at(i));
    table->viewport()->update();
}

// ---------------------------------------------------------------- drops

// The text of the item a model receiving the drop would show first; false
// for a payload the checked reader refuses.
bool ZylScenarioSpreadSheet::droppedText(const QMimeData &data, QString &text) const
{
    ZylItemList items;
    QStandardItemModel decoder;
    if (!items.read(data.data(ZylItemList::format())) || !items.dropInto(decoder, 0, 0, QModelIndex()))
        return false;
    text = decoder.index(0, 0).data(Qt::DisplayRole).toString();
    return true;
}

void ZylScenarioSpreadSheet::dragDropSlot(const QMimeData &mimeData, int row, int col)
{
    qCDebug(lcScenarios) << "drop on column" << col << mimeData.formats();
    if (row < 0 || row >= table->rowCount() || col < 0 || col >= table->columnCount())
        return;
    const bool feared = mimeData.hasFormat(QStringLiteral("bdd-evt-redoute"));
    const bool action = mimeData.hasFormat(QStringLiteral("bdd-intitule-action"));
    if (feared || action) {
        QTableWidgetItem *cell = table->itemOrCreate(row, col);
        // The user's own text is taken, without the sheet markers a cell may show after it;
        // otherwise they would be written back as if typed.
        QString current = ZylScenarioItem::userText(cell);
        QString next;
        QString dropped;
        if (feared && col >= Col::CauseContact && col <= Col::CauseAmorce) {
            if (!droppedText(mimeData, dropped))
                return;
            next = dropped;
        } else if (action && (col == Col::TrtExistant || col == Col::ActionMaitrise)) {
            if (!droppedText(mimeData, dropped))
                return;
            // An action is added to what is there: "Formation" and "Audit" give "Formation -
            // Audit".
            next = current + QStringLiteral(" - ") + dropped;
        } else {
            showMessage(tr("Vous ne pouvez pas glisser-déposer de données dans cette colonne"));
            return;
        }
        // Goes the way of a typed edit, so the drop gets its undo step and its coherence check.
        cellDataChangedSlot(row, col, current, next);
        return;
    }
    if (mimeData.hasFormat(QString::fromLatin1(ZylBaseTableWidget::CellFormat)) && !ZylScenarioTable::refusesCells(col))
        undoStack->push(new ZylScenarioDragDropCommand(scenarioTable(), this, mimeData, row, col));
}

// ---------------------------------------------------------------- leaving

// The page is reloaded when it is next shown: leaving after a failed save
// loses the edits, so the user chooses.
bool ZylScenarioSpreadSheet::leavePage()
{
    // The first function saves; the second answers for a failed save, and its true lets the user
    // leave without the edits.
    return ZylPageLeave::leaveWidgetPage(this, [this] { return saveToBdd(); }, [this] {
        // Cancelled over another session's change: the user stays, asked once.
        if (m_saveCancelled)
            return false;
        // Refused (the analysis gone, the rights taken): said here, every
        // time the user leaves, and nowhere before.
        const QString reason = ZylOtherSessionPrompt::refusalReason();
        ZylBddRefusal::markTold();
        const QString failed = reason.isEmpty()
            ? tr("Le tableau des scénarios n'a pas pu être enregistré.")
            : tr("Le tableau des scénarios n'a pas pu être enregistré : %1.").arg(reason);
        return ZylPageLeave::askDropEdits(
            failed + QStringLiteral("\n\n") + tr("En quittant la page maintenant, ses modifications seront perdues."),
            tr("Quitter la page quand même"), this);
    });
}

// The user is still there as he leaves: another session's change of the
// page's rows asks as a save does.
void ZylScenarioSpreadSheet::closeRequired()
{
    // False means the user stays: nothing is asked of the main window.
    if (!leavePage())
        return;
    askMainWindow("loadScenarioPageSignal");
    askMainWindow("showMainApp");
}

void ZylScenarioSpreadSheet::switchToCartoSDSlot()
{
    if (!leavePage())
        return;
    askMainWindow("createGetShowCarto");
}

// ---------------------------------------------------------------- hooks

void ZylScenarioSpreadSheet::showMessage(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

bool ZylScenarioSpreadSheet::askToConfirm(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, this);
    // Plain text, or Qt could take characters of the message for markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton *confirm = box.addButton(tr("Supprimer"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    // Enter falls on the cancel button, and closing the box is no confirmation either: the result
    // is true only if the confirm button was used.
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == confirm;
}

void ZylScenarioSpreadSheet::runDialog(QDialog *dialog)
{
    dialog->exec();
}

// The page lives in the main window, which it reaches only by name: the
// scenarios library sits below the shell.
void ZylScenarioSpreadSheet::askMainWindow(const char *member, int id)
{
    QWidget *main = window();
    // window() gives the page itself when it sits in no other window; there is then nobody to ask.
    if (!main || main == this)
        return;
    // A negative id means the member takes no argument. The name and the argument must match an
    // invokable member of the main window, which is checked only at run time. The direct
    // connection runs it before this method returns.
    if (id >= 0)
        QMetaObject::invokeMethod(main, member, Qt::DirectConnection, Q_ARG(int, id));
    else
        QMetaObject::invokeMethod(main, member, Qt::DirectConnection);
}
