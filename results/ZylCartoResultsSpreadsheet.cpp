/*
 * Shows the stored risk map of the current analysis read-only, with each situation cell replaced
 * by its largest risk and coloured by criticality class. populateFromBdd() does the work for both
 * menu choices, initial or residual risks: it empties the grid, checks the size of the map, folds
 * all scenarios into one risk per cell, then builds the items and counts the three classes. The
 * grid is emptied first, so each early return leaves a blank page. Item creation runs with the
 * model's signals blocked and ends with a single change notice.
 */
#include "ZylCartoResultsSpreadsheet.h"

#include "ZylBddReadTransaction.h"

#include "ZylBddCartoExtent.h"
#include "ZylBddCartoManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSituations.h"
#include "ZylBddSql.h"
#include "ZylCartoCellFormat.h"
#include "ZylCartoBottomLeftTable.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoTopLeftTable.h"
#include "ZylCartoTopRightTable.h"
#include "ZylCriticite.h"
#include "ZylDelegateForExport.h"
#include "ZylExtendedItem.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QHash>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPair>
#include <QUndoStack>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcResultsPages, "quorvane.results.pages", QtInfoMsg)

namespace {

// The first three rows and columns are header bands; situations start at (3, 3).
const int kBand = 3;
const Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// Indexed by criticality minus one: green for 1, yellow for 2, red for 3.
const char *const kClassColours[3] = {"#00FF00", "#FFFF00", "#FF0000"};

// The largest risk (gravity x likelihood) of a situation and the pair that
// gives it, folded as its scenarios come in ascending id: the first one keeps
// a tie. Largest < 1: none. Products in 64 bits: stored values are anyone's.
struct LargestRisk
{
    // Below 0, so that a first product of 0 is still recorded with its pair; the caller then
    // treats any largest under 1 as no risk.
    qint64 largest = -1;
    int g = 0;
    int v = 0;

    void add(const ZylSituationScenario &scenario, bool residual)
    {
        int gravity = scenario.gi;
        int likelihood = scenario.vi;
        // An incomplete residual pair counts with the initial one; the pairs never mix.
        if (residual && scenario.gr != 0 && scenario.vr != 0) {
            // Both residual values must be set: gr = 2 with vr = 0 falls back to gi and vi
            // together.
            gravity = scenario.gr;
            likelihood = scenario.vr;
        }
        // The strict comparison keeps the earlier pair on a tie: 4 x 3 followed by 3 x 4 stays at
        // g = 4, v = 3. The pair matters as much as the product, since the criticality is looked
        // up from g and v.
        const qint64 risk = qint64(gravity) * likelihood;
        if (risk > largest) {
            largest = risk;
            g = gravity;
            v = likelihood;
        }
    }
};

// The colours every rebuild sets, made once: a map sets them on thousands of cells.
struct Paints
{
    QVariant white = QColor(Qt::white);
    QVariant classes[3] = {QColor(kClassColours[0]), QColor(kClassColours[1]), QColor(kClassColours[2])};
    QVariant whiteText = QBrush(Qt::white);
};

ZylExtendedItem *itemFromRecord(const ZylCartoCell &record, ZylCartoCellFormat &format, const Paints &paints)
{
    ZylExtendedItem *cell = format.newItem(record);
    cell->setFlags(kReadOnly);
    cell->setData(ZylExtendedItem::FillColorRole, paints.white);
    return cell;
}

} // namespace

ZylCartoResultsSpreadsheet::ZylCartoResultsSpreadsheet(QWidget *parent)
    : ZylResultSpreadSheet(parent)
{
    undoStack = new QUndoStack(this);
    // m_grid and table are the same object; m_grid keeps the type that gives access to the header
    // bands and the span calls.
    m_grid = new ZylCartoMainTable(this);
    table = m_grid;
    mainLayout = new QVBoxLayout(this);
    title = tr("Tableau de la Cartographie des Risques par Situations Dangereuses");
    setWindowTitle(title);
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    table->setWordWrap(true);
    table->setShowGrid(false);
    connect(table, &QTableWidget::itemSelectionChanged, this, &ZylSpreadSheet::itemSelectionChangedSlot);
    connect(table, &ZylBaseTableWidget::copyForExcelSignal, this, &ZylSpreadSheet::copyForExcel);
    // The header bands' menus edit the map: none on the results.
    m_grid->topRightTable()->setContextMenuPolicy(Qt::NoContextMenu);
    m_grid->bottomLeftTable()->setContextMenuPolicy(Qt::NoContextMenu);
    m_grid->topLeftTable()->setContextMenuPolicy(Qt::NoContextMenu);
}

