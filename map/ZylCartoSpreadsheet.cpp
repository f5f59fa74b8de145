#include "ZylCartoSpreadsheet.h"

#include "CommentaireCartoChanged.h"
#include "DeleteCartoEntireColumns.h"
#include "DeleteCartoEntireRows.h"
#include "DragFromBddDangerToCartoSDChanged.h"
#include "DragFromBddSystemeToCartoSDChanged.h"
#include "InsertCartoColumnsCommand.h"
#include "InsertCartoRowsCommand.h"
#include "ZylBddCartoExtent.h"
#include "ZylBddCartoTies.h"
#include "ZylCartoCutCommand.h"
#include "ZylCartoDeleteContents.h"
#include "ZylCartoDragDropCommand.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoPasteCommand.h"
#include "ZylCurrentSession.h"
#include "ZylExtendedItem.h"
#include "ZylPageLeave.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QUndoStack>
#include <QVBoxLayout>

// The map page itself: its grid, its edits and commands, its scenario ties
// and leaving it. Its actions and windows, its load and save and its export
// have files of their own.

Q_LOGGING_CATEGORY(lcMap, "quorvane.map", QtInfoMsg)

ZylCartoSpreadsheet::ZylCartoSpreadsheet(QWidget *parent)
    : ZylSpreadSheet(parent)
{
    undoStack = new QUndoStack(this);
    m_grid = new ZylCartoMainTable(this);
    table = m_grid;
    mainLayout = new QVBoxLayout(this);
    title = tr("Tableau de la Cartographie des Situations Dangereuses");
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    table->setWordWrap(true);
    table->setShowGrid(false);
    connectGrid();
}

ZylCartoSpreadsheet::~ZylCartoSpreadsheet()
{
    // Leaving the program keeps the map's changes, unless the page holds none
    // of the current analysis; nobody is left to answer a question.
    saveChanges(false);
    // The stack and the grid outlive this part of the page: their last
    // signals must not reach its slots.
    undoStack->disconnect();
    table->model()->disconnect(this);
    ZylCartoLinkCounts::setPage(table, nullptr);
}

void ZylCartoSpreadsheet::connectGrid()
{
    connectTable();
    // What changes the grid besides the undo history: the note editors, a new table.
    QAbstractItemModel *model = table->model();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) {
                // Scenario counts come from the database and are never written.
                if (roles != QVector<int>{ZylExtendedItem::PageIntRole})
                    m_changedSinceWrite = true;
            });
    const auto changed = [this] { m_changedSinceWrite = true; };
    // A line keeps the id of the stored line it was read as, wherever it goes.
    const auto inserted = [](QVector<qint64> &ids, int first, int last) {
        if (first >= 0 && first <= ids.size() && last >= first)
            ids.insert(first, last - first + 1, 0);
    };
    const auto removed = [](QVector<qint64> &ids, int first, int last) {
        if (first >= 0 && first < ids.size() && last >= first)
            ids.remove(first, qMin(last, ids.size() - 1) - first + 1);
    };
    const ZylCartoLinkCounts::Page page{&m_rowIds, &m_columnIds, &m_tieSteps};
    ZylCartoLinkCounts::setPage(table, &page);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this, inserted](const QModelIndex &, int first, int last) { inserted(m_rowIds, first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this, removed](const QModelIndex &, int first, int last) { removed(m_rowIds, first, last); });
    connect(model, &QAbstractItemModel::columnsInserted, this,
            [this, inserted](const QModelIndex &, int first, int last) { inserted(m_columnIds, first, last); });
    connect(model, &QAbstractItemModel::columnsRemoved, this,
            [this, removed](const QModelIndex &, int first, int last) { removed(m_columnIds, first, last); });
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::columnsInserted, this, changed);
    connect(model, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(m_grid, &ZylCartoMainTable::notesEdited, this, changed);
    connect(m_grid, &ZylCartoMainTable::fusionSignal, this, &ZylSpreadSheet::fusion);
    connect(m_grid, &ZylCartoMainTable::defusionSignal, this, &ZylSpreadSheet::defusion);
    connect(m_grid, &ZylCartoMainTable::insertCommentaireSignal, this, &ZylSpreadSheet::insertCommentaire);
    connect(m_grid, &ZylCartoMainTable::removeCommentaireSignal, this, &ZylSpreadSheet::removeCommentaire);
    connect(m_grid, &ZylCartoMainTable::scenarioAddandAssoSignal, this, &ZylCartoSpreadsheet::hierarchicalEditorSlot);
    connect(m_grid, &ZylCartoMainTable::showScenarioChooserSignal, this,
            &ZylCartoSpreadsheet::showScenarioChooserSlot);
    connect(m_grid, &ZylCartoMainTable::scenarioShowerSignal, this, &ZylCartoSpreadsheet::seeScenarioSlot);
    connect(m_grid, &ZylCartoMainTable::scenarioSupressorSignal, this,
            &ZylCartoSpreadsheet::showScenarioSupressorSlot);
}

