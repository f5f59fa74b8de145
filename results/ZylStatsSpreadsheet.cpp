/*
 * Shows statistics per danger or system in one table that is reshaped on demand: a synthesis of
 * the Moy, Min and Max series, or counts per level with totals and percentages. Each populate
 * method gathers the used codes, then calls fillSynthese() or fillHistogram(), which lay out the
 * headers, size the rows and write the values found in the engine's categoryStatistics. Cells
 * survive from one fill to the next, so a fill has to write each data cell, with zero where a
 * value is missing. Writing happens between beginFill() and endFill().
 */
#include "ZylStatsSpreadsheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylExtendedItem.h"
#include "ZylDecimalText.h"
#include "ZylResultsEngine.h"
#include "ZylResultsEngineHost.h"
#include "ZylStatsResultDelegate.h"
#include "ZylUsedValues.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Two label columns and fourteen values, seven for the initial risks and seven for the residual
// ones.
const int kSyntheseColumns = 16;
// One label column, then 5 + 5 + 3 levels. ZylStatsResultDelegate recognises the histogram tables
// by this number, so the two must change together.
const int kHistogramColumns = 14;
const Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

using Statistics = QMap<QString, QList<QVariant>>;

// The series the synthesis reads.
enum SyntheseSeries { MoyInit, MinInit, MaxInit, MoyRes, MinRes, MaxRes, kSyntheseSeries };

// The strings are built once, at the first call, and handed out by reference. The series must be
// below kSyntheseSeries; it is not checked.
const QString &syntheseSeriesName(int series)
{
    static const QString names[kSyntheseSeries] = {
        QStringLiteral("MoyInit"), QStringLiteral("MinInit"), QStringLiteral("MaxInit"),
        QStringLiteral("MoyRes"),  QStringLiteral("MinRes"),  QStringLiteral("MaxRes"),
    };
    return names[series];
}

// The synthesis series in the key order of a category's map: "MaxInit",
// "MaxRes", "MinInit", "MinRes", "MoyInit", "MoyRes".
const int kSyntheseKeyOrder[kSyntheseSeries] = {MaxInit, MaxRes, MinInit, MinRes, MoyInit, MoyRes};

// The six series of one category, null where missing. They sit side by side in
// the map: one search and a step per series, not a search per series.
void findSyntheseSeries(const Statistics &statistics, const QList<QVariant> *series[kSyntheseSeries])
{
    auto it = statistics.lowerBound(syntheseSeriesName(kSyntheseKeyOrder[0]));
    for (int index : kSyntheseKeyOrder) {
        const QString &name = syntheseSeriesName(index);
        // When the expected key is not here, the iterator stays where it is and this name is
        // searched alone. Without "MinInit", for instance, the iterator already rests on "MinRes":
        // the search finds nothing, and the next turn matches directly.
        if (it != statistics.constEnd() && it.key() == name) {
            // Points into the engine's map instead of copying the list, so it may be used only as
            // long as that map is not changed.
            series[index] = &*it;
            ++it;
            continue;
        }
        const auto found = statistics.constFind(name);
        series[index] = found != statistics.constEnd() ? &*found : nullptr;
    }
}

// The series of the synthesis columns 2 to 15 and the position read in each.
struct SyntheseColumn
{
    int series;
    // The position in the list of a series. By the column titles, 0 goes with G, 1 with V and 2
    // with R.
    int position;
};
// Entry c fills column 2 + c, so the order must follow the titles set by initSyntheseTable().
// Entry 4, {MaxInit, 2}, goes to column 6, titled Rmax.
const SyntheseColumn kSynthese[] = {
    {MoyInit, 2}, {MoyInit, 0}, {MoyInit, 1}, {MinInit, 2}, {MaxInit, 2}, {MaxInit, 0}, {MaxInit, 1},
    {MoyRes, 2},  {MoyRes, 0},  {MoyRes, 1},  {MinRes, 2},  {MaxRes, 2},  {MaxRes, 0},  {MaxRes, 1},
};

