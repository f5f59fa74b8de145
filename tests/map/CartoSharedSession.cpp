/*
 * Drives one session's map page with scripted actions and checks after each command that the grid
 * shows what a separately worked out map predicts. run() places an action on the grid, gives it to
 * the page, then compares shown() with the map from effectOf() or from the command's own
 * prediction. Lines are known by ids held in m_rows and m_columns in grid order, so cells, sizes
 * and blocks stay comparable when positions shift. m_entries and m_index mirror the page's undo
 * stack, and m_cuts remembers cut cells for the next save. load() or reloaded() sets this state
 * from a stored map; after a save, steps() must be read before written() updates it.
 */
#include "CartoSharedSession.h"

#include "CartoSharedEffect.h"
#include "CartoPageFixture.h"
#include "ZylCartoCell.h"
#include "ZylCartoCellFormat.h"
#include "ZylCartoCommentsBottomRight.h"
#include "ZylCartoScenarioDialog.h"
#include "ZylExtendedItem.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QQuickWidget>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTimer>
#include <QUndoStack>

// The page with its scenario dialogs kept for the test, and its other
// windows and questions taken as the map tests take them.
class CartoSharedPage : public TestPage
{
public:
    // Both windows are held by QPointer, so one deleted elsewhere reads as null and a later delete
    // of it does nothing.
    QPointer<QDialog> dialog;
    QPointer<QQuickWidget> editor; // the new-scenario editor
    // The answer to a sub-tree that does not fit the band, and how often it was asked.
    bool placementAnswer = true;
    int placementQuestions = 0;

protected:
    // Counting the questions lets treeDrop() tell by difference whether a drop asked, apart from
    // what was answered.
    bool confirmPlacement(const QString &, const QString &) override
    {
        ++placementQuestions;
        return placementAnswer;
    }
    void runModal(QDialog *window) override
    {
        // A scenario dialog is only kept: the call returns at once, with no modal loop, and the
        // dialog is left open for whoever takes it with takeDialog().
        if (qobject_cast<ZylCartoScenarioDialog *>(window))
            keep(window);
        else
            TestPage::runModal(window);
    }
    void showWindow(QWidget *window) override
    {
        if (auto *scenarios = qobject_cast<ZylCartoScenarioDialog *>(window)) {
            keep(scenarios);
        } else if (auto *editor = qobject_cast<QQuickWidget *>(window)) {
            // The local variable hides the member of the same name, hence the explicit this. An
            // editor nobody took is deleted before the new one replaces it, so at most one is
            // held.
            delete this->editor.data();
            this->editor = editor;
        } else {
            TestPage::showWindow(window);
        }
    }

private:
    void keep(QDialog *window)
    {
        // The dialog kept before is deleted unless takeDialog() has cleared the pointer.
        delete dialog.data();
        dialog = window;
    }
};

namespace {

// The first three rows and the first three columns are the bands, so situation cells start at
// index 3 both ways. A grid of 10 columns has 7 situation columns, 3 to 9.
const int kBand = 3;


} // namespace

// The page's grid model is watched from the start, so m_reads counts each reset and
// reloadedItself() can compare it with the count noted at the last reloaded().
CartoSharedSession::CartoSharedSession(int number)
    : m_number(number)
    , m_page(new CartoSharedPage)
{
    m_page->reachAnswer = true;
    // A read of the map empties the grid first, whatever the undo history held.
    QObject::connect(m_page->cartoTable()->model(), &QAbstractItemModel::modelAboutToBeReset, [this] { ++m_reads; });
}

// Windows still held are deleted here, while m_page is still alive. Those handed out by
// takeDialog() or takeEditor() belong to their taker, and the pointers left behind are null.
CartoSharedSession::~CartoSharedSession()
{
    delete m_page->dialog.data();
    delete m_page->editor.data();
}

// Clearing the page's pointer hands the editor over: neither the next editor shown nor the
// destructor will delete it, so the caller must.
QPointer<QQuickWidget> CartoSharedSession::takeEditor()
{
    QPointer<QQuickWidget> editor = m_page->editor;
    m_page->editor.clear();
    return editor;
}

ZylCartoSpreadsheet &CartoSharedSession::page()
{
    return *m_page;
}

ZylCartoMainTable &CartoSharedSession::grid()
{
    return *m_page->cartoTable();
}

// The bookkeeping is reset from the stored map even when the read fails; the result only tells the
// caller how the read went.
bool CartoSharedSession::load(const CartoSharedMap &stored)
{
    const bool loaded = m_page->populateFromBdd();
    reloaded(stored);
    return loaded;
}

// Brings all that the session knows back to a freshly read map: no history, no cuts, zoom at its
// default. Call it after each read of the page, or the next undo or save is judged by old lines.
void CartoSharedSession::reloaded(const CartoSharedMap &stored)
{
    // Resets counted so far are accounted for; a later one means the page read the map by itself.
    m_readsKnown = m_reads;
    // Read, the page takes the sizes shown as those at 100 %.
    m_references = stored.sizes;
    m_zoom = Zoom();
    // The stored map stays the base that savesBeforeDialogs() and the known ties are compared
    // with, while m_rows and m_columns follow the commands.
    m_base = stored;
    m_rows = stored.rows;
    m_columns = stored.columns;
    m_entries.clear();
    m_index = 0;
    m_cuts.clear();
    m_untiedByLines.clear();
}

void CartoSharedSession::setAnswer(CartoSharedAction::Answer answer)
{
    // The table is indexed by the answer's enum value, so its order must follow that of
    // CartoSharedAction::Answer.
    static const TestPage::OtherSessionChoice choices[] = {TestPage::OtherSessionChoice::KeepMine,
                                                           TestPage::OtherSessionChoice::Reload,
                                                           TestPage::OtherSessionChoice::Cancel};
    m_page->otherSessionAnswer = choices[answer];
}

int CartoSharedSession::questions() const
{
    return m_page->otherSessionQuestions;
}

// With no question asked yet the index is -1, and value() gives an empty string instead of
// failing.
QString CartoSharedSession::lastQuestion() const
{
    return m_page->clashTexts.value(m_page->clashTexts.size() - 1);
}

int CartoSharedSession::told() const
{
    return m_page->messages.size();
}

// Takes a count noted earlier from told(). With 3 noted and 5 messages now, the fourth and fifth
// are returned, parted by a blank line; with nothing new the result is empty.
QString CartoSharedSession::toldSince(int told) const
{
    return m_page->messages.mid(told).join(QStringLiteral("\n\n"));
}

QString CartoSharedSession::lastTold() const
{
    return m_page->messages.value(m_page->messages.size() - 1);
}

// Hands the kept dialog over as takeEditor() does the editor; from then on the caller must delete
// it.
QPointer<QDialog> CartoSharedSession::takeDialog()
{
    QPointer<QDialog> dialog = m_page->dialog;
    m_page->dialog.clear();
    return dialog;
}

// ---------------------------------------------------------------- the page's map

