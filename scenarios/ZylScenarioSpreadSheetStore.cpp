#include "ZylScenarioSpreadSheet.h"

#include "ZylBddCibleImpactManager.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioRowFilter.h"
#include "ZylScenarioTable.h"
#include "ZylOtherSessionPrompt.h"

#include <QHeaderView>
#include <QSet>
#include <QLoggingCategory>
#include <QSqlRecord>
#include <QUndoStack>

#include <algorithm>
#include <utility>

// The scenario page's load and save: what changed since the last load or
// save is tracked, so that a save writes only the differences.

Q_DECLARE_LOGGING_CATEGORY(lcScenarios)

using Col = ZylScenarioColumn;

namespace {

// A change mask holds one bit per column and the height's bit after them.
static_assert(ZylScenarioColumn::Count < 32, "one bit per scenario column and one for the height");
const quint32 kHeightBit = 1u << ZylScenarioColumn::Count;
const quint32 kEveryColumn = 0xffffffffu;

QString cellText(const QVariant &value)
{
    return value.toString();
}

} // namespace

// ---------------------------------------------------------------- changed rows

void ZylScenarioSpreadSheet::trackChanges()
{
    QAbstractItemModel *model = table->model();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                // Colours, coherence and marker counts are not stored.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                    markChanged(topLeft.row(), bottomRight.row(), columnBits(topLeft.column(), bottomRight.column()));
            });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) { markMoved(first); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int) { markMoved(first); });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this] { markMoved(0); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { markMoved(0); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { markMoved(0); });
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int) { markChanged(row, row, kHeightBit); });
}

quint32 ZylScenarioSpreadSheet::columnBits(int first, int last)
{
    quint32 bits = 0;
    for (int c = qMax(0, first); c <= last && c < Col::Count; ++c)
        bits |= 1u << c;
    return bits;
}

void ZylScenarioSpreadSheet::markChanged(int first, int last, quint32 bits)
{
    if (!m_tracking)
        return;
    for (int r = qMax(0, first); r <= last && r < table->rowCount(); ++r) {
        const int id = rowId(r);
        if (id >= 0)
            m_changedIds[id] |= bits;
        else
            m_rowsSeenWithoutKey.insert(r);
    }
}

void ZylScenarioSpreadSheet::markMoved(int first)
{
    if (m_tracking)
        m_movedFrom = qMin(m_movedFrom, qMax(0, first));
}

void ZylScenarioSpreadSheet::forgetChanges()
{
    m_changedIds.clear();
    m_movedFrom = INT_MAX;
}

// Hiding rows resizes their sections: neither the change tracking nor the
// zoom's reference heights may take that for an edit.
void ZylScenarioSpreadSheet::keepSizesWhile(const std::function<void()> &work)
{
    const bool tracking = m_tracking;
    const QList<int> reference = referenceRowHeights;
    m_tracking = false;
    work();
    referenceRowHeights = reference;
    m_tracking = tracking;
}

void ZylScenarioSpreadSheet::rowHeightsApplied(const QList<int> &heights)
{
    // The header says nothing of a hidden row's new height: the save must still compare it.
    for (int row : m_rowFilter->resizeHidden(heights))
        markChanged(row, row, kHeightBit);
}

int ZylScenarioSpreadSheet::storedHeight(int row) const
{
    return m_rowFilter->heightOf(row);
}

// ---------------------------------------------------------------- load