// A value of a series, or nothing when the code or the series has no such value
// (no compute yet, or scenarios changed since): the page then shows zeros.
QVariant valueAt(const Statistics *statistics, const char *series, int position)
{
    if (!statistics)
        return QVariant();
    // Neither an unknown series nor a position past the end needs a test: value() returns an empty
    // default in both cases.
    return statistics->value(QLatin1String(series)).value(position);
}

// Returns a text with three decimals: 3 of 8 gives "37.500". A total of 0 would mean a division by
// zero, so it gives a plain "0".
QString percent(int part, int total)
{
    if (total < 1)
        return QStringLiteral("0");
    return QString::number(double(part) / double(total) * 100.0, 'f', 3);
}

} // namespace

ZylStatsSpreadsheet::ZylStatsSpreadsheet(QWidget *parent)
    : ZylResultSpreadSheet(parent)
{
    undoStack = new QUndoStack(this);
    table = new ZylBaseTableWidget(this);
    m_delegate = new ZylStatsResultDelegate(table, this);
    table->setItemDelegate(m_delegate);
    mainLayout = new QVBoxLayout(this);
    title = tr("Statistiques complémentaires");
    setWindowTitle(title);
    // Runs before createMenus(), which puts the action pointers filled here into the menus. No
    // data is read in the constructor; the rows come with the first populate call.
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    table->setWordWrap(true);
    table->setShowGrid(false);
    connect(table, &QTableWidget::itemSelectionChanged, this, &ZylSpreadSheet::itemSelectionChangedSlot);
    connect(table, &ZylBaseTableWidget::copyForExcelSignal, this, &ZylSpreadSheet::copyForExcel);
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &ZylSpreadSheet::columnHeightChangedSlot);
}

void ZylStatsSpreadsheet::createActions()
{
    ZylSpreadSheet::createActions();
    backAction->setText(tr("&Revenir à la page des résultats"));
    auto make = [this](QAction *&action, const QString &text, void (ZylStatsSpreadsheet::*slot)()) {
        action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
    };
    make(m_syntheseDangerAction, tr("Statistiques par Dangers Génériques"), &ZylStatsSpreadsheet::populateStatsDanger);
    make(m_syntheseFctAction, tr("Statistiques Système"), &ZylStatsSpreadsheet::populateStatsFct);
    // The initial and residual actions have the same texts for dangers and systems; the submenu
    // around them tells them apart.
    make(m_dangerInitAction, tr("Risques Initiaux"), &ZylStatsSpreadsheet::populateStatsDangerRisqueInit);
    make(m_dangerResidAction, tr("Risques Résiduels"), &ZylStatsSpreadsheet::populateStatsDangerRisqueResid);
    make(m_fctInitAction, tr("Risques Initiaux"), &ZylStatsSpreadsheet::populateStatsFctRisqueInit);
    make(m_fctResidAction, tr("Risques Résiduels"), &ZylStatsSpreadsheet::populateStatsFctRisqueResid);
}

void ZylStatsSpreadsheet::createMenus()
{
    // The order of these calls is the order of the menus in the bar.
    addReadOnlyTableMenu()->addAction(backAction);
    addEditMenu();
    QMenu *synthese = menuBar->addMenu(tr("Synthèse"));
    synthese->addActions({m_syntheseDangerAction, m_syntheseFctAction});
    QMenu *intermediate = menuBar->addMenu(tr("Statistiques intermédiaires"));
    QMenu *dangers = intermediate->addMenu(tr("Dangers Génériques"));
    dangers->addActions({m_dangerInitAction, m_dangerResidAction});
    QMenu *systemes = intermediate->addMenu(tr("Système"));
    systemes->addActions({m_fctInitAction, m_fctResidAction});
    addViewMenu();
}

// ---------------------------------------------------------------- categories