CartoSharedMap CartoSharedSession::shown() const
{
    // Everything is keyed by line id and not by position, so a map taken before an insertion or
    // deletion can be compared with one taken after it.
    CartoSharedMap map;
    map.rows = m_rows;
    map.columns = m_columns;
    const ZylCartoMainTable &table = *m_page->cartoTable();
    // Bounded by both the ids known and the grid's own size: when the two disagree the map comes
    // out partial, and no index runs past either.
    for (int r = 0; r < m_rows.size() && r < table.rowCount(); ++r) {
        map.sizes.insert(m_rows.at(r), table.rowHeight(r));
        for (int c = 0; c < m_columns.size() && c < table.columnCount(); ++c) {
            // A cell without an item counts as an empty one, so an absent item and a blank one do
            // not show as a difference by that alone.
            const QTableWidgetItem *item = table.item(r, c);
            map.cells.insert({m_rows.at(r), m_columns.at(c)},
                             item ? CartoSharedMap::contentOf(CartoSharedMap::recordOf(*item)) : CartoSharedMap::emptyContent());
        }
    }
    for (int c = 0; c < m_columns.size() && c < table.columnCount(); ++c)
        map.sizes.insert(m_columns.at(c), table.columnWidth(c));
    // A block is noted by the ids of its top, left, bottom and right lines. Single cells are left
    // out, as are blocks reaching past the known lines, whose ids could not be looked up.
    for (const QRect &block : table.getAllSpanedCells())
        if (block.bottom() < m_rows.size() && block.right() < m_columns.size() && block.width() * block.height() > 1)
            map.blocks.insert({m_rows.at(block.top()), m_columns.at(block.left()), m_rows.at(block.bottom()),
                               m_columns.at(block.right())});
    return map;
}

int CartoSharedSession::history() const
{
    return m_page->getUndoStack()->index();
}

// True when the lines differ from those stored, or when a cut's state differs from the one last
// saved. A cut made and undone between two saves is back to its saved state and does not count.
bool CartoSharedSession::savesBeforeDialogs() const
{
    if (m_rows != m_base.rows || m_columns != m_base.columns)
        return true;
    return !changedCuts().isEmpty();
}

// Each cut or clear whose state differs from the one saved, in the order of
// its last undo or redo.
QVector<int> CartoSharedSession::changedCuts() const
{
    QVector<int> changed;
    for (int i = 0; i < m_cuts.size(); ++i)
        if (m_cuts.at(i).active != m_cuts.at(i).saved)
            changed << i;
    // Each toggle takes a fresh number from m_toggles, so no two cuts tie. Two saved cuts numbered
    // 1 and 2, undone last first, become 4 and 3 and are listed as the second, then the first.
    std::sort(changed.begin(), changed.end(),
              [this](int a, int b) { return m_cuts.at(a).order < m_cuts.at(b).order; });
    return changed;
}

// An active cut goes without ties, since the save is what finds those it unties. An undone one
// carries the ties an earlier save took away, kept by written(), so that they can be tied again.
QVector<CartoSharedMerge::Step> CartoSharedSession::steps() const
{
    QVector<CartoSharedMerge::Step> steps;
    for (int i : changedCuts()) {
        const Cut &cut = m_cuts.at(i);
        steps << CartoSharedMerge::Step{cut.active, cut.cells, cut.active ? QVector<CartoSharedTie>() : cut.untied};
    }
    return steps;
}

// An id absent from the hash keeps its value, so only the lines given a new id change.
void CartoSharedSession::rename(QVector<int> *lines, const QHash<int, int> &renamed) const
{
    for (int &line : *lines)
        line = renamed.value(line, line);
}

// Takes in the outcome of a save: what it untied, the ids it gave to lines, and the map now
// stored. The entries of stepsUntied must be in the order steps() gave, as they are matched by
// index.
void CartoSharedSession::written(const QVector<CartoSharedTie> &untiedByLines,
                                 const QVector<QVector<CartoSharedTie>> &stepsUntied, const QHash<int, int> &renamed,
                                 const CartoSharedMap &stored, const QHash<int, CartoSharedMap::Cell> &tiesBefore)
{
    // Worked out before the loop: the loop sets saved equal to active, after which these cuts
    // would no longer count as changed.
    const QVector<int> changed = changedCuts();
    for (int i = 0; i < changed.size(); ++i) {
        Cut &cut = m_cuts[changed.at(i)];
        cut.saved = cut.active;
        // An undone cut has had its ties handed to the save, so it keeps none. A list shorter than
        // the changed cuts reads as no ties for the rest.
        cut.untied = cut.active ? stepsUntied.value(i) : QVector<CartoSharedTie>();
    }
    m_untiedByLines = untiedByLines;
    const auto renameTie = [&renamed](CartoSharedTie &tie) {
        tie.row = renamed.value(tie.row, tie.row);
        tie.column = renamed.value(tie.column, tie.column);
    };
    for (CartoSharedTie &tie : m_untiedByLines)
        renameTie(tie);
    // All cuts are renamed, not only those just saved, as any of them may still be undone or
    // redone. The set is built anew because its elements cannot be changed in place.
    for (Cut &cut : m_cuts) {
        QSet<CartoSharedMap::Cell> cells;
        for (const CartoSharedMap::Cell &cell : qAsConst(cut.cells))
            cells.insert({renamed.value(cell.first, cell.first), renamed.value(cell.second, cell.second)});
        cut.cells = cells;
        for (CartoSharedTie &tie : cut.untied)
            renameTie(tie);
    }
    // The history holds whole lists of ids. Left as they were, an undo after the save would bring
    // back ids that the stored map no longer uses.
    for (Entry &entry : m_entries)
        for (QVector<int> *lines : {&entry.rowsBefore, &entry.columnsBefore, &entry.rowsAfter, &entry.columnsAfter})
            rename(lines, renamed);
    rename(&m_rows, renamed);
    rename(&m_columns, renamed);
    // Sizes at 100 % follow their line to its new id, so a later zoom still finds them.
    QHash<int, int> references;
    for (auto it = m_references.cbegin(); it != m_references.cend(); ++it)
        references.insert(renamed.value(it.key(), it.key()), it.value());
    m_references = references;
    // The ties the page may be taken to know after the save, which are not simply the stored ones:
    // another session may have tied or moved scenarios that this page has not read.
    QHash<int, CartoSharedMap::Cell> known;
    for (auto it = stored.ties.cbegin(); it != stored.ties.cend(); ++it) {
        // A tie that differs from the one before the save was changed by this very save. A
        // scenario absent from tiesBefore compares as the pair (0, 0).
        const bool changedHere = tiesBefore.value(it.key()) != it.value();
        // Another session's new scenario stays unknown.
        if (!changedHere && !m_base.ties.contains(it.key()))
            continue;
        CartoSharedMap::Cell knew = m_base.ties.value(it.key());
        // Brought to the new ids before the comparison with the stored tie. A scenario known at
        // row 40, column 2, with row 40 stored as 12, must match the stored pair (12, 2);
        // otherwise its tie would be taken for one changed elsewhere and noted as (0, 0).
        knew = {renamed.value(knew.first, knew.first), renamed.value(knew.second, knew.second)};
        // Written, the page keeps the ties it knew that still stand.
        known.insert(it.key(), changedHere || knew == it.value() ? it.value() : CartoSharedMap::Cell(0, 0));
    }
    // The base is replaced only here, as the loop above still reads its old ties.
    m_base = stored;
    m_base.ties = known;
}

