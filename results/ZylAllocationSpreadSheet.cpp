/*
 * Shows the safety allocations of one analysis as a grid whose input cells hold the user's entries
 * between edits. populate() reads the analysis into m_stored and m_systemes and lays the grid out;
 * compute() parses the input cells, runs the computation and writes its result back as text. An
 * edit arrives in cellDataChangedSlot(), which recomputes and then signals. A save compares the
 * cells with m_stored, the baseline of the last read or write. The grid, m_analyseId and m_stored
 * therefore describe the same analysis, and pending inputs must be saved before populate()
 * replaces them.
 */
#include "ZylAllocationSpreadSheet.h"

#include "ZylAllocationDelegate.h"
#include "ZylBaseTableWidget.h"
#include "ZylBddSql.h"
#include "ZylOtherSessionPrompt.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QUndoStack>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcAllocation, "quorvane.results.allocation", QtInfoMsg)

namespace {

// Rows 0 and 1 hold the global inputs and the headers, rows 2 to 21 the five class blocks of four
// rows, rows 22 and 23 the totals.
const int kRows = 24;
const int kFixedColumns = 5;
const int kTotalsRow = 22;
const int kTotalsRow2 = 23;
const Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// First row of the level block of class g (1 to 5): class 5 on top.
int blockRow(int g)
{
    // Class 5 starts at 2 + 4 * 0 = 2 and class 1 at 2 + 4 * 4 = 18, so its block ends at 21, just
    // above kTotalsRow.
    return 2 + 4 * (5 - g);
}

QString scientific(double value)
{
    // Two decimals keep three significant digits: 0.0000001234 becomes 1.23e-07. The text loses
    // precision, so inputsToSave() checks for an unchanged cell before it reads a p0 back.
    return QString::number(value, 'e', 2);
}

// Compares position by position, because a system's column follows from its index: a mere change
// of order counts as a difference. Weights are not compared, so a weight changed in the store does
// not by itself rebuild the sheet.
bool sameSystemes(const QVector<ZylAllocationSysteme> &a, const QVector<ZylAllocationSysteme> &b)
{
    if (a.size() != b.size())
        return false;
    for (int j = 0; j < a.size(); ++j) {
        if (a.at(j).id != b.at(j).id || a.at(j).code != b.at(j).code)
            return false;
    }
    return true;
}

} // namespace

ZylAllocationSpreadSheet::ZylAllocationSpreadSheet(QWidget *parent)
    : ZylResultSpreadSheet(parent)
{
    setWindowFlags(Qt::Dialog);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        setMinimumSize(3 * size.width() / 4, 3 * size.height() / 4);
    }
    undoStack = new QUndoStack(this);
    table = new ZylBaseTableWidget(this);
    m_delegate = new ZylAllocationDelegate(table, this);
    table->setItemDelegate(m_delegate);
    mainLayout = new QVBoxLayout(this);
    title = tr("Allocations Quantitatives de Sécurité");
    setWindowTitle(title);
    // The menus list actions such as backAction, so the actions have to exist first.
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    table->setWordWrap(true);
    table->setShowGrid(false);

    connect(table, &ZylBaseTableWidget::copySignal, this, &ZylSpreadSheet::copy);
    connect(table, &ZylBaseTableWidget::pasteSignal, this, &ZylSpreadSheet::paste);
    connect(table, &ZylBaseTableWidget::cutSignal, this, &ZylSpreadSheet::cutSlot);
    connect(table, &ZylBaseTableWidget::copyForExcelSignal, this, &ZylSpreadSheet::copyForExcel);
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &ZylSpreadSheet::columnHeightChangedSlot);
    connect(table, &QTableWidget::itemSelectionChanged, this, &ZylSpreadSheet::itemSelectionChangedSlot);
    connect(table, &ZylBaseTableWidget::cellDataChangedSignal, this, &ZylAllocationSpreadSheet::cellDataChangedSlot);
    // An edit can be reported by the table or by the delegate; both lead to the same slot and so
    // to a recomputation.
    connect(m_delegate, &ZylBaseDelegate::cellDataChangedSignal, this, &ZylAllocationSpreadSheet::cellDataChangedSlot);

    // This fills the inputs and labels only; the result cells wait for compute(). Column widths
    // and row heights are saved afterwards because populate() sets how many columns and rows there
    // are.
    populate();
    saveColumnWidths();
    saveRowHeights();
}

