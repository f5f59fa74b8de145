#include "ZylSpreadSheet.h"

#include "ChangeBorderType.h"
#include "ChangeCellsAlignment.h"
#include "ChangeCellsFont.h"
#include "ChangeCellsForeground.h"
#include "ChangeSpan.h"
#include "ChangeUnspan.h"
#include "CutCommand.h"
#include "DataChanged.h"
#include "DeleteContents.h"
#include "DeleteEntireColumns.h"
#include "DeleteEntireRows.h"
#include "DragDropCommand.h"
#include "InsertColumnsCommand.h"
#include "InsertRowsCommand.h"
#include "PasteCommand.h"
#include "RowsColsWidget.h"
#include "ZylBaseTableWidget.h"
#include "ZylContentScale.h"
#include "ZylNativePrinter.h"
#include "ZylPageLeave.h"
#include "ZylPageSizeCommand.h"
#include "ZylWindowPlacement.h"
#include "ZylXlsxCsvXls.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickView>
#include <QScreen>
#include <QTableView>
#include <QSet>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

ZylSpreadSheet::ZylSpreadSheet(QWidget *parent)
    : QWidget(parent)
    , title(QString())
    , iconPath(QStringLiteral(":/Components/images/qmlcomponents/images/icon-carto-white.png"))
{
}

ZylSpreadSheet::~ZylSpreadSheet()
{
    // The stack empties itself, and says so, when the children are deleted
    // after this destructor: by then this page is gone.
    if (undoStack)
        disconnect(undoStack, nullptr, this, nullptr);
    qDeleteAll(m_subMenus);
}

// ---------------------------------------------------------------- frame