// Notes that the page has learnt one scenario's stored tie. Known ties that no longer match the
// stored map are dropped altogether, where written() keeps them as (0, 0).
void CartoSharedSession::learnTied(const CartoSharedMap &stored, int scenario)
{
    QHash<int, CartoSharedMap::Cell> known;
    for (auto it = m_base.ties.cbegin(); it != m_base.ties.cend(); ++it)
        if (stored.ties.value(it.key()) == it.value())
            known.insert(it.key(), it.value());
    known.insert(scenario, stored.ties.value(scenario));
    m_base.ties = known;
}

// Compares the resets counted with those noted by reloaded(), so it stays true until reloaded() is
// called again.
bool CartoSharedSession::reloadedItself() const
{
    return m_reads != m_readsKnown;
}

// ---------------------------------------------------------------- commands

QPoint CartoSharedSession::place(const CartoSharedAction &action) const
{
    // The bands are taken off first, so the remainder falls on situation cells only. With 10
    // columns and an action column of 9, 9 % 7 is 2 and the cell is in column 5.
    const int rows = m_page->cartoTable()->rowCount() - kBand;
    const int columns = m_page->cartoTable()->columnCount() - kBand;
    // With no situation row or column left there is no place; callers test for the negative x
    // before they use the point.
    if (rows <= 0 || columns <= 0)
        return QPoint(-1, -1);
    return QPoint(kBand + action.column % columns, kBand + action.row % rows);
}

QRect CartoSharedSession::block(const CartoSharedAction &action) const
{
    const QPoint corner = place(action);
    if (corner.x() < 0)
        return QRect();
    // Rows to delete are picked by a selection one column wide, columns by one that is one row
    // high, its width taken from the action's height.
    const bool lines = action.kind == CartoSharedAction::DeleteRows || action.kind == CartoSharedAction::DeleteColumns;
    const int height = action.kind == CartoSharedAction::DeleteColumns ? 1 : action.height;
    const int width = action.kind == CartoSharedAction::DeleteColumns ? action.height : lines ? 1 : action.width;
    const QRect wanted(corner, QSize(width, height));
    // Cut off at the grid's edge: four columns wanted from column 8 of 10 leave columns 8 and 9.
    return wanted.intersected(QRect(0, 0, m_page->cartoTable()->columnCount(), m_page->cartoTable()->rowCount()));
}

// The same action aimed at its second place, as a single cell, so that block() and place() can
// work out where a paste or drop goes.
CartoSharedAction CartoSharedSession::target(const CartoSharedAction &action)
{
    CartoSharedAction to = action;
    to.row = action.toRow();
    to.column = action.toColumn();
    to.height = 1;
    to.width = 1;
    return to;
}

// Where the copied or dragged cells land: by default the action's second place, but for a move
// whose value divides by 3, a cell at most one step from the range's corner, so that source and
// target often overlap.
QPoint CartoSharedSession::dropPlace(const CartoSharedAction &action, const QRect &range) const
{
    if (action.kind != CartoSharedAction::Move || action.value % 3 != 0)
        return block(target(action)).topLeft();
    // The offsets run from -1 to 1. A value of 12 gives 4 % 3 - 1 = 0 across and 1 % 3 - 1 = 0
    // down, a block dropped on itself; a value of 0 gives one step up and left.
    const QPoint beside = range.topLeft() + QPoint(action.value / 3 % 3 - 1, action.value / 9 % 3 - 1);
    // Kept out of the bands: from column 3, a step to the left stays at column 3.
    return QPoint(qMax(kBand, beside.x()), qMax(kBand, beside.y()));
}

// Picks one of the map's blocks as a grid rectangle, or an empty one when the map has none, which
// the caller must test.
QRect CartoSharedSession::pickedBlock(const CartoSharedAction &action, const CartoSharedMap &map) const
{
    QVector<QRect> places;
    for (const CartoSharedBlock &block : map.blocks)
        places << map.placeOf(block);
    if (places.isEmpty())
        return QRect();
    // Sorted by row, then column, so that the same value picks the same block whatever order the
    // container gives them in.
    std::sort(places.begin(), places.end(), [](const QRect &a, const QRect &b) {
        return qMakePair(a.top(), a.left()) < qMakePair(b.top(), b.left());
    });
    return places.at(action.value % places.size());
}

// A cell of a row's band (its danger) or of a column's band (its system),
// never of the corner of counters and titles.
QPoint CartoSharedSession::bandPlace(const CartoSharedAction &action) const
{
    const QPoint situation = place(action);
    if (situation.x() < 0)
        return situation;
    // An odd value gives a cell of the top band, an even one a cell of the left band. With value 5
    // and row 4 the cell is in row 1, above the situation column.
    return action.value % 2 ? QPoint(situation.x(), action.row % kBand) : QPoint(action.column % kBand, situation.y());
}

// For commands the page turned down: the grid must still match the map taken before. The problem
// is written only when there are differences.
bool CartoSharedSession::unchanged(const CartoSharedMap &before, QString *problem) const
{
    const QStringList differences = shown().differencesFrom(before);
    if (!differences.isEmpty())
        *problem = QStringLiteral("a command the page refused changed it:\n  ") + differences.join(QStringLiteral("\n  "));
    return differences.isEmpty();
}

// The bands carry the headers and counters: their lines are never deleted.
bool CartoSharedSession::deleteBand(const CartoSharedAction &action, QString *problem)
{
    const QPoint at = bandPlace(action);
    if (at.x() < 0)
        return true;
    select(m_page->cartoTable(), QRect(at, QSize(1, 1)));
    const CartoSharedMap before = shown();
    const int history = m_page->getUndoStack()->index();
    const int told = m_page->messages.size();
    // The parity is the one bandPlace() used: an odd value selected a cell of a band row, so rows
    // are deleted, and an even one a cell of a band column.
    action.value % 2 ? m_page->deleteEntireRows() : m_page->deleteEntireColumns();
    // The history is checked first, since a command pushed there means the line was really
    // deleted. Otherwise one new message, no more and no fewer, must give the reason.
    if (m_page->getUndoStack()->index() != history)
        *problem = QStringLiteral("the page deleted a line of its bands");
    else if (m_page->messages.size() != told + 1
             || !m_page->messages.last().contains(QStringLiteral("ne peuvent pas être supprimées")))
        *problem = QStringLiteral("the page refused a band line's deletion without saying why");
    // The grid is compared only when nothing else went wrong, so the first problem found is the
    // one reported.
    return problem->isEmpty() && unchanged(before, problem);
}

// Returns false when no situation cell is left, with the selection untouched.
bool CartoSharedSession::selectBand(const CartoSharedAction &action)
{
    const QPoint at = bandPlace(action);
    if (at.x() < 0)
        return false;
    select(m_page->cartoTable(), QRect(at, QSize(1, 1)));
    return true;
}

// One of the cells given, as the page shows it, for most dialogs: picked
// among those on lines the page read and still shows.
bool CartoSharedSession::selectAmong(const CartoSharedAction &action, const QVector<CartoSharedMap::Cell> &cells,
                                     CartoSharedMap::Cell *cell)
{
    // One value in five declines, which leaves the choice of a cell to the caller.
    if (action.value % 5 == 0)
        return false;
    // A line must be both in the base and in the present lists: one inserted since the last read
    // or save, or deleted since, does not qualify.
    QVector<CartoSharedMap::Cell> shownHere;
    for (const CartoSharedMap::Cell &at : cells)
        if (m_base.rows.contains(at.first) && m_base.columns.contains(at.second) && m_rows.contains(at.first)
            && m_columns.contains(at.second))
            shownHere << at;
    if (shownHere.isEmpty())
        return false;
    const CartoSharedMap::Cell picked = shownHere.at(action.value % shownHere.size());
    select(m_page->cartoTable(), QRect(m_columns.indexOf(picked.second), m_rows.indexOf(picked.first), 1, 1));
    // The cell is read back from the grid's selection, as its range may start elsewhere than at
    // the cell picked. A position past the known lines gives a default id.
    const QRect range = m_page->cartoTable()->selectedRange();
    *cell = CartoSharedMap::Cell(m_rows.value(range.top()), m_columns.value(range.left()));
    return true;
}