ZylAllocationSpreadSheet::~ZylAllocationSpreadSheet()
{
    // No question can be put to the user here, so a change made by another session is left in
    // place.
    if (saveChanges(false) == Saved::Failed)
        qCWarning(lcAllocation) << "the allocation inputs of the analysis" << m_analyseId << "could not be written";
    // The stack is a child, deleted later by the base class destructors, and it clears itself as
    // it goes. Cutting its connections now keeps its signals from reaching an object whose derived
    // part is already destroyed.
    undoStack->disconnect();
}

void ZylAllocationSpreadSheet::createActions()
{
    ZylSpreadSheet::createActions();
}

void ZylAllocationSpreadSheet::createMenus()
{
    QMenu *tableEntries = addReadOnlyTableMenu();
    tableEntries->addAction(backAction);
    tableEntries->addSeparator();
    addEditMenu();
    viewMenu = menuBar->addMenu(tr("Affichage"));
    viewMenu->addSeparator();
    viewMenu->addActions({fitAction, zoom25Action, zoom50Action, zoom75Action, zoom100Action, zoom125Action,
                          zoom150Action, zoom175Action, zoom200Action, zoom300Action});
}

void ZylAllocationSpreadSheet::closeRequired()
{
    close();
}

void ZylAllocationSpreadSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        closeRequired();
        return;
    }
    ZylResultSpreadSheet::keyPressEvent(event);
}

// ---------------------------------------------------------------- cells

void ZylAllocationSpreadSheet::setText(int row, int column, const QString &value)
{
    if (QTableWidgetItem *cell = table->itemOrCreate(row, column)) {
        if (cell->text() != value)
            cell->setText(value);
    }
}

QString ZylAllocationSpreadSheet::text(int row, int column) const
{
    return table->cellText(row, column);
}

// ---------------------------------------------------------------- layout

void ZylAllocationSpreadSheet::populate()
{
    // Null receiver and slot drop every connection made to the signal, whoever made it; with none
    // left the call does nothing.
    disconnect(table, SIGNAL(customContextMenuRequested(QPoint)), nullptr, nullptr);
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);

    m_analyseId = ZylBddSql::currentAnalyseId();
    m_stored = ZylAllocationInputs();
    m_held.reset(-1);
    if (m_analyseId >= 0 && !ZylBddAllocationInputs::read(m_analyseId, m_stored, m_held)) {
        qCWarning(lcAllocation) << "the allocation inputs of the analysis" << m_analyseId << "could not be read";
        // A failed read unbinds the sheet: with -1 the input cells stay blank and saveChanges()
        // returns at once, so those blanks can never be written over the stored inputs.
        m_analyseId = -1;
        m_stored = ZylAllocationInputs();
    }
    m_systemes = m_stored.systemes;
    m_allocations.clear();
    // Commands of another layout must not reach this one.
    undoStack->clear();
    buildLayout();
}