QAction *ZylSpreadSheet::makeAction(const QString &text, const QString &shortcut)
{
    auto *action = new QAction(text, this);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

void ZylSpreadSheet::createActions()
{
    newTableAction = makeAction(tr("Créer un tableau vide"));
    connect(newTableAction, &QAction::triggered, this, &ZylSpreadSheet::openRowsColsAddWidget);
    backAction = makeAction(tr("&Retour"), tr("Ctrl+Q"));
    // What is still typed in a cell belongs to the page that is left.
    connect(backAction, &QAction::triggered, this, [this] {
        ZylPageLeave::commitOpenEditor(this);
        closeRequired();
    });

    pdfSinglePageAction = makeAction(tr("PDF"));
    connect(pdfSinglePageAction, &QAction::triggered, this, &ZylSpreadSheet::pdfSinglePageSlot);
    pdfMultiPageAction = makeAction(tr("PDF"));
    connect(pdfMultiPageAction, &QAction::triggered, this, &ZylSpreadSheet::pdfMultiPageSlot);
    printSinglePageAction = makeAction(tr("Imprimer"));
    connect(printSinglePageAction, &QAction::triggered, this, &ZylSpreadSheet::printSinglePageSlot);
    printMultiPageAction = makeAction(tr("Imprimer"));
    connect(printMultiPageAction, &QAction::triggered, this, &ZylSpreadSheet::printMultipageSlot);
    imageSinglePageAction = makeAction(tr("Image"));
    connect(imageSinglePageAction, &QAction::triggered, this, &ZylSpreadSheet::exportSinglePageSlot);
    imageMultiPageAction = makeAction(tr("Image"));
    connect(imageMultiPageAction, &QAction::triggered, this, &ZylSpreadSheet::exportMultiPageSlot);
    exportExcelAction = makeAction(tr("Excel"));
    connect(exportExcelAction, &QAction::triggered, this, &ZylSpreadSheet::exportToExcel);
    exportCsvAction = makeAction(tr("CSV"));
    connect(exportCsvAction, &QAction::triggered, this, &ZylSpreadSheet::exportToCsv);

    // The stack's own actions would prefix its English "Undo"/"Redo"; these
    // show the next command's own (French) text instead.
    undoAction = makeAction(tr("Annuler"), tr("Ctrl+Z"));
    undoAction->setEnabled(undoStack->canUndo());
    connect(undoAction, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(undoStack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::undoTextChanged, this, [this](const QString &text) {
        undoAction->setText(text.isEmpty() ? tr("Annuler") : text);
    });
    redoAction = makeAction(tr("Rétablir"), tr("Ctrl+Y"));
    redoAction->setEnabled(undoStack->canRedo());
    connect(redoAction, &QAction::triggered, undoStack, &QUndoStack::redo);
    connect(undoStack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::redoTextChanged, this, [this](const QString &text) {
        redoAction->setText(text.isEmpty() ? tr("Rétablir") : text);
    });

    copyAction = makeAction(tr("&Copier"), tr("Ctrl+C"));
    connect(copyAction, &QAction::triggered, this, &ZylSpreadSheet::copy);
    cutAction = makeAction(tr("C&ouper"), tr("Ctrl+X"));
    connect(cutAction, &QAction::triggered, this, &ZylSpreadSheet::cut);
    pasteAction = makeAction(tr("&Coller"), tr("Ctrl+V"));
    connect(pasteAction, &QAction::triggered, this, &ZylSpreadSheet::paste);
    deleteAction = makeAction(tr("&Supprimer"), tr("Del"));
    connect(deleteAction, &QAction::triggered, this, &ZylSpreadSheet::deleteContents);
    deleteRowsAction = makeAction(tr("&Ligne(s)"), tr("Ctrl+Del"));
    connect(deleteRowsAction, &QAction::triggered, this, &ZylSpreadSheet::deleteEntireRows);
    deleteColumnsAction = makeAction(tr("C&olonne(s)"), tr("Ctrl+Shift+Del"));
    connect(deleteColumnsAction, &QAction::triggered, this, &ZylSpreadSheet::deleteEntireColumns);
    selectRowAction = makeAction(tr("Sélectionner la li&gne courante"));
    connect(selectRowAction, &QAction::triggered, table, &ZylBaseTableWidget::selectCurrentRow);
    selectColumnAction = makeAction(tr("Sélectionner la Co&lonne courante"));
    connect(selectColumnAction, &QAction::triggered, table, &ZylBaseTableWidget::selectCurrentColumn);
    selectAllAction = makeAction(tr("Tout sélectionner"), tr("Ctrl+A"));
    connect(selectAllAction, &QAction::triggered, table, &ZylBaseTableWidget::selectAll);
    insertRowsAction = makeAction(tr("Insérer &ligne(s)"), tr("Ctrl+Shift+R"));
    connect(insertRowsAction, &QAction::triggered, this, qOverload<>(&ZylSpreadSheet::insertRows));
    insertColumnsAction = makeAction(tr("Insérer &Colonnes"), tr("Ctrl+Shift+C"));
    connect(insertColumnsAction, &QAction::triggered, this, qOverload<>(&ZylSpreadSheet::insertColumns));
    fontAction = makeAction(tr("&Police.."));
    connect(fontAction, &QAction::triggered, this, &ZylSpreadSheet::font);

    alignLeftAction = makeAction(tr("&Gauche"));
    connect(alignLeftAction, &QAction::triggered, this, &ZylSpreadSheet::alignLeft);
    alignCenterAction = makeAction(tr("&Centre"));
    connect(alignCenterAction, &QAction::triggered, this, &ZylSpreadSheet::alignCenter);
    alignRightAction = makeAction(tr("&Droite"));
    connect(alignRightAction, &QAction::triggered, this, &ZylSpreadSheet::alignRight);
    auto *alignGroup = new QActionGroup(this);
    alignGroup->addAction(alignLeftAction);
    alignGroup->addAction(alignCenterAction);
    alignGroup->addAction(alignRightAction);
    foregroundAction = makeAction(tr("&Couleur du texte"));
    connect(foregroundAction, &QAction::triggered, this, &ZylSpreadSheet::foreground);

    borderLeftAction = makeAction(tr("&Gauche"));
    connect(borderLeftAction, &QAction::triggered, this, &ZylSpreadSheet::borderLeftSlot);
    borderRightAction = makeAction(tr("&Droite"));
    connect(borderRightAction, &QAction::triggered, this, &ZylSpreadSheet::borderRightSlot);
    borderTopAction = makeAction(tr("&Supérieure"));
    connect(borderTopAction, &QAction::triggered, this, &ZylSpreadSheet::borderTopSlot);
    borderBottomAction = makeAction(tr("&Inférieure"));
    connect(borderBottomAction, &QAction::triggered, this, &ZylSpreadSheet::borderBottomSlot);
    borderAllAction = makeAction(tr("&Toutes"));
    connect(borderAllAction, &QAction::triggered, this, &ZylSpreadSheet::borderAllSlot);
    borderNoneAction = makeAction(tr("&Aucune"));
    connect(borderNoneAction, &QAction::triggered, this, &ZylSpreadSheet::borderNoneSlot);
    auto *borderGroup = new QActionGroup(this);
    borderGroup->addAction(borderAllAction);
    borderGroup->addAction(borderNoneAction);
    borderWidth0_5Action = makeAction(tr("0.5"));
    connect(borderWidth0_5Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth0_5Slot);
    borderWidth1Action = makeAction(tr("1"));
    connect(borderWidth1Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth1Slot);
    borderWidth1_5Action = makeAction(tr("1.5"));
    connect(borderWidth1_5Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth1_5Slot);
    borderWidth2Action = makeAction(tr("2"));
    connect(borderWidth2Action, &QAction::triggered, this, &ZylSpreadSheet::borderWidth2Slot);

    fitAction = makeAction(tr("Tableau entièrement visible"));
    connect(fitAction, &QAction::triggered, this, &ZylSpreadSheet::resizeToViewPort);
    const struct {
        QAction **action;
        const char *text;
        void (ZylSpreadSheet::*slot)();
    } zooms[] = {
        {&zoom25Action, "25%", &ZylSpreadSheet::resizeTo25p},    {&zoom50Action, "50%", &ZylSpreadSheet::resizeTo50p},
        {&zoom75Action, "75%", &ZylSpreadSheet::resizeTo75p},    {&zoom100Action, "100%", &ZylSpreadSheet::resizeTo100p},
        {&zoom125Action, "125%", &ZylSpreadSheet::resizeTo125p}, {&zoom150Action, "150%", &ZylSpreadSheet::resizeTo150p},
        {&zoom175Action, "175%", &ZylSpreadSheet::resizeTo175p}, {&zoom200Action, "200%", &ZylSpreadSheet::resizeTo200p},
        {&zoom300Action, "300%", &ZylSpreadSheet::resizeTo300p},
    };
    for (const auto &zoom : zooms) {
        *zoom.action = makeAction(QString::fromLatin1(zoom.text));
        connect(*zoom.action, &QAction::triggered, this, zoom.slot);
    }

    fusionAction = makeAction(tr("Fusion"));
    connect(fusionAction, &QAction::triggered, this, &ZylSpreadSheet::fusion);
    defusionAction = makeAction(tr("Défusion"));
    connect(defusionAction, &QAction::triggered, this, &ZylSpreadSheet::defusion);
    addCommentAction = makeAction(tr("Ajouter"));
    connect(addCommentAction, &QAction::triggered, this, &ZylSpreadSheet::insertCommentaire);
    removeCommentAction = makeAction(tr("Supprimer"));
    connect(removeCommentAction, &QAction::triggered, this, &ZylSpreadSheet::removeCommentaire);
    saveAction = makeAction(tr("Sauver le tableau"), QStringLiteral("Ctrl+S"));
    connect(saveAction, &QAction::triggered, this, &ZylSpreadSheet::saveToBdd);

    for (QAction *action : selectionActions())
        action->setEnabled(false);
    // These start on: the page decides what they do without a selection.
    fontAction->setEnabled(true);
    addCommentAction->setEnabled(true);
    removeCommentAction->setEnabled(true);
}

QList<QAction *> ZylSpreadSheet::selectionActions() const
{
    return {copyAction,         cutAction,           pasteAction,         deleteAction,       deleteRowsAction,
            deleteColumnsAction, selectRowAction,     selectColumnAction,  insertRowsAction,   insertColumnsAction,
            fontAction,         alignLeftAction,     alignCenterAction,   alignRightAction,   foregroundAction,
            borderLeftAction,   borderRightAction,   borderTopAction,     borderBottomAction, borderAllAction,
            borderNoneAction,   borderWidth0_5Action, borderWidth1Action, borderWidth1_5Action, borderWidth2Action,
            addCommentAction,   removeCommentAction};
}

void ZylSpreadSheet::createMenus()
{
    menuBar = new QMenuBar(this);
    auto subMenu = [this](const QString &text) {
        auto *menu = new QMenu(text);
        m_subMenus.append(menu);
        return menu;
    };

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

    editMenu = menuBar->addMenu(tr("&Editer"));
    editMenu->addActions({undoAction, redoAction});
    editMenu->addSeparator();
    editMenu->addActions({copyAction, cutAction, pasteAction});
    editMenu->addSeparator();
    editMenu->addActions({selectAllAction, selectRowAction, selectColumnAction});

    deleteMenu = menuBar->addMenu(tr("&Supprimer"));
    deleteMenu->addActions({deleteAction, deleteRowsAction, deleteColumnsAction});

    insertMenu = menuBar->addMenu(tr("&Insérer"));
    insertMenu->addActions({insertRowsAction, insertColumnsAction});

    formatMenu = menuBar->addMenu(tr("Fo&rmat"));
    formatMenu->addAction(fontAction);
    formatMenu->addSeparator();
    QMenu *borderMenu = subMenu(tr("Bordure"));
    QMenu *widthMenu = subMenu(tr("Epaisseur"));
    widthMenu->addActions({borderWidth0_5Action, borderWidth1Action, borderWidth1_5Action, borderWidth2Action});
    QMenu *typeMenu = subMenu(tr("Type"));
    typeMenu->addActions({borderLeftAction, borderRightAction, borderTopAction, borderBottomAction, borderAllAction,
                          borderNoneAction});
    borderMenu->addMenu(widthMenu);
    borderMenu->addMenu(typeMenu);
    formatMenu->addMenu(borderMenu);
    QMenu *alignMenu = subMenu(tr("Aligner"));
    alignMenu->addActions({alignLeftAction, alignRightAction, alignCenterAction});
    formatMenu->addMenu(alignMenu);
    formatMenu->addSeparator();
    formatMenu->addActions({fusionAction, defusionAction});
    formatMenu->addSeparator();
    formatMenu->addAction(foregroundAction);

    viewMenu = menuBar->addMenu(tr("Affichage"));
    viewMenu->addActions({fitAction, zoom25Action, zoom50Action, zoom75Action, zoom100Action, zoom125Action,
                          zoom150Action, zoom175Action, zoom200Action, zoom300Action});

    QMenu *commentMenu = menuBar->addMenu(tr("Commentaire"));
    commentMenu->addActions({addCommentAction, removeCommentAction});
}

void ZylSpreadSheet::createToolBar()
{
    auto *titleBar = new QToolBar(this);
    titleBar->setStyleSheet(QStringLiteral("spacing: 0px;background: transparent;margin:0px;padding:0px;border:none;"));
    backButton = new QPushButton(titleBar);
    backButton->setToolTip(tr("Retourner en arrière"));
    backButton->setCursor(Qt::PointingHandCursor);
    // The page icons are drawn larger than the button: a border image scales
    // the whole icon into it, where a background image showed only its middle.
    backButton->setStyleSheet(QStringLiteral("border-image: url(") + iconPath
                              + QStringLiteral(") 0 0 0 0 stretch stretch; border-radius:0px;margin:0px;padding:0px;"));
    backButton->setAutoFillBackground(true);
    backButton->setFixedSize(30, 30);
    connect(backButton, &QPushButton::pressed, this, [this] {
        ZylPageLeave::commitOpenEditor(this);
        closeRequired();
    });
    titleBar->addWidget(backButton);
    auto *spacer = new QLabel(titleBar);
    spacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    spacer->setFixedWidth(20);
    titleBar->addWidget(spacer);
    auto *titleLabel = new QLabel(title, titleBar);
    QFont titleFont(QStringLiteral("sans-serif"));
    titleFont.setPixelSize(16);
    titleFont.setWeight(75);
    titleLabel->setFont(titleFont);
    titleBar->addWidget(titleLabel);

    menuToolBar = new QToolBar(this);
    menuToolBar->setStyleSheet(QStringLiteral("spacing: 0px;background: #3C3C3C;margin:0px;padding:0px;border:none;"));
    auto *menuSpacer = new QLabel(menuToolBar);
    menuSpacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    menuSpacer->setFixedWidth(45);
    menuToolBar->addWidget(menuSpacer);
    if (menuBar)
        menuToolBar->addWidget(menuBar);

    mainLayout->addWidget(titleBar, 0);
    mainLayout->addWidget(menuToolBar, 0);
}

void ZylSpreadSheet::connectTable()
{
    connect(table, &ZylBaseTableWidget::modified, this, &ZylSpreadSheet::spreadSheetModified);
    connect(table, &QTableWidget::itemSelectionChanged, this, &ZylSpreadSheet::itemSelectionChangedSlot);
    connect(table, &ZylBaseTableWidget::cellDataChangedSignal, this, &ZylSpreadSheet::cellDataChangedSlot);
    connect(table, &ZylBaseTableWidget::copySignal, this, &ZylSpreadSheet::copy);
    connect(table, &ZylBaseTableWidget::pasteSignal, this, &ZylSpreadSheet::paste);
    connect(table, &ZylBaseTableWidget::copyForExcelSignal, this, &ZylSpreadSheet::copyForExcel);
    connect(table, &ZylBaseTableWidget::dragDropSignal, this, &ZylSpreadSheet::dragDropSlot);
    connect(table, &ZylBaseTableWidget::cutSignal, this, &ZylSpreadSheet::cutSlot);
    connect(table, &ZylBaseTableWidget::deleteRowSignal, this, &ZylSpreadSheet::deleteEntireRows);
    connect(table, &ZylBaseTableWidget::deleteColumnSignal, this, &ZylSpreadSheet::deleteEntireColumns);
    connect(table, &ZylBaseTableWidget::insertRowSignal, this, qOverload<>(&ZylSpreadSheet::insertRows));
    connect(table, &ZylBaseTableWidget::insertColumnSignal, this, qOverload<>(&ZylSpreadSheet::insertColumns));
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::columnHeightChangedSlot);
}

void ZylSpreadSheet::itemSelectionChangedSlot()
{
    // Any selected cell counts, with or without an item: pasting into empty cells is common.
    const bool selected = table->selectionModel() && table->selectionModel()->hasSelection();
    for (QAction *action : selectionActions())
        action->setEnabled(selected);
}

void ZylSpreadSheet::closeMainWindowSlot()
{
    closeRequired();
}

void ZylSpreadSheet::createEmptyTable(int rows, int columns)
{
    disconnect(table, SIGNAL(cellChanged(int, int)), nullptr, nullptr);
    undoStack->clear();
    // Start from a blank grid: no leftover cells or merged blocks.
    table->clearSpans();
    table->clearContents();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    table->setUpdatesEnabled(false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            table->itemOrCreate(r, c);
    }
    table->setUpdatesEnabled(true);
}

void ZylSpreadSheet::openRowsColsAddWidget()
{
    auto *dialog = new RowsColsWidget(this, 4, 4, 1000, 150, true, nullptr);
    dialog->show();
}

// ---------------------------------------------------------------- reference sizes

QList<int> &ZylSpreadSheet::references(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? referenceRowHeights : referenceColumnWidths;
}

int &ZylSpreadSheet::zoomOf(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? m_zoom.rows : m_zoom.columns;
}

void ZylSpreadSheet::saveReferences(Qt::Orientation orientation)
{
    const QHeaderView *header = orientation == Qt::Vertical ? table->verticalHeader() : table->horizontalHeader();
    QList<int> &sizes = references(orientation);
    sizes.clear();
    for (int i = 0; i < header->count(); ++i)
        sizes.append(header->sectionSize(i));
    zoomOf(orientation) = 100;
}

void ZylSpreadSheet::saveColumnWidths()
{
    saveReferences(Qt::Horizontal);
}

void ZylSpreadSheet::saveRowHeights()
{
    saveReferences(Qt::Vertical);
}

void ZylSpreadSheet::referenceLinesInserted(Qt::Orientation orientation, int first, int count)
{
    QHeaderView *header = orientation == Qt::Vertical ? table->verticalHeader() : table->horizontalHeader();
    QList<int> &sizes = references(orientation);
    const int zoom = zoomOf(orientation);
    if (count < 1 || first < 0 || first > sizes.size() || sizes.size() + count != header->count()) {
        if (zoom == 100)
            saveReferences(orientation);
        return;
    }
    // A new line has its 100 % size when it comes.
    for (int i = first; i < first + count; ++i)
        sizes.insert(i, header->sectionSize(i));
    if (zoom <= 0 || zoom == 100)
        return;
    // Showing it zoomed is the page's own resizing, which the references must not follow.
    disconnectHeaderTracking();
    allowSmallSections();
    for (int i = first; i < first + count; ++i)
        header->resizeSection(i, zoom * sizes.at(i) / 100);
    connectHeaderTracking();
}

void ZylSpreadSheet::referenceLinesRemoved(Qt::Orientation orientation, int first, int count)
{
    const QHeaderView *header = orientation == Qt::Vertical ? table->verticalHeader() : table->horizontalHeader();
    QList<int> &sizes = references(orientation);
    if (count < 1 || first < 0 || first + count > sizes.size() || sizes.size() - count != header->count()) {
        if (zoomOf(orientation) == 100)
            saveReferences(orientation);
        return;
    }
    sizes.erase(sizes.begin() + first, sizes.begin() + first + count);
}

void ZylSpreadSheet::rowHeightChangedSlot(int index, int, int newSize)
{
    if (index < referenceRowHeights.size())
        referenceRowHeights[index] = newSize;
}

void ZylSpreadSheet::columnHeightChangedSlot(int index, int, int newSize)
{
    if (index < referenceColumnWidths.size())
        referenceColumnWidths[index] = newSize;
}

// ---------------------------------------------------------------- hooks

bool ZylSpreadSheet::saveToBdd()
{
    return true;
}

void ZylSpreadSheet::spreadSheetModified()
{
}

void ZylSpreadSheet::closeRequired()
{
}

void ZylSpreadSheet::insertCommentaire()
{
}

void ZylSpreadSheet::removeCommentaire()
{
}

void ZylSpreadSheet::exportationSlot(QString)
{
}

// ---------------------------------------------------------------- export, printing and zoom

QString ZylSpreadSheet::askExportFileName(const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(this, tr("Sauver"), proposedPath, filter);
}

void ZylSpreadSheet::showExportMessage(const QString &text, bool failed)
{
    if (failed) {
        QMessageBox::warning(this, tr("Sauver"), text);
        return;
    }
    QMessageBox box;
    box.setText(text);
    box.exec();
}

bool ZylSpreadSheet::writeTableTo(const QString &fileName)
{
    const int rowCount = table->verticalHeader()->count();
    const int columnCount = table->horizontalHeader()->count();
    QList<QStringList> rows;
    rows.reserve(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        QStringList texts;
        texts.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c)
            texts << table->cellText(r, c);
        rows << texts;
    }
    QStringList titles;
    for (int c = 0; c < columnCount; ++c) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(c);
        titles << (header ? header->text() : QString::number(c + 1));
    }

    ZylXlsxCsvXls writer(fileName);
    writer.setHeaders(titles);
    writer.writeRows(rows);
    return writer.lastWriteSucceeded();
}

