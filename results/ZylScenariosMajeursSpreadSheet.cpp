/*
 * Builds a table of the scenarios whose Ci is 3 and ties it to menus, reference windows and linked
 * sheets. The constructor sets up the widget but loads no scenario; populate() reads the store,
 * lets majorOrder() choose and sort the rows, then writes cells, sheet markers, headers and sizes.
 * A displayed row is not a stored row, so the vector from majorOrder() translates between the two
 * for both cells and heights. Requests to the main window go by name through askMainWindow(), and
 * exports work on a separate copy of the table.
 */
#include "ZylScenariosMajeursSpreadSheet.h"

#include "ZylBddCibleImpactManager.h"
#include "ZylBddEvtRedouteTreeSheet.h"
#include "ZylBddGraviteManager.h"
#include "ZylBddReadTransaction.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenarioLinks.h"
#include "ZylBddScenariosManager.h"
#include "ZylBddSql.h"
#include "ZylBddintituleActionTreeSheet.h"
#include "ZylCartoFicheVisualisor.h"
#include "ZylHeaderDelegate.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioDelegate.h"
#include "ZylScenarioItem.h"
#include "ZylScenarioTable.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using Col = ZylScenarioColumn;

namespace {

// Indexed by column number, so the order must follow ZylScenarioColumn. The first text is empty
// because column 0 is hidden and gets no header. QT_TRANSLATE_NOOP only marks the texts for
// translation; setUpColumns() passes them to tr() when the page is built.
const char *const kHeaders[Col::Count] = {
    "",
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Dangers Génériques"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Système"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Situation Dangereuse"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Cause Contact"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Evénement Redouté"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Cause Amorce"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "T"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "F"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "H"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "M"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "E"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet",
                      "Traitements déjà existants dont moyens de détection ou d'alerte"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Conséquences"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Gi"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Vi"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Ci"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "P"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet",
                      "Actions de Maîtrise des Risques Initiaux et identification de l'autorité de décision et de "
                      "leur application"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "E"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Gr"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Vr"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Cr"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Gestion des Risques Résiduels"),
    QT_TRANSLATE_NOOP("ZylScenariosMajeursSpreadSheet", "Remarques"),
};

// Only these columns name impact targets; a sixth target or more has none.
constexpr int kImpactColumns = 5;
// Leaving out Qt::ItemIsEditable is what keeps the cells from being edited while they can still be
// selected and copied.
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

QIcon icon(const char *file)
{
    return QIcon(QStringLiteral(":/Components/images/qmlcomponents/images/") + QLatin1String(file));
}

// Reads a cell as a number without checking first: text that is not a number gives 0, so such a
// row fails the test for class 3 in majorOrder() instead of stopping the load.
int integerAt(const ZylGridRow &row, int column)
{
    return row.value(column).value().toInt();
}

} // namespace

ZylScenariosMajeursSpreadSheet::ZylScenariosMajeursSpreadSheet(QWidget *parent)
    : ZylSpreadSheet(parent)
{
    undoStack = new QUndoStack(this);
    // Created without a parent; addWidget() below places it under the page, which then owns it.
    table = new ZylScenarioTable;
    m_delegate = new ZylScenarioDelegate(this, this);
    table->setItemDelegate(m_delegate);
    mainLayout = new QVBoxLayout(this);
    title = tr("Tableau des scénarios majeurs");
    iconPath = QStringLiteral(":/Components/images/qmlcomponents/images/icon-scenario-white.png");
    // Comes before the menus and the tool bar, because those add the action pointers that are
    // filled here.
    createActions();
    createMenus();
    createToolBar();
    mainLayout->addWidget(table);
    table->setWordWrap(true);
    table->setShowGrid(false);
    setUpColumns();

    ZylScenarioTable *grid = scenarioTable();
    connect(grid, &QTableWidget::itemSelectionChanged, this, &ZylScenariosMajeursSpreadSheet::itemSelectionChangedSlot);
    // A height set in code fires this signal too, so the slot also runs when populate() changes
    // the row heights, not only when the user drags a row.
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, &ZylSpreadSheet::rowHeightChangedSlot);
    connect(grid, &QWidget::customContextMenuRequested, grid, &ZylScenarioTable::customMenuRequested);
    connect(grid, &ZylScenarioTable::seeFichesRisqueSignal, this, &ZylScenariosMajeursSpreadSheet::seeFichesRisqueSlot);
    connect(grid, &ZylScenarioTable::seeFichesParamSecuSignal, this,
            &ZylScenariosMajeursSpreadSheet::seeFichesParamSecuSlot);
}

