#include "ZylScenarioSpreadSheet.h"

#include "RowsColsWidget.h"
#include "ZylBddAcceptabiliteManager.h"
#include "ZylBddCibleImpactManager.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenarioLinks.h"
#include "ZylBddScenarioRecords.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylChooseFilterWidget.h"
#include "ZylCriticite.h"
#include "ZylHeaderDelegate.h"
#include "ZylPageHost.h"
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
#include "ZylScenariosDiagram.h"
#include "ZylSheetLinkDialogs.h"
#include "ZylXlsxCsvXls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

Q_LOGGING_CATEGORY(lcScenarios, "quorvane.scenarios", QtInfoMsg)

using Col = ZylScenarioColumn;

namespace {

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

// A change mask holds one bit per column and the height's bit after them.
static_assert(ZylScenarioColumn::Count < 32, "one bit per scenario column and one for the height");
const quint32 kHeightBit = 1u << ZylScenarioColumn::Count;
const quint32 kEveryColumn = 0xffffffffu;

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

int integerOf(const QTableWidgetItem *item)
{
    return item ? item->text().toInt() : 0;
}

QString cellText(const QVariant &value)
{
    return value.toString();
}

} // namespace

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

ZylScenarioSpreadSheet::~ZylScenarioSpreadSheet()
{
    saveToBdd();
    // The grid and its model outlive this part of the page: the model resets as
    // it goes, and the change tracking must not hear it.
    table->model()->disconnect(this);
    table->verticalHeader()->disconnect(this);
}

ZylScenarioTable *ZylScenarioSpreadSheet::scenarioTable() const
{
    return static_cast<ZylScenarioTable *>(table);
}

void ZylScenarioSpreadSheet::setUpColumns()
{
    table->setColumnCount(Col::Count);
    table->setRowCount(0);
    auto *header = new ZylHeaderDelegate(table, table);
    table->setHorizontalHeader(header);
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
        if (m_relinking)
            return;
        checkCoherence(row);
        table->viewport()->update();
    });
    trackChanges();
}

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

// ---------------------------------------------------------------- derived values

QString ZylScenarioSpreadSheet::classOf(const QString &g, const QString &v) const
{
    if (g.isEmpty() || v.isEmpty())
        return QString();
    const int gravity = g.toInt();
    const int likelihood = v.toInt();
    if (gravity == 0 || likelihood == 0)
        return QString();
    const int found = zylCriticiteFromAcceptabilite(acceptabiliteMatrix, gravity, likelihood);
    return found == 0 ? QString() : QString::number(found);
}

void ZylScenarioSpreadSheet::deriveRow(int row, bool gravityFromConsequence)
{
    auto text = [this, row](int c) {
        const QTableWidgetItem *cell = table->item(row, c);
        return cell ? cell->text() : QString();
    };
    if (gravityFromConsequence)
        table->itemOrCreate(row, Col::Gi)->setText(text(Col::Consequences).left(1));
    deriveClass(row, Col::Ci);
    deriveClass(row, Col::Cr);
}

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

void ZylScenarioSpreadSheet::refreshBlocks(const QList<QRect> &blocks, bool derive)
{
    QVector<bool> touched(table->rowCount(), false);
    QVector<bool> gravity(table->rowCount(), false);
    for (const QRect &block : blocks) {
        const bool holdsGravity = block.left() <= Col::Gi && block.right() >= Col::Consequences;
        for (int r = qMax(0, block.top()); r <= block.bottom() && r < table->rowCount(); ++r) {
            touched[r] = true;
            gravity[r] = gravity[r] || holdsGravity;
        }
    }
    // The model stays quiet while whole rows are rewritten; one notice follows.
    // Only these rows' cells changed, so only their markers are rebuilt.
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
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
    if (!rows.isEmpty())
        scenarioTable()->announceRows(rows.first(), rows.last());
    table->viewport()->update();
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
    const int idAnalyse = ZylBddSql::currentAnalyseId();

    const ZylGrid dangers = ZylBddIndexDangerManager::getIndexDanger();
    const ZylGrid systemes = ZylBddIndexSystemeManager::getIndexSysteme();
    const ZylGrid gravite = ZylBddGraviteManager::getGravite();
    const QVector<int> widths = ZylBddScenariosManager::getScenariosHheader();
    const ZylGrid scenarios = ZylBddScenariosManager::getScenarios();
    const QVector<int> heights = ZylBddScenariosManager::getScenariosHeights();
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
    rows.reserve(scenarios.size());
    for (const ZylGridRow &scenario : scenarios) {
        QVector<QVariant> values(Col::Count);
        for (int c = 0; c < Col::Count && c < scenario.size(); ++c)
            values[c] = scenario.at(c).value();
        // The store gives 0 for "no class"; the page shows no class as an
        // empty Ci or Cr, the same after a load as after an edit.
        for (int c : {int(Col::Ci), int(Col::Cr)})
            if (values.at(c).toInt() == 0)
                values[c] = QString();
        rows << values;
    }
    fillRows(rows);
    linkSLot(); // checks the coherence of every row
    applySizes(widths, heights);
    applyImpactTargets(widths);
    saveColumnWidths();
    saveRowHeights();

    m_loadedAnalyse = idAnalyse;
    rememberLoaded(rows);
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
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, heights.value(r, 30));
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

