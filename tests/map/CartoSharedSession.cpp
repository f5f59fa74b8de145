#include "CartoSharedSession.h"

#include "CartoPageFixture.h"
#include "ZylCartoCell.h"
#include "ZylCartoCellFormat.h"
#include "ZylCartoScenarioDialog.h"
#include "ZylExtendedItem.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QQuickWidget>
#include <QMimeData>
#include <QTimer>
#include <QUndoStack>

// The page with its scenario dialogs kept for the test, and its other
// windows and questions taken as the map tests take them.
class CartoSharedPage : public TestPage
{
public:
    QPointer<QDialog> dialog;
    QPointer<QQuickWidget> editor; // the new-scenario editor

protected:
    void runModal(QDialog *window) override
    {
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
            delete this->editor.data();
            this->editor = editor;
        } else {
            TestPage::showWindow(window);
        }
    }

private:
    void keep(QDialog *window)
    {
        delete dialog.data();
        dialog = window;
    }
};

namespace {

const int kBand = 3;

// A grid cell as the store would take it.
ZylCartoCell recordOf(const QTableWidgetItem &item)
{
    ZylCartoCell record;
    record.setValue(item.data(Qt::EditRole));
    ZylCartoCellFormat::setFont(record, qvariant_cast<QFont>(item.data(Qt::FontRole)));
    ZylCartoCellFormat::setForeground(record, qvariant_cast<QBrush>(item.data(Qt::ForegroundRole)));
    const int alignment = item.data(Qt::TextAlignmentRole).toInt();
    record.setAlignment((alignment & Qt::AlignHCenter) ? 1 : (alignment & Qt::AlignRight) ? 2 : 0);
    ZylCartoCellFormat::setFill(record, item.data(ZylExtendedItem::FillColorRole).value<QColor>());
    record.setBorderLeft(item.data(ZylExtendedItem::BorderLeftRole).toBool());
    record.setBorderRight(item.data(ZylExtendedItem::BorderRightRole).toBool());
    record.setBorderTop(item.data(ZylExtendedItem::BorderTopRole).toBool());
    record.setBorderBottom(item.data(ZylExtendedItem::BorderBottomRole).toBool());
    record.setBorderAll(item.data(ZylExtendedItem::BorderAllRole).toBool());
    record.setBorderWidth(item.data(ZylExtendedItem::BorderWidthRole).toFloat());
    record.setSousSysteme(item.data(ZylExtendedItem::Note2Role).toString());
    record.setItemRisque(item.data(ZylExtendedItem::Note3Role).toString());
    record.setSituationRisque(item.data(ZylExtendedItem::Note4Role).toString());
    record.setRemarque(item.data(ZylExtendedItem::Note1Role).toString());
    return record;
}

} // namespace

CartoSharedSession::CartoSharedSession(int number)
    : m_number(number)
    , m_page(new CartoSharedPage)
{
    m_page->reachAnswer = true;
    // A read of the map empties the grid first, whatever the undo history held.
    QObject::connect(m_page->cartoTable()->model(), &QAbstractItemModel::modelAboutToBeReset, [this] { ++m_reads; });
}

CartoSharedSession::~CartoSharedSession()
{
    delete m_page->dialog.data();
    delete m_page->editor.data();
}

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

bool CartoSharedSession::load(const CartoSharedMap &stored)
{
    const bool loaded = m_page->populateFromBdd();
    reloaded(stored);
    return loaded;
}

void CartoSharedSession::reloaded(const CartoSharedMap &stored)
{
    m_readsKnown = m_reads;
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
    static const TestPage::OtherSessionChoice choices[] = {TestPage::OtherSessionChoice::KeepMine,
                                                           TestPage::OtherSessionChoice::Reload,
                                                           TestPage::OtherSessionChoice::Cancel};
    m_page->otherSessionAnswer = choices[answer];
}

int CartoSharedSession::questions() const
{
    return m_page->otherSessionQuestions;
}