void ZylSpreadSheet::exportTable(const QString &proposedName, const QString &filter,
                                 const QString &defaultSuffix)
{
    QString name = askExportFileName(QDir::current().filePath(proposedName), filter);
    // A cancelled dialog ends the export: no fallback file, no message.
    if (name.isEmpty())
        return;
    if (QFileInfo(name).completeSuffix().isEmpty())
        name += defaultSuffix;
    if (writeTableTo(name))
        showExportMessage(QStringLiteral("Le tableau a été exporté avec succès"), false);
    else
        showExportMessage(tr("Le tableau n'a pas pu être exporté dans le fichier « %1 ».").arg(name), true);
}

void ZylSpreadSheet::exportToExcel()
{
    exportTable(QStringLiteral("untitled.xlsx"), tr("Excel (*.xls *.xlsx)"), QStringLiteral(".xlsx"));
}

void ZylSpreadSheet::exportToCsv()
{
    exportTable(QStringLiteral("untitled.csv"), tr("Excel (*.csv)"), QStringLiteral(".csv"));
}

namespace {

// The printer fixes a view at the size of the whole table with its scroll
// bars off. A page may hand over its own grid: for the time of the preview
// the grid leaves the page (so that it cannot stretch the window), then comes
// back to its place as it was.
class PrintedView
{
public:
    explicit PrintedView(QTableView &view)
        : m_view(view)
        , m_parent(view.parentWidget())
        , m_minimum(view.minimumSize())
        , m_maximum(view.maximumSize())
        , m_horizontal(view.horizontalScrollBarPolicy())
        , m_vertical(view.verticalScrollBarPolicy())
        , m_hidden(view.isHidden())
    {
        if (!m_parent)
            return;
        if (QLayout *layout = m_parent->layout()) {
            delete layout->replaceWidget(&m_view, &m_placeholder);
            m_inLayout = m_placeholder.parentWidget() != nullptr;
        }
        m_geometry = view.geometry();
        view.setParent(nullptr);
    }