// The cells of cuts still in force that the last save has not seen, sorted because each cut holds
// them in a set. A cell under two such cuts is listed twice.
QVector<CartoSharedMap::Cell> CartoSharedSession::cutNotSaved() const
{
    QVector<CartoSharedMap::Cell> cells;
    for (const Cut &cut : m_cuts)
        if (cut.active && !cut.saved)
            for (const CartoSharedMap::Cell &cell : cut.cells)
                cells << cell;
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Selects the action's own situation cell and gives the ids of the selection's first cell. On
// false, the output is left unset.
bool CartoSharedSession::selectCell(const CartoSharedAction &action, CartoSharedMap::Cell *cell)
{
    const QPoint at = place(action);
    if (at.x() < 0)
        return false;
    select(m_page->cartoTable(), QRect(at, QSize(1, 1)));
    const QRect range = m_page->cartoTable()->selectedRange();
    *cell = CartoSharedMap::Cell(m_rows.value(range.top()), m_columns.value(range.left()));
    return true;
}

// Has three outcomes. True means exactly one command was added and none is left to redo. False
// with no problem means the history did not move, which the caller must judge; any other move of
// the history is itself a problem.
bool CartoSharedSession::pushed(int before, QString *problem)
{
    const QUndoStack *stack = m_page->getUndoStack();
    if (stack->index() == before + 1 && stack->count() == stack->index())
        return true;
    if (stack->index() != before)
        *problem = QStringLiteral("the page's history went from %1 to %2").arg(before).arg(stack->index());
    return false;
}

// A new command drops those undone: their cuts stay known while a save may
// have to tie their scenarios again.
void CartoSharedSession::record(Entry entry)
{
    // Cuts off the entries undone, as the undo stack drops its own on a push, so both keep the
    // same count.
    m_entries.resize(m_index);
    m_entries << entry;
    m_index = m_entries.size();
}

// Undo and redo both take a new order number, so the next save replays the cuts in the order they
// last changed.
void CartoSharedSession::toggle(int cut, bool active)
{
    m_cuts[cut].active = active;
    m_cuts[cut].order = ++m_toggles;
}

bool CartoSharedSession::undoOrRedo(bool undo, QString *problem)
{
    QUndoStack *stack = m_page->getUndoStack();
    undo ? stack->undo() : stack->redo();
    // Held at both ends: an undo at 0 or a redo at the last entry leaves the index as it is, just
    // as the stack ignores the call.
    const int index = undo ? qMax(0, m_index - 1) : qMin(m_entries.size(), m_index + 1);
    if (index != m_index) {
        // An undo uses the entry just below the index, a redo the one at it. From index 3 an undo
        // takes entry 2 and its lists before; a redo from 2 takes the same entry and its lists
        // after.
        const Entry &entry = m_entries.at(undo ? index : m_index);
        m_rows = undo ? entry.rowsBefore : entry.rowsAfter;
        m_columns = undo ? entry.columnsBefore : entry.columnsAfter;
        // Entries of other commands hold a negative cut and toggle nothing.
        if (entry.cut >= 0)
            toggle(entry.cut, !undo);
        // Only a zoom or fit changes the zoom shown: another command's undo or
        // redo leaves it as it is (an undone zoom may have left 100 % since).
        if (entry.zooms)
            m_zoom = undo ? entry.zoomBefore : entry.zoomAfter;
        m_index = index;
    }
    // The count is compared as well as the index, since a command dropped or merged by the stack
    // would show there first.
    if (stack->index() != m_index || stack->count() != m_entries.size()) {
        *problem = QStringLiteral("the page's history is at %1 of %2, the test's at %3 of %4")
                       .arg(stack->index())
                       .arg(stack->count())
                       .arg(m_index)
                       .arg(m_entries.size());
        return false;
    }
    return true;
}

QRect CartoSharedSession::notedCell(const CartoSharedAction &action, const QRect &area) const
{
    // One value in four keeps the area as it is, so the command is also given on cells that may
    // hold no notes.
    if (action.value % 4 == 0)
        return area;
    const CartoSharedMap now = shown();
    QVector<QPoint> noted;
    // Only situation cells are searched, the bands being skipped both ways. An uncovered position
    // is noted as column then row, the order QPoint takes.
    for (int r = kBand; r < now.rows.size(); ++r)
        for (int c = kBand; c < now.columns.size(); ++c)
            if (CartoSharedMap::holdsNotes(now.cell(now.rows.at(r), now.columns.at(c))))
                noted << QPoint(c, r);
    if (noted.isEmpty())
        return area;
    return QRect(noted.at(action.value % noted.size()), QSize(1, 1));
}

// The font and colour kept are those the dialog holds when accepted.
void CartoSharedSession::chooseFont(int value)
{
    // The value is split into a style. For 13: bold as it is odd, not italic as 6 is even, and 8 +
    // 3 * 2 = 14 points.
    QFont wanted = m_page->cartoTable()->font();
    wanted.setBold(value % 2);
    wanted.setItalic(value / 2 % 2);
    wanted.setPointSize(8 + value / 4 % 4 * 2);
    // Emptied first, so that a dialog that does not open leaves no font from an earlier command to
    // be expected.
    m_font = QFont();
    // Queued before the slot is called, because the modal dialog holds that call until it closes.
    // The timer fires inside the dialog's own event loop and answers it.
    QTimer::singleShot(0, m_page.get(), [this, wanted] {
        if (auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
            dialog->setCurrentFont(wanted);
            // Read back from the dialog and not taken from the request, as the dialog may settle
            // on a slightly different font; effectOf() must expect the one the page receives.
            m_font = dialog->currentFont();
            dialog->accept();
        }
    });
    QMetaObject::invokeMethod(m_page.get(), "font");
}

// Works as chooseFont() does: the answer is queued, the slot called, and the colour the dialog
// really holds is kept in m_colour for effectOf().
void CartoSharedSession::chooseColour(int value)
{
    static const char *const colours[] = {"#0055cc", "#228833", "#000000", "#aa2200", "#7f7f7f"};
    const QColor wanted(QString::fromLatin1(colours[value % 5]));
    m_colour = QColor();
    QTimer::singleShot(0, m_page.get(), [this, wanted] {
        if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            dialog->setCurrentColor(wanted);
            m_colour = dialog->currentColor();
            dialog->accept();
        }
    });
    QMetaObject::invokeMethod(m_page.get(), "foreground");
}