// What a load put in the grid is what the store holds: remembered from the
// values read rather than read back from every cell of the grid.
void ZylScenarioSpreadSheet::rememberLoaded(const QVector<QVector<QVariant>> &rows)
{
    forgetChanges();
    m_stored.clear();
    m_stored.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const int id = rowId(r);
        if (id < 0)
            continue;
        const QVector<QVariant> &values = rows.at(r);
        m_stored.insert(id, storedFrom([&values](int c) { return cellText(values.value(c)); }, r, storedHeight(r)));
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
    for (const QSqlRecord &record : scenarios)
        m_stored.insert(record.value(idField).toInt(),
                        storedFrom([&](int c) { return record.value(fieldOf.at(c)).toString(); },
                                   record.value(positionField).toInt(), record.value(heightField).toInt()));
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

QList<int> ZylScenarioSpreadSheet::rowsWithoutKey() const
{
    QList<int> rows;
    for (int r = 0; r < table->rowCount(); ++r)
        if (rowId(r) < 0)
            rows << r;
    return rows;
}

bool ZylScenarioSpreadSheet::writeChanges()
{
    // A page loaded for another analysis, or never loaded, has nothing to write.
    if (m_loadedAnalyse < 0 || m_loadedAnalyse != ZylBddSql::currentAnalyseId())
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
        for (int c = 1; c < Col::Count; ++c) {
            if (!(row.columns & (1u << c)) || ZylScenarioColumn::isDerived(c))
                continue;
            const QVariant now = storedValue(c, ZylScenarioItem::userText(table->item(r, c)));
            if (now != known->cells.value(c))
                update.cells.insert(c, now);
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
    if (!ZylBddScenariosManager::saveScenarioUpdates(updates)) {
        qCWarning(lcScenarios) << "the scenario table could not be saved";
        return false;
    }
    // What the database holds now: only the written fields changed.
    for (const ZylScenarioUpdate &update : qAsConst(updates)) {
        Stored &stored = m_stored[update.id];
        for (auto it = update.cells.constBegin(); it != update.cells.constEnd(); ++it)
            stored.cells[it.key()] = it.value();
        if (update.position >= 0)
            stored.position = update.position;
        if (update.height >= 0)
            stored.height = update.height;
    }
    forgetChanges();

    QVector<int> widths;
    for (int c = 0; c < Col::Count; ++c)
        widths << table->columnWidth(c);
    if (widths != m_storedWidths) {
        if (!ZylBddScenariosManager::saveScenariosHheader(widths)) {
            qCWarning(lcScenarios) << "the scenario column widths could not be saved";
            return false;
        }
        m_storedWidths = widths;
    }
    // The other rows are written; these ones cannot be, and that is a failure.
    return m_rowsNotSaved.isEmpty();
}

bool ZylScenarioSpreadSheet::saveToBdd()
{
    if (writeChanges())
        return true;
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
        if (oldText != newText)
            ZylSpreadSheet::cellDataChangedSlot(row, col, oldText, newText);
    } else {
        cell->setText(newText);
    }
    if (col == Col::Consequences) {
        table->itemOrCreate(row, Col::Gi)->setText(newText.left(1));
        deriveClass(row, Col::Ci);
    } else if (col == Col::Vi) {
        deriveClass(row, Col::Ci);
    } else if (col == Col::Gr || col == Col::Vr) {
        deriveClass(row, Col::Cr);
    }
    checkCoherence(row);
    table->viewport()->update();
}

void ZylScenarioSpreadSheet::insertRows()
{
    const QRect range = table->selectedRange();
    auto *command = new ZylScenarioInsertRowsCommand(scenarioTable(), range.top(), 1, this);
    undoStack->push(command);
    if (!command->succeeded())
        showMessage(tr("La ligne n'a pas pu être ajoutée : la base de données a refusé l'écriture."));
    saveToBdd();
    if (command->insertedAt() >= 0)
        referenceLinesInserted(Qt::Vertical, command->insertedAt(), 1);
}

void ZylScenarioSpreadSheet::deleteEntireRows()
{
    const QRect range = table->selectedRange();
    if (range.height() < 1 || table->rowCount() == 0)
        return;
    const int count = qMin(range.height(), table->rowCount() - range.top());
    auto *command = new ZylScenarioDeleteEntireRows(scenarioTable(), range.top(), range.height(), this);
    undoStack->push(command);
    if (!command->succeeded())
        showMessage(tr("Les lignes n'ont pas pu être supprimées : la base de données a refusé l'écriture."));
    referenceLinesRemoved(Qt::Vertical, range.top(), count);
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
    const std::optional<ZylScenarioNumbers> scenarios = ZylBddScenariosManager::getScenarioNumbers(idAnalyse, {Col::Gi});
    QHash<int, ZylScenarioSheets> links;
    if (!scenarios || !ZylBddScenarioLinks::load(idAnalyse, &links)) {
        showMessage(tr("Le tableau vide n'a pas été créé : les scénarios de l'analyse n'ont pas pu être lus."));
        return false;
    }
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

void ZylScenarioSpreadSheet::createEmptyTable(int rows, int)
{
    if (!confirmEmptyTable())
        return;
    undoStack->clear();
    table->setRowCount(0);
    m_rowFilter->forget();
    m_stored.clear();
    QList<int> ids;
    for (const ZylGridRow &scenario : ZylBddScenariosManager::getScenarios())
        ids << scenario.value(0).value().toInt();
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
    const int count = every ? table->rowCount() : rows.size();
    for (int i = 0; i < count; ++i) {
        const int r = every ? i : rows.at(i);
        const ZylScenarioSheets sheets = links.value(rowId(r));
        // A failed read counts as no link and names no sheet.
        grid->setSheetMarkers(r, 0, read ? sheets.riskCount : -1, sheets.riskEntries);
        grid->setSheetMarkers(r, 1, read ? sheets.secuCount : -1, sheets.secuEntries);
    }
    m_relinking = false;
    for (int i = 0; i < count; ++i)
        checkCoherence(every ? i : rows.at(i));
    table->viewport()->update();
}

// The dialogs are the sheets' own: the page reaches them through the maker
// they installed, as it sits beside them.
void ZylScenarioSpreadSheet::openSheetDialog(bool chooser, int kind)
{
    const QRect range = table->selectedRange();
    QDialog *dialog = ZylSheetLinkDialogs::make(chooser ? ZylSheetLinkDialogs::Link : ZylSheetLinkDialogs::Unlink,
                                                table, range.left(), range.top(), kind, this);
    if (dialog)
        runDialog(dialog);
}

void ZylScenarioSpreadSheet::openSheetList(int kind)
{
    QDialog *list = ZylSheetLinkDialogs::make(ZylSheetLinkDialogs::See, table, 0, 0, kind, this);
    if (!list)
        return;
    connect(list, SIGNAL(chooseFicheRisqueSignal(int)), this, SLOT(chooseFicheRisqueRisqueSlot(int)));
    connect(list, SIGNAL(chooseFicheSecuSignal(int)), this, SLOT(chooseFicheParamSecuSlot(int)));
}

void ZylScenarioSpreadSheet::linkFicheRisqueSlot() { openSheetDialog(true, 0); }
void ZylScenarioSpreadSheet::linkFicheParamSecuSlot() { openSheetDialog(true, 1); }
void ZylScenarioSpreadSheet::removeFicheRisqueSlot() { openSheetDialog(false, 0); }
void ZylScenarioSpreadSheet::removeFicheParamSecuSlot() { openSheetDialog(false, 1); }
void ZylScenarioSpreadSheet::seeFichesRisqueSlot() { openSheetList(0); }
void ZylScenarioSpreadSheet::seeFichesParamSecuSlot() { openSheetList(1); }

void ZylScenarioSpreadSheet::chooseFicheRisqueRisqueSlot(int id)
{
    if (!leavePage())
        return;
    askMainWindow("loadFichesRisquesSignal", id);
    askMainWindow("showMainApp");
}

void ZylScenarioSpreadSheet::chooseFicheParamSecuSlot(int id)
{
    if (!leavePage())
        return;
    askMainWindow("loadFichesSecuSignal", id);
    askMainWindow("showMainApp");
}

// ---------------------------------------------------------------- drops

QString ZylScenarioSpreadSheet::droppedText(const QMimeData &data) const
{
    QStandardItemModel decoder;
    decoder.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex());
    return decoder.index(0, 0).data(Qt::DisplayRole).toString();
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
        QString current = ZylScenarioItem::userText(cell);
        QString next;
        if (feared && col >= Col::CauseContact && col <= Col::CauseAmorce) {
            next = droppedText(mimeData);
        } else if (action && (col == Col::TrtExistant || col == Col::ActionMaitrise)) {
            next = current + QStringLiteral(" - ") + droppedText(mimeData);
        } else {
            showMessage(tr("Vous ne pouvez pas glisser-déposer de données dans cette colonne"));
            return;
        }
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
    return ZylPageLeave::leaveWidgetPage(this, [this] { return saveToBdd(); }, [this] {
        return ZylPageLeave::askDropEdits(tr("Le tableau des scénarios n'a pas pu être enregistré.\n\n"
                                             "En quittant la page maintenant, ses modifications seront perdues."),
                                          tr("Quitter la page quand même"), this);
    });
}

void ZylScenarioSpreadSheet::closeRequired()
{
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

// ---------------------------------------------------------------- exports

void ZylScenarioSpreadSheet::exportTable(const QString &proposed, const QString &filter, const QString &suffix)
{
    QString name = askExportFileName(QDir::current().filePath(proposed), filter);
    // A cancelled dialog writes nothing and says nothing.
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += suffix;
    QStringList headers;
    for (int c = 1; c < Col::Count; ++c) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(c);
        headers << (header ? header->text() : QString());
    }
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 1; c < Col::Count; ++c) {
            const QTableWidgetItem *cell = table->item(r, c);
            texts << (cell ? cell->text() : QString());
        }
        rows << texts;
    }
    ZylXlsxCsvXls writer(name);
    writer.setHeaders(headers);
    writer.writeRows(rows);
    if (writer.lastWriteSucceeded())
        showExportMessage(QStringLiteral("Le tableau a été exporté avec succès"), false);
    else
        showExportMessage(QCoreApplication::translate("ZylSpreadSheet",
                                                      "Le tableau n'a pas pu être exporté dans le fichier « %1 ».")
                              .arg(name),
                          true);
}