// The cast is unchecked. It holds because the constructor puts a ZylScenarioTable into the
// inherited table pointer; assigning another type of table there would break each caller.
ZylScenarioTable *ZylScenariosMajeursSpreadSheet::scenarioTable() const
{
    return static_cast<ZylScenarioTable *>(table);
}

void ZylScenariosMajeursSpreadSheet::setUpColumns()
{
    table->setColumnCount(Col::Count);
    // A single blank row stands in until populate() sets the real count.
    table->setRowCount(1);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Replaces the header object, so it must come before the minimum height and section size
    // below: values set on the former header would be lost with it.
    table->setHorizontalHeader(new ZylHeaderDelegate(table, table));
    for (int c = 1; c < Col::Count; ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(tr(kHeaders[c])));
    table->horizontalHeader()->setMinimumHeight(80);
    // Narrow impact columns are narrower than the style's minimum.
    table->horizontalHeader()->setMinimumSectionSize(0);
    // Column 0 is hidden rather than left out, so that a table column has the same number as the
    // column of the scenario row it is filled from.
    table->setColumnWidth(0, 0);
    table->setColumnHidden(0, true);
}

// ---------------------------------------------------------------- actions, menus, tool bar

void ZylScenariosMajeursSpreadSheet::createActions()
{
    // Must run first, since the next line already uses backAction and only changes its text. The
    // menus also rely on the inherited export and zoom actions.
    ZylSpreadSheet::createActions();
    backAction->setText(tr("&Revenir en arrière"));
    // Takes the pointer by reference, so that one call creates the action, stores it in its field
    // and connects it. The slots take no argument; Qt drops the checked flag that triggered()
    // sends. The page is the parent and deletes the actions.
    auto make = [this](QAction *&action, const QIcon &image, const QString &text,
                       void (ZylScenariosMajeursSpreadSheet::*slot)()) {
        action = new QAction(image, text, this);
        connect(action, &QAction::triggered, this, slot);
    };
    // Both actions read "Voir". The submenu that holds each of them in createMenus() is what tells
    // the user which sheets it opens.
    make(seeRiskAction, QIcon(), tr("Voir"), &ZylScenariosMajeursSpreadSheet::seeFichesRisqueSlot);
    make(seeSecuAction, QIcon(), tr("Voir"), &ZylScenariosMajeursSpreadSheet::seeFichesParamSecuSlot);
    make(indexAction, icon("icon-index-white.png"), tr("Afficher les Index"), &ZylScenariosMajeursSpreadSheet::indexSlot);
    make(intituleActionAction, icon("icon-intitule-action-white2.png"),
         tr("Afficher la base des Actions de Maîtrise des Risques"),
         &ZylScenariosMajeursSpreadSheet::bddOpenIntituleActionSlot);
    make(evtRedouteAction, icon("icon-evenement-redoute-white.png"), tr("Afficher la base des ER/EC/EA"),
         &ZylScenariosMajeursSpreadSheet::bddOpenEvtRedouteSlot);
    make(ciblesImpactAction, icon("icon-echelle-impact-white.png"), tr("Afficher l'Echelle d'Impact"),
         &ZylScenariosMajeursSpreadSheet::cibles_impactSlot);
    make(graviteAction, icon("icon-echelle-gravite-white.png"), tr("Afficher l'Echelle de Gravité"),
         &ZylScenariosMajeursSpreadSheet::echelle_graviteSlot);
    make(acceptabiliteAction, icon("icon-echelle-acceptibilite-white.png"),
         tr("Afficher le Référentiel d'Acceptabilité"), &ZylScenariosMajeursSpreadSheet::ref_acceptabiliteSlot);
    make(vraisemblanceAction, icon("icon-echelle-vraisemblance-white.png"), tr("Afficher l'Echelle de Vraisemblance"),
         &ZylScenariosMajeursSpreadSheet::echelle_vraisemblanceSlot);
    make(criticiteAction, icon("icon-echelle-criticite-white.png"), tr("Afficher l'Echelle de Criticité"),
         &ZylScenariosMajeursSpreadSheet::criticiteSlot);
    make(cartoAction, icon("icon-tableau-white.png"), tr("Afficher la Cartographie des SD"),
         &ZylScenariosMajeursSpreadSheet::switchToCartoSDSlot);
}