bool CartoSharedSession::run(const CartoSharedAction &action, int *nextLine, QString *problem)
{
    using Kind = CartoSharedAction::Kind;
    // Undo and redo need no cell, so they are handled before a place is looked for and still work
    // when no situation cell is left.
    if (action.kind == Kind::Undo || action.kind == Kind::Redo)
        return undoOrRedo(action.kind == Kind::Undo, problem);
    const QRect area = block(action);
    if (area.isEmpty())
        return true; // no situation cell left
    switch (action.kind) {
    case Kind::Height:
    case Kind::Width:
        return resize(action, area, problem);
    case Kind::DeleteBand:
        return deleteBand(action, problem);
    case Kind::Type:
    case Kind::Remark:
    case Kind::BandText:
        return typeText(action, area, problem);
    case Kind::Zoom:
        return zoom(action, problem);
    case Kind::Notes:
        return notes(action, area, problem);
    case Kind::TreeDrop:
        return treeDrop(action, problem);
    // The remaining kinds all act on a selection. Only this path gets nextLine, since only an
    // inserted row or column takes a new id.
    default:
        return command(action, area, nextLine, problem);
    }
}

// A size set by the user is the line's own, whatever the zoom; one the line
// already has changes nothing.
bool CartoSharedSession::resize(const CartoSharedAction &action, const QRect &area, QString *problem)
{
    ZylCartoMainTable *table = m_page->cartoTable();
    const bool row = action.kind == CartoSharedAction::Height;
    const CartoSharedMap shownBefore = shown();
    const int line = row ? m_rows.at(area.top()) : m_columns.at(area.left());
    const QHeaderView *header = row ? table->verticalHeader() : table->horizontalHeader();
    // The header does not go below its minimum, so the expected size is raised to it while the
    // grid is given the raw one.
    const int size = qMax(CartoSharedAction::sizeOf(action.value), header->minimumSectionSize());
    if (row)
        table->setRowHeight(area.top(), CartoSharedAction::sizeOf(action.value));
    else
        table->setColumnWidth(area.left(), CartoSharedAction::sizeOf(action.value));
    // Setting the size already shown must not touch the size at 100 %. At 50 %, a line of 40 shows
    // 20; taking 20 as its own size would make the next zoom wrong.
    if (size != shownBefore.sizes.value(line))
        m_references.insert(line, size);
    // No history entry is recorded here: the size is set on the grid itself and not through a page
    // command.
    return didWhatWasAsked(effectOf(action, shownBefore, area, area), action, problem);
}

bool CartoSharedSession::typeText(const CartoSharedAction &action, const QRect &area, QString *problem)
{
    using Kind = CartoSharedAction::Kind;
    ZylCartoMainTable *table = m_page->cartoTable();
    const CartoSharedMap shownBefore = shown();
    // Typed where the user can type: in the block's first cell.
    const QPoint at = action.kind == Kind::BandText ? bandPlace(action) : area.topLeft();
    // blockAt() takes the row first while QPoint has the column first, hence y before x. The whole
    // block is used, its first cell being the one that holds the text.
    const QRect cell = shownBefore.blockAt(at.y(), at.x());
    if (action.kind == Kind::Remark) {
        // As the remark's editor hands it over.
        select(table, cell);
        QString remark = QStringLiteral("r%1").arg(action.value);
        table->commentTextChanged(remark);
        return didWhatWasAsked(effectOf(action, shownBefore, cell, cell), action, problem);
    }
    const int before = m_page->getUndoStack()->index();
    const QString typed = action.kind == Kind::BandText ? QStringLiteral("b%1").arg(action.value)
                                                        : CartoSharedAction::textOf(action.value);
    // Noted before the edit: typing the text already there may add nothing to the history, and
    // that is not a refusal.
    const bool same = text(table, cell.top(), cell.left()) == typed;
    edit(*m_page, cell.top(), cell.left(), typed);
    if (pushed(before, problem))
        record({m_rows, m_columns, m_rows, m_columns});
    else if (problem->isEmpty() && !same)
        *problem = QStringLiteral("the page refused the text");
    // An unchanged text still goes through the comparison, which then shows that the grid kept its
    // content.
    return problem->isEmpty() && didWhatWasAsked(effectOf(action, shownBefore, cell, cell), action, problem);
}