void ZylAllocationSpreadSheet::buildLayout()
{
    const int n = m_systemes.size();
    const int totals = kFixedColumns + n;
    // Items of the former layout have to go, because the loop at the end only sets cells read-only
    // and never makes one editable again. With two systems column 7 is the totals; with three it
    // holds a weight, and a kept item would still refuse edits.
    table->clearContents();
    table->clearSpans();
    // Five fixed columns, one per system and one for the totals: three systems give 9 columns, the
    // systems in 5 to 7 and the totals in 8.
    table->setColumnCount(n + 6);
    table->setRowCount(kRows);
    table->setShowGrid(false);
    table->setSpan(0, 0, 1, 3);
    for (int g = 5; g >= 1; --g)
        for (int c = 0; c < kFixedColumns; ++c)
            table->setSpan(blockRow(g), c, 4, 1);
    // This label stops at column 2 because writeResult() puts the sum of the N+ in column 3 of the
    // same row.
    table->setSpan(kTotalsRow, 0, 1, 3);
    table->setSpan(kTotalsRow2, 0, 1, 5);

    const bool open = m_analyseId >= 0;
    setText(0, 0, tr("% global pour la complexité"));
    setText(0, 3, open ? QString::number(m_stored.complexite) : QString());
    setText(0, 4, tr("HI:"));
    int weightSum = 0;
    for (int j = 0; j < n; ++j) {
        setText(0, kFixedColumns + j, QString::number(m_systemes.at(j).weight));
        weightSum += m_systemes.at(j).weight;
    }
    setText(0, totals, QString::number(weightSum));
    const QStringList headers = {tr("Classe de Gravité"), tr("Intitulé"), tr("Code"), QStringLiteral("N+"),
                                 QStringLiteral("p0")};
    for (int c = 0; c < headers.size(); ++c)
        setText(1, c, headers.at(c));
    for (int j = 0; j < n; ++j)
        setText(1, kFixedColumns + j, m_systemes.at(j).code);
    setText(1, totals, tr("Totaux"));

    const QStringList names = {tr("Mineure"), tr("Significative"), tr("Grave"), tr("Critique"), tr("Catastrophique")};
    for (int g = 5; g >= 1; --g) {
        const int r0 = blockRow(g);
        setText(r0, 0, QStringLiteral("G%1").arg(g));
        setText(r0, 1, names.at(g - 1));
        setText(r0, 2, QString::number(g));
        setText(r0, 3, open ? QString::number(m_stored.nplus[g - 1]) : QString());
        setText(r0, 4, open ? scientific(m_stored.p0[g - 1]) : QString());
    }
    setText(kTotalsRow, 0, tr("Totaux"));
    setText(kTotalsRow2, 0, tr("Total pour les Fct/ph/Ssyst pris en compte"));

    // Every cell exists, read-only unless it holds an input or a free label.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem *cell = table->itemOrCreate(r, c);
            if (ZylAllocationDelegate::inputKind(r, c, n) == ZylAllocationDelegate::ReadOnly)
                cell->setFlags(kReadOnly);
        }
    }
}

// ---------------------------------------------------------------- analysis binding

void ZylAllocationSpreadSheet::followCurrentAnalyse()
{
    const int current = ZylBddSql::currentAnalyseId();
    // Still open, though another session deleted it: the sheet keeps what its
    // user typed, which its save says cannot be written.
    if (current < 0 && m_analyseId >= 0 && ZylBddSql::openAnalyseId() == m_analyseId)
        return;
    // The same analysis is not enough: its system list may have changed since the grid was built.
    // A list that cannot be read counts as changed.
    bool same = current == m_analyseId;
    if (same && current >= 0) {
        QVector<ZylAllocationSysteme> systemes;
        same = ZylBddAllocationInputs::readSystemes(current, systemes) && sameSystemes(systemes, m_systemes);
    }
    if (same)
        return;
    qCDebug(lcAllocation) << "allocation sheet rebuilt: analysis" << m_analyseId << "->" << current;
    // Saved while m_analyseId, m_stored and the cells still describe the sheet being left, since
    // populate() replaces them all. A failure is logged and does not stop the rebuild.
    if (saveChanges(false) == Saved::Failed)
        qCWarning(lcAllocation) << "the allocation inputs of the analysis" << m_analyseId << "could not be written";
    populate();
}

// ---------------------------------------------------------------- computation

