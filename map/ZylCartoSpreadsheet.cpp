#include "ZylCartoSpreadsheet.h"

#include "CommentaireCartoChanged.h"
#include "DataChanged.h"
#include "DeleteCartoEntireColumns.h"
#include "DeleteCartoEntireRows.h"
#include "DragFromBddDangerToCartoSDChanged.h"
#include "DragFromBddSystemeToCartoSDChanged.h"
#include "InsertCartoColumnsCommand.h"
#include "InsertCartoRowsCommand.h"
#include "ZylAssociatedScenarioWidget.h"
#include "ZylBddCartoManager.h"
#include "ZylBddCartoTies.h"
#include "ZylBddGridTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylCartoCellFormat.h"
#include "ZylCartoCutCommand.h"
#include "ZylCartoDeleteContents.h"
#include "ZylCartoDragDropCommand.h"
#include "ZylCartoLinkCounts.h"
#include "ZylCartoPasteCommand.h"
#include "ZylCartoMainTable.h"
#include "ZylContentScale.h"
#include "ZylCurrentSession.h"
#include "ZylDelegateForExport.h"
#include "ZylExtendedItem.h"
#include "ZylPageHost.h"
#include "ZylPageLeave.h"
#include "ZylLinkScenarioWidget.h"
#include "ZylSupressAssociatedScenarioWidget.h"

#include <QAction>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QSet>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcMap, "quorvane.map", QtInfoMsg)

namespace {

const int kBand = 3;
const int kDefaultColumnWidth = 100;
const int kDefaultRowHeight = 30;

const char *const kIndexPage = "qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml";
const char *const kNewScenarioPage = "qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml";
const char *const kImagePrefix = ":/Components/images/qmlcomponents/images/";

int codeFromAlignment(int alignment)
{
    if (alignment & Qt::AlignHCenter)
        return 1;
    if (alignment & Qt::AlignRight)
        return 2;
    return 0;
}

bool isFirstLevelHeader(int row, int column)
{
    return (row == 0 && column >= kBand) || (column == 0 && row >= kBand);
}

QIcon icon(const char *name)
{
    return QIcon(QLatin1String(kImagePrefix) + QLatin1String(name));
}

// The stored text forms of fonts and colours, each worked out once per save:
// most cells of a map share a few of them.
class FormatTexts
{
public:
    QString fontText(const QFont &font)
    {
        auto found = m_fonts.constFind(font);
        if (found == m_fonts.constEnd())
            found = m_fonts.insert(font, font.toString());
        return *found;
    }
    QString colorName(const QBrush &brush)
    {
        const QRgb rgb = brush.color().rgb();
        auto found = m_colors.constFind(rgb);
        if (found == m_colors.constEnd())
            found = m_colors.insert(rgb, brush.color().name());
        return *found;
    }

private:
    QHash<QFont, QString> m_fonts;
    QHash<QRgb, QString> m_colors;
};

ZylCartoCell recordFromItem(const QTableWidgetItem &cell, int row, int column, FormatTexts &formats)
{
    ZylCartoCell record;
    record.setValue(cell.data(Qt::EditRole));
    record.setRow(row);
    record.setColumn(column);
    record.setFontText(formats.fontText(qvariant_cast<QFont>(cell.data(Qt::FontRole))));
    record.setForegroundName(formats.colorName(qvariant_cast<QBrush>(cell.data(Qt::ForegroundRole))));
    record.setAlignment(codeFromAlignment(cell.data(Qt::TextAlignmentRole).toInt()));
    ZylCartoCellFormat::setFill(record, cell.data(ZylExtendedItem::FillColorRole).value<QColor>());
    record.setBorderLeft(cell.data(ZylExtendedItem::BorderLeftRole).toBool());
    record.setBorderRight(cell.data(ZylExtendedItem::BorderRightRole).toBool());
    record.setBorderTop(cell.data(ZylExtendedItem::BorderTopRole).toBool());
    record.setBorderBottom(cell.data(ZylExtendedItem::BorderBottomRole).toBool());
    record.setBorderAll(cell.data(ZylExtendedItem::BorderAllRole).toBool());
    record.setBorderWidth(cell.data(ZylExtendedItem::BorderWidthRole).toFloat());
    record.setSousSysteme(cell.data(ZylExtendedItem::Note2Role).toString());
    record.setItemRisque(cell.data(ZylExtendedItem::Note3Role).toString());
    record.setSituationRisque(cell.data(ZylExtendedItem::Note4Role).toString());
    record.setRemarque(cell.data(ZylExtendedItem::Note1Role).toString());
    return record;
}

} // namespace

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
    // Leaving the program keeps the map, unless the page holds none of the current analysis.
    writeMap();
    // The stack outlives this part of the page: its last signals must not reach the base's slots.
    undoStack->disconnect();
}