QString CartoSharedSession::lastQuestion() const
{
    return m_page->clashTexts.value(m_page->clashTexts.size() - 1);
}

int CartoSharedSession::told() const
{
    return m_page->messages.size();
}

QString CartoSharedSession::toldSince(int told) const
{
    return m_page->messages.mid(told).join(QStringLiteral("\n\n"));
}

QString CartoSharedSession::lastTold() const
{
    return m_page->messages.value(m_page->messages.size() - 1);
}

QPointer<QDialog> CartoSharedSession::takeDialog()
{
    QPointer<QDialog> dialog = m_page->dialog;
    m_page->dialog.clear();
    return dialog;
}

// ---------------------------------------------------------------- the page's map

CartoSharedMap CartoSharedSession::shown() const
{
    CartoSharedMap map;
    map.rows = m_rows;
    map.columns = m_columns;
    const ZylCartoMainTable &table = *m_page->cartoTable();
    for (int r = 0; r < m_rows.size() && r < table.rowCount(); ++r) {
        map.sizes.insert(m_rows.at(r), table.rowHeight(r));
        for (int c = 0; c < m_columns.size() && c < table.columnCount(); ++c) {
            const QTableWidgetItem *item = table.item(r, c);
            map.cells.insert({m_rows.at(r), m_columns.at(c)},
                             item ? CartoSharedMap::contentOf(recordOf(*item)) : CartoSharedMap::emptyContent());
        }
    }
    for (int c = 0; c < m_columns.size() && c < table.columnCount(); ++c)
        map.sizes.insert(m_columns.at(c), table.columnWidth(c));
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
    std::sort(changed.begin(), changed.end(),
              [this](int a, int b) { return m_cuts.at(a).order < m_cuts.at(b).order; });
    return changed;
}

QVector<CartoSharedMerge::Step> CartoSharedSession::steps() const
{
    QVector<CartoSharedMerge::Step> steps;
    for (int i : changedCuts()) {
        const Cut &cut = m_cuts.at(i);
        steps << CartoSharedMerge::Step{cut.active, cut.cells, cut.active ? QVector<CartoSharedTie>() : cut.untied};
    }
    return steps;
}

void CartoSharedSession::rename(QVector<int> *lines, const QHash<int, int> &renamed) const
{
    for (int &line : *lines)
        line = renamed.value(line, line);
}

void CartoSharedSession::written(const QVector<CartoSharedTie> &untiedByLines,
                                 const QVector<QVector<CartoSharedTie>> &stepsUntied, const QHash<int, int> &renamed,
                                 const CartoSharedMap &stored, const QHash<int, CartoSharedMap::Cell> &tiesBefore)
{
    const QVector<int> changed = changedCuts();
    for (int i = 0; i < changed.size(); ++i) {
        Cut &cut = m_cuts[changed.at(i)];
        cut.saved = cut.active;
        cut.untied = cut.active ? stepsUntied.value(i) : QVector<CartoSharedTie>();
    }
    m_untiedByLines = untiedByLines;
    const auto renameTie = [&renamed](CartoSharedTie &tie) {
        tie.row = renamed.value(tie.row, tie.row);
        tie.column = renamed.value(tie.column, tie.column);
    };
    for (CartoSharedTie &tie : m_untiedByLines)
        renameTie(tie);
    for (Cut &cut : m_cuts) {
        QSet<CartoSharedMap::Cell> cells;
        for (const CartoSharedMap::Cell &cell : qAsConst(cut.cells))
            cells.insert({renamed.value(cell.first, cell.first), renamed.value(cell.second, cell.second)});
        cut.cells = cells;
        for (CartoSharedTie &tie : cut.untied)
            renameTie(tie);
    }
    for (Entry &entry : m_entries)
        for (QVector<int> *lines : {&entry.rowsBefore, &entry.columnsBefore, &entry.rowsAfter, &entry.columnsAfter})
            rename(lines, renamed);
    rename(&m_rows, renamed);
    rename(&m_columns, renamed);
    QHash<int, CartoSharedMap::Cell> known;
    for (auto it = stored.ties.cbegin(); it != stored.ties.cend(); ++it) {
        const bool changedHere = tiesBefore.value(it.key()) != it.value();
        // Another session's new scenario stays unknown.
        if (!changedHere && !m_base.ties.contains(it.key()))
            continue;
        CartoSharedMap::Cell knew = m_base.ties.value(it.key());
        knew = {renamed.value(knew.first, knew.first), renamed.value(knew.second, knew.second)};
        // Written, the page keeps the ties it knew that still stand.
        known.insert(it.key(), changedHere || knew == it.value() ? it.value() : CartoSharedMap::Cell(0, 0));
    }
    m_base = stored;
    m_base.ties = known;
}