ZylAllocationComputation::Input ZylAllocationSpreadSheet::computationInput() const
{
    // Parses the cells rather than m_stored, so an edit counts before it is saved. The weights
    // follow the order of m_systemes, and the class arrays start at class 1: G5 is read from row 2
    // into index 4.
    ZylAllocationComputation::Input input;
    input.complexite = ZylAllocationDelegate::readInteger(text(0, 3));
    for (int j = 0; j < m_systemes.size(); ++j)
        input.weights.append(ZylAllocationDelegate::readInteger(text(0, kFixedColumns + j)));
    for (int g = 1; g <= 5; ++g) {
        input.nplus[g - 1] = ZylAllocationDelegate::readInteger(text(blockRow(g), 3));
        input.p0[g - 1] = ZylAllocationDelegate::readReal(text(blockRow(g), 4));
    }
    return input;
}

void ZylAllocationSpreadSheet::compute()
{
    // Has to come first: it may rebuild the grid and replace m_systemes, from which the codes and
    // the weight columns below are taken.
    followCurrentAnalyse();
    QStringList codes;
    for (const ZylAllocationSysteme &systeme : m_systemes)
        codes << systeme.code;
    ZylAllocationScenarioCounts scenarios;
    if (m_analyseId >= 0 && !ZylBddAllocationInputs::readScenarios(m_analyseId, scenarios))
        qCWarning(lcAllocation) << "the scenarios of the analysis" << m_analyseId << "could not be read";
    writeResult(ZylAllocationComputation::compute(computationInput(), codes, scenarios));
}

// Writes four lines per class: scenario counts, allocations, weighted allocations and shares. The
// result must have been computed for the current m_systemes, because each of its lists is read at
// every system index.
void ZylAllocationSpreadSheet::writeResult(const ZylAllocationComputation::Result &result)
{
    const int n = m_systemes.size();
    const int totals = kFixedColumns + n;
    table->setUpdatesEnabled(false);
    setText(0, totals, QString::number(result.weightSum));
    for (int g = 5; g >= 1; --g) {
        const int r0 = blockRow(g);
        const ZylAllocationComputation::ClassResult &cls = result.classes[g - 1];
        for (int j = 0; j < n; ++j) {
            setText(r0, kFixedColumns + j, QString::number(cls.counts.at(j)));
            setText(r0 + 1, kFixedColumns + j, scientific(cls.allocations.at(j)));
            setText(r0 + 2, kFixedColumns + j, scientific(cls.weighted.at(j)));
            setText(r0 + 3, kFixedColumns + j, QString::number(cls.shares.at(j)));
        }
        // The totals of both allocation lines repeat the p0 text of the class; they are not sums
        // of the cells beside them.
        const QString p0 = text(r0, 4);
        setText(r0, totals, QString::number(cls.countTotal));
        setText(r0 + 1, totals, p0);
        setText(r0 + 2, totals, p0);
        setText(r0 + 3, totals, QStringLiteral("100%"));
    }
    for (int j = 0; j < n; ++j) {
        setText(kTotalsRow, kFixedColumns + j, QString::number(result.totals.at(j)));
        setText(kTotalsRow2, kFixedColumns + j, QString::number(result.totals.at(j)));
    }
    setText(kTotalsRow, totals, QString::number(result.total));
    setText(kTotalsRow2, totals, QString::number(result.total));
    setText(kTotalsRow, 3, QString::number(result.nplusSum));
    table->setUpdatesEnabled(true);

    // The chart reads the values as shown, three significant digits.
    m_allocations.clear();
    // Takes the third line of each block, class 5 first. toFloat() reads the C-locale text that
    // scientific() writes, so a computed 1.234e-07 reaches the chart as 1.23e-07.
    for (int j = 0; j < n; ++j) {
        QList<float> values;
        for (int g = 5; g >= 1; --g)
            values << text(blockRow(g) + 2, kFixedColumns + j).toFloat();
        m_allocations.insert(m_systemes.at(j).code, values);
    }
}