void ZylScenarioSpreadSheet::exportToExcel()
{
    exportTable(QStringLiteral("untitled.xlsx"), tr("Excel (*.xls *.xlsx)"), QStringLiteral(".xlsx"));
}

void ZylScenarioSpreadSheet::exportToCsv()
{
    exportTable(QStringLiteral("untitled.csv"), tr("Excel (*.csv)"), QStringLiteral(".csv"));
}

QTableWidget *ZylScenarioSpreadSheet::buildPrintCopy()
{
    auto *copy = new QTableWidget(this);
    copy->setAttribute(Qt::WA_DontShowOnScreen);
    copy->hide();
    QList<int> kept;
    for (int r = 0; r < table->rowCount(); ++r)
        if (!table->isRowHidden(r) && table->rowHeight(r) > 0)
            kept << r;
    copy->setRowCount(kept.size());
    copy->setColumnCount(table->columnCount());
    copy->setItemDelegate(new ZylScenarioDelegate(this, copy));
    copy->setShowGrid(false);
    copy->setHorizontalHeader(new ZylHeaderDelegate(copy, copy));
    copy->horizontalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < table->columnCount(); ++c) {
        if (const QTableWidgetItem *header = table->horizontalHeaderItem(c))
            copy->setHorizontalHeaderItem(c, new QTableWidgetItem(header->text()));
        copy->setColumnWidth(c, table->columnWidth(c));
        copy->setColumnHidden(c, table->isColumnHidden(c));
    }
    for (int i = 0; i < kept.size(); ++i) {
        copy->setRowHeight(i, table->rowHeight(kept.at(i)));
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *cell = table->item(kept.at(i), c);
            auto *item = new ZylScenarioItem(cell ? cell->text() : QString());
            item->setData(ZylScenarioItem::IncoherentRole, false);
            copy->setItem(i, c, item);
        }
    }
    copy->horizontalHeader()->setMinimumHeight(80);
    copy->setColumnWidth(0, 0);
    copy->setColumnHidden(0, true);
    return copy;
}