void CartoSharedSession::learnTied(const CartoSharedMap &stored, int scenario)
{
    QHash<int, CartoSharedMap::Cell> known;
    for (auto it = m_base.ties.cbegin(); it != m_base.ties.cend(); ++it)
        if (stored.ties.value(it.key()) == it.value())
            known.insert(it.key(), it.value());
    known.insert(scenario, stored.ties.value(scenario));
    m_base.ties = known;
}

bool CartoSharedSession::reloadedItself() const
{
    return m_reads != m_readsKnown;
}

// ---------------------------------------------------------------- commands

QPoint CartoSharedSession::place(const CartoSharedAction &action) const
{
    const int rows = m_page->cartoTable()->rowCount() - kBand;
    const int columns = m_page->cartoTable()->columnCount() - kBand;
    if (rows <= 0 || columns <= 0)
        return QPoint(-1, -1);
    return QPoint(kBand + action.column % columns, kBand + action.row % rows);
}

QRect CartoSharedSession::block(const CartoSharedAction &action) const
{
    const QPoint corner = place(action);
    if (corner.x() < 0)
        return QRect();
    const bool lines = action.kind == CartoSharedAction::DeleteRows || action.kind == CartoSharedAction::DeleteColumns;
    const int height = action.kind == CartoSharedAction::DeleteColumns ? 1 : action.height;
    const int width = action.kind == CartoSharedAction::DeleteColumns ? action.height : lines ? 1 : action.width;
    const QRect wanted(corner, QSize(width, height));
    return wanted.intersected(QRect(0, 0, m_page->cartoTable()->columnCount(), m_page->cartoTable()->rowCount()));
}

CartoSharedAction CartoSharedSession::target(const CartoSharedAction &action)
{
    CartoSharedAction to = action;
    to.row = action.toRow();
    to.column = action.toColumn();
    to.height = 1;
    to.width = 1;
    return to;
}

// A cell of a row's band (its danger) or of a column's band (its system),
// never of the corner of counters and titles.
QPoint CartoSharedSession::bandPlace(const CartoSharedAction &action) const
{
    const QPoint situation = place(action);
    if (situation.x() < 0)
        return situation;
    return action.value % 2 ? QPoint(situation.x(), action.row % kBand) : QPoint(action.column % kBand, situation.y());
}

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
    action.value % 2 ? m_page->deleteEntireRows() : m_page->deleteEntireColumns();
    if (m_page->getUndoStack()->index() != history)
        *problem = QStringLiteral("the page deleted a line of its bands");
    else if (m_page->messages.size() != told + 1
             || !m_page->messages.last().contains(QStringLiteral("ne peuvent pas être supprimées")))
        *problem = QStringLiteral("the page refused a band line's deletion without saying why");
    return problem->isEmpty() && unchanged(before, problem);
}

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
    if (action.value % 5 == 0)
        return false;
    QVector<CartoSharedMap::Cell> shownHere;
    for (const CartoSharedMap::Cell &at : cells)
        if (m_base.rows.contains(at.first) && m_base.columns.contains(at.second) && m_rows.contains(at.first)
            && m_columns.contains(at.second))
            shownHere << at;
    if (shownHere.isEmpty())
        return false;
    const CartoSharedMap::Cell picked = shownHere.at(action.value % shownHere.size());
    select(m_page->cartoTable(), QRect(m_columns.indexOf(picked.second), m_rows.indexOf(picked.first), 1, 1));
    const QRect range = m_page->cartoTable()->selectedRange();
    *cell = CartoSharedMap::Cell(m_rows.value(range.top()), m_columns.value(range.left()));
    return true;
}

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
    m_entries.resize(m_index);
    m_entries << entry;
    m_index = m_entries.size();
}