void ZylCartoResultsSpreadsheet::createActions()
{
    // The base call comes first because the next line renames the backAction it provides.
    ZylSpreadSheet::createActions();
    backAction->setText(tr("&Revenir aux résultats"));
    m_initialAction = new QAction(tr("&Par risques initiaux"), this);
    connect(m_initialAction, &QAction::triggered, this, &ZylCartoResultsSpreadsheet::resultByInitSlot);
    m_residualAction = new QAction(tr("P&ar risques résiduels"), this);
    connect(m_residualAction, &QAction::triggered, this, &ZylCartoResultsSpreadsheet::resultByResSlot);
}

void ZylCartoResultsSpreadsheet::createMenus()
{
    addReadOnlyTableMenu()->addAction(backAction);
    QMenu *risks = menuBar->addMenu(tr("Risques"));
    risks->addActions({m_initialAction, m_residualAction});
    addEditMenu();
    addViewMenu();
}

void ZylCartoResultsSpreadsheet::resultByInitSlot()
{
    populateFromBdd(Initial);
}

void ZylCartoResultsSpreadsheet::resultByResSlot()
{
    populateFromBdd(Residual);
}

void ZylCartoResultsSpreadsheet::emptyGrid()
{
    m_grid->stopCounting();
    m_grid->clearAllSpans();
    table->clear();
    table->setColumnCount(0);
    table->setRowCount(0);
}