void ZylScenarioSpreadSheet::exportationSlot(QString type)
{
    std::unique_ptr<QTableWidget> copy(buildPrintCopy());
    openPreviewExport(*copy, type);
}

// ---------------------------------------------------------------- editors and filter

namespace {
const char *const kRowEditorPage = "qrc:/Scenarios/zylscenarios/qml/ZylHierarchicalEditor.qml";
}

namespace {

QIcon pageIcon(const char *name)
{
    return name ? QIcon(QStringLiteral(":/Components/images/qmlcomponents/images/") + QLatin1String(name)) : QIcon();
}

} // namespace

void ZylScenarioSpreadSheet::createActions()
{
    ZylSpreadSheet::createActions();
    const auto make = [this](QAction *&action, const char *image, const QString &text,
                             void (ZylScenarioSpreadSheet::*slot)()) {
        action = new QAction(pageIcon(image), text, this);
        connect(action, &QAction::triggered, this, slot);
    };
    make(seeRisqueAction, nullptr, tr("Voir"), &ZylScenarioSpreadSheet::seeFichesRisqueSlot);
    make(seeSecuAction, nullptr, tr("Voir"), &ZylScenarioSpreadSheet::seeFichesParamSecuSlot);
    make(graphicalEditAction, nullptr, tr("Editer sous forme graphique"),
         &ZylScenarioSpreadSheet::hierarchicalEditorSlot);
    make(linkRisqueAction, nullptr, tr("Associer"), &ZylScenarioSpreadSheet::linkFicheRisqueSlot);
    make(unlinkRisqueAction, nullptr, tr("Supprimer"), &ZylScenarioSpreadSheet::removeFicheRisqueSlot);
    make(linkSecuAction, nullptr, tr("Associer"), &ZylScenarioSpreadSheet::linkFicheParamSecuSlot);
    make(unlinkSecuAction, nullptr, tr("Supprimer"), &ZylScenarioSpreadSheet::removeFicheParamSecuSlot);
    make(indexAction, "icon-index-white.png", tr("Afficher les Index"), &ZylScenarioSpreadSheet::indexSlot);
    make(intituleActionBaseAction, "icon-intitule-action-white2.png",
         tr("Afficher la base des Actions de Maîtrise des Risques"), &ZylScenarioSpreadSheet::bddOpenIntituleActionSlot);
    make(evtRedouteBaseAction, "icon-evenement-redoute-white.png", tr("Afficher la base des ER/EC/EA"),
         &ZylScenarioSpreadSheet::bddOpenEvtRedouteSlot);
    make(ciblesImpactAction, "icon-echelle-impact-white.png", tr("Afficher l'Echelle d'Impact"),
         &ZylScenarioSpreadSheet::cibles_impactSlot);
    make(graviteAction, "icon-echelle-gravite-white.png", tr("Afficher l'Echelle de Gravité"),
         &ZylScenarioSpreadSheet::echelle_graviteSlot);
    make(acceptabiliteAction, "icon-echelle-acceptibilite-white.png", tr("Afficher le Référentiel d'Acceptabilité"),
         &ZylScenarioSpreadSheet::ref_acceptabiliteSlot);
    make(vraisemblanceAction, "icon-echelle-vraisemblance-white.png", tr("Afficher l'Echelle de Vraisemblance"),
         &ZylScenarioSpreadSheet::echelle_vraisemblanceSlot);
    make(criticiteAction, "icon-echelle-criticite-white.png", tr("Afficher l'Echelle de Criticité"),
         &ZylScenarioSpreadSheet::criticiteSlot);
    make(financementAction, "icon-financement.png", tr("Afficher les données de Financement du Risque"),
         &ZylScenarioSpreadSheet::financementSlot);
    make(cartoAction, "icon-tableau-white.png", tr("Afficher la Cartographie des SD"),
         &ZylScenarioSpreadSheet::switchToCartoSDSlot);
    make(openFilterAction, nullptr, tr("Ouvrir"), &ZylScenarioSpreadSheet::filtreWidgetOpenSlot);
    make(removeFilterAction, nullptr, tr("Retirer le filtre"), &ZylScenarioSpreadSheet::filtreRemoveSlot);
    make(diagramAction, "icon-diagram.png", tr("Afficher le diagramme de représentation des scénarios"),
         &ZylScenarioSpreadSheet::diagramOpenSlot);
    backAction->setText(tr("&Revenir en arrière"));
}