void CartoSharedSession::toggle(int cut, bool active)
{
    m_cuts[cut].active = active;
    m_cuts[cut].order = ++m_toggles;
}

bool CartoSharedSession::undoOrRedo(bool undo, QString *problem)
{
    QUndoStack *stack = m_page->getUndoStack();
    undo ? stack->undo() : stack->redo();
    const int index = undo ? qMax(0, m_index - 1) : qMin(m_entries.size(), m_index + 1);
    if (index != m_index) {
        const Entry &entry = m_entries.at(undo ? index : m_index);
        m_rows = undo ? entry.rowsBefore : entry.rowsAfter;
        m_columns = undo ? entry.columnsBefore : entry.columnsAfter;
        if (entry.cut >= 0)
            toggle(entry.cut, !undo);
        m_index = index;
    }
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
    if (action.value % 4 == 0)
        return area;
    const CartoSharedMap now = shown();
    QVector<QPoint> noted;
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
    QFont wanted = m_page->cartoTable()->font();
    wanted.setBold(value % 2);
    wanted.setItalic(value / 2 % 2);
    wanted.setPointSize(8 + value / 4 % 4 * 2);
    m_font = QFont();
    QTimer::singleShot(0, m_page.get(), [this, wanted] {
        if (auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
            dialog->setCurrentFont(wanted);
            m_font = dialog->currentFont();
            dialog->accept();
        }
    });
    QMetaObject::invokeMethod(m_page.get(), "font");
}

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
    ZylCartoMainTable *table = m_page->cartoTable();
    if (action.kind == Kind::Undo || action.kind == Kind::Redo)
        return undoOrRedo(action.kind == Kind::Undo, problem);
    const QRect area = block(action);
    if (area.isEmpty())
        return true; // no situation cell left
    if (action.kind == Kind::Height || action.kind == Kind::Width) {
        const CartoSharedMap shownBefore = shown();
        if (action.kind == Kind::Height)
            table->setRowHeight(area.top(), CartoSharedAction::sizeOf(action.value));
        else
            table->setColumnWidth(area.left(), CartoSharedAction::sizeOf(action.value));
        return didWhatWasAsked(effectOf(action, shownBefore, area, area), action, problem);
    }
    if (action.kind == Kind::DeleteBand)
        return deleteBand(action, problem);
    if (action.kind == Kind::Type || action.kind == Kind::Remark || action.kind == Kind::BandText) {
        // Typed where the user can type: in the block's first cell.
        const QPoint at = action.kind == Kind::BandText ? bandPlace(action) : area.topLeft();
        const QRect cell = table->cellBlock(at.y(), at.x());
        if (action.kind == Kind::Remark) {
            // As the remark's editor hands it over.
            const CartoSharedMap shownBefore = shown();
            select(table, cell);
            QString remark = QStringLiteral("r%1").arg(action.value);
            table->commentTextChanged(remark);
            return didWhatWasAsked(effectOf(action, shownBefore, cell, cell), action, problem);
        }
        const int before = m_page->getUndoStack()->index();
        const QString typed = action.kind == Kind::BandText ? QStringLiteral("b%1").arg(action.value)
                                                            : CartoSharedAction::textOf(action.value);
        const CartoSharedMap shownBefore = shown();
        const bool same = text(table, cell.top(), cell.left()) == typed;
        edit(*m_page, cell.top(), cell.left(), typed);
        if (pushed(before, problem))
            record({m_rows, m_columns, m_rows, m_columns});
        else if (problem->isEmpty() && !same)
            *problem = QStringLiteral("the page refused the text");
        return problem->isEmpty()
               && didWhatWasAsked(effectOf(action, shownBefore, cell, cell), action, problem);
    }
    // A band cell's format: the format command it is, on that cell.
    CartoSharedAction command = action;
    QRect selection = area;
    if (action.kind == Kind::Unremark) {
        selection = notedCell(action, area);
    } else if (action.kind == Kind::BandFormat) {
        static const Kind formats[] = {Kind::Font, Kind::Colour, Kind::BorderWidth};
        command.kind = formats[action.value / 2 % 3];
        const QPoint at = bandPlace(action);
        selection = table->cellBlock(at.y(), at.x());
    }
    select(table, selection);
    const QRect range = table->selectedRange();
    Entry entry{m_rows, m_columns, m_rows, m_columns};
    const int before = m_page->getUndoStack()->index();
    const CartoSharedMap shownBefore = shown();
    // Only a merge of one cell is refused, and a paste past the map's end.
    const QRect pasted(block(target(action)).topLeft(), range.size());
    const bool refusable = (action.kind == Kind::Merge && range.width() * range.height() < 2)
                           || (action.kind == Kind::Paste
                               && !QRect(0, 0, table->columnCount(), table->rowCount()).contains(pasted));
    switch (command.kind) {
    case Kind::InsertRow:
        m_page->insertRows();
        entry.rowsAfter.insert(range.top() + 1, (*nextLine)++);
        break;
    case Kind::InsertColumn:
        m_page->insertColumns();
        entry.columnsAfter.insert(range.left() + 1, (*nextLine)++);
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
        static const char *const members[] = {"alignLeft", "alignRight", "alignCenter"};
        QMetaObject::invokeMethod(m_page.get(), members[action.value % 3]);
        break;
    }
    case Kind::Border: {
        static const char *const members[] = {"borderLeftSlot", "borderRightSlot", "borderTopSlot",
                                            "borderBottomSlot", "borderAllSlot", "borderNoneSlot",
                                            "borderWidth1_5Slot"};
        QMetaObject::invokeMethod(m_page.get(), members[action.value % 7]);
        break;
    }
    case Kind::BorderWidth: {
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
    case Kind::Paste: {
        m_page->copy();
        // Clicked: the current cell, where the paste goes.
        const QPoint to = block(target(action)).topLeft();
        table->setCurrentCell(to.y(), to.x());
        m_page->paste();
        break;
    }
    case Kind::Drop: {
        QMimeData dragged;
        table->copyCellMime(&dragged);
        const QPoint to = block(target(action)).topLeft();
        // Done, undone or redone, the page counts every stored tie again;
        // no tie moves with the cells, and none becomes the session's.
        m_page->dragDropSlot(dragged, to.y(), to.x());
        break;
    }
    case Kind::Unmerge:
        m_page->defusion();
        break;
    case Kind::Cut:
    case Kind::Clear: {
        Cut cut;
        const QRect cells = range.intersected(QRect(QPoint(kBand, kBand), QPoint(table->columnCount() - 1,
                                                                                   table->rowCount() - 1)));
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c)
                cut.cells.insert({m_rows.at(r), m_columns.at(c)});
        cut.order = ++m_toggles;
        action.kind == Kind::Cut ? m_page->cut() : m_page->deleteContents();
        entry.cut = m_cuts.size();
        m_cuts << cut;
        break;
    }
    default:
        *problem = QStringLiteral("not a page command: ") + action.text();
        return false;
    }
    if (!pushed(before, problem)) {
        if (entry.cut >= 0)
            m_cuts.removeLast();
        if (problem->isEmpty() && !refusable)
            *problem = QStringLiteral("the page refused the command");
        return problem->isEmpty() && unchanged(shownBefore, problem);
    }
    m_rows = entry.rowsAfter;
    m_columns = entry.columnsAfter;
    record(entry);
    if (table->rowCount() != m_rows.size() || table->columnCount() != m_columns.size()) {
        *problem = QStringLiteral("the page shows %1 x %2 lines, the test knows %3 x %4")
                       .arg(table->rowCount())
                       .arg(table->columnCount())
                       .arg(m_rows.size())
                       .arg(m_columns.size());
        return false;
    }
    return didWhatWasAsked(effectOf(command, shownBefore, range, range), action, problem);
}