void ZylScenariosMajeursSpreadSheet::createMenus()
{
    menuBar = new QMenuBar(this);
    tableMenu = menuBar->addMenu(tr("&Tableau"));
    QMenu *exportMenu = tableMenu->addMenu(tr("Exporter"));
    QMenu *singlePage = exportMenu->addMenu(tr("Mode page unique"));
    // The inherited export actions are shared, not copied: enabling or renaming one elsewhere
    // shows here as well.
    singlePage->addActions({imageSinglePageAction, pdfSinglePageAction, printSinglePageAction});
    QMenu *multiPage = exportMenu->addMenu(tr("Mode multi-page"));
    multiPage->addActions({imageMultiPageAction, pdfMultiPageAction, printMultiPageAction});
    exportMenu->addSeparator();
    exportMenu->addActions({exportExcelAction, exportCsvAction});
    tableMenu->addAction(backAction);
    tableMenu->addSeparator();

    QMenu *sheets = menuBar->addMenu(tr("Fiches"));
    sheets->addMenu(tr("Plan de Réduction des Risques Initiaux"))->addAction(seeRiskAction);
    sheets->addMenu(tr("Catalogue des Paramètres de Sécurité"))->addAction(seeSecuAction);

    viewMenu = menuBar->addMenu(tr("Affichage"));
    viewMenu->addSeparator();
    viewMenu->addActions({fitAction, zoom25Action, zoom50Action, zoom75Action, zoom100Action, zoom125Action,
                          zoom150Action, zoom175Action, zoom200Action, zoom300Action});
}

void ZylScenariosMajeursSpreadSheet::createToolBar()
{
    ZylSpreadSheet::createToolBar();
    // A label without text, used as a fixed gap of 45 pixels between the inherited buttons and
    // those of this page.
    auto *spacer = new QLabel(menuToolBar);
    spacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
    spacer->setFixedWidth(45);
    menuToolBar->addWidget(spacer);
    for (QAction *action : {indexAction, evtRedouteAction, intituleActionAction, ciblesImpactAction, graviteAction,
                            acceptabiliteAction, vraisemblanceAction, criticiteAction}) {
        // The separator follows each button, the last one included, which sets the map action
        // added after the loop apart from the reference pages.
        menuToolBar->addAction(action);
        menuToolBar->addSeparator();
    }
    menuToolBar->addAction(cartoAction);
}

void ZylScenariosMajeursSpreadSheet::itemSelectionChangedSlot()
{
    ZylSpreadSheet::itemSelectionChangedSlot();
}

// ---------------------------------------------------------------- loading

QVector<int> ZylScenariosMajeursSpreadSheet::majorOrder(const ZylGrid &scenarios)
{
    // Holds row numbers of the given grid rather than copies of rows, since populate() needs them
    // for the cells and again for the stored heights. Rows with Ci 3, 1, 3 give 0 and 2 before
    // sorting.
    QVector<int> kept;
    for (int r = 0; r < scenarios.size(); ++r)
        if (integerAt(scenarios.at(r), Col::Ci) == 3)
            kept << r;
    // The stable sort keeps equal scenarios in grid order; an unstable one could leave them in
    // another order.
    std::stable_sort(kept.begin(), kept.end(), [&scenarios](int a, int b) {
        const int ga = integerAt(scenarios.at(a), Col::Gi);
        const int va = integerAt(scenarios.at(a), Col::Vi);
        const int gb = integerAt(scenarios.at(b), Col::Gi);
        const int vb = integerAt(scenarios.at(b), Col::Vi);
        // The product decides first: Gi 4 with Vi 4 gives 16 and goes before Gi 5 with Vi 3, which
        // gives 15.
        if (ga * va != gb * vb)
            return ga * va > gb * vb;
        // Products can tie with different factors: 5 x 3 and 3 x 5 both give 15, and the row with
        // Gi 5 goes first.
        if (ga != gb)
            return ga > gb;
        // With equal products and equal Gi, Vi can differ only when Gi is 0. For other ties this
        // is false both ways, as a strict ordering requires, and the rows count as equal.
        return va > vb;
    });
    return kept;
}