void ZylCartoSpreadsheet::connectGrid()
{
    connectTable();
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

// ---------------------------------------------------------------- actions, menus, tool bar

void ZylCartoSpreadsheet::createActions()
{
    ZylSpreadSheet::createActions();
    backAction->setText(tr("&Revenir à la page Cartographie des SD"));

    auto make = [this](QAction *&action, const QIcon &image, const QString &text, void (ZylCartoSpreadsheet::*slot)()) {
        action = new QAction(image, text, this);
        connect(action, &QAction::triggered, this, slot);
    };
    make(chooserAction, QIcon(), tr("Associer un Scénario existant"), &ZylCartoSpreadsheet::showScenarioChooserSlot);
    make(suppressorAction, QIcon(), tr("Supprimer un Scénario associé"),
         &ZylCartoSpreadsheet::showScenarioSupressorSlot);
    make(showerAction, QIcon(), tr("Voir les Scénarios associés"), &ZylCartoSpreadsheet::seeScenarioSlot);
    make(newScenarioAction, QIcon(), tr("Associer un nouveau scénario"), &ZylCartoSpreadsheet::hierarchicalEditorSlot);
    make(indexAction, icon("icon-index-white.png"), tr("Afficher les Index"), &ZylCartoSpreadsheet::indexSlot);
    make(systemeBaseAction, icon("icon-bdd-systeme-white.png"), tr("Afficher la base système"),
         &ZylCartoSpreadsheet::systemeSlot);
    make(dangerBaseAction, icon("icon-bdd-danger-white.png"), tr("Afficher la base des Dangers"),
         &ZylCartoSpreadsheet::dangerSlot);
    make(acceptabiliteAction, icon("icon-echelle-acceptibilite-white.png"),
         tr("Afficher le Référentiel d'Acceptabilité"), &ZylCartoSpreadsheet::ref_acceptabiliteSlot);
    make(scenarioTableAction, icon("icon-scenario-white.png"), tr("Afficher le tableau des Scénarios"),
         &ZylCartoSpreadsheet::tab_scenariosSlot);
    make(denombrement1Action, QIcon(), tr("Par Dangers Génériques et par Système"),
         &ZylCartoSpreadsheet::denombrementLevel1OpenSlot);
    make(denombrement2Action, QIcon(), tr("Par Dangers Spécifiques et par Sous-systèmes"),
         &ZylCartoSpreadsheet::denombrementLevel2OpenSlot);
}

void ZylCartoSpreadsheet::createMenus()
{
    ZylSpreadSheet::createMenus();
    QMenu *scenarios = menuBar->addMenu(tr("Scénarios"));
    scenarios->addActions({newScenarioAction, chooserAction, showerAction, suppressorAction});
    QMenu *counts = menuBar->addMenu(tr("Dénombrement"));
    counts->addActions({denombrement1Action, denombrement2Action});
}

void ZylCartoSpreadsheet::createToolBar()
{
    ZylSpreadSheet::createToolBar();
    auto *spacer = new QLabel(menuToolBar);
    spacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    spacer->setFixedWidth(45);
    menuToolBar->addWidget(spacer);
    for (QAction *action : {indexAction, systemeBaseAction, dangerBaseAction, acceptabiliteAction, scenarioTableAction}) {
        menuToolBar->addAction(action);
        menuToolBar->addSeparator();
    }
}

void ZylCartoSpreadsheet::itemSelectionChangedSlot()
{
    ZylSpreadSheet::itemSelectionChangedSlot();
}

// ---------------------------------------------------------------- loading

bool ZylCartoSpreadsheet::holdsCurrentMap() const
{
    return m_heldAnalyse >= 0 && m_heldAnalyse == ZylCurrentSession::currentAnalyseId().toInt();
}

void ZylCartoSpreadsheet::fillFromRecord(int row, int column, const ZylCartoCell &record, ZylCartoCellFormat &format)
{
    ZylExtendedItem *cell = format.newItem(record);
    // The counters and the danger column titles are computed or fixed.
    if ((row == 1 || row == 2) && column < kBand)
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (row >= kBand && column >= kBand) {
        const int count = m_loadCounts.value(qMakePair(row, column), 0);
        cell->setData(ZylExtendedItem::PageIntRole, count > 0 ? count : -1);
    }
    table->setItem(row, column, cell);
}

bool ZylCartoSpreadsheet::populateFromBdd()
{
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    m_grid->stopCounting();
    undoStack->clear();
    table->clearContents();
    m_grid->clearAllSpans();
    m_heldAnalyse = -1;

    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    const ZylBddCartoManager::CartoGrid cells =
        idAnalyse >= 0 ? ZylBddCartoManager::getCartoCells(idAnalyse) : ZylBddCartoManager::CartoGrid();
    if (cells.isEmpty()) {
        qCWarning(lcMap) << "no map to load for the analysis" << idAnalyse;
        table->setRowCount(0);
        table->setColumnCount(0);
        return false;
    }
    const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(idAnalyse);
    const QVector<ZylCartoHeaderSize> heights = ZylBddCartoManager::getCartoVheaders(idAnalyse);
    const QVector<ZylCartoSpanRect> spans = ZylBddCartoManager::getCartoSpans(idAnalyse);

    const int rows = cells.size();
    const int columns = cells.first().size();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    for (const ZylCartoSpanRect &span : spans) {
        const QRect block(QPoint(span.topLeftX(), span.topLeftY()), QPoint(span.bottomRightX(), span.bottomRightY()));
        // A stored block must lie in the grid: anything else is skipped, not stretched.
        if (block.isValid() && QRect(0, 0, columns, rows).contains(block))
            m_grid->spanWithoutCells(block.top(), block.left(), block.height(), block.width());
    }

    // One grouped count for every situation cell.
    if (!ZylBddCartoTies::counts(idAnalyse, &m_loadCounts))
        qCWarning(lcMap) << "the scenario ties of the analysis" << idAnalyse << "were not counted";
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    table->setUpdatesEnabled(false);
    ZylCartoCellFormat format;
    for (int i = 0; i < rows; ++i) {
        const QVector<ZylCartoCell> &line = cells.at(i);
        for (int j = 0; j < line.size() && j < columns; ++j)
            fillFromRecord(i, j, line.at(j), format);
    }
    model->blockSignals(blocked);
    m_loadCounts.clear();
    emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    table->setUpdatesEnabled(true);

    // Missing size records leave their lines at the default size.
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, c < widths.size() ? widths.at(c).width() : kDefaultColumnWidth);
    for (int r = 0; r < rows; ++r)
        table->setRowHeight(r, r < heights.size() ? heights.at(r).height() : kDefaultRowHeight);
    saveColumnWidths();
    saveRowHeights();

    connect(table, &QTableWidget::cellChanged, m_grid, &ZylCartoMainTable::countCellTypes);
    m_grid->countCellTypes(rows, columns);
    m_heldAnalyse = idAnalyse;
    return true;
}