void ZylStatsSpreadsheet::usedCategories(Kind kind, QStringList &codes, QStringList *names)
{
    // The codes and names of the used index rows from one read of the index
    // list and of the scenarios' codes, in index-list order, each code once.
    const ZylUtils::UsedIndexRows used = kind == Danger ? ZylUtils::getUsedDangerRows() : ZylUtils::getUsedSystemeRows();
    codes = used.codes;
    // The histograms show only the codes and pass a null pointer, while the synthesis needs both
    // lists.
    if (names)
        *names = used.names;
}

void ZylStatsSpreadsheet::populateStatsDanger()
{
    QStringList codes;
    QStringList names;
    usedCategories(Danger, codes, &names);
    // The two lists run in parallel: entry k of both describes the same category.
    fillSynthese(Danger, codes, names);
}

void ZylStatsSpreadsheet::populateStatsFct()
{
    QStringList codes;
    QStringList names;
    usedCategories(Systeme, codes, &names);
    fillSynthese(Systeme, codes, names);
}

void ZylStatsSpreadsheet::populateStatsDangerRisqueInit()
{
    QStringList codes;
    usedCategories(Danger, codes, nullptr);
    // The last argument chooses the series: false for the initial risks, true for the residual
    // ones.
    fillHistogram(Danger, codes, false);
}

void ZylStatsSpreadsheet::populateStatsDangerRisqueResid()
{
    QStringList codes;
    usedCategories(Danger, codes, nullptr);
    fillHistogram(Danger, codes, true);
}

void ZylStatsSpreadsheet::populateStatsFctRisqueInit()
{
    QStringList codes;
    usedCategories(Systeme, codes, nullptr);
    fillHistogram(Systeme, codes, false);
}

void ZylStatsSpreadsheet::populateStatsFctRisqueResid()
{
    QStringList codes;
    usedCategories(Systeme, codes, nullptr);
    fillHistogram(Systeme, codes, true);
}

// ---------------------------------------------------------------- tables

void ZylStatsSpreadsheet::setText(int row, int column, const QString &text)
{
    // A kept cell only changes its text; its flags and other roles stay as they are.
    if (QTableWidgetItem *cell = table->item(row, column)) {
        cell->setText(text);
        return;
    }
    // A copy of one empty cell takes the default roles in one block.
    auto *cell = new ZylExtendedItem(m_emptyCell);
    // The text is set before the cell joins the table, so the table does not see an empty cell
    // followed by a change. From setItem() on, the table owns the cell.
    cell->setText(text);
    table->setItem(row, column, cell);
}

void ZylStatsSpreadsheet::setDataRowCount(int rows)
{
    // The rows below the headers are kept from one fill to the next: each of
    // their cells is written again, cheaper than deleting and creating every
    // cell at each show. A kept row starts again at the height a new row gets.
    QHeaderView *heights = table->verticalHeader();
    const int fresh = heights->defaultSectionSize();
    // Starts below the two header rows, whose heights are left alone, and stops at the smaller of
    // the old and new counts: rows beyond it are either about to be removed or new.
    for (int r = 2; r < qMin(rows, table->rowCount()); ++r)
        if (heights->sectionSize(r) != fresh)
            heights->resizeSection(r, fresh);
    // The count includes the header rows. Surplus rows lose their cells here; added rows have none
    // until setText() creates them.
    table->setRowCount(rows);
    table->scrollToTop();
}

// Must be paired with endFill(), or the table stays frozen. The former blocking state sits in a
// single field, so two fills cannot be nested.
void ZylStatsSpreadsheet::beginFill()
{
    m_modelWasBlocked = table->model()->blockSignals(true);
    table->setUpdatesEnabled(false);
}

void ZylStatsSpreadsheet::endFill()
{
    QAbstractItemModel *model = table->model();
    // The blocking state is restored before the signal is sent, since a blocked model would
    // swallow it. One signal for the whole grid then replaces those of the single cells.
    model->blockSignals(m_modelWasBlocked);
    // An empty model has no corner cells to name in the signal.
    if (model->rowCount() > 0 && model->columnCount() > 0)
        emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
    table->setUpdatesEnabled(true);
    // The sizes are saved after the fill, so they belong to the table now shown.
    saveColumnWidths();
    saveRowHeights();
}