    ~PrintedView()
    {
        m_view.setMinimumSize(m_minimum);
        m_view.setMaximumSize(m_maximum);
        m_view.setHorizontalScrollBarPolicy(m_horizontal);
        m_view.setVerticalScrollBarPolicy(m_vertical);
        if (!m_parent)
            return;
        m_view.setParent(m_parent);
        m_view.setGeometry(m_geometry);
        if (m_inLayout && m_parent->layout())
            delete m_parent->layout()->replaceWidget(&m_placeholder, &m_view);
        m_view.setHidden(m_hidden);
    }

private:
    QTableView &m_view;
    QPointer<QWidget> m_parent;
    QWidget m_placeholder;
    QRect m_geometry;
    QSize m_minimum;
    QSize m_maximum;
    Qt::ScrollBarPolicy m_horizontal;
    Qt::ScrollBarPolicy m_vertical;
    bool m_hidden;
    bool m_inLayout = false;
};

} // namespace

void ZylSpreadSheet::openPreviewExport(QTableView &v, QString &type)
{
    struct Mode {
        const char *type;
        bool multiPage;
        bool toPrinter;
        bool pdf;
    };
    static const Mode modes[] = {
        {"print_multipage", true, true, false},   {"print_singlepage", false, true, false},
        {"export_singlePage", false, false, false}, {"export_multipage", true, false, false},
        {"pdf_multipage", true, true, true},      {"pdf_singlepage", false, true, true},
    };
    for (const Mode &mode : modes) {
        if (type != QLatin1String(mode.type))
            continue;
        PrintedView loan(v);
        ZylNativePrinter printer(&v, this, mode.multiPage, mode.toPrinter, mode.pdf);
        printer.showPreview();
        return;
    }
}