// Works in three stages: read, rebuild the lists and cells, then set headers and sizes. It may be
// called again on a filled table, as it clears the lists and cells before filling them.
void ZylScenariosMajeursSpreadSheet::populate()
{
    // Declared outside the block so that they outlive the transaction: the cells are built from
    // these copies once the reads are over.
    ZylGrid dangers, systemes, gravite, scenarios, targets;
    QVector<int> widths, heights;
    QHash<int, ZylScenarioSheets> links;
    bool linksRead = false;
    {
        // One snapshot of the analysis: nothing written elsewhere slips in
        // between the reads, and the analysis is looked up once.
        ZylBddReadTransaction transaction;
        const int idAnalyse = ZylBddSql::currentAnalyseId();
        dangers = ZylBddIndexDangerManager::getIndexDanger(idAnalyse);
        systemes = ZylBddIndexSystemeManager::getIndexSysteme(idAnalyse);
        gravite = ZylBddGraviteManager::getGravite(idAnalyse);
        widths = ZylBddScenariosManager::getScenariosHheader(idAnalyse);
        heights = ZylBddScenariosManager::getScenariosHeights(idAnalyse);
        scenarios = ZylBddScenariosManager::getScenarios(idAnalyse);
        targets = ZylBddCibleImpactManager::getCiblesImpact(idAnalyse);
        // Tells a failed read from a scenario without linked sheets. Both leave no entry in the
        // map, but they are marked differently below.
        linksRead = ZylBddScenarioLinks::load(idAnalyse, &links);
    }

    // The choice getters of the page return these lists, so they are emptied first; a second load
    // would otherwise append the same entries again.
    dangerList.clear();
    systemeList.clear();
    graviteList.clear();
    for (const ZylGridRow &row : dangers)
        dangerList << row.value(2).value().toString();
    for (const ZylGridRow &row : systemes)
        systemeList << row.value(2).value().toString();
    for (const ZylGridRow &row : gravite) {
        const QString description = row.value(4).value().toString();
        // A row with "4" in column 3 and "Grave" in column 4 gives "4-Grave". Rows without a
        // description are skipped, so a position in this list is not a row number of the grid.
        if (!description.isEmpty())
            graviteList << row.value(3).value().toString() + QLatin1Char('-') + description;
    }

    const QVector<int> order = majorOrder(scenarios);
    ZylScenarioTable *grid = scenarioTable();
    // One reset for the whole grid rather than a change signal per cell.
    QAbstractItemModel *model = table->model();
    // The former state is remembered because a caller may already have blocked the model; it is
    // put back after the fill instead of simply unblocking.
    const bool blocked = model->blockSignals(true);
    // Deletes the old cells but keeps the header items, whose texts are adjusted further down.
    table->clearContents();
    table->setRowCount(order.size());
    for (int r = 0; r < order.size(); ++r) {
        // From the display row to the stored row: if order starts with 4, the first line of the
        // table shows stored scenario 4.
        const ZylGridRow &scenario = scenarios.at(order.at(r));
        for (int c = 0; c < Col::Count; ++c) {
            auto *cell = new ZylScenarioItem(scenario.value(c).value().toString());
            // The delegate is shared with the scenario table, which can mark incoherent cells.
            // This page runs no such check, so the mark is set to false on each cell.
            cell->setData(ZylScenarioItem::IncoherentRole, false);
            cell->setFlags(kReadOnly);
            table->setItem(r, c, cell);
        }
        // The sheets linked to the scenario, marked as the scenario table marks
        // them; a new cell already counts none.
        const auto found = links.constFind(integerAt(scenario, Col::Id));
        // With the links read, a scenario without an entry is skipped. After a failed read no row
        // is skipped: each gets the count -1 in both columns, which keeps an unknown count
        // distinct from 0.
        if (!linksRead || found != links.constEnd()) {
            const ZylScenarioSheets sheets = found != links.constEnd() ? *found : ZylScenarioSheets();
            // The second argument is 0 for risk sheets and 1 for security sheets, the same numbers
            // as the kind of openSheetList().
            grid->setSheetMarkers(r, 0, linksRead ? sheets.riskCount : -1, sheets.riskEntries, sheets.riskSheets);
            grid->setSheetMarkers(r, 1, linksRead ? sheets.secuCount : -1, sheets.secuEntries, sheets.secuSheets);
        }
    }
    model->blockSignals(blocked);
    // The view and its headers heard nothing of the new row count while signals were blocked. The
    // layout signals make them take it in before the row heights are set below. If the caller had
    // blocked the model, the signals are left to the caller.
    if (!blocked) {
        emit model->layoutAboutToBeChanged();
        emit model->layoutChanged();
    }

    // Target j belongs to column Lpt + j, so the third target, j = 2, sets Lpt + 2. With fewer
    // than five targets the remaining impact columns keep their header and visibility.
    for (int j = 0; j < targets.size() && j < kImpactColumns; ++j) {
        const int c = Col::Lpt + j;
        // An empty text in column 1 hides the impact column; the header text itself comes from
        // column 2.
        if (targets.at(j).value(1).value().toString().isEmpty()) {
            table->setColumnHidden(c, true);
            continue;
        }
        if (QTableWidgetItem *header = table->horizontalHeaderItem(c))
            header->setText(targets.at(j).value(2).value().toString());
        // Brings back a column that an earlier load had hidden, when its target has since been
        // filled in.
        table->setColumnHidden(c, false);
    }

    // Missing widths keep the column's width; missing heights give 30 pixels.
    for (int c = 1; c < Col::Count && c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    // The heights are stored in scenario order, so they are looked up by order.at(r) and not by r.
    // If stored scenario 4 is shown first, row 0 takes height 4 of the list.
    for (int r = 0; r < order.size(); ++r)
        table->setRowHeight(r, heights.value(order.at(r), 30));
    table->setColumnWidth(0, 0);
    table->setColumnHidden(0, true);
    // Both saves come after the last size change, so that they record the sizes of this load and
    // not those of the one before.
    saveColumnWidths();
    saveRowHeights();
    // The cells were written without change signals, so the repaint is asked for here. It is the
    // only request when the model was already blocked on entry.
    table->viewport()->update();
}

// ---------------------------------------------------------------- windows and pages

void ZylScenariosMajeursSpreadSheet::closeRequired()
{
    // The page does not close itself; it asks the main window to bring back its main view.
    askMainWindow("showMainApp");
}

// Expects a page just created as a child of this sheet. Qt::Window makes it a separate window
// while keeping that parent, so it is deleted when the user closes it or with the sheet, whichever
// comes first. The flags are set before showing because changing them hides a widget. Each call
// opens another window.
void ZylScenariosMajeursSpreadSheet::openTreePage(QWidget *page)
{
    page->setWindowFlags(Qt::Window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setMinimumSize(800, 600);
    showWindow(page);
}

void ZylScenariosMajeursSpreadSheet::bddOpenIntituleActionSlot()
{
    openTreePage(new ZylBddintituleActionTreeSheet(this));
}

void ZylScenariosMajeursSpreadSheet::bddOpenEvtRedouteSlot()
{
    openTreePage(new ZylBddEvtRedouteTreeSheet(this));
}

void ZylScenariosMajeursSpreadSheet::cibles_impactSlot()
{
    // The scale pages are QML files in the application's resources. The path is a plain string
    // resolved at run time, so moving a file means changing it here as well; the compiler does not
    // check it.
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylCiblesImpact.qml"));
}

void ZylScenariosMajeursSpreadSheet::echelle_graviteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylGravite.qml"));
}

void ZylScenariosMajeursSpreadSheet::ref_acceptabiliteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylAcceptabilite.qml"));
}