QSet<CartoSharedMap::Cell> CartoSharedSession::cellsOf(const QRect &range, const QVector<int> &rows,
                                                       const QVector<int> &columns) const
{
    QSet<CartoSharedMap::Cell> cells;
    for (int r = qMax(0, range.top()); r <= range.bottom() && r < rows.size(); ++r)
        for (int c = qMax(0, range.left()); c <= range.right() && c < columns.size(); ++c)
            cells.insert({rows.at(r), columns.at(c)});
    return cells;
}

// The command's effect on the map before it, by its kind and the places
// it was given (range: the selection; cell: where the text goes).
CartoSharedSession::Effect CartoSharedSession::effectOf(const CartoSharedAction &action, const CartoSharedMap &before,
                                                        const QRect &range, const QRect &cell) const
{
    using Kind = CartoSharedAction::Kind;
    Effect effect{before, {}, {}, false};
    CartoSharedMap &map = effect.map;
    const CartoSharedMap::Cell first(before.rows.value(cell.top()), before.columns.value(cell.left()));
    // The first cell: the anchor of a merge or an unmerge.
    const CartoSharedMap::Cell anchor(before.rows.value(range.top()), before.columns.value(range.left()));
    switch (action.kind) {
    case Kind::Type:
        map.cells.insert(first, CartoSharedMap::withText(before.cell(first.first, first.second),
                                                         CartoSharedAction::textOf(action.value)));
        break;
    case Kind::BandText:
        map.cells.insert(first, CartoSharedMap::withText(before.cell(first.first, first.second),
                                                         QStringLiteral("b%1").arg(action.value)));
        break;
    case Kind::Remark:
        map.cells.insert(first, CartoSharedMap::withRemark(before.cell(first.first, first.second),
                                                           QStringLiteral("r%1").arg(action.value)));
        break;
    // No smaller than the grid's headers allow.
    case Kind::Height:
        map.sizes.insert(first.first, qMax(CartoSharedAction::sizeOf(action.value),
                                           m_page->cartoTable()->verticalHeader()->minimumSectionSize()));
        break;
    case Kind::Width:
        map.sizes.insert(first.second, qMax(CartoSharedAction::sizeOf(action.value),
                                            m_page->cartoTable()->horizontalHeader()->minimumSectionSize()));
        break;
    case Kind::InsertRow:
    case Kind::InsertColumn:
        // The new line's cells and size are the page's; a block across it may grow.
        for (int line : m_rows + m_columns)
            if (!before.rows.contains(line) && !before.columns.contains(line))
                effect.freeLines.insert(line);
        effect.freeBlocks = true;
        break;
    case Kind::DeleteRows:
    case Kind::DeleteColumns:
        effect.freeBlocks = true; // a block across them shrinks
        break;
    case Kind::Merge:
    case Kind::Unmerge: {
        // The selection's cells past its first row and column as new ones;
        // the first cell keeps its text and some of its format.
        ZylExtendedItem fresh;
        const QRect emptied = range.adjusted(1, 1, 0, 0);
        for (const CartoSharedMap::Cell &at : cellsOf(emptied, before.rows, before.columns))
            map.cells.insert(at, CartoSharedMap::contentOf(recordOf(fresh)));
        effect.free.insert(anchor);
        // A block the selection splits is spanned anew: its first cell's
        // fill is not carried over.
        for (const CartoSharedBlock &block : before.blocks) {
            const QRect place(QPoint(before.columns.indexOf(block.left), before.rows.indexOf(block.top)),
                              QPoint(before.columns.indexOf(block.right), before.rows.indexOf(block.bottom)));
            if (place.intersects(range))
                effect.free.insert({block.top, block.left});
        }
        effect.freeBlocks = true;
        break;
    }
    case Kind::Paste:
    case Kind::Drop:
        effect.freeBlocks = true;
        break;
    case Kind::Cut:
    case Kind::Clear: {
        // Every cell of the selection as a new one: no text, notes nor format of its own.
        ZylExtendedItem fresh;
        for (const CartoSharedMap::Cell &at : cellsOf(range, before.rows, before.columns))
            map.cells.insert(at, CartoSharedMap::contentOf(recordOf(fresh)));
        break;
    }
    case Kind::Font:
    case Kind::Colour:
    case Kind::BorderWidth: {
        // Every cell of the selection, those under a block too, takes the one field.
        static const float widths[] = {0.5f, 1.0f, 2.0f, 1.5f};
        ZylCartoCell format;
        CartoSharedMap::Field field = CartoSharedMap::BorderWidth;
        if (action.kind == Kind::Font) {
            ZylCartoCellFormat::setFont(format, m_font);
            field = CartoSharedMap::Font;
        } else if (action.kind == Kind::Colour) {
            ZylCartoCellFormat::setForeground(format, QBrush(m_colour, Qt::SolidPattern));
            field = CartoSharedMap::TextColour;
        } else {
            format.setBorderWidth(widths[action.value % 4]);
        }
        for (const CartoSharedMap::Cell &at : cellsOf(range, before.rows, before.columns))
            map.cells.insert(at, CartoSharedMap::withField(before.cell(at.first, at.second), field, format));
        break;
    }
    case Kind::Unremark:
        // The selection's first cell loses its remark and its other notes.
        map.cells.insert(anchor, CartoSharedMap::withoutNotes(before.cell(anchor.first, anchor.second)));
        break;
    default:
        break;
    }
    switch (action.kind) {
    case Kind::Align:
    case Kind::Border:
        effect.free = cellsOf(range, before.rows, before.columns);
        break;
    case Kind::Paste:
    case Kind::Drop: {
        const QRect to(block(target(action)).topLeft(), range.size());
        effect.free = cellsOf(to, before.rows, before.columns);
        if (action.kind == Kind::Drop)
            effect.free += cellsOf(range, before.rows, before.columns);
        break;
    }
    default:
        break;
    }
    return effect;
}