void ZylScenarioSpreadSheet::populateFromBdd()
{
    m_tracking = false;
    undoStack->clear();
    // The cells of the last load are reused (fillRows): a reload of thousands
    // of rows then neither frees nor makes a cell. What emptying the grid
    // would have reset goes here: selection, current cell, spans, hidden rows.
    table->selectionModel()->clear();
    table->clearSpans();
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->isRowHidden(r))
            table->setRowHidden(r, false);
    m_rowFilter->rowsRebuilt();
    // The rows, their links and the lists of one state of the analysis,
    // looked up once.
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // Another session deleted the analysis (or replaced it by an import):
    // said, and no empty table offered to type into, whose rows could
    // never be saved.
    const bool gone = idAnalyse < 0 && ZylOtherSessionPrompt::tellIfAnalyseGoneOnRead(pageName());
    table->setEnabled(!gone);

    const ZylGrid dangers = ZylBddIndexDangerManager::getIndexDanger(idAnalyse);
    const ZylGrid systemes = ZylBddIndexSystemeManager::getIndexSysteme(idAnalyse);
    const ZylGrid gravite = ZylBddGraviteManager::getGravite(idAnalyse);
    const QVector<int> widths = ZylBddScenariosManager::getScenariosHheader(idAnalyse);
    // By column, a block each: no cell nor row of the store's grid per value.
    ZylScenarioColumns scenarios = ZylBddScenariosManager::getScenarioColumns(idAnalyse, loadedColumns());
    const QVector<int> heights = ZylBddScenariosManager::getScenariosHeights(idAnalyse);
    const QHash<int, int> revisions = ZylBddScenariosManager::getScenarioRevisions(idAnalyse);
    acceptabiliteMatrix = ZylBddScenariosManager::acceptabilite(idAnalyse);

    dangerList.clear();
    systemeList.clear();
    graviteList.clear();
    for (const ZylGridRow &row : systemes)
        systemeList << row.value(2).value().toString();
    for (const ZylGridRow &row : dangers)
        dangerList << row.value(2).value().toString();
    for (const ZylGridRow &row : gravite) {
        const QString description = row.value(4).value().toString();
        if (!description.isEmpty())
            graviteList << row.value(3).value().toString() + QLatin1Char('-') + description;
    }

    QVector<QVector<QVariant>> rows;
    rows.reserve(scenarios.ids.size());
    for (int r = 0; r < scenarios.ids.size(); ++r) {
        QVector<QVariant> values(Col::Count);
        values[Col::Id] = scenarios.ids.at(r);
        for (int c = Col::Id + 1; c < Col::Count; ++c)
            values[c] = scenarios.values.at(c).value(r);
        // The store gives 0 for "no class"; the page shows no class as an
        // empty Ci or Cr, the same after a load as after an edit.
        for (int c : {int(Col::Ci), int(Col::Cr)})
            if (values.at(c).toInt() == 0)
                values[c] = QString();
        rows << values;
    }
    scenarios = {};
    fillRows(rows);
    linkSLot(); // checks the coherence of every row
    applySizes(widths, heights);
    applyImpactTargets(widths);
    saveColumnWidths();
    saveRowHeights();

    m_loadedAnalyse = idAnalyse;
    rememberLoaded(rows, revisions);
    m_storedWidths = widths;
    // A reload keeps the filter in force over the new rows.
    if (m_rowFilter->isActive())
        keepSizesWhile([this] { m_rowFilter->reapply(); });
    m_tracking = true;
    table->viewport()->update();
}

void ZylScenarioSpreadSheet::fillRows(const QVector<QVector<QVariant>> &rows)
{
    // One reset for the whole grid rather than a change signal per cell.
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    table->setRowCount(rows.size());
    // Every cell starts as a copy of its column's empty cell: its roles come
    // in one block rather than one by one.
    QVector<ZylScenarioItem> empty(Col::Count);
    for (int c = 0; c < Col::Count; ++c)
        empty[c].setFlags(ZylScenarioTable::flagsFor(c));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < Col::Count; ++c) {
            const QString text = cellText(rows.at(r).value(c));
            auto *cell = dynamic_cast<ZylScenarioItem *>(table->item(r, c));
            if (cell) {
                cell->resetTo(empty.at(c));
            } else {
                cell = new ZylScenarioItem(empty.at(c));
                table->setItem(r, c, cell);
            }
            if (!text.isEmpty())
                cell->setText(text);
        }
    }
    model->blockSignals(blocked);
    if (!blocked) {
        emit model->layoutAboutToBeChanged();
        emit model->layoutChanged();
    }
}

// Missing widths keep the column's width; missing heights give 30 pixels.
void ZylScenarioSpreadSheet::applySizes(const QVector<int> &widths, const QVector<int> &heights)
{
    for (int c = 1; c < Col::Count && c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    // The header repaints once after the rows: a section resized while it
    // may paint looks for its place, a pass over every section before it.
    QHeaderView *header = table->verticalHeader();
    const bool updates = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, heights.value(r, 30));
    header->setUpdatesEnabled(updates);
    table->setColumnWidth(0, 0);
    table->setColumnHidden(0, true);
}