void ZylScenariosMajeursSpreadSheet::echelle_vraisemblanceSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylVraisemblance.qml"));
}

void ZylScenariosMajeursSpreadSheet::criticiteSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylCriticite.qml"));
}

void ZylScenariosMajeursSpreadSheet::financementSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Echelles/zylechelles/qml/ZylFinancement.qml"));
}

void ZylScenariosMajeursSpreadSheet::indexSlot()
{
    showSubQmlWindow(QStringLiteral("qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml"));
}

void ZylScenariosMajeursSpreadSheet::switchToCartoSDSlot()
{
    askMainWindow("createGetShowCarto");
}

// ---------------------------------------------------------------- linked sheets

void ZylScenariosMajeursSpreadSheet::openSheetList(int kind)
{
    // Kind 0 lists the risk sheets and any other value the security sheets; it also decides which
    // choice signal is heard. The connection is made once the object exists, so a choice signalled
    // inside its constructor would not reach the page.
    auto *list = new ZylCartoFicheVisualisor(table, kind, this);
    if (kind == 0)
        connect(list, &ZylCartoFicheVisualisor::chooseFicheRisqueSignal, this,
                &ZylScenariosMajeursSpreadSheet::chooseFicheRisqueRisqueSlot);
    else
        connect(list, &ZylCartoFicheVisualisor::chooseFicheSecuSignal, this,
                &ZylScenariosMajeursSpreadSheet::chooseFicheParamSecuSlot);
}