void ZylCartoSpreadsheet::itemSelectionChangedSlot()
{
    ZylSpreadSheet::itemSelectionChangedSlot();
}

// ---------------------------------------------------------------- scenario links

// After the unlink dialog: counted by the cell's lines, wherever another
// session's save put them.
void ZylCartoSpreadsheet::linkSLot(int row, int column)
{
    if (!ZylCartoLinkCounts::refresh(table, ZylCurrentSession::currentAnalyseId().toInt(), QRect(column, row, 1, 1)))
        qCWarning(lcMap) << "the scenario ties of the cell" << row << column << "were not counted";
    forgetUntiedAt(row, column);
}

ZylCartoCellLines ZylCartoSpreadsheet::cellLines(int row, int column) const
{
    return ZylCartoCellLines{m_rowIds.value(row, 0), m_columnIds.value(column, 0)};
}

bool ZylCartoSpreadsheet::cellPlace(const ZylCartoCellLines &lines, int *row, int *column) const
{
    if (lines.row == 0 || lines.column == 0)
        return false;
    const int r = m_rowIds.indexOf(lines.row);
    const int c = m_columnIds.indexOf(lines.column);
    if (r < 0 || c < 0)
        return false;
    *row = r;
    *column = c;
    return true;
}

QString ZylCartoSpreadsheet::cellName(int row, int column) const
{
    const QString danger = bandText(true, row, false);
    const QString system = bandText(false, column, false);
    QString name = tr("ligne %1, colonne %2").arg(row + 1).arg(column + 1);
    if (!danger.isEmpty() || !system.isEmpty())
        name += QStringLiteral(" (%1 / %2)").arg(danger, system);
    return name;
}

void ZylCartoSpreadsheet::recalculateAssociationSlot()
{
    qCDebug(lcMap, "recalculateAssociationSlot()");
    // Counts only: a tie another session made since the read, counted now,
    // stays that session's, and a cut or deletion of its cell asks about it.
    if (!ZylCartoLinkCounts::refreshFromScenarios(table, ZylCurrentSession::currentAnalyseId().toInt()))
        qCWarning(lcMap) << "the scenario ties were not recounted";
}

void ZylCartoSpreadsheet::recalculateLinkSlot()
{
    if (!ZylCartoLinkCounts::refreshFilled(table, ZylCurrentSession::currentAnalyseId().toInt()))
        qCWarning(lcMap) << "the scenario ties were not recounted";
}

// ---------------------------------------------------------------- edits and commands

void ZylCartoSpreadsheet::recount()
{
    m_grid->countCellTypes(table->rowCount(), table->columnCount());
}

bool ZylCartoSpreadsheet::isFirstLevelHeader(int row, int column)
{
    return (row == 0 && column >= kBand) || (column == 0 && row >= kBand);
}

void ZylCartoSpreadsheet::cellDataChangedSlot(int row, int column, QString &oldText, QString &newText)
{
    ZylSpreadSheet::cellDataChangedSlot(row, column, oldText, newText);
    if (isFirstLevelHeader(row, column))
        openIndexWindow(true);
}