void ZylScenarioSpreadSheet::applyImpactTargets(const QVector<int> &widths)
{
    const ZylGrid targets = ZylBddCibleImpactManager::getCiblesImpact();
    // Only five impact columns exist; further targets have no column.
    for (int k = 0; k < targets.size() && k < 5; ++k) {
        const int c = Col::Lpt + k;
        const QString code = targets.at(k).value(2).value().toString();
        if (code.isEmpty()) {
            table->setColumnHidden(c, true);
            continue;
        }
        table->setColumnHidden(c, false);
        table->setColumnWidth(c, qMax(14, widths.value(c, table->columnWidth(c))));
        if (QTableWidgetItem *header = table->horizontalHeaderItem(c))
            header->setText(code);
    }
}

// ---------------------------------------------------------------- save

QVariant ZylScenarioSpreadSheet::storedValue(int column, const QString &text)
{
    if (ZylScenarioColumn::isInteger(column))
        return text.isEmpty() ? 0 : text.toInt();
    return text;
}

ZylScenarioSpreadSheet::Stored ZylScenarioSpreadSheet::storedFrom(const std::function<QString(int)> &textOf,
                                                                   int position, int height)
{
    Stored stored;
    stored.cells.resize(Col::Count);
    for (int c = 1; c < Col::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            stored.cells[c] = storedValue(c, textOf(c));
    stored.position = position;
    stored.height = height;
    return stored;
}

ZylScenarioSpreadSheet::Stored ZylScenarioSpreadSheet::storedOf(int row) const
{
    return storedFrom([this, row](int c) { return ZylScenarioItem::userText(table->item(row, c)); }, row,
                      storedHeight(row));
}

int ZylScenarioSpreadSheet::rowId(int row) const
{
    const QTableWidgetItem *cell = table->item(row, Col::Id);
    bool isId = false;
    const int id = cell ? cell->text().toInt(&isId) : -1;
    return isId ? id : -1;
}

// The columns a load reads: every stored one, and the classes derived.
QVector<int> ZylScenarioSpreadSheet::loadedColumns()
{
    QVector<int> columns;
    for (int c = Col::Id + 1; c < Col::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            columns << c;
    columns << Col::Ci << Col::Cr;
    return columns;
}

// What a load put in the grid is what the store holds: remembered from the
// values read rather than read back from every cell of the grid. A stored
// column of a row read holds its stored form already (a number for an
// integer column, a text otherwise): the row's values are shared, not copied.
void ZylScenarioSpreadSheet::rememberLoaded(const QVector<QVector<QVariant>> &rows, const QHash<int, int> &revisions)
{
    forgetChanges();
    m_rowsSeenWithoutKey.clear();
    m_stored.clear();
    m_stored.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const int id = rowId(r);
        if (id < 0)
            continue;
        Stored &stored = m_stored[id];
        stored.cells = rows.at(r);
        stored.position = r;
        stored.height = storedHeight(r);
        stored.revision = revisions.value(id);
    }
}

void ZylScenarioSpreadSheet::recordInserted(int id, int position)
{
    m_stored.insert(id, storedFrom([](int) { return QString(); }, position, 30));
}

void ZylScenarioSpreadSheet::recordsRemoved(const QList<int> &ids)
{
    for (int id : ids)
        m_stored.remove(id);
}

void ZylScenarioSpreadSheet::recordsRestored(const QVector<QSqlRecord> &scenarios)
{
    if (scenarios.isEmpty())
        return;
    // The records come from one table and share its field order: find each
    // field once rather than by name in every record.
    const QSqlRecord &first = scenarios.first();
    QVector<int> fieldOf(Col::Count, -1);
    for (int c = 1; c < Col::Count; ++c)
        if (!ZylScenarioColumn::isDerived(c))
            fieldOf[c] = first.indexOf(ZylScenarioColumn::field(c));
    const int idField = first.indexOf(QStringLiteral("id"));
    const int positionField = first.indexOf(QStringLiteral("position"));
    const int heightField = first.indexOf(QStringLiteral("height"));
    const int revisionField = first.indexOf(QStringLiteral("revision"));
    for (const QSqlRecord &record : scenarios) {
        Stored &stored = m_stored[record.value(idField).toInt()];
        // As storedFrom would make it from the value's text, without the text
        // of every number: a number or an empty text is its integer.
        stored.cells = QVector<QVariant>(Col::Count);
        for (int c = 1; c < Col::Count; ++c) {
            if (fieldOf.at(c) < 0 && !ZylScenarioColumn::isDerived(c))
                stored.cells[c] = storedValue(c, QString());
            else if (fieldOf.at(c) >= 0)
                stored.cells[c] = ZylScenarioColumn::isInteger(c) ? QVariant(record.value(fieldOf.at(c)).toInt())
                                                                  : QVariant(record.value(fieldOf.at(c)).toString());
        }
        stored.position = record.value(positionField).toInt();
        stored.height = record.value(heightField).toInt();
        stored.revision = revisionField < 0 ? 0 : record.value(revisionField).toInt();
    }
}

// The rows a save compares, with their ids and the columns to compare: the
// rows marked changed (only their changed columns), found by their stored
// position when nothing moved above them, and every row from the first one
// that moved.
QVector<ZylScenarioSpreadSheet::RowToCompare> ZylScenarioSpreadSheet::rowsToCompare() const
{
    QVector<RowToCompare> rows;
    const int count = table->rowCount();
    const int movedFrom = qMin(m_movedFrom, count);
    rows.reserve(m_changedIds.size() + count - movedFrom);
    for (auto it = m_changedIds.constBegin(); it != m_changedIds.constEnd(); ++it) {
        const auto known = m_stored.constFind(it.key());
        if (known == m_stored.constEnd() || known->position >= movedFrom)
            continue;
        // A row that is not where its record says: compare every row.
        if (known->position < 0 || rowId(known->position) != it.key())
            return everyRow();
        rows.append({known->position, it.key(), it.value()});
    }
    std::sort(rows.begin(), rows.end(), [](const RowToCompare &a, const RowToCompare &b) { return a.row < b.row; });
    for (int r = movedFrom; r < count; ++r)
        rows.append({r, rowId(r), kEveryColumn});
    return rows;
}

QVector<ZylScenarioSpreadSheet::RowToCompare> ZylScenarioSpreadSheet::everyRow() const
{
    QVector<RowToCompare> rows;
    rows.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r)
        rows.append({r, rowId(r), kEveryColumn});
    return rows;
}