void ZylCartoResultsSpreadsheet::populateFromBdd(ZylCartoResultsSpreadsheet::TypeData typeOfRes)
{
    emptyGrid();
    // No context menu and no recount of the types: the page only shows results.
    disconnect(table, SIGNAL(customContextMenuRequested(QPoint)), nullptr, nullptr);
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);

    // A local that lives until the function returns, so all the reads below happen during its
    // lifetime.
    ZylBddReadTransaction transaction;
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0) {
        qCDebug(lcResultsPages) << "map of results: no current analysis";
        return;
    }
    // Counted before a cell is read: a map past the largest is refused
    // without the long read of its cells.
    qint64 storedRows = 0;
    qint64 storedColumns = 0;
    // When the count itself fails, the code goes on and relies on the second size check, made on
    // the cells actually read.
    if (ZylBddCartoExtent::countStored(idAnalyse, storedRows, storedColumns)
        && !ZylCartoExtent::fits(storedRows, storedColumns)) {
        refuseOversizedMap(idAnalyse, storedRows, storedColumns);
        return;
    }
    const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(idAnalyse);
    int rows = 0;
    int columns = 0;
    ZylBddCartoManager::extent(cells, &rows, &columns);
    // The counters live in (1,0)..(1,2): a smaller map has nowhere to show them.
    if (rows < 2 || columns < kBand) {
        qCDebug(lcResultsPages) << "map of results: no map to show for the analysis" << idAnalyse;
        return;
    }
    // Checked again on the extent of the cells read, before rows * columns sizes an array and
    // serves as an index.
    if (!ZylCartoExtent::fits(rows, columns)) {
        refuseOversizedMap(idAnalyse, rows, columns);
        return;
    }
    const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(idAnalyse);
    const QVector<ZylCartoHeaderSize> heights = ZylBddCartoManager::getCartoVheaders(idAnalyse);
    const QVector<ZylCartoSpanRect> spans = ZylBddCartoManager::getCartoSpans(idAnalyse);
    // The scenarios once, folded by cell as they are read: never one query per situation.
    const bool residual = typeOfRes == Residual;
    // One entry per cell, row after row: with 10 columns, the cell at row 4, column 5 is entry 45.
    // Scenarios linked outside the map are ignored, as they would index another cell or run past
    // the end.
    QVector<LargestRisk> risks(rows * columns);
    const bool read = ZylBddSituations::forEachLinkedScenario(
        idAnalyse, [&](int row, int column, const ZylSituationScenario &scenario) {
            if (row >= 0 && column >= 0 && row < rows && column < columns)
                risks[row * columns + column].add(scenario, residual);
        });
    if (!read) {
        qCWarning(lcResultsPages) << "map of results: the scenarios could not be read";
        // Drops what was folded before the failure: a largest risk taken from part of the
        // scenarios could be too low. The situations then show blank and the counters 0.
        risks.fill(LargestRisk());
    }
    const QVector<QVector<int>> matrix = ZylBddScenariosManager::acceptabilite(idAnalyse);

    table->setColumnCount(columns);
    table->setRowCount(rows);
    // Spans reaching outside the map are skipped. Y is the row and X the column, and both corners
    // belong to the span: rows 3 to 5 make 3 rows.
    for (const ZylCartoSpanRect &span : spans) {
        if (span.liesWithin(rows, columns))
            m_grid->spanWithoutCells(span.topLeftY(), span.topLeftX(), span.bottomRightY() - span.topLeftY() + 1,
                                     span.bottomRightX() - span.topLeftX() + 1);
    }

    int counts[3] = {0, 0, 0};
    QAbstractItemModel *model = table->model();
    // Without this, each setItem() on a large map would notify the view. The previous state is
    // kept so that it can be restored afterwards.
    const bool blocked = model->blockSignals(true);
    table->setUpdatesEnabled(false);
    ZylCartoCellFormat format;
    const Paints paints;
    // Each cell at its own row and column.
    for (const QVector<ZylCartoCell> &line : cells) {
        for (const ZylCartoCell &record : line) {
            const int i = record.row();
            const int j = record.column();
            if (i < 0 || j < 0)
                continue;
            ZylExtendedItem *cell = itemFromRecord(record, format, paints);
            if (i >= kBand && j >= kBand) {
                // Read before the text is replaced: only a stored "1" shows a risk, and any other
                // text in the situation area is blanked below.
                const bool typeOne = cell->text() == QLatin1String("1");
                const LargestRisk &risk = risks.at(i * columns + j);
                if (typeOne && risk.largest >= 1) {
                    const int criticite = zylCriticiteFromAcceptabilite(matrix, risk.g, risk.v);
                    // A criticality outside 1 to 3 gets no colour and no count, but the cell still
                    // shows its risk.
                    if (criticite >= 1 && criticite <= 3) {
                        ++counts[criticite - 1];
                        cell->setData(ZylExtendedItem::FillColorRole, paints.classes[criticite - 1]);
                        if (criticite == 3)
                            cell->setData(Qt::ForegroundRole, paints.whiteText);
                    }
                    cell->setText(QString::number(risk.largest));
                } else {
                    cell->setText(QString());
                }
            }
            // The table takes ownership of the item.
            table->setItem(i, j, cell);
        }
    }
    // The counters replace whatever the map stored in these three cells. They exist because maps
    // under 2 rows or 3 columns were turned away above.
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem *counter = table->itemOrCreate(1, c);
        counter->setFlags(kReadOnly);
        counter->setText(QString::number(counts[c]));
        counter->setData(ZylExtendedItem::FillColorRole, paints.classes[c]);
    }
    table->item(1, 0)->setBackground(QColor(kClassColours[0]));
    table->item(1, 2)->setData(Qt::ForegroundRole, paints.whiteText);
    // Signals must be restored before the notice is emitted, or it would be swallowed too and the
    // view would not learn of the new cells.
    model->blockSignals(blocked);
    emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    table->setUpdatesEnabled(true);

    // A line without a stored size keeps the default one.
    for (int c = 0; c < columns && c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c).width());
    for (int r = 0; r < rows && r < heights.size(); ++r)
        table->setRowHeight(r, heights.at(r).height());
    // Taken once the stored sizes are applied, so that they are the ones saved.
    saveColumnWidths();
    saveRowHeights();
}

void ZylCartoResultsSpreadsheet::refuseOversizedMap(int idAnalyse, qint64 rows, qint64 columns)
{
    qCWarning(lcResultsPages) << "map of results: the map of the analysis" << idAnalyse << "is too large:" << rows
                              << "x" << columns;
    showRefusal(tr("La cartographie enregistrée de cette analyse (%1 lignes, %2 colonnes) dépasse la plus grande "
                   "que le programme affiche (%3 lignes ou colonnes, %4 cellules au plus) : ses résultats ne "
                   "sont pas affichés.")
                    .arg(rows)
                    .arg(columns)
                    .arg(ZylCartoExtent::kMaxLines)
                    .arg(ZylCartoExtent::kMaxCells));
}

void ZylCartoResultsSpreadsheet::showRefusal(const QString &text)
{
    // open() returns at once, so the box has to outlive this function: it is made on the heap and
    // deletes itself when closed.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ZylCartoResultsSpreadsheet::exportationSlot(QString type)
{
    exportThrough(new ZylDelegateForExport(table), type);
}