void ZylCartoSpreadsheet::createEmptyTable(int rows, int columns)
{
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    m_grid->stopCounting();
    undoStack->clear();
    m_grid->clearAllSpans();
    table->clearContents();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table->itemOrCreate(r, c);
    ZylCartoLinkCounts::refresh(table, ZylCurrentSession::currentAnalyseId().toInt());
    connect(table, &QTableWidget::cellChanged, m_grid, &ZylCartoMainTable::countCellTypes);
    m_grid->countCellTypes(rows, columns);
    // An empty map made for the current analysis replaces its map at the next save.
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    if (idAnalyse >= 0)
        m_heldAnalyse = idAnalyse;
}

// ---------------------------------------------------------------- saving

// False only when a map of the current analysis could not be written; a page
// that holds no such map has nothing to write.
bool ZylCartoSpreadsheet::saveToBdd()
{
    return !holdsCurrentMap() || writeMap();
}

bool ZylCartoSpreadsheet::writeMap()
{
    qCDebug(lcMap, "void ZylCartoSpreadsheet::saveToBdd()");
    if (!holdsCurrentMap()) {
        qCDebug(lcMap) << "the page holds no map of the current analysis: nothing written";
        return false;
    }
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    ZylBddCartoManager::CartoGrid cells;
    cells.reserve(rows);
    FormatTexts formats;
    for (int r = 0; r < rows; ++r) {
        QVector<ZylCartoCell> line;
        line.reserve(columns);
        for (int c = 0; c < columns; ++c)
            line.append(recordFromItem(*table->itemOrCreate(r, c), r, c, formats));
        cells.append(line);
    }
    QVector<ZylCartoHeaderSize> widths;
    for (int c = 0; c < columns; ++c)
        widths.append(ZylCartoHeaderSize(table->columnWidth(c), 0, c));
    QVector<ZylCartoHeaderSize> heights;
    for (int r = 0; r < rows; ++r)
        heights.append(ZylCartoHeaderSize(0, table->rowHeight(r), r));
    QVector<ZylCartoSpanRect> spans;
    for (const QRect &block : table->getAllSpanedCells())
        spans.append(ZylCartoSpanRect(block.left(), block.top(), block.right(), block.bottom()));

    ZylBddGridTransaction transaction;
    const bool ok = ZylBddCartoManager::saveCarto(cells, widths, heights, spans) && writeIndexes();
    if (!ok)
        qCWarning(lcMap) << "the map of the analysis" << m_heldAnalyse << "was not written";
    return transaction.finish(ok);
}