// The page did what the command asks, and nothing else: every cell, size
// and block the test works out, the counters as the map's types give them.
bool CartoSharedSession::didWhatWasAsked(Effect effect, const CartoSharedAction &action, QString *problem) const
{
    const CartoSharedMap now = shown();
    CartoSharedMap &wanted = effect.map;
    wanted.rows = m_rows;
    wanted.columns = m_columns;
    for (int r : now.rows)
        for (int c : now.columns)
            if (effect.free.contains({r, c}) || effect.freeLines.contains(r) || effect.freeLines.contains(c))
                wanted.cells.insert({r, c}, now.cell(r, c));
    for (int line : qAsConst(effect.freeLines))
        wanted.sizes.insert(line, now.sizes.value(line));
    if (effect.freeBlocks)
        wanted.blocks = now.blocks;
    wanted.setCounters();
    QStringList differences = now.differencesFrom(wanted);
    const QRect range = m_page->cartoTable()->selectedRange();
    const CartoSharedBlock selected{m_rows.value(range.top()), m_columns.value(range.left()),
                                    m_rows.value(range.bottom()), m_columns.value(range.right())};
    if (action.kind == CartoSharedAction::Merge && !now.blocks.contains(selected))
        differences << QStringLiteral("no block over the selection");
    if (action.kind == CartoSharedAction::Unmerge)
        for (const CartoSharedBlock &block : now.blocks)
            if (range.contains(m_columns.indexOf(block.left), m_rows.indexOf(block.top)))
                differences << QStringLiteral("a block left in the selection");
    if (!differences.isEmpty())
        *problem = QStringLiteral("the page did something else than %1:\n  ").arg(action.text())
                   + differences.join(QStringLiteral("\n  "));
    return differences.isEmpty();
}