void ZylCartoSpreadsheet::cut()
{
    undoStack->push(new ZylCartoCutCommand(table, &m_tieSteps));
    recount();
}

void ZylCartoSpreadsheet::cutSlot(QMimeData &)
{
    cut();
}

void ZylCartoSpreadsheet::paste()
{
    undoStack->push(new ZylCartoPasteCommand(table));
}

void ZylCartoSpreadsheet::deleteContents()
{
    undoStack->push(new ZylCartoDeleteContents(table, &m_tieSteps));
    recount();
}

void ZylCartoSpreadsheet::dragDropSlot(const QMimeData &data, int row, int column)
{
    // A cancelled or empty placement leaves no undo entry.
    auto confirm = [this](const QString &title, const QString &text) { return confirmPlacement(title, text); };
    if (data.hasFormat(QStringLiteral("bdd-danger"))) {
        auto *command = new DragFromBddDangerToCartoSDChanged(table, data, row, column, confirm);
        pushPlacement(command, command->changes().isEmpty());
        return;
    }
    if (data.hasFormat(QStringLiteral("bdd-systeme"))) {
        auto *command = new DragFromBddSystemeToCartoSDChanged(table, data, row, column, confirm);
        pushPlacement(command, command->changes().isEmpty());
        return;
    }
    if (data.hasFormat(QString::fromLatin1(ZylBaseTableWidget::CellFormat)))
        undoStack->push(new ZylCartoDragDropCommand(table, this, data, row, column));
}

void ZylCartoSpreadsheet::pushPlacement(QUndoCommand *command, bool isEmpty)
{
    if (isEmpty) {
        delete command;
        return;
    }
    undoStack->push(command);
}

bool ZylCartoSpreadsheet::confirmPlacement(const QString &title, const QString &text)
{
    return DragFromBddDangerToCartoSDChanged::askWithMessageBox(table, title, text);
}

void ZylCartoSpreadsheet::deleteEntireRows()
{
    const QRect range = table->selectedRange();
    // Without a selection there is nothing to delete (not row 0).
    if (range.height() < 1)
        return;
    if (range.top() < kBand) {
        refuseBandDeletion();
        return;
    }
    if (!confirmLinesBeyondSelection(Qt::Vertical, range.top(), range.height()))
        return;
    // The command takes the lines' sizes at 100 % with them, and gives them back.
    undoStack->push(new DeleteCartoEntireRows(table, range.top(), range.height(), &m_rowIds, &referenceRowHeights));
    recount();
}

void ZylCartoSpreadsheet::deleteEntireColumns()
{
    const QRect range = table->selectedRange();
    if (range.width() < 1)
        return;
    if (range.left() < kBand) {
        refuseBandDeletion();
        return;
    }
    if (!confirmLinesBeyondSelection(Qt::Horizontal, range.left(), range.width()))
        return;
    undoStack->push(
        new DeleteCartoEntireColumns(table, range.left(), range.width(), &m_columnIds, &referenceColumnWidths));
    recount();
}