QList<float> ZylAllocationSpreadSheet::getAllocations(QString code) const
{
    return m_allocations.value(code);
}

void ZylAllocationSpreadSheet::cellDataChangedSlot(int row, int column, QString &oldText, QString &newText)
{
    // The signal comes last so that a listener calling getAllocations() gets the values of this
    // edit, not the previous ones.
    ZylSpreadSheet::cellDataChangedSlot(row, column, oldText, newText);
    compute();
    emit allocationRecomputeSignal();
}

// ---------------------------------------------------------------- saving

ZylAllocationInputs ZylAllocationSpreadSheet::inputsToSave() const
{
    // Starting from the stored inputs means that a complexity, N+ or p0 cell with unacceptable
    // text keeps its stored value instead of being saved as 0.
    ZylAllocationInputs inputs = m_stored;
    bool ok = false;
    const int complexite = ZylAllocationDelegate::readInteger(text(0, 3), &ok);
    if (ok && ZylAllocationDelegate::accepts(ZylAllocationDelegate::Complexite, text(0, 3)))
        inputs.complexite = complexite;
    for (int g = 1; g <= 5; ++g) {
        const QString nplus = text(blockRow(g), 3);
        if (ZylAllocationDelegate::accepts(ZylAllocationDelegate::NPlus, nplus))
            inputs.nplus[g - 1] = ZylAllocationDelegate::readInteger(nplus);
        // p0 is shown with three digits: an unchanged cell keeps the stored value whole.
        const QString p0 = text(blockRow(g), 4);
        // A stored 1.234e-07 shows as 1.23e-07. Reading that text back would save the rounded
        // number and make an untouched cell look like a user's change.
        if (p0 != scientific(m_stored.p0[g - 1]) && ZylAllocationDelegate::accepts(ZylAllocationDelegate::P0, p0))
            inputs.p0[g - 1] = ZylAllocationDelegate::readReal(p0);
    }
    inputs.systemes = m_systemes;
    for (int j = 0; j < inputs.systemes.size(); ++j) {
        const QString weight = text(0, kFixedColumns + j);
        if (ZylAllocationDelegate::accepts(ZylAllocationDelegate::Weight, weight))
            inputs.systemes[j].weight = ZylAllocationDelegate::readInteger(weight);
    }
    return inputs;
}

QString ZylAllocationSpreadSheet::pageName() const
{
    return tr("la feuille des allocations quantitatives de sécurité");
}

QStringList ZylAllocationSpreadSheet::clashNames(const ZylAllocationInputs &mine) const
{
    ZylAllocationInputs now;
    // Without a fresh read there is nothing to compare, and the question is asked without naming
    // any value.
    if (!ZylBddAllocationInputs::read(m_analyseId, now))
        return {};
    // True when the page and the store both left the value first read, and for different values.
    // With 30 read and 40 stored, a page at 50 clashes; at 40 it agrees with the store, and at 30
    // the user changed nothing.
    const auto clashed = [](const QVariant &stored, const QVariant &read, const QVariant &page) {
        return page != read && stored != read && stored != page;
    };
    QStringList names;
    if (clashed(now.complexite, m_stored.complexite, mine.complexite))
        names << ZylOtherSessionPrompt::quoted(text(0, 0));
    for (int g = 5; g >= 1; --g) {
        const int r0 = blockRow(g);
        if (clashed(now.nplus[g - 1], m_stored.nplus[g - 1], mine.nplus[g - 1]))
            names << tr("N+ de %1 (%2)").arg(text(r0, 0), text(r0, 1));
        if (clashed(now.p0[g - 1], m_stored.p0[g - 1], mine.p0[g - 1]))
            names << tr("p0 de %1 (%2)").arg(text(r0, 0), text(r0, 1));
    }
    // A system's row changed elsewhere (its weight, or its code) under a
    // weight the sheet changed.
    QHash<int, ZylAllocationSysteme> read;
    QHash<int, ZylAllocationSysteme> stored;
    for (const ZylAllocationSysteme &systeme : qAsConst(m_stored.systemes))
        read.insert(systeme.id, systeme);
    for (const ZylAllocationSysteme &systeme : qAsConst(now.systemes))
        stored.insert(systeme.id, systeme);
    for (const ZylAllocationSysteme &systeme : mine.systemes) {
        // Rows are matched by id because positions may differ between the two reads. A system
        // whose weight the sheet did not change cannot clash.
        const auto before = read.constFind(systeme.id);
        if (before == read.constEnd() || systeme.weight == before->weight)
            continue;
        const QString name = tr("le poids de %1").arg(ZylOtherSessionPrompt::quoted(systeme.code));
        const auto there = stored.constFind(systeme.id);
        if (there == stored.constEnd())
            names << tr("%1, dont l'autre session a supprimé le système").arg(name);
        else if (there->code != before->code || clashed(there->weight, before->weight, systeme.weight))
            names << name;
    }
    return names;
}