QStringList ZylCartoSpreadsheet::headerNames(bool dangers) const
{
    QStringList names;
    QSet<QString> seen;
    const int count = dangers ? table->rowCount() : table->columnCount();
    for (int i = kBand; i < count; ++i) {
        const int row = dangers ? i : 0;
        const int column = dangers ? 0 : i;
        // A cell inside a merged block speaks with the block's top-left cell.
        const QRect block = table->cellBlock(row, column);
        const QTableWidgetItem *cell = table->item(block.top(), block.left());
        const QString text = cell ? cell->text() : QString();
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            names << text;
        }
    }
    return names;
}

QStringList ZylCartoSpreadsheet::dangerNames() const
{
    return headerNames(true);
}

QStringList ZylCartoSpreadsheet::systemNames() const
{
    return headerNames(false);
}

bool ZylCartoSpreadsheet::writeIndexes()
{
    return ZylBddIndexDangerManager::updateFromCarto(dangerNames())
           && ZylBddIndexSystemeManager::updateFromCarto(systemNames());
}

bool ZylCartoSpreadsheet::saveIndexes()
{
    if (!holdsCurrentMap())
        return false;
    ZylBddGridTransaction transaction;
    return transaction.finish(writeIndexes());
}

// ---------------------------------------------------------------- scenario links

void ZylCartoSpreadsheet::linkSLot(int row, int column)
{
    if (QTableWidgetItem *cell = table->itemOrCreate(row, column))
        cell->setData(ZylExtendedItem::PageIntRole,
                      ZylBddCartoTies::countAt(ZylCurrentSession::currentAnalyseId().toInt(), row, column));
}

void ZylCartoSpreadsheet::recalculateAssociationSlot()
{
    qCDebug(lcMap, "recalculateAssociationSlot()");
    if (!ZylCartoLinkCounts::refreshFromScenarios(table, ZylCurrentSession::currentAnalyseId().toInt()))
        qCWarning(lcMap) << "the scenario ties were not recounted";
}

void ZylCartoSpreadsheet::recalculateLinkSlot()
{
    if (!ZylCartoLinkCounts::refreshFilled(table, ZylCurrentSession::currentAnalyseId().toInt()))
        qCWarning(lcMap) << "the scenario ties were not recounted";
}

bool ZylCartoSpreadsheet::pushTieCommand(QUndoCommand *command)
{
    // A command that could not write its ties makes itself obsolete and the stack drops it.
    const int before = undoStack->index();
    undoStack->push(command);
    if (undoStack->index() > before)
        return true;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Scénarios"),
                                tr("Les liens des scénarios n'ont pas pu être mis à jour : la carte n'a pas été "
                                   "modifiée."),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
    return false;
}

// ---------------------------------------------------------------- edits and commands

void ZylCartoSpreadsheet::recount()
{
    m_grid->countCellTypes(table->rowCount(), table->columnCount());
}