// The header bands hold the first-level names, the counters and the danger
// titles: lines moving into them would take the counters' texts.
void ZylCartoSpreadsheet::refuseBandDeletion()
{
    auto *box = new QMessageBox(QMessageBox::Information, tr("Suppression impossible"),
                                tr("Les trois premières lignes et les trois premières colonnes de la cartographie "
                                   "portent ses en-têtes et ses compteurs : elles ne peuvent pas être supprimées."),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
}

// Every insertion (menu, shortcut, grid and band menus) comes here: a map
// past the largest would be saved, then never opened again, by the page as by
// the project-file import.
void ZylCartoSpreadsheet::refuseLargerMap(Qt::Orientation orientation)
{
    const QString text =
        orientation == Qt::Vertical
            ? tr("La cartographie a %1 lignes et %2 colonnes ; une ligne de plus dépasserait la plus grande que le "
                 "programme enregistre et ouvre à nouveau (%3 lignes ou colonnes, %4 cellules au plus) : la ligne "
                 "n'est pas insérée.")
            : tr("La cartographie a %1 lignes et %2 colonnes ; une colonne de plus dépasserait la plus grande que le "
                 "programme enregistre et ouvre à nouveau (%3 lignes ou colonnes, %4 cellules au plus) : la colonne "
                 "n'est pas insérée.");
    auto *box = new QMessageBox(QMessageBox::Information, tr("Insertion impossible"),
                                text.arg(table->rowCount())
                                    .arg(table->columnCount())
                                    .arg(ZylCartoExtent::kMaxLines)
                                    .arg(ZylCartoExtent::kMaxCells),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
}

void ZylCartoSpreadsheet::insertRows()
{
    const QRect range = table->selectedRange();
    // The header rows take no insertion, nor does an empty selection.
    if (range.isEmpty() || range.intersects(QRect(0, 0, table->columnCount(), kBand)))
        return;
    if (!ZylCartoExtent::fits(qint64(table->rowCount()) + 1, table->columnCount())) {
        refuseLargerMap(Qt::Vertical);
        return;
    }
    // The new row comes below the selection's top row.
    undoStack->push(new InsertCartoRowsCommand(table, range.top(), 1, &m_rowIds, &referenceRowHeights));
    referenceLinesInserted(Qt::Vertical, range.top() + 1, 1);
    recount();
}

void ZylCartoSpreadsheet::insertColumns()
{
    const QRect range = table->selectedRange();
    if (range.isEmpty() || range.intersects(QRect(0, 0, kBand, table->rowCount())))
        return;
    if (!ZylCartoExtent::fits(table->rowCount(), qint64(table->columnCount()) + 1)) {
        refuseLargerMap(Qt::Horizontal);
        return;
    }
    undoStack->push(new InsertCartoColumnsCommand(table, range.left(), 1, &m_columnIds, &referenceColumnWidths));
    referenceLinesInserted(Qt::Horizontal, range.left() + 1, 1);
    recount();
}

void ZylCartoSpreadsheet::insertCommentaire()
{
    undoStack->push(new CommentaireCartoChanged(m_grid, table->selectedRange(), 1));
}

void ZylCartoSpreadsheet::removeCommentaire()
{
    undoStack->push(new CommentaireCartoChanged(m_grid, table->selectedRange(), 0));
}

// ---------------------------------------------------------------- leaving the page

bool ZylCartoSpreadsheet::callMainWindow(const char *member)
{
    QWidget *host = window();
    if (host == this)
        return false;
    const QByteArray signature = QMetaObject::normalizedSignature(QByteArray(member).append("()").constData());
    if (host->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(host, member, Qt::DirectConnection);
}

// The map is loaded again when the page is next shown: leaving after a failed
// save loses the changes, so the user chooses.
void ZylCartoSpreadsheet::closeRequired()
{
    if (!leavePage())
        return;
    callMainWindow("loadCartoPageSignal");
    callMainWindow("showMainApp");
}

void ZylCartoSpreadsheet::tab_scenariosSlot()
{
    if (!leavePage())
        return;
    callMainWindow("createGetShowScenarios");
}

bool ZylCartoSpreadsheet::leavePage()
{
    // Left open, the index window would write its lists after the map's, or
    // drop them once another analysis is open.
    if (!closeIndexWindow())
        return false;
    Saved saved = Saved::Done;
    return ZylPageLeave::leaveWidgetPage(
        this,
        [this, &saved] {
            saved = saveChanges(true);
            return saved == Saved::Done;
        },
        // Refused (the analysis gone, the rights taken): the question says
        // why, every time the user leaves, and nothing says it before.
        [this, &saved] { return saved != Saved::Cancelled && confirmLeaveAfterFailedSave(); });
}

bool ZylCartoSpreadsheet::confirmLeaveAfterFailedSave()
{
    return ZylPageLeave::askLeaveAnyway(windowTitle(), this);
}