// Makes at most two attempts: the first, with false as last argument, gives way to another
// session's change; the second, with true, runs only once the user has chosen to keep their own
// values.
ZylAllocationSpreadSheet::Saved ZylAllocationSpreadSheet::saveChanges(bool mayAsk)
{
    if (m_analyseId < 0)
        return Saved::Done;
    using Outcome = ZylBddRevisedSave::Outcome;
    const ZylAllocationInputs inputs = inputsToSave();
    Outcome outcome = ZylBddAllocationInputs::saveChanges(m_analyseId, m_stored, inputs, m_held, false);
    if (outcome == Outcome::OthersChanged) {
        if (!mayAsk) {
            qCWarning(lcAllocation) << "another session changed allocation inputs since they were read: not written over";
            ZylOtherSessionPrompt::tellNotWritten(pageName());
            return Saved::OthersKept;
        }
        switch (ZylOtherSessionPrompt::ask(this, pageName(), clashNames(inputs))) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            outcome = ZylBddAllocationInputs::saveChanges(m_analyseId, m_stored, inputs, m_held, true);
            break;
        case ZylOtherSessionPrompt::Choice::Reload:
            // Replaces what was typed by the stored inputs, then refills the result cells that the
            // new layout left empty. Nothing remains to be written, hence Done.
            populate();
            compute();
            return Saved::Done;
        case ZylOtherSessionPrompt::Choice::Cancel:
            return Saved::Cancelled;
        }
    }
    // A second attempt that did not succeed ends up here as well.
    if (outcome != Outcome::Written) {
        // The open analysis deleted by another session: said, and the inputs
        // stay on the sheet to be exported or copied.
        if (ZylBddSql::openAnalyseId() == m_analyseId && ZylOtherSessionPrompt::tellIfRefused(pageName(), mayAsk))
            return Saved::Failed;
        // An analysis left, then deleted, has nothing left to receive the inputs.
        ZylAllocationInputs probe;
        // If the analysis can still be read, its inputs were really not saved; if not, there is
        // nothing to report.
        return ZylBddAllocationInputs::read(m_analyseId, probe) ? Saved::Failed : Saved::Done;
    }
    // Moves the baseline only after a successful write, so inputs that could not be written still
    // count as changes at the next save.
    m_stored = inputs;
    return Saved::Done;
}

bool ZylAllocationSpreadSheet::saveToBdd()
{
    // Both a cancelled question and a failed write give false, which tells the caller that the
    // inputs are still unsaved.
    return saveChanges(true) == Saved::Done;
}

// ---------------------------------------------------------------- export

void ZylAllocationSpreadSheet::exportationSlot(QString type)
{
    // A separate delegate on the same grid: unlike m_delegate, it is not connected to
    // cellDataChangedSlot() here, so it cannot set off a recomputation.
    exportThrough(new ZylAllocationDelegate(table), type);
}