void ZylCartoSpreadsheet::cellDataChangedSlot(int row, int column, QString &oldText, QString &newText)
{
    ZylSpreadSheet::cellDataChangedSlot(row, column, oldText, newText);
    if (isFirstLevelHeader(row, column))
        indexSlot();
}

void ZylCartoSpreadsheet::cut()
{
    pushTieCommand(new ZylCartoCutCommand(table));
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
    pushTieCommand(new ZylCartoDeleteContents(table));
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
    if (pushTieCommand(new DeleteCartoEntireRows(table, range.top(), range.height())))
        referenceLinesRemoved(Qt::Vertical, range.top(), range.height());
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
    if (pushTieCommand(new DeleteCartoEntireColumns(table, range.left(), range.width())))
        referenceLinesRemoved(Qt::Horizontal, range.left(), range.width());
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

void ZylCartoSpreadsheet::insertRows()
{
    const QRect range = table->selectedRange();
    // The header rows take no insertion, nor does an empty selection.
    if (range.isEmpty() || range.intersects(QRect(0, 0, table->columnCount(), kBand)))
        return;
    // The new row comes below the selection's top row.
    if (pushTieCommand(new InsertCartoRowsCommand(table, range.top(), 1)))
        referenceLinesInserted(Qt::Vertical, range.top() + 1, 1);
    recount();
}

void ZylCartoSpreadsheet::insertColumns()
{
    const QRect range = table->selectedRange();
    if (range.isEmpty() || range.intersects(QRect(0, 0, kBand, table->rowCount())))
        return;
    if (pushTieCommand(new InsertCartoColumnsCommand(table, range.left(), 1)))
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
    return ZylPageLeave::leaveWidgetPage(
        this, [this] { return saveToBdd(); }, [this] { return confirmLeaveAfterFailedSave(); });
}

bool ZylCartoSpreadsheet::confirmLeaveAfterFailedSave()
{
    return ZylPageLeave::askDropEdits(tr("La cartographie n'a pas pu être enregistrée.\n\n"
                                         "En quittant la page maintenant, ses modifications seront perdues."),
                                      tr("Quitter la page quand même"), this);
}

// ---------------------------------------------------------------- windows

void ZylCartoSpreadsheet::runModal(QDialog *dialog)
{
    dialog->exec();
}

void ZylCartoSpreadsheet::showWindow(QWidget *window)
{
    window->show();
}

void ZylCartoSpreadsheet::indexSlot()
{
    saveIndexes();
    auto *view = new QQuickView;
    // Editable exactly when the main window's pages are, as the other windows.
    view->rootContext()->setContextProperty(QStringLiteral("editable"), ZylContentScale::editable());
    view->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"),
                                            QVariant::fromValue(ZylContentScale::contentScaleFactor()));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QLatin1String(kIndexPage)));
    QWidget *container = QWidget::createWindowContainer(view, this, Qt::Window);
    // The main window's navigation is not in this window: the page's back
    // button closes it.
    QQuickItem *root = view->rootObject();
    if (root && root->metaObject()->indexOfSignal("closeRequested()") >= 0) {
        root->setProperty("ownWindow", true);
        connect(root, SIGNAL(closeRequested()), container, SLOT(close()));
    }
    container->setMinimumSize(800, 600);
    container->setAttribute(Qt::WA_DeleteOnClose);
    container->setWindowModality(Qt::WindowModal);
    ZylPageLeave::guardWindow(container, view);
    showWindow(container);
}

void ZylCartoSpreadsheet::openTreePage(int base)
{
    // The window that holds the pages makes them: the map does not link them.
    ZylPageHost *host = ZylPageHost::instance();
    QWidget *page = host ? host->newTreePage(ZylPageHost::TreeBase(base), this) : nullptr;
    if (!page)
        return;
    page->setWindowFlags(Qt::Window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setMinimumSize(800, 600);
    showWindow(page);
}

void ZylCartoSpreadsheet::systemeSlot()
{
    openTreePage(ZylPageHost::SystemeBase);
}

void ZylCartoSpreadsheet::dangerSlot()
{
    openTreePage(ZylPageHost::DangerBase);
}

void ZylCartoSpreadsheet::cibles_impactSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylCiblesImpact.qml"));
}

void ZylCartoSpreadsheet::echelle_graviteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylGravite.qml"));
}