void ZylStatsSpreadsheet::setHeader(int row, int column, const QString &text)
{
    // A header cell left by the other kind of table is reused and its text overwritten.
    QTableWidgetItem *cell = table->itemOrCreate(row, column);
    cell->setText(text);
    cell->setFlags(kReadOnly);
}

void ZylStatsSpreadsheet::initSyntheseTable(int kind)
{
    // The null receiver and slot remove each connection of this signal, whoever made it, so that
    // nothing reacts to the reshaped table. The next line does the same for cellChanged.
    disconnect(table, SIGNAL(customContextMenuRequested(QPoint)), nullptr, nullptr);
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    table->setColumnCount(kSyntheseColumns);
    // The header rows; the data rows below them stay for the fill.
    if (table->rowCount() < 2)
        table->setRowCount(2);
    // The two kinds of tables divide row 0 differently, so the old spans must go before new ones
    // are set.
    table->clearSpans();
    table->setShowGrid(false);
    setHeader(0, 0, kind == Danger ? tr("Danger") : tr("Fct/Ph/Ssyst"));
    setHeader(0, 1, tr("Index"));
    setHeader(0, 2, tr("Risques Initiaux"));
    setHeader(0, 9, tr("Risques Résiduels"));
    const QStringList titles = {tr("Rmoy"), tr("Gmoy"), tr("Vmoy"), tr("Rmin"), tr("Rmax"), tr("Gmax"), tr("Vmax")};
    // One list of titles serves both halves: i = 3 writes Rmin to columns 5 and 12.
    for (int i = 0; i < titles.size(); ++i) {
        setHeader(1, 2 + i, titles.at(i));
        setHeader(1, 9 + i, titles.at(i));
    }
    // The spans also cover header texts left by a histogram: its "Vraisemblance" in column 6 lies
    // under the span of columns 2 to 8.
    table->setSpan(0, 0, 2, 1);
    table->setSpan(0, 1, 2, 1);
    table->setSpan(0, 2, 1, 7);
    table->setSpan(0, 9, 1, 7);
}

void ZylStatsSpreadsheet::initHistogramTable(int kind)
{
    disconnect(table, SIGNAL(customContextMenuRequested(QPoint)), nullptr, nullptr);
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    table->setColumnCount(kHistogramColumns);
    // The header rows; the data rows below them stay for the fill.
    if (table->rowCount() < 2)
        table->setRowCount(2);
    table->clearSpans();
    table->setShowGrid(false);
    setHeader(0, 0, kind == Danger ? tr("Danger") : tr("Fct/Ph/Ssyst"));
    setHeader(0, 1, tr("Gravité"));
    setHeader(0, 6, tr("Vraisemblance"));
    setHeader(0, 11, tr("Criticité"));
    // For h = 2 this writes G3 to column 3 and V3 to column 8.
    for (int h = 0; h < 5; ++h) {
        setHeader(1, 1 + h, QStringLiteral("G%1").arg(h + 1));
        setHeader(1, 6 + h, QStringLiteral("V%1").arg(h + 1));
    }
    for (int c = 0; c < 3; ++c)
        setHeader(1, 11 + c, QStringLiteral("C%1").arg(c + 1));
    // As in the synthesis, the spans cover leftovers: "Risques Initiaux" in column 2 lies under
    // the span of columns 1 to 5.
    table->setSpan(0, 0, 2, 1);
    table->setSpan(0, 1, 1, 5);
    table->setSpan(0, 6, 1, 5);
    table->setSpan(0, 11, 1, 3);
}