void ZylSpreadSheet::showSubQmlWindow(QString path)
{
    auto *view = new QQuickView;
    QQmlContext *context = view->rootContext();
    context->setContextProperty(QStringLiteral("contentScaleFactor"),
                                QVariant::fromValue(ZylContentScale::contentScaleFactor()));
    // The page may be edited exactly when the main window's pages may.
    context->setContextProperty(QStringLiteral("editable"), ZylContentScale::editable());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(path));

    // The container owns the view from here on. A dialog of the page's window:
    // modal, it stays above that window, transient for it, and opens inside the screen.
    QWidget *container = QWidget::createWindowContainer(view, this, Qt::Dialog);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize();
    container->setMinimumSize(2 * screenSize.width() / 3, 2 * screenSize.height() / 3);
    container->setAttribute(Qt::WA_DeleteOnClose);
    container->setWindowModality(Qt::WindowModal);
    ZylWindowPlacement::placeInsideScreen(container, this);
    ZylPageLeave::guardWindow(container, view);
    container->show();
}

void ZylSpreadSheet::disconnectHeaderTracking()
{
    // Every connection from the two headers' resizes to the page goes, not only ours.
    disconnect(table->verticalHeader(), SIGNAL(sectionResized(int, int, int)), this, nullptr);
    disconnect(table->horizontalHeader(), SIGNAL(sectionResized(int, int, int)), this, nullptr);
}