// The page's own menu bar: the base's format, border, column and comment
// actions are in none of its menus.
void ZylScenarioSpreadSheet::createMenus()
{
    menuBar = new QMenuBar(this);
    const auto subMenu = [this](const QString &text) { return new QMenu(text, this); };

    tableMenu = menuBar->addMenu(tr("&Tableau"));
    tableMenu->addAction(saveAction);
    QMenu *exportMenu = subMenu(tr("Exporter"));
    QMenu *singlePage = subMenu(tr("Mode page unique"));
    singlePage->addActions({imageSinglePageAction, pdfSinglePageAction, printSinglePageAction});
    QMenu *multiPage = subMenu(tr("Mode multi-page"));
    multiPage->addActions({imageMultiPageAction, pdfMultiPageAction, printMultiPageAction});
    exportMenu->addMenu(singlePage);
    exportMenu->addMenu(multiPage);
    exportMenu->addSeparator();
    exportMenu->addActions({exportExcelAction, exportCsvAction});
    tableMenu->addMenu(exportMenu);
    tableMenu->addActions({newTableAction, backAction});
    tableMenu->addSeparator();

    editMenu = menuBar->addMenu(tr("&Editer"));
    editMenu->addActions({undoAction, redoAction});
    editMenu->addSeparator();
    editMenu->addActions({copyAction, cutAction, pasteAction});
    editMenu->addSeparator();
    editMenu->addActions({selectAllAction, selectRowAction, selectColumnAction, graphicalEditAction});

    deleteMenu = menuBar->addMenu(tr("&Supprimer"));
    deleteMenu->addActions({deleteAction, deleteRowsAction});
    insertMenu = menuBar->addMenu(tr("&Insérer"));
    insertMenu->addAction(insertRowsAction);

    QMenu *sheets = menuBar->addMenu(tr("Fiches"));
    QMenu *risk = subMenu(tr("Plan de Réduction des Risques Initiaux"));
    risk->addActions({seeRisqueAction, linkRisqueAction, unlinkRisqueAction});
    QMenu *safety = subMenu(tr("Catalogue des Paramètres de Sécurité"));
    safety->addActions({seeSecuAction, linkSecuAction, unlinkSecuAction});
    sheets->addMenu(risk);
    sheets->addMenu(safety);

    viewMenu = menuBar->addMenu(tr("Affichage"));
    viewMenu->addActions({fitAction, zoom25Action, zoom50Action, zoom75Action, zoom100Action, zoom125Action,
                          zoom150Action, zoom175Action, zoom200Action, zoom300Action});

    addFilterMenu(menuBar);
}