// The rows seen without a key when they changed, and those from the first
// one that moved: no save looks at every row of a long table.
QList<int> ZylScenarioSpreadSheet::rowsWithoutKey() const
{
    const int count = table->rowCount();
    const int movedFrom = qMin(m_movedFrom, count);
    QList<int> rows;
    for (int r : m_rowsSeenWithoutKey)
        if (r < movedFrom && rowId(r) < 0)
            rows << r;
    for (int r = movedFrom; r < count; ++r)
        if (rowId(r) < 0)
            rows << r;
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ZylScenarioSpreadSheet::writeChanges()
{
    // A page loaded for another analysis, or never loaded, has nothing to
    // write; the analysis gone, the save's stamp fails.
    if (m_loadedAnalyse < 0 || m_loadedAnalyse != ZylBddSql::openAnalyseId())
        return true;
    m_rowsNotSaved = rowsWithoutKey();
    if (!m_rowsNotSaved.isEmpty())
        qCWarning(lcScenarios) << "scenario rows without a key cannot be saved:" << m_rowsNotSaved;
    // The filter stays: hidden rows are written with their real heights.
    const QVector<RowToCompare> rows = rowsToCompare();
    QVector<ZylScenarioUpdate> updates;
    updates.reserve(rows.size());
    for (const RowToCompare &row : rows) {
        const int r = row.row;
        const int id = row.id;
        const auto known = m_stored.constFind(id);
        if (id < 0 || known == m_stored.constEnd())
            continue;
        ZylScenarioUpdate update;
        update.id = id;
        update.revision = known->revision;
        for (int c = 1; c < Col::Count; ++c) {
            if (!(row.columns & (1u << c)) || ZylScenarioColumn::isDerived(c))
                continue;
            const QVariant now = storedValue(c, ZylScenarioItem::userText(table->item(r, c)));
            if (now != known->cells.value(c)) {
                update.cells.insert(c, now);
                update.before.insert(c, known->cells.value(c));
            }
        }
        if (r != known->position)
            update.position = r;
        const int height = storedHeight(r);
        if (height != known->height)
            update.height = height;
        if (update.cells.isEmpty() && update.position < 0 && update.height < 0)
            continue;
        updates << update;
    }
    m_rowsSeenWithoutKey.clear();
    for (int r : qAsConst(m_rowsNotSaved))
        m_rowsSeenWithoutKey.insert(r);
    bool settled = false;
    if (!writeUpdates(updates, &settled))
        return false;
    if (settled)
        return m_rowsNotSaved.isEmpty();

    QVector<int> widths;
    for (int c = 0; c < Col::Count; ++c)
        widths << table->columnWidth(c);
    if (widths != m_storedWidths) {
        if (!ZylBddScenariosManager::saveScenariosHheader(widths, m_storedWidths)) {
            qCWarning(lcScenarios) << "the scenario column widths could not be saved";
            return false;
        }
        m_storedWidths = widths;
    }
    // The other rows are written; these ones cannot be, and that is a failure.
    return m_rowsNotSaved.isEmpty();
}

QString ZylScenarioSpreadSheet::pageName() const
{
    return tr("la page du tableau des scénarios");
}

void ZylScenarioSpreadSheet::updatesWritten(const QVector<ZylScenarioUpdate> &updates,
                                            const QHash<int, int> &revisions)
{
    for (const ZylScenarioUpdate &update : updates) {
        const auto revision = revisions.constFind(update.id);
        if (revision == revisions.constEnd())
            continue;
        Stored &stored = m_stored[update.id];
        for (auto it = update.cells.constBegin(); it != update.cells.constEnd(); ++it)
            stored.cells[it.key()] = it.value();
        if (update.position >= 0)
            stored.position = update.position;
        if (update.height >= 0)
            stored.height = update.height;
        stored.revision = *revision;
    }
    forgetChanges();
}

ZylOtherSessionPrompt::Choice ZylScenarioSpreadSheet::askOverOthers(const QStringList &clashed)
{
    return ZylOtherSessionPrompt::ask(this, pageName(), clashed, m_automaticSave);
}

// A scenario row as the questions name it: its number, then its danger and
// system codes.
QString ZylScenarioSpreadSheet::clashName(int row) const
{
    QStringList codes;
    for (int c : {int(Col::IndexDanger), int(Col::IndexSysteme)}) {
        const QString code = ZylScenarioItem::userText(table->item(row, c));
        if (!code.isEmpty())
            codes << code;
    }
    return ZylOtherSessionPrompt::rowName(row + 1, codes.join(QStringLiteral(" / ")));
}

QStringList ZylScenarioSpreadSheet::clashNames(const QList<int> &changed, const QList<int> &gone,
                                               const QList<int> &relinked) const
{
    const QSet<int> links(relinked.cbegin(), relinked.cend());
    const auto name = [this, &links](int row) {
        if (!links.contains(rowId(row)))
            return clashName(row);
        return tr("%1, dont les liens vers les fiches ont changé").arg(clashName(row));
    };
    return ZylOtherSessionPrompt::clashedRows(
        table->rowCount(), [this](int row) { return rowId(row); }, name,
        QVector<int>(changed.cbegin(), changed.cend()), QVector<int>(gone.cbegin(), gone.cend()));
}

// Rows that another session changed the same cells of, or deleted, since the
// page read them are not written without the user's word; the rest is
// written whatever he answers but cancel. After an answer the page shows
// what is stored. Only the page's destructor cannot ask: it writes the rest
// and says so.
bool ZylScenarioSpreadSheet::writeUpdates(const QVector<ZylScenarioUpdate> &updates, bool *settled)
{
    using Outcome = ZylBddScenariosManager::SaveOutcome;
    ZylScenarioSaveReport report;
    Outcome outcome = ZylBddScenariosManager::saveScenarioUpdates(updates, false, &report);
    if (outcome == Outcome::Written) {
        updatesWritten(updates, report.revisions);
        return true;
    }
    if (outcome != Outcome::OthersChanged) {
        qCWarning(lcScenarios) << "the scenario table could not be saved";
        return false;
    }
    const auto choice =
        m_closing ? ZylOtherSessionPrompt::Choice::Reload : askOverOthers(clashNames(report.conflicts, report.gone));
    if (choice == ZylOtherSessionPrompt::Choice::Cancel) {
        m_saveCancelled = true;
        return false;
    }
    QVector<ZylScenarioUpdate> written = updates;
    QHash<int, int> rowOfGone;
    if (choice == ZylOtherSessionPrompt::Choice::KeepMine)
        rowOfGone = makeWhole(report.gone, &written);
    if (choice == ZylOtherSessionPrompt::Choice::Reload) {
        const QSet<int> others(report.conflicts.cbegin(), report.conflicts.cend());
        written.erase(std::remove_if(written.begin(), written.end(),
                                     [&others](const ZylScenarioUpdate &update) { return others.contains(update.id); }),
                      written.end());
    }
    outcome = ZylBddScenariosManager::saveScenarioUpdates(written, choice == ZylOtherSessionPrompt::Choice::KeepMine,
                                                          &report);
    if (m_closing) {
        qCWarning(lcScenarios) << "another session changed scenario cells of the page since they were read: "
                                  "not written over";
        ZylOtherSessionPrompt::tellNotWritten(pageName());
        forgetChanges();
        *settled = true;
        return outcome == Outcome::Written;
    }
    if (outcome != Outcome::Written) {
        // Another session again in between: the next save asks again.
        qCWarning(lcScenarios) << "the scenario table could not be saved";
        return false;
    }
    // What is stored, the other session's changes with the page's.
    populateFromBdd();
    *settled = true;
    tellWrittenAgain(report.writtenAgain, rowOfGone);
    return true;
}

QHash<int, int> ZylScenarioSpreadSheet::makeWhole(const QList<int> &gone, QVector<ZylScenarioUpdate> *updates) const
{
    QHash<int, int> rowOf;
    if (gone.isEmpty())
        return rowOf;
    const QSet<int> ids(gone.cbegin(), gone.cend());
    for (int r = 0; r < table->rowCount(); ++r)
        if (ids.contains(rowId(r)))
            rowOf.insert(rowId(r), r);
    for (ZylScenarioUpdate &update : *updates) {
        const auto row = rowOf.constFind(update.id);
        if (row == rowOf.constEnd())
            continue;
        const Stored whole = storedOf(*row);
        for (int c = 1; c < Col::Count; ++c)
            if (!ZylScenarioColumn::isDerived(c))
                update.cells.insert(c, whole.cells.at(c));
        update.position = whole.position;
        update.height = whole.height;
        update.whole = true;
    }
    return rowOf;
}

// Rows another session deleted and the user kept: back, but without what
// went with them, which the user must know.
void ZylScenarioSpreadSheet::tellWrittenAgain(const QList<int> &ids, const QHash<int, int> &rowOf)
{
    if (ids.isEmpty())
        return;
    QList<int> rows;
    for (int id : ids)
        rows << rowOf.value(id) + 1;
    std::sort(rows.begin(), rows.end());
    QStringList numbers;
    for (int row : qAsConst(rows))
        numbers << QString::number(row);
    showMessage(tr("Une autre session avait supprimé des lignes que vous avez modifiées : elles ont été "
                   "enregistrées de nouveau telles que vous les avez saisies, sans leurs liens vers les fiches "
                   "ni vers la cartographie : %1.")
                    .arg(numbers.join(QStringLiteral(", "))));
}

QList<int> ZylScenarioSpreadSheet::changedElsewhere(int first, int count, ZylBddScenarioRecords::Archive *archive,
                                                   QList<int> *relinked) const
{
    QList<int> ids;
    QHash<int, int> rowOf;
    for (int r = first; r < first + count; ++r) {
        if (rowId(r) >= 0) {
            ids << rowId(r);
            rowOf.insert(rowId(r), r);
        }
    }
    relinked->clear();
    if (!ZylBddScenarioRecords::archive(ids, archive)) {
        *archive = {};
        return {};
    }
    const auto read = [this](int id) -> const QVector<QVariant> * {
        const auto known = m_stored.constFind(id);
        return known == m_stored.constEnd() ? nullptr : &known->cells;
    };
    QList<int> changed = ZylBddScenariosManager::changedSinceRead(archive->scenarios, read);
    // The sheets the rows show linked, as the page last read them.
    const auto shown = [this, &rowOf](int id, int kind) {
        const auto *cell = dynamic_cast<const ZylScenarioItem *>(
            table->item(rowOf.value(id), kind == 0 ? int(Col::ActionMaitrise) : int(Col::GestionsRisques)));
        return cell ? cell->sheets(kind) : QVector<int>();
    };
    *relinked = ZylBddScenarioRecords::linksChangedSinceRead(*archive, shown);
    QSet<int> known(changed.cbegin(), changed.cend());
    for (int id : qAsConst(*relinked) + revisedSinceRead(archive->scenarios)) {
        if (!known.contains(id)) {
            known.insert(id);
            changed << id;
        }
    }
    return changed;
}

// A row written since the page read it, its cells as read (another page
// tied it to the map): its record is not the one the page read.
QList<int> ZylScenarioSpreadSheet::revisedSinceRead(const QVector<QSqlRecord> &scenarios) const
{
    QList<int> revised;
    if (scenarios.isEmpty())
        return revised;
    const int idField = scenarios.first().indexOf(QStringLiteral("id"));
    const int revisionField = scenarios.first().indexOf(QStringLiteral("revision"));
    for (const QSqlRecord &record : scenarios) {
        const auto known = m_stored.constFind(record.value(idField).toInt());
        const int revision = revisionField < 0 ? 0 : record.value(revisionField).toInt();
        if (known != m_stored.constEnd() && known->revision != revision)
            revised << known.key();
    }
    return revised;
}

bool ZylScenarioSpreadSheet::deletionAgreed(int first, int count, ZylBddScenarioRecords::Archive *archive)
{
    // The records the deletion keeps for its undo tell whether someone else
    // changed the rows: no read of its own. Records that could not be read
    // leave the archive empty: the deletion reads again, and says so when it
    // fails.
    QList<int> relinked;
    const QList<int> changed = changedElsewhere(first, count, archive, &relinked);
    if (changed.isEmpty())
        return true;
    *archive = {};
    switch (askOverOthers(clashNames(changed, {}, relinked))) {
    case ZylOtherSessionPrompt::Choice::KeepMine:
        return true;
    case ZylOtherSessionPrompt::Choice::Reload:
        populateFromBdd();
        return false;
    case ZylOtherSessionPrompt::Choice::Cancel:
        break;
    }
    return false;
}

bool ZylScenarioSpreadSheet::automaticSaveToBdd()
{
    const bool was = std::exchange(m_automaticSave, true);
    const bool saved = saveToBdd();
    m_automaticSave = was;
    return saved;
}

bool ZylScenarioSpreadSheet::saveToBdd()
{
    m_saveCancelled = false;
    if (writeChanges())
        return true;
    // Refused (the analysis deleted or replaced by another session, the
    // rights taken): nothing is written, and the page keeps its rows to be
    // exported or copied. Said once where the user is, by this save or by
    // the question of leaving, not again by the backup's saves nor as the
    // page closes.
    if (!m_saveCancelled && ZylOtherSessionPrompt::tellIfRefused(pageName(), !(m_closing || m_automaticSave)))
        return false;
    if (!m_rowsNotSaved.isEmpty()) {
        QStringList numbers;
        for (int row : qAsConst(m_rowsNotSaved))
            numbers << QString::number(row + 1);
        showMessage(tr("Le tableau des scénarios n'a pas été entièrement enregistré : ces lignes ne sont plus "
                       "liées à leur scénario et leurs modifications ne peuvent pas être enregistrées : %1.")
                        .arg(numbers.join(QStringLiteral(", "))));
    }
    return false;
}