void ZylSpreadSheet::allowSmallSections()
{
    // The style's minimum section size would stop zooming out and fitting
    // long before the sizes they compute (a 25 % zoom can reach 0).
    table->horizontalHeader()->setMinimumSectionSize(0);
    table->verticalHeader()->setMinimumSectionSize(0);
}

void ZylSpreadSheet::connectHeaderTracking()
{
    // Unique: the size commands reconnect too, from inside a zoom.
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot,
            Qt::UniqueConnection);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &ZylSpreadSheet::columnHeightChangedSlot, Qt::UniqueConnection);
}

namespace {

QList<int> scaled(const QList<int> &sizes, int percent)
{
    QList<int> result;
    result.reserve(sizes.size());
    for (int size : sizes)
        result << percent * size / 100;
    return result;
}

QList<int> sectionSizes(const QHeaderView *header)
{
    QList<int> sizes;
    sizes.reserve(header->count());
    for (int i = 0; i < header->count(); ++i)
        sizes << header->sectionSize(i);
    return sizes;
}

int sum(const QList<int> &sizes)
{
    int total = 0;
    for (int size : sizes)
        total += size;
    return total;
}

// Shrinks every size by 1 % a pass until the total fits or nothing can shrink.
void shrinkToFit(QList<int> &sizes, int total, int available)
{
    while (total > available && !sizes.isEmpty()) {
        bool changed = false;
        for (int &size : sizes) {
            if (size <= 1)
                continue;
            const int smaller = int(float(size) / 1.01f);
            total -= size - smaller;
            changed = changed || smaller != size;
            size = smaller;
        }
        if (!changed)
            break;
    }
}

} // namespace

void ZylSpreadSheet::resizeToPercent(int percent)
{
    disconnectHeaderTracking();
    allowSmallSections();
    // Undone, a zoom gives back the reference sizes: 100 %.
    undoStack->push(new ZylPageSizeCommand(this, table, referenceColumnWidths, referenceRowHeights,
                                           scaled(referenceColumnWidths, percent),
                                           scaled(referenceRowHeights, percent), Zoom(), Zoom{percent, percent}));
    connectHeaderTracking();
}

void ZylSpreadSheet::resizeToViewPort()
{
    disconnectHeaderTracking();
    const QHeaderView *columns = table->horizontalHeader();
    const QHeaderView *rows = table->verticalHeader();
    const QList<int> oldWidths = sectionSizes(columns);
    const QList<int> oldHeights = sectionSizes(rows);
    const int totalWidth = sum(oldWidths);
    const int totalHeight = sum(oldHeights);
    const int availableWidth = columns->width();
    const int availableHeight = rows->height();
    if (totalWidth > availableWidth || totalHeight > availableHeight) {
        QList<int> widths = oldWidths;
        QList<int> heights = oldHeights;
        shrinkToFit(widths, totalWidth, availableWidth);
        shrinkToFit(heights, totalHeight, availableHeight);
        allowSmallSections();
        undoStack->push(new ZylPageSizeCommand(this, table, oldWidths, oldHeights, widths, heights, m_zoom, Zoom{0, 0}));
    }
    connectHeaderTracking();
}