// The page's windows on the tool bar, each followed by a separator, the map last.
void ZylScenarioSpreadSheet::createToolBar()
{
    ZylSpreadSheet::createToolBar();
    auto *spacer = new QLabel(menuToolBar);
    spacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    spacer->setFixedWidth(45);
    menuToolBar->addWidget(spacer);
    for (QAction *action : {diagramAction, indexAction, evtRedouteBaseAction, intituleActionBaseAction, ciblesImpactAction,
                            graviteAction, acceptabiliteAction, vraisemblanceAction, criticiteAction}) {
        menuToolBar->addAction(action);
        menuToolBar->addSeparator();
    }
    menuToolBar->addAction(cartoAction);
}

QMenu *ZylScenarioSpreadSheet::addFilterMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Filtre"));
    menu->addAction(openFilterAction);
    menu->addAction(removeFilterAction);
    return menu;
}

// The row editor reads the selected row when it opens; an empty table has none.
void ZylScenarioSpreadSheet::hierarchicalEditorSlot()
{
    if (table->rowCount() == 0) {
        showMessage(tr("Le tableau ne contient aucun scénario : il n'y a pas de ligne à éditer."));
        return;
    }
    auto *editor = new QQuickWidget;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowFlags(editor->windowFlags() | Qt::WindowStaysOnTopHint);
    editor->setMinimumSize(950, 650);
    editor->setResizeMode(QQuickWidget::SizeRootObjectToView);
    editor->setWindowTitle(tr("Editer sous forme graphique"));
    editor->setSource(QUrl(QLatin1String(kRowEditorPage)));
    showEditorWindow(editor);
}