void ZylStatsSpreadsheet::fillSynthese(Kind kind, const QStringList &codes, const QStringList &names)
{
    initSyntheseTable(kind);
    const ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    const int n = codes.size();
    // Comes before beginFill(), so that the view still hears of added and removed rows; the fill
    // itself signals only changed contents.
    setDataRowCount(n + 2);
    beginFill();
    for (int k = 0; k < n; ++k) {
        const int row = k + 2;
        setText(row, 0, names.value(k));
        setText(row, 1, codes.at(k));
        const Statistics *statistics = nullptr;
        if (engine) {
            const auto found = engine->categoryStatistics.constFind(codes.at(k));
            if (found != engine->categoryStatistics.constEnd())
                statistics = &*found;
        }
        // Starts with null pointers, so a category without statistics, or a missing engine, gives
        // zeros below.
        const QList<QVariant> *series[kSyntheseSeries] = {};
        if (statistics)
            findSyntheseSeries(*statistics, series);
        for (int c = 0; c < int(sizeof kSynthese / sizeof kSynthese[0]); ++c) {
            const QList<QVariant> *values = series[kSynthese[c].series];
            // A missing series, a short list and a value that is not a number all give 0. The cell
            // is written in each case, so no text of the previous table remains.
            const float value = values ? values->value(kSynthese[c].position).toFloat() : 0.0f;
            setText(row, 2 + c, ZylDecimalText::fixed3(double(value)));
        }
    }
    endFill();
}

void ZylStatsSpreadsheet::fillHistogram(Kind kind, const QStringList &codes, bool residual)
{
    initHistogramTable(kind);
    const ZylResultsEngine *engine = ZylResultsEngineHost::engine();
    const int n = codes.size();
    // Two header rows, n categories, then the total and the percentage rows.
    setDataRowCount(n + 4);
    // One group of columns per series: first column, number of values, series name.
    struct Group
    {
        int first;
        int count;
        const char *series;
    };
    // The first columns and counts must agree with the headers of initHistogramTable().
    const Group groups[3] = {{1, 5, residual ? "Gr" : "Gi"}, {6, 5, residual ? "Vr" : "Vi"},
                             {11, 3, residual ? "Cr" : "Ci"}};
    // Indexed by table column, so that the sums of the three groups share one array without
    // overlapping.
    int sums[kHistogramColumns] = {};
    beginFill();
    for (int k = 0; k < n; ++k) {
        const int row = k + 2;
        setText(row, 0, codes.at(k));
        const Statistics *statistics = nullptr;
        if (engine) {
            const auto found = engine->categoryStatistics.constFind(codes.at(k));
            if (found != engine->categoryStatistics.constEnd())
                statistics = &*found;
        }
        for (const Group &group : groups) {
            for (int h = 0; h < group.count; ++h) {
                const QVariant value = valueAt(statistics, group.series, h);
                // A code without statistics counts nothing: zeros, as on the per-category charts.
                const QString text = value.isValid() ? value.toString() : QStringLiteral("0");
                setText(row, group.first + h, text);
                // The sum is taken from the text shown, so the total agrees with the cells above
                // it; a text that is not a whole number counts as 0.
                sums[group.first + h] += text.toInt();
            }
        }
    }
    const int totalRow = n + 2;
    for (const Group &group : groups) {
        // Each group has its own total. Sums of 2, 3 and 5 under C1 to C3 give 10 and the
        // percentages 20.000, 30.000 and 50.000.
        int groupTotal = 0;
        for (int h = 0; h < group.count; ++h)
            groupTotal += sums[group.first + h];
        for (int h = 0; h < group.count; ++h) {
            const int column = group.first + h;
            setText(totalRow, column, QString::number(sums[column]));
            setText(totalRow + 1, column, percent(sums[column], groupTotal));
        }
    }
    // The same two rows as totalRow and totalRow + 1, since the table has n + 4 rows. Without any
    // category they follow the headers directly.
    setText(table->rowCount() - 2, 0, tr("Total"));
    setText(table->rowCount() - 1, 0, tr("%"));
    endFill();
}

void ZylStatsSpreadsheet::exportationSlot(QString type)
{
    // The export gets a delegate of its own, bound to the table on screen, which paint() passes on
    // when it draws the borders.
    exportThrough(new ZylStatsResultDelegate(table), type);
}