void ZylSpreadSheet::printMultipageSlot() { exportationSlot(QStringLiteral("print_multipage")); }
void ZylSpreadSheet::printSinglePageSlot() { exportationSlot(QStringLiteral("print_singlepage")); }
void ZylSpreadSheet::exportSinglePageSlot() { exportationSlot(QStringLiteral("export_singlePage")); }
void ZylSpreadSheet::exportMultiPageSlot() { exportationSlot(QStringLiteral("export_multipage")); }
void ZylSpreadSheet::pdfMultiPageSlot() { exportationSlot(QStringLiteral("pdf_multipage")); }
void ZylSpreadSheet::pdfSinglePageSlot() { exportationSlot(QStringLiteral("pdf_singlepage")); }

void ZylSpreadSheet::resizeTo25p() { resizeToPercent(25); }
void ZylSpreadSheet::resizeTo50p() { resizeToPercent(50); }
void ZylSpreadSheet::resizeTo75p() { resizeToPercent(75); }
void ZylSpreadSheet::resizeTo100p() { resizeToPercent(100); }
void ZylSpreadSheet::resizeTo125p() { resizeToPercent(125); }
void ZylSpreadSheet::resizeTo150p() { resizeToPercent(150); }
void ZylSpreadSheet::resizeTo175p() { resizeToPercent(175); }
void ZylSpreadSheet::resizeTo200p() { resizeToPercent(200); }
void ZylSpreadSheet::resizeTo300p() { resizeToPercent(300); }

QList<QStringList> ZylSpreadSheet::getTextTable()
{
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 1; c < table->columnCount(); ++c)
            texts << table->cellText(r, c);
        rows << texts;
    }
    return rows;
}

std::vector<std::vector<std::string>> ZylSpreadSheet::getTransposedTextTable()
{
    std::vector<std::vector<std::string>> columns;
    for (int c = 1; c < table->columnCount(); ++c) {
        std::vector<std::string> texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts.push_back(table->cellText(r, c).toStdString());
        columns.push_back(std::move(texts));
    }
    return columns;
}

// ---------------------------------------------------------------- content edits

void ZylSpreadSheet::cellDataChangedSlot(int row, int column, QString &oldText, QString &newText)
{
    undoStack->push(new DataChanged(table, row, column, oldText, newText));
}

void ZylSpreadSheet::cut()
{
    undoStack->push(new CutCommand(table));
}

void ZylSpreadSheet::cutSlot(QMimeData &mimeData)
{
    undoStack->push(new CutCommand(table, mimeData));
}

void ZylSpreadSheet::copy()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(table->clipboardText(table->selectedRange(), Qt::EditRole), QClipboard::Selection);
    auto *data = new QMimeData;
    table->copyCellMime(data);
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

void ZylSpreadSheet::paste()
{
    undoStack->push(new PasteCommand(table));
}

void ZylSpreadSheet::copyForExcel()
{
    table->copyForExcel();
}

void ZylSpreadSheet::deleteContents()
{
    undoStack->push(new DeleteContents(table));
}

void ZylSpreadSheet::deleteEntireRows()
{
    const QRect range = table->selectedRange();
    if (range.height() < 1)
        return;
    undoStack->push(new DeleteEntireRows(table, range.top(), range.height()));
    referenceLinesRemoved(Qt::Vertical, range.top(), range.height());
}

void ZylSpreadSheet::deleteEntireColumns()
{
    const QRect range = table->selectedRange();
    if (range.width() < 1)
        return;
    undoStack->push(new DeleteEntireColumns(table, range.left(), range.width()));
    referenceLinesRemoved(Qt::Horizontal, range.left(), range.width());
}

void ZylSpreadSheet::insertRows()
{
    const QRect range = table->selectedRange();
    insertRows(range.top(), qMax(1, range.height()));
}

void ZylSpreadSheet::insertRows(int top, int amount)
{
    undoStack->push(new InsertRowsCommand(table, top, amount));
    referenceLinesInserted(Qt::Vertical, top, qMax(1, amount));
}

void ZylSpreadSheet::insertColumns()
{
    const QRect range = table->selectedRange();
    insertColumns(range.left(), qMax(1, range.width()));
}

void ZylSpreadSheet::insertColumns(int left, int amount)
{
    undoStack->push(new InsertColumnsCommand(table, left, amount));
    referenceLinesInserted(Qt::Horizontal, left, qMax(1, amount));
}

void ZylSpreadSheet::dragDropSlot(const QMimeData &payload, int row, int column)
{
    undoStack->push(new DragDropCommand(table, payload, row, column));
}

void ZylSpreadSheet::fusion()
{
    const QRect range = table->selectedRange();
    if (range.width() * range.height() < 2)
        return;
    undoStack->push(new ChangeSpan(table, range));
}

void ZylSpreadSheet::defusion()
{
    const QRect range = table->selectedRange();
    if (range.width() < 1 || range.height() < 1)
        return;
    undoStack->push(new ChangeUnspan(table, range));
}