// Serves both the menu action and the table's own signal, so the two ways of opening the list stay
// the same.
void ZylScenariosMajeursSpreadSheet::seeFichesRisqueSlot()
{
    openSheetList(0);
}

void ZylScenariosMajeursSpreadSheet::seeFichesParamSecuSlot()
{
    openSheetList(1);
}

// The page writes nothing: the form opens without a save.
void ZylScenariosMajeursSpreadSheet::chooseFicheRisqueRisqueSlot(int id)
{
    // The form is loaded before the main view is shown. Both calls run directly, one finishing
    // before the next starts, so the view does not appear with the former sheet.
    askMainWindow("loadFichesRisquesSignal", id);
    askMainWindow("showMainApp");
}

void ZylScenariosMajeursSpreadSheet::chooseFicheParamSecuSlot(int id)
{
    // Same order as for the risk sheets: load first, then show.
    askMainWindow("loadFichesSecuSignal", id);
    askMainWindow("showMainApp");
}

// ---------------------------------------------------------------- print and export

QTableWidget *ZylScenariosMajeursSpreadSheet::buildPrintCopy()
{
    auto *copy = new QTableWidget(this);
    // Lets Qt treat the copy as a shown widget, with a real layout, without displaying it.
    copy->setAttribute(Qt::WA_DontShowOnScreen);
    copy->setRowCount(table->rowCount());
    copy->setColumnCount(table->columnCount());
    // The copy has its own delegate. The page still supplies the choice lists, but the copy is the
    // parent, so the delegate is deleted with it.
    copy->setItemDelegate(new ZylScenarioDelegate(this, copy));
    copy->setShowGrid(false);
    copy->setHorizontalHeader(new ZylHeaderDelegate(copy, copy));
    copy->horizontalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < table->columnCount(); ++c) {
        if (const QTableWidgetItem *header = table->horizontalHeaderItem(c))
            copy->setHorizontalHeaderItem(c, new QTableWidgetItem(header->text()));
        // A hidden column keeps its place with width 0, so that column numbers in the copy agree
        // with those of the table.
        copy->setColumnWidth(c, table->isColumnHidden(c) ? 0 : table->columnWidth(c));
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        copy->setRowHeight(r, table->rowHeight(r));
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *cell = table->item(r, c);
            // item() is null where no cell was set, as in the blank row before the first load.
            // Such a place gets an empty cell, so the delegate finds an item at each position.
            auto *item = new ZylScenarioItem(cell ? cell->text() : QString());
            item->setData(ZylScenarioItem::IncoherentRole, false);
            copy->setItem(r, c, item);
        }
    }
    copy->horizontalHeader()->setMinimumHeight(80);
    copy->setColumnWidth(0, 0);
    copy->setColumnHidden(0, true);
    return copy;
}

void ZylScenariosMajeursSpreadSheet::exportationSlot(QString type)
{
    // The copy is deleted when the slot returns, so the export must be finished with it by then.
    // Deleting it also takes it out of the page's children, so the page does not delete it a
    // second time.
    std::unique_ptr<QTableWidget> copy(buildPrintCopy());
    openPreviewExport(*copy, type);
}

// ---------------------------------------------------------------- hooks

// The page lives in the main window, which it reaches only by name: the
// results sit below the shell.
void ZylScenariosMajeursSpreadSheet::askMainWindow(const char *member, int id)
{
    // window() returns the widget itself when it has no window above it. A page standing alone
    // therefore has nobody to ask, and the request is dropped.
    QWidget *main = window();
    if (!main || main == this)
        return;
    // A negative id means that the member takes no argument. The name and argument types are
    // matched at run time: after renaming the slot this still compiles, but the call no longer
    // arrives. The direct connection makes the call finish before returning, which the
    // load-then-show order relies on.
    if (id >= 0)
        QMetaObject::invokeMethod(main, member, Qt::DirectConnection, Q_ARG(int, id));
    else
        QMetaObject::invokeMethod(main, member, Qt::DirectConnection);
}

void ZylScenariosMajeursSpreadSheet::showWindow(QWidget *window)
{
    window->show();
}