// A command on the selection, as the menus and the grid's context menu give it.
bool CartoSharedSession::command(const CartoSharedAction &action, const QRect &area, int *nextLine, QString *problem)
{
    using Kind = CartoSharedAction::Kind;
    ZylCartoMainTable *table = m_page->cartoTable();
    const CartoSharedMap shownBefore = shown();
    // A band cell's format or layout: the command it is, on that cell.
    CartoSharedAction command = action;
    QRect selection = area;
    if (action.kind == Kind::Unremark) {
        selection = notedCell(action, area);
    } else if (action.kind == Kind::BlockLayout) {
        static const Kind layouts[] = {Kind::Unmerge, Kind::Border, Kind::Border, Kind::Align, Kind::Border};
        // For value 29, 14 % 5 = 4 picks a border and 29 / 10 = 2 makes it the top one. Layouts 1
        // and 2 fix the right and the bottom border whatever the value.
        const int layout = action.value / 2 % 5;
        command.kind = layouts[layout];
        // A right or bottom border, or any of the seven.
        command.value = layout == 1 ? 1 : layout == 2 ? 3 : action.value / 10;
        selection = pickedBlock(action, shownBefore);
        if (selection.isEmpty())
            return true;
        // Now and then with the cells left of it or above it: the block ends on the selection's edge.
        if (action.value / 50 % 3 == 1)
            selection.setLeft(qMax(0, selection.left() - 1));
        else if (action.value / 50 % 3 == 2)
            selection.setTop(qMax(0, selection.top() - 1));
    } else if (action.kind == Kind::BandFormat || action.kind == Kind::BandLayout) {
        static const Kind formats[] = {Kind::Font, Kind::Colour, Kind::BorderWidth};
        // Of ten layouts the first three are alignments and the other seven the borders,
        // renumbered from 0. Value 9 gives layout 4, so border 1, the right one.
        const int layout = action.value / 2 % 10;
        command.kind = action.kind == Kind::BandFormat ? formats[action.value / 2 % 3]
                       : layout < 3                    ? Kind::Align
                                                       : Kind::Border;
        // A band format keeps the action's value, on which both the page call and effectOf() rely
        // for the font, colour or width.
        if (action.kind == Kind::BandLayout)
            command.value = layout < 3 ? layout : layout - 3;
        const QPoint at = bandPlace(action);
        selection = shownBefore.blockAt(at.y(), at.x());
    }
    select(table, selection);
    // The range grown to take in the blocks it touches; positions and expected effects below use
    // it, and not the raw selection.
    const QRect range = CartoSharedEffect::widened(shownBefore, selection);
    // Before and after start equal, and only the insertions and deletions change the lists after.
    // m_rows and m_columns themselves wait until the page has accepted the command.
    Entry entry{m_rows, m_columns, m_rows, m_columns};
    const int before = m_page->getUndoStack()->index();
    // Only a merge of one cell is refused, and a paste past the map's end.
    const QPoint to = dropPlace(action, range);
    // For a paste three columns wide at column 8 of 10, the last column would be 10, past index 9,
    // so a refusal is accepted. A refusal of any other kind is a problem.
    const bool refusable = (action.kind == Kind::Merge && range.width() * range.height() < 2)
                           || (action.kind == Kind::Paste
                               && !QRect(0, 0, table->columnCount(), table->rowCount()).contains(QRect(to, range.size())));
    switch (command.kind) {
    case Kind::InsertRow:
        m_page->insertRows();
        // The caller's counter gives each new line an id of its own and moves on even if the page
        // then refuses the command.
        entry.rowsAfter.insert(range.top() + 1, (*nextLine)++);
        // The default size is kept as the size at 100 %; what the new line shows under a zoom is
        // worked out by newLineSize().
        m_references.insert(entry.rowsAfter.at(range.top() + 1), table->verticalHeader()->defaultSectionSize());
        break;
    case Kind::InsertColumn:
        m_page->insertColumns();
        entry.columnsAfter.insert(range.left() + 1, (*nextLine)++);
        m_references.insert(entry.columnsAfter.at(range.left() + 1), table->horizontalHeader()->defaultSectionSize());
        break;
    case Kind::DeleteRows:
        m_page->deleteEntireRows();
        entry.rowsAfter.remove(range.top(), range.height());
        break;
    case Kind::DeleteColumns:
        m_page->deleteEntireColumns();
        entry.columnsAfter.remove(range.left(), range.width());
        break;
    case Kind::Merge:
        m_page->fusion();
        break;
    case Kind::Align: {
        // The order must match the codes in effectOf(), which takes the same remainder of the
        // value.
        static const char *const members[] = {"alignLeft", "alignRight", "alignCenter"};
        QMetaObject::invokeMethod(m_page.get(), members[command.value % 3]);
        break;
    }
    case Kind::Border: {
        // The index is also cast to CartoSharedEffect::Edge in effectOf(), so the order of these
        // names must follow that enum.
        static const char *const members[] = {"borderLeftSlot", "borderRightSlot", "borderTopSlot",
                                            "borderBottomSlot", "borderAllSlot", "borderNoneSlot",
                                            "borderWidth1_5Slot"};
        QMetaObject::invokeMethod(m_page.get(), members[command.value % 7]);
        break;
    }
    case Kind::BorderWidth: {
        // The order must match the widths listed in effectOf(): 0.5, 1, 2, then 1.5.
        static const char *const members[] = {"borderWidth0_5Slot", "borderWidth1Slot", "borderWidth2Slot",
                                              "borderWidth1_5Slot"};
        QMetaObject::invokeMethod(m_page.get(), members[action.value % 4]);
        break;
    }
    case Kind::Font:
        chooseFont(action.value);
        break;
    case Kind::Colour:
        chooseColour(action.value);
        break;
    case Kind::Unremark:
        QMetaObject::invokeMethod(m_page.get(), "removeCommentaire");
        break;
    case Kind::Paste:
        // Copied while the source is still selected; moving the current cell first would change
        // what is copied.
        m_page->copy();
        // Clicked: the current cell, where the paste goes.
        table->setCurrentCell(to.y(), to.x());
        m_page->paste();
        break;
    case Kind::Drop: {
        // Cells from elsewhere: pasted, their source left as it is.
        QMimeData dragged;
        table->copyCellMime(&dragged);
        // Done, undone or redone, the page counts every stored tie again;
        // no tie moves with the cells, and none becomes the session's.
        m_page->dragDropSlot(dragged, to.y(), to.x());
        break;
    }
    case Kind::Move: {
        // Dragged from the map itself, as the view starts a drag: moved.
        const std::unique_ptr<QMimeData> dragged(table->model()->mimeData(table->selectionModel()->selectedIndexes()));
        // The model gives no data when no index is selected. Nothing is then dropped, and the
        // unmoved history is reported as a refusal.
        if (dragged)
            m_page->dragDropSlot(*dragged, to.y(), to.x());
        break;
    }
    case Kind::Unmerge:
        m_page->defusion();
        break;
    case Kind::Cut:
    case Kind::Clear: {
        Cut cut;
        // Only situation cells are remembered for the cut; any band cells in the range are left
        // out.
        const QRect cells = range.intersected(QRect(QPoint(kBand, kBand), QPoint(table->columnCount() - 1,
                                                                                   table->rowCount() - 1)));
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c)
                cut.cells.insert({m_rows.at(r), m_columns.at(c)});
        // Numbered like a toggle, so a new cut takes its place in order among those undone or
        // redone.
        cut.order = ++m_toggles;
        action.kind == Kind::Cut ? m_page->cut() : m_page->deleteContents();
        // The index is read before the cut is added, so it is that of the cut itself once
        // appended.
        entry.cut = m_cuts.size();
        m_cuts << cut;
        break;
    }
    default:
        *problem = QStringLiteral("not a page command: ") + action.text();
        return false;
    }
    if (!pushed(before, problem)) {
        // A refused cut gets no history entry, so it is taken out again, or the next save would
        // count it.
        if (entry.cut >= 0)
            m_cuts.removeLast();
        if (problem->isEmpty() && !refusable)
            *problem = QStringLiteral("the page refused the command");
        return problem->isEmpty() && unchanged(shownBefore, problem);
    }
    // Taken over before effectOf() runs, which reads the ids of inserted lines, and finds the
    // deleted ones, from these lists.
    m_rows = entry.rowsAfter;
    m_columns = entry.columnsAfter;
    record(entry);
    // Checked ahead of the cells: with the wrong number of lines shown() would give a partial map
    // and a long list of differences hiding the cause.
    if (table->rowCount() != m_rows.size() || table->columnCount() != m_columns.size()) {
        *problem = QStringLiteral("the page shows %1 x %2 lines, the test knows %3 x %4")
                       .arg(table->rowCount())
                       .arg(table->columnCount())
                       .arg(m_rows.size())
                       .arg(m_columns.size());
        return false;
    }
    // The effect is that of the command a band or block layout was turned into; the original
    // action is passed only to name it in a problem.
    return didWhatWasAsked(effectOf(command, shownBefore, range, range), action, problem);
}

// A zoom scales every line's size at 100 %; the fit shrinks the sizes shown
// until the map fits the window, or does nothing when it fits.
bool CartoSharedSession::zoom(const CartoSharedAction &action, QString *problem)
{
    static const char *const members[] = {"resizeTo25p",  "resizeTo50p",  "resizeTo75p",
                                          "resizeTo100p", "resizeTo125p", "resizeTo150p",
                                          "resizeTo175p", "resizeTo200p", "resizeTo300p"};
    const bool fit = action.fits();
    const CartoSharedMap shownBefore = shown();
    CartoSharedMap wanted = shownBefore;
    Entry entry{m_rows, m_columns, m_rows, m_columns};
    entry.zooms = true;
    // This holds for a fit, whose undo returns to the zoom in force before it; a percentage zoom
    // replaces it below.
    entry.zoomBefore = m_zoom;
    const int before = m_page->getUndoStack()->index();
    bool pushes = true;
    if (fit) {
        // Also tells whether the page is expected to add a command, since a map that already fits
        // must leave the history alone.
        pushes = fitted(shownBefore, &wanted);
        entry.zoomAfter = pushes ? Zoom{0, 0} : m_zoom;
        QMetaObject::invokeMethod(m_page.get(), "resizeToViewPort");
    } else {
        // Undone, a zoom gives back the sizes at 100 %, whatever it zoomed from.
        entry.zoomBefore = Zoom();
        // The percentage from zoomOf() and the slot picked from the names above must agree for the
        // same value.
        const int percent = CartoSharedAction::zoomOf(action.value);
        // Worked out from the sizes at 100 % and not from those shown, so rounding does not build
        // up over several zooms. The division drops the fraction: 75 % of 25 is 18.
        for (const QVector<int> *lines : {&m_rows, &m_columns})
            for (int line : *lines)
                wanted.sizes.insert(line, percent * m_references.value(line) / 100);
        entry.zoomAfter = Zoom{percent, percent};
        QMetaObject::invokeMethod(m_page.get(), members[action.value / 5 % 9]);
    }
    // A fit with nothing to do is the one case where no new command is accepted; the sizes must
    // then be as before.
    if (!pushed(before, problem)) {
        if (problem->isEmpty() && pushes)
            *problem = QStringLiteral("the page did not zoom");
        return problem->isEmpty() && unchanged(shownBefore, problem);
    }
    if (!pushes) {
        *problem = QStringLiteral("the page fitted a map that fits its window");
        return false;
    }
    m_zoom = entry.zoomAfter;
    record(entry);
    return didWhatWasAsked(wanted, action, problem);
}