// ---------------------------------------------------------------- formatting

void ZylSpreadSheet::align(QString align)
{
    int flags = Qt::AlignLeft;
    if (align == QLatin1String("center"))
        flags = Qt::AlignHCenter;
    else if (align == QLatin1String("right"))
        flags = Qt::AlignRight;
    flags |= Qt::AlignVCenter;
    undoStack->push(new ChangeCellsAlignment(table, table->selectedRange(), flags));
}

void ZylSpreadSheet::alignLeft() { align(QStringLiteral("left")); }
void ZylSpreadSheet::alignRight() { align(QStringLiteral("right")); }
void ZylSpreadSheet::alignCenter() { align(QStringLiteral("center")); }

void ZylSpreadSheet::font()
{
    const QFont current = table->cellFont(table->currentRow(), table->currentColumn());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this);
    if (ok)
        undoStack->push(new ChangeCellsFont(table, table->selectedRange(), chosen));
}

void ZylSpreadSheet::foreground()
{
    const QColor current = table->cellForeground(table->currentRow(), table->currentColumn()).color();
    const QColor chosen = QColorDialog::getColor(current, this);
    if (chosen.isValid())
        undoStack->push(new ChangeCellsForeground(table, table->selectedRange(), chosen));
}

void ZylSpreadSheet::changeBorders(BorderEdit edit, float width)
{
    const QRect range = table->selectedRange();
    const int lastRow = range.top() + range.height() - 1;
    const int lastColumn = range.left() + range.width() - 1;

    // Anchors of merged blocks whose right or bottom edge lies on the range's edge.
    QSet<QPair<int, int>> anchors; // (column, row)
    if (edit == BorderEdit::Right || edit == BorderEdit::Bottom) {
        const QList<QRect> spans = table->getAllSpanedCells();
        for (const QRect &span : spans) {
            if (edit == BorderEdit::Right) {
                for (int r = range.top(); r <= lastRow; ++r) {
                    if (span.contains(lastColumn, r))
                        anchors.insert(qMakePair(span.left(), r));
                }
            } else {
                for (int c = range.left(); c <= lastColumn; ++c) {
                    if (span.contains(c, lastRow) && span.width() * span.height() > 1)
                        anchors.insert(qMakePair(c, span.top()));
                }
            }
        }
    }

    ChangeBorderType::BorderGrid before;
    ChangeBorderType::BorderGrid after;
    for (int i = 0; i < range.height(); ++i) {
        QList<QVariantMap> oldRow;
        QList<QVariantMap> newRow;
        for (int j = 0; j < range.width(); ++j) {
            const int r = range.top() + i;
            const int c = range.left() + j;
            QTableWidgetItem *cell = table->itemOrCreate(r, c);
            const QVariantMap old = cell ? ChangeBorderType::bordersOf(*cell) : QVariantMap();
            QVariantMap changed = old;
            const bool anchor = anchors.contains(qMakePair(c, r));
            switch (edit) {
            case BorderEdit::Left:
                if (j == 0)
                    changed.insert(QStringLiteral("borderLeft"), true);
                break;
            case BorderEdit::Right:
                if (j == range.width() - 1 || anchor)
                    changed.insert(QStringLiteral("borderRight"), true);
                break;
            case BorderEdit::Top:
                if (i == 0)
                    changed.insert(QStringLiteral("borderTop"), true);
                break;
            case BorderEdit::Bottom:
                if (i == range.height() - 1 || anchor)
                    changed.insert(QStringLiteral("borderBottom"), true);
                break;
            case BorderEdit::All:
                changed.insert(QStringLiteral("borderAll"), true);
                break;
            case BorderEdit::None:
                for (const char *key : {"borderLeft", "borderRight", "borderTop", "borderBottom", "borderAll"})
                    changed.insert(QString::fromLatin1(key), false);
                break;
            case BorderEdit::Width:
                changed.insert(QStringLiteral("borderWidth"), width);
                break;
            }
            oldRow.append(old);
            newRow.append(changed);
        }
        before.append(oldRow);
        after.append(newRow);
    }
    undoStack->push(new ChangeBorderType(table, range, before, after));
}

void ZylSpreadSheet::borderLeftSlot() { changeBorders(BorderEdit::Left); }
void ZylSpreadSheet::borderRightSlot() { changeBorders(BorderEdit::Right); }
void ZylSpreadSheet::borderTopSlot() { changeBorders(BorderEdit::Top); }
void ZylSpreadSheet::borderBottomSlot() { changeBorders(BorderEdit::Bottom); }
void ZylSpreadSheet::borderAllSlot() { changeBorders(BorderEdit::All); }
void ZylSpreadSheet::borderNoneSlot() { changeBorders(BorderEdit::None); }
void ZylSpreadSheet::setBorderWidth(float border) { changeBorders(BorderEdit::Width, border); }
void ZylSpreadSheet::borderWidth0_5Slot() { setBorderWidth(0.5f); }
void ZylSpreadSheet::borderWidth1Slot() { setBorderWidth(1.0f); }
void ZylSpreadSheet::borderWidth1_5Slot() { setBorderWidth(1.5f); }
void ZylSpreadSheet::borderWidth2Slot() { setBorderWidth(2.0f); }