void ZylCartoSpreadsheet::ref_acceptabiliteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylAcceptabilite.qml"));
}

void ZylCartoSpreadsheet::echelle_vraisemblanceSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylVraisemblance.qml"));
}

void ZylCartoSpreadsheet::criticiteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylCriticite.qml"));
}

void ZylCartoSpreadsheet::financementSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylFinancement.qml"));
}

void ZylCartoSpreadsheet::denombrementLevel1OpenSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel1.qml"));
}

void ZylCartoSpreadsheet::denombrementLevel2OpenSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylDenombrementLevel2.qml"));
}

// Scenarios are tied to hazardous situations only: a header cell takes none.
bool ZylCartoSpreadsheet::linkTarget(int *row, int *column) const
{
    const QRect range = table->selectedRange();
    *row = range.top();
    *column = range.left();
    return !range.isEmpty() && *row >= kBand && *column >= kBand;
}

void ZylCartoSpreadsheet::showScenarioChooserSlot()
{
    int row = -1;
    int column = -1;
    if (!linkTarget(&row, &column))
        return;
    auto *dialog = new ZylLinkScenarioWidget(column, row, this);
    connect(dialog, &ZylLinkScenarioWidget::recalculateLinkSignal, this, &ZylCartoSpreadsheet::recalculateLinkSlot);
    dialog->populateFromBdd();
    runModal(dialog);
}

void ZylCartoSpreadsheet::showScenarioSupressorSlot()
{
    int row = -1;
    int column = -1;
    if (!linkTarget(&row, &column))
        return;
    auto *dialog = new ZylSupressAssociatedScenarioWidget(column, row, this);
    connect(dialog, &ZylSupressAssociatedScenarioWidget::newLinkSignal, this, &ZylCartoSpreadsheet::linkSLot);
    dialog->populateFromBdd();
    showWindow(dialog);
}

void ZylCartoSpreadsheet::seeScenarioSlot()
{
    int row = -1;
    int column = -1;
    if (!linkTarget(&row, &column))
        return;
    auto *dialog = new ZylAssociatedScenarioWidget(column, row, this);
    dialog->populateFromBdd();
    runModal(dialog);
}

void ZylCartoSpreadsheet::hierarchicalEditorSlot()
{
    int row = -1;
    int column = -1;
    if (!linkTarget(&row, &column))
        return;
    auto *editor = new QQuickWidget;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowFlags(editor->windowFlags() | Qt::WindowStaysOnTopHint);
    editor->setMinimumSize(950, 650);
    editor->setResizeMode(QQuickWidget::SizeRootObjectToView);
    editor->setWindowTitle(tr("Associer un nouveau scénario"));
    QQmlContext *context = editor->rootContext();
    const QVariant scale = QVariant::fromValue(ZylContentScale::contentScaleFactor());
    context->setContextProperty(QStringLiteral("contentScaleFactor"), scale);
    context->setContextProperty(QStringLiteral("associationCartoRow"), row);
    context->setContextProperty(QStringLiteral("associationCartoColumn"), column);
    editor->setSource(QUrl(QLatin1String(kNewScenarioPage)));
    QQuickItem *root = editor->rootObject();
    if (root && root->metaObject()->indexOfSignal("close()") >= 0)
        connect(root, SIGNAL(close()), editor, SLOT(close()));
    QPointer<QQuickWidget> shown = editor;
    showWindow(editor);
    if (shown)
        shown->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), scale);
}

// ---------------------------------------------------------------- export and print

void ZylCartoSpreadsheet::previewExport(QTableView &view, QString &type)
{
    openPreviewExport(view, type);
}

void ZylCartoSpreadsheet::exportationSlot(QString type)
{
    QTableView view(this);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setModel(table->model());
    view.setItemDelegate(new ZylDelegateForExport(table, &view));
    view.setShowGrid(false);
    view.setWordWrap(true);
    view.horizontalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < table->columnCount(); ++c)
        view.setColumnWidth(c, table->columnWidth(c));
    for (int r = 0; r < table->rowCount(); ++r)
        view.setRowHeight(r, table->rowHeight(r));
    for (const QRect &block : table->getAllSpanedCells())
        view.setSpan(block.top(), block.left(), block.height(), block.width());
    previewExport(view, type);
}