// Expects after to start as a copy of before, as the sizes are shrunk in place there. Returns
// whether either direction was too large.
bool CartoSharedSession::fitted(const CartoSharedMap &before, CartoSharedMap *after) const
{
    const ZylCartoMainTable *table = m_page->cartoTable();
    // Columns and rows are shrunk apart from each other, each against the length of its own
    // header, so a map too wide but not too high keeps its row heights.
    const auto shrink = [&](const QVector<int> &lines, int available) {
        int total = 0;
        for (int line : lines)
            total += before.sizes.value(line);
        // Noted before the passes, which bring the total down and would hide that the lines were
        // too long.
        const bool over = total > available;
        // Each pass takes 1 % off every size above 1, until the lines fit or none shrinks.
        for (bool changed = true; total > available && changed && !lines.isEmpty();) {
            changed = false;
            for (int line : lines) {
                const int size = after->sizes.value(line);
                if (size <= 1)
                    continue;
                // The cut to a whole number takes at least one pixel off: 100 becomes 99, 10
                // becomes 9 and 2 becomes 1. Sizes of 1 are skipped, as they would fall to 0.
                const int smaller = int(float(size) / 1.01f);
                total -= size - smaller;
                changed = changed || smaller != size;
                after->sizes.insert(line, smaller);
            }
        }
        return over;
    };
    const bool wide = shrink(m_columns, table->horizontalHeader()->width());
    const bool high = shrink(m_rows, table->verticalHeader()->height());
    if (!wide && !high)
        *after = before;
    return wide || high;
}

// The size expected of an inserted line: the header's default scaled by the zoom. At 150 % a
// default of 30 gives 45; after a fit the zoom is 0 and the default is used unscaled.
int CartoSharedSession::newLineSize(bool row) const
{
    const QHeaderView *header = row ? m_page->cartoTable()->verticalHeader() : m_page->cartoTable()->horizontalHeader();
    const int zoom = row ? m_zoom.rows : m_zoom.columns;
    const int size = header->defaultSectionSize();
    return zoom <= 0 || zoom == 100 ? size : zoom * size / 100;
}

// Notes through the note editor of a situation cell, opened by "Ajouter" a
// comment: its sub-system, dangerous item and situation; its remark as it was.
bool CartoSharedSession::notes(const CartoSharedAction &action, const QRect &area, QString *problem)
{
    ZylCartoMainTable *table = m_page->cartoTable();
    const CartoSharedMap shownBefore = shown();
    const QRect cell = shownBefore.blockAt(area.top(), area.left());
    const int value = action.value;
    // A value divisible by 4 empties the three fields, and one divisible by 3 leaves the item
    // empty: 9 gives "s9", nothing and "d9".
    const QStringList texts = value % 4 == 0 ? QStringList{QString(), QString(), QString()}
                                             : QStringList{QStringLiteral("s%1").arg(value),
                                                           value % 3 ? QStringLiteral("i%1").arg(value) : QString(),
                                                           QStringLiteral("d%1").arg(value)};
    select(table, cell);
    const int before = m_page->getUndoStack()->index();
    m_page->insertCommentaire();
    ZylCartoCommentsBottomRight *editor = table->commentsBottomRight();
    // Checked before the fields are filled, so an editor that did not open is reported as such and
    // not as a missing comment.
    if (!editor->isVisible()) {
        *problem = QStringLiteral("the note editor did not open");
        return false;
    }
    editor->sousSystemeEdit()->setText(texts.at(0));
    editor->itemRisqueEdit()->setText(texts.at(1));
    editor->situationRisqueEdit()->setText(texts.at(2));
    editor->validateSlot();
    // Unlike typed text, the notes must add a command even when they are all empty, so an unmoved
    // history is a problem here.
    if (!pushed(before, problem)) {
        if (problem->isEmpty())
            *problem = QStringLiteral("the page added no comment");
        return false;
    }
    record({m_rows, m_columns, m_rows, m_columns});
    CartoSharedEffect effect(shownBefore, m_rows, m_columns);
    // Built on the cell as it was, with only the three notes given anew, so a change to its text
    // or remark would show up as a difference.
    effect.setCell(cell.top(), cell.left(), CartoSharedMap::withNotes(effect.cell(cell.top(), cell.left()), texts));
    return didWhatWasAsked(effect.map(), action, problem);
}

// A sub-tree of a reference base dropped on a band cell: the dragged item
// in the drop cell, its children beside it, one per cell or block of the
// next band line; asked first when they are not as many as those.
bool CartoSharedSession::treeDrop(const CartoSharedAction &action, QString *problem)
{
    QPoint at = bandPlace(action);
    if (at.x() < 0)
        return true;
    // Same parity as bandPlace(): an even value stands in the left band, where children go one
    // column to the right; an odd one in the top band, where they go one row down.
    const bool danger = action.value % 2 == 0;
    // Most often on the band's first line, where the children have a line to go to.
    if (action.value / 32 % 2 == 0)
        danger ? at.setX(0) : at.setY(0);
    // The value drives each choice: 46 gives three children (23 % 4), an answer to go on (5 % 3 is
    // not 0), and leaves the cell where bandPlace() put it, as 46 / 32 is odd.
    const int children = action.value / 2 % 4;
    const bool goesOn = action.value / 8 % 3 != 0;
    QStandardItemModel base;
    auto *top = new QStandardItem(QStringLiteral("T%1").arg(action.value));
    QStringList texts;
    for (int i = 0; i < children; ++i) {
        texts << QStringLiteral("T%1.%2").arg(action.value).arg(i + 1);
        top->appendRow(new QStandardItem(texts.last()));
    }
    base.appendRow(top);
    // The caller owns the data the model gives, so it is held until the drop is done.
    const std::unique_ptr<QMimeData> dragged(base.mimeData({base.index(0, 0)}));
    dragged->setData(danger ? QStringLiteral("bdd-danger") : QStringLiteral("bdd-systeme"), QByteArray());

    const CartoSharedMap shownBefore = shown();
    CartoSharedEffect effect(shownBefore, m_rows, m_columns);
    const int levels = qMin(kBand - (danger ? at.x() : at.y()), children > 0 ? 2 : 1);
    const QVector<QPoint> childCells = levels == 2 ? effect.childSlots(danger, at.y(), at.x()) : QVector<QPoint>();
    // No question is expected when the children have no line to go to, however many there are.
    const bool asks = levels == 2 && childCells.size() != children;
    const int questions = m_page->placementQuestions;
    const int before = m_page->getUndoStack()->index();
    // Set ahead of the drop, because the page asks while it handles it.
    m_page->placementAnswer = goesOn;
    m_page->dragDropSlot(*dragged, at.y(), at.x());
    if ((m_page->placementQuestions - questions == 1) != asks) {
        *problem = QStringLiteral("the page asked %1 time(s) about the placement, the rules %2")
                       .arg(m_page->placementQuestions - questions)
                       .arg(asks ? 1 : 0);
        return false;
    }
    const bool done = pushed(before, problem);
    if (!problem->isEmpty())
        return false;
    // The drop must go through when nothing was asked or the answer was yes, and only then.
    if (done != (!asks || goesOn)) {
        *problem = done ? QStringLiteral("the page placed a sub-tree the user cancelled")
                        : QStringLiteral("the page placed nothing");
        return false;
    }
    if (!done)
        return unchanged(shownBefore, problem);
    record({m_rows, m_columns, m_rows, m_columns});
    effect.setText(at.y(), at.x(), top->text());
    // Stops at the shorter of the two lists: children beyond the slots are not placed, and slots
    // beyond the children keep their text.
    for (int i = 0; i < childCells.size() && i < texts.size(); ++i) {
        const QPoint slot = childCells.at(i);
        // A slot is written only inside the band and on a line the map has, so the expected map
        // gets no text outside them.
        const bool inBand = (danger ? slot.x() : slot.y()) < kBand;
        const bool inMap = danger ? slot.y() < m_rows.size() : slot.x() < m_columns.size();
        if (inBand && inMap)
            effect.setText(slot.y(), slot.x(), texts.at(i));
    }
    return didWhatWasAsked(effect.map(), action, problem);
}