void ZylScenarioSpreadSheet::showEditorWindow(QWidget *window)
{
    window->show();
}

void ZylScenarioSpreadSheet::filtreWidgetOpenSlot()
{
    runDialog(new ZylChooseFilterWidget(this, this));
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

void ZylScenarioSpreadSheet::filtreRemoveSlot()
{
    keepSizesWhile([this] { m_rowFilter->remove(); });
}

void ZylScenarioSpreadSheet::applyColumnFilter(int column, const QRegularExpression &expression)
{
    keepSizesWhile([&] { m_rowFilter->apply(column, expression); });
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

int ZylScenarioSpreadSheet::rowOfScenario(int id) const
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (rowId(r) == id)
            return r;
    return -1;
}

QMap<int, QStringList> ZylScenarioSpreadSheet::getListsForFilter() const
{
    QMap<int, QStringList> lists;
    const int rows = table->rowCount();
    for (int c = 1; c < table->columnCount(); ++c) {
        QStringList values;
        QSet<QString> seen;
        for (int r = 0; r < rows; r += qMax(1, table->rowSpan(r, c))) {
            const QTableWidgetItem *cell = table->item(r, c);
            const QString text = cell ? cell->text().trimmed() : QString();
            if (!seen.contains(text)) {
                seen.insert(text);
                values << text;
            }
        }
        lists.insert(c, values);
    }
    return lists;
}

// ---------------------------------------------------------------- windows

void ZylScenarioSpreadSheet::openTreePage(int base)
{
    // The window that holds the pages makes them: this page does not link them.
    ZylPageHost *host = ZylPageHost::instance();
    QWidget *page = host ? host->newTreePage(ZylPageHost::TreeBase(base), this) : nullptr;
    if (!page)
        return;
    page->setWindowFlags(Qt::Window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setMinimumSize(800, 600);
    showEditorWindow(page);
}

void ZylScenarioSpreadSheet::bddOpenEvtRedouteSlot()
{
    openTreePage(ZylPageHost::EvtRedouteBase);
}

void ZylScenarioSpreadSheet::bddOpenIntituleActionSlot()
{
    openTreePage(ZylPageHost::IntituleActionBase);
}

void ZylScenarioSpreadSheet::cibles_impactSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylCiblesImpact.qml"));
}

void ZylScenarioSpreadSheet::echelle_graviteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylGravite.qml"));
}

void ZylScenarioSpreadSheet::ref_acceptabiliteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylAcceptabilite.qml"));
}

void ZylScenarioSpreadSheet::echelle_vraisemblanceSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylVraisemblance.qml"));
}

void ZylScenarioSpreadSheet::criticiteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylCriticite.qml"));
}

void ZylScenarioSpreadSheet::financementSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylFinancement.qml"));
}

void ZylScenarioSpreadSheet::indexSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml"));
}

// A snapshot of the table as it is now, hidden rows included: later edits do
// not reach it. The page owns it.
void ZylScenarioSpreadSheet::diagramOpenSlot()
{
    showEditorWindow(new ZylScenariosDiagram(getTransposedTextTable(), this));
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
    box.setTextFormat(Qt::PlainText);
    QPushButton *confirm = box.addButton(tr("Supprimer"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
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
    if (!main || main == this)
        return;
    if (id >= 0)
        QMetaObject::invokeMethod(main, member, Qt::DirectConnection, Q_ARG(int, id));
    else
        QMetaObject::invokeMethod(main, member, Qt::DirectConnection);
}