// The command's effect on the map before it, by its kind and the places
// it was given (range: the selection with its blocks; cell: where the text goes).
CartoSharedMap CartoSharedSession::effectOf(const CartoSharedAction &action, const CartoSharedMap &before,
                                            const QRect &range, const QRect &cell) const
{
    using Kind = CartoSharedAction::Kind;
    // Starts from the map before but with the lines after, so it must be called once m_rows and
    // m_columns are up to date.
    CartoSharedEffect effect(before, m_rows, m_columns);
    const QPoint to = dropPlace(action, range);
    switch (action.kind) {
    case Kind::Type:
        effect.setText(cell.top(), cell.left(), CartoSharedAction::textOf(action.value));
        break;
    case Kind::BandText:
        effect.setText(cell.top(), cell.left(), QStringLiteral("b%1").arg(action.value));
        break;
    case Kind::Remark:
        effect.setCell(cell.top(), cell.left(),
                       CartoSharedMap::withRemark(effect.cell(cell.top(), cell.left()), QStringLiteral("r%1").arg(action.value)));
        break;
    // No smaller than the grid's headers allow.
    case Kind::Height:
        effect.setSize(before.rows.value(cell.top()),
                       qMax(CartoSharedAction::sizeOf(action.value),
                            m_page->cartoTable()->verticalHeader()->minimumSectionSize()));
        break;
    case Kind::Width:
        effect.setSize(before.columns.value(cell.left()),
                       qMax(CartoSharedAction::sizeOf(action.value),
                            m_page->cartoTable()->horizontalHeader()->minimumSectionSize()));
        break;
    // The new line below the selection's top row, right of its left column.
    case Kind::InsertRow:
        // The new id is found just under the selection's top row, where command() has already put
        // it.
        effect.insertLine(true, m_rows.value(range.top() + 1), newLineSize(true));
        break;
    case Kind::InsertColumn:
        effect.insertLine(false, m_columns.value(range.left() + 1), newLineSize(false));
        break;
    case Kind::DeleteRows:
    case Kind::DeleteColumns:
        // The lines to remove are not named: they are those of the map before that the present
        // lists no longer hold.
        effect.removeLines(m_rows, m_columns);
        break;
    case Kind::Merge:
        effect.merge(range);
        break;
    case Kind::Unmerge:
        effect.unmerge(range);
        break;
    case Kind::Paste:
    case Kind::Drop:
        effect.paste(effect.copied(range), range.size(), to);
        break;
    case Kind::Move: {
        // A block dropped on itself stays; the source is cleared, then the block pasted.
        const QVector<QString> payload = effect.copied(range);
        const QRect target(to, range.size());
        // A target reaching past the map leaves the expected map as it was, source included.
        if (target != range && QRect(0, 0, m_columns.size(), m_rows.size()).contains(target)) {
            effect.clear(range);
            effect.paste(payload, range.size(), to);
        }
        break;
    }
    case Kind::Cut:
    case Kind::Clear:
        // Every cell of the selection as a new one: no text, notes nor format of its own.
        effect.clear(range);
        break;
    case Kind::Align: {
        static const int codes[] = {0, 2, 1}; // left, right, centre
        effect.align(range, codes[action.value % 3]);
        break;
    }
    case Kind::Border:
        effect.border(range, CartoSharedEffect::Edge(action.value % 7));
        break;
    case Kind::Font:
    case Kind::Colour:
    case Kind::BorderWidth: {
        // Every cell of the selection, those under a block too, takes the one field.
        static const float widths[] = {0.5f, 1.0f, 2.0f, 1.5f};
        // A blank cell that carries the one new property; withField() is told which field to take
        // from it, so the cells' other properties are not expected to change.
        ZylCartoCell format;
        CartoSharedMap::Field field = CartoSharedMap::BorderWidth;
        if (action.kind == Kind::Font) {
            // The font that chooseFont() read back from the dialog, so the page call must come
            // before this.
            ZylCartoCellFormat::setFont(format, m_font);
            field = CartoSharedMap::Font;
        } else if (action.kind == Kind::Colour) {
            ZylCartoCellFormat::setForeground(format, QBrush(m_colour, Qt::SolidPattern));
            field = CartoSharedMap::TextColour;
        } else {
            format.setBorderWidth(widths[action.value % 4]);
        }
        for (int r = range.top(); r <= range.bottom(); ++r)
            for (int c = range.left(); c <= range.right(); ++c)
                effect.setCell(r, c, CartoSharedMap::withField(effect.cell(r, c), field, format));
        break;
    }
    case Kind::Unremark:
        // The selection's first cell loses its remark and its other notes.
        effect.setCell(range.top(), range.left(), CartoSharedMap::withoutNotes(effect.cell(range.top(), range.left())));
        break;
    // For other kinds the expected map is the one before, so any change on the page would be
    // reported.
    default:
        break;
    }
    return effect.map();
}

// The page did what the command asks, and nothing else: every cell, size
// and block the test works out, the counters as the map's types give them.
bool CartoSharedSession::didWhatWasAsked(CartoSharedMap wanted, const CartoSharedAction &action,
                                         QString *problem) const
{
    // The expected map comes by value, since its lines and counters are completed here without
    // touching the caller's.
    const CartoSharedMap now = shown();
    wanted.rows = m_rows;
    wanted.columns = m_columns;
    // Counted after the present lines are set, so inserted or deleted lines are reckoned with.
    wanted.setCounters();
    const QStringList differences = now.differencesFrom(wanted);
    if (!differences.isEmpty())
        *problem = QStringLiteral("the page did something else than %1:\n  ").arg(action.text())
                   + differences.join(QStringLiteral("\n  "));
    return differences.isEmpty();
}
