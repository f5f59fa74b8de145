/*
 * Turns the user's commands on the scenario page into windows, dialogs and filter changes.
 * createActions has to run before createMenus and createToolBar, which only place the action
 * pointers it fills. Once triggered, a slot hands its work on: QML pages go to showSubQmlWindow,
 * other windows to showEditorWindow, dialogs to runDialog, and filter changes to the shared
 * m_rowFilter inside keepSizesWhile. A sheet picked in a list comes back as an id, and the main
 * window is asked to load it only once leavePage agrees.
 */
#include "ZylScenarioSpreadSheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylChooseFilterWidget.h"
#include "ZylPageHost.h"
#include "ZylScenarioRowFilter.h"
#include "ZylScenariosDiagram.h"
#include "ZylSheetLinkDialogs.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QToolBar>
#include <QUndoStack>

// The scenario page's actions, menus and tool bar, and the windows and
// dialogs they open: editors, filter, reference bases, scales, diagram and
// sheet links.

namespace {

// QQuickWidget loads from a QUrl, hence the "qrc:" scheme; QIcon below takes the ":/" form of a
// resource path instead.
const char *const kRowEditorPage = "qrc:/Scenarios/zylscenarios/qml/ZylHierarchicalEditor.qml";

// Takes a bare file name: "icon-index-white.png" becomes
// ":/Components/images/qmlcomponents/images/icon-index-white.png". A null name gives an empty
// icon, which suits the actions placed in menus only.
QIcon pageIcon(const char *name)
{
    return name ? QIcon(QStringLiteral(":/Components/images/qmlcomponents/images/") + QLatin1String(name)) : QIcon();
}

} // namespace

// ---------------------------------------------------------------- actions and menus

void ZylScenarioSpreadSheet::createActions()
{
    // Comes first because undoAction, redoAction and backAction are used below and must exist by
    // then.
    ZylSpreadSheet::createActions();
    // A direct connection from the action to the stack has to go before undoLast takes over: with
    // both in place one click would undo twice, once without the question about another session's
    // change. The redo action is treated the same way.
    disconnect(undoAction, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(undoAction, &QAction::triggered, this, &ZylScenarioSpreadSheet::undoLast);
    disconnect(redoAction, &QAction::triggered, undoStack, &QUndoStack::redo);
    connect(redoAction, &QAction::triggered, this, &ZylScenarioSpreadSheet::redoNext);
    // The action is taken by reference to the pointer, so the member itself is set. The page is
    // the parent and deletes the actions with itself. The slots take no argument, so the checked
    // state that triggered carries is dropped.
    const auto make = [this](QAction *&action, const char *image, const QString &text,
                             void (ZylScenarioSpreadSheet::*slot)()) {
        action = new QAction(pageIcon(image), text, this);
        connect(action, &QAction::triggered, this, slot);
    };
    // "Voir", "Associer" and "Supprimer" each name two actions, one for the risk sheets and one
    // for the safety parameters; only the submenu that holds them tells the user which is meant.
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
    // Only the text changes here; connections already made to the action stay.
    backAction->setText(tr("&Revenir en arrière"));
}

// The page's own menu bar: the base's format, border, column and comment
// actions are in none of its menus.
void ZylScenarioSpreadSheet::createMenus()
{
    // QMenu::addMenu does not take ownership of a menu handed to it, so the page is made the
    // parent of these submenus to have them deleted.
    const auto subMenu = [this](const QString &text) { return new QMenu(text, this); };
    addTableMenu()->addSeparator();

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

    addViewMenu();
    addFilterMenu(menuBar);
}

// The page's windows on the tool bar, each followed by a separator, the map last.
void ZylScenarioSpreadSheet::createToolBar()
{
    ZylSpreadSheet::createToolBar();
    // A transparent label 45 pixels wide keeps the page's own buttons apart from those the base
    // put on the bar.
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

// The bar makes the menu and owns it, so a caller may ignore the returned pointer, as createMenus
// does.
QMenu *ZylScenarioSpreadSheet::addFilterMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Filtre"));
    menu->addAction(openFilterAction);
    menu->addAction(removeFilterAction);
    return menu;
}

// ---------------------------------------------------------------- editors and filter

// The row editor reads the selected row when it opens; an empty table has none.
void ZylScenarioSpreadSheet::hierarchicalEditorSlot()
{
    if (table->rowCount() == 0) {
        showMessage(tr("Le tableau ne contient aucun scénario : il n'y a pas de ligne à éditer."));
        return;
    }
    // Without a parent the editor is a window of its own, and WA_DeleteOnClose is what frees it.
    // Each call makes a new one.
    auto *editor = new QQuickWidget;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The flag is added to the present ones, so that the rest are kept. Changing window flags
    // hides a visible widget, so this must come before the window is shown.
    editor->setWindowFlags(editor->windowFlags() | Qt::WindowStaysOnTopHint);
    editor->setMinimumSize(950, 650);
    // The QML root follows the window's size, so enlarging the window beyond 950 by 650 enlarges
    // the editor too.
    editor->setResizeMode(QQuickWidget::SizeRootObjectToView);
    editor->setWindowTitle(tr("Editer sous forme graphique"));
    editor->setSource(QUrl(QLatin1String(kRowEditorPage)));
    // Escape closes the window as its close button does: what was not
    // validated is not written.
    auto *escape = new QShortcut(QKeySequence::Cancel, editor);
    // Going through close() lets WA_DeleteOnClose free the editor, and with it the shortcut it
    // owns.
    connect(escape, &QShortcut::activated, editor, &QWidget::close);
    showEditorWindow(editor);
}

// Returns at once, without waiting for the window to close, so callers must pass a window that
// outlives their own call.
void ZylScenarioSpreadSheet::showEditorWindow(QWidget *window)
{
    window->show();
}

void ZylScenarioSpreadSheet::filtreWidgetOpenSlot()
{
    runDialog(new ZylChooseFilterWidget(this, this));
}

// Qt reports a row being hidden or shown as a change of its height. Inside keepSizesWhile this
// does not count as an edit, so a later save does not take filtered rows for resized ones.
void ZylScenarioSpreadSheet::filtreRemoveSlot()
{
    keepSizesWhile([this] { m_rowFilter->remove(); });
}

void ZylScenarioSpreadSheet::applyColumnFilter(int column, const QRegularExpression &expression)
{
    // The lambda holds references to the arguments, so keepSizesWhile must run it before returning
    // and must not store it.
    keepSizesWhile([&] { m_rowFilter->apply(column, expression); });
}

// Reads every row, also those a filter hides, so the choices do not shrink while a filter is on. A
// table without rows still gives each column from 1 on an entry, with an empty list.
QMap<int, QStringList> ZylScenarioSpreadSheet::getListsForFilter() const
{
    QMap<int, QStringList> lists;
    const int rows = table->rowCount();
    for (int c = 1; c < table->columnCount(); ++c) {
        QStringList values;
        QSet<QString> seen;
        // A merged block is read once, at its top row: a cell at row 2 spanning 3 rows moves r
        // straight to 5. The minimum of 1 keeps the loop advancing should a span be reported as 0.
        for (int r = 0; r < rows; r += qMax(1, table->rowSpan(r, c))) {
            const QTableWidgetItem *cell = table->item(r, c);
            // A cell without an item counts as an empty text, and trimming makes " a" and "a" one
            // choice.
            const QString text = cell ? cell->text().trimmed() : QString();
            // The set answers quickly whether a text was met; the list keeps the order of first
            // appearance, which a QSet would lose.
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
    // Nothing opens when there is no host or when it returns no page. The int is cast to TreeBase
    // unchecked, so callers must pass a value of that enum.
    if (QWidget *page = host ? host->newTreeWindow(ZylPageHost::TreeBase(base), this) : nullptr)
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
    // The scale pages differ only in the QML file named; a file renamed in the resources must be
    // renamed here too.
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

// ---------------------------------------------------------------- sheet links

// The dialogs are the sheets' own: the page reaches them through the maker
// they installed, as it sits beside them.
void ZylScenarioSpreadSheet::openSheetDialog(bool chooser, int kind)
{
    // Only the top left corner of the selection is passed on, left before top: a selection from 2
    // to 3 across and 4 to 6 down gives 2 and 4.
    const QRect range = table->selectedRange();
    QDialog *dialog = ZylSheetLinkDialogs::make(chooser ? ZylSheetLinkDialogs::Link : ZylSheetLinkDialogs::Unlink,
                                                table, range.left(), range.top(), kind, this);
    // The maker may return null; then no dialog runs.
    if (dialog)
        runDialog(dialog);
}

void ZylScenarioSpreadSheet::openSheetList(int kind)
{
    // The list is not tied to a cell, so 0 and 0 stand where the link dialogs get the selection's
    // corner.
    QDialog *list = ZylSheetLinkDialogs::make(ZylSheetLinkDialogs::See, table, 0, 0, kind, this);
    if (!list)
        return;
    // Both signals are connected whatever the kind. The connections go by name because the list is
    // known here only as a QDialog, so a renamed signal or slot still compiles and shows up only
    // as a warning at run time.
    connect(list, SIGNAL(chooseFicheRisqueSignal(int)), this, SLOT(chooseFicheRisqueRisqueSlot(int)));
    connect(list, SIGNAL(chooseFicheSecuSignal(int)), this, SLOT(chooseFicheParamSecuSlot(int)));
}

// Kind 0 is the risk sheets and 1 the safety parameters, for linking, unlinking and listing alike;
// the numbers must match what ZylSheetLinkDialogs expects.
void ZylScenarioSpreadSheet::linkFicheRisqueSlot() { openSheetDialog(true, 0); }
void ZylScenarioSpreadSheet::linkFicheParamSecuSlot() { openSheetDialog(true, 1); }
void ZylScenarioSpreadSheet::removeFicheRisqueSlot() { openSheetDialog(false, 0); }
void ZylScenarioSpreadSheet::removeFicheParamSecuSlot() { openSheetDialog(false, 1); }
void ZylScenarioSpreadSheet::seeFichesRisqueSlot() { openSheetList(0); }
void ZylScenarioSpreadSheet::seeFichesParamSecuSlot() { openSheetList(1); }

void ZylScenarioSpreadSheet::chooseFicheRisqueRisqueSlot(int id)
{
    // Leaving is settled before the main window is asked anything: on false the page stays as it
    // is, and no sheet is loaded over it.
    if (!leavePage())
        return;
    // The id goes with the request to load; showMainApp follows without one, so askMainWindow gets
    // its default of -1.
    askMainWindow("loadFichesRisquesSignal", id);
    askMainWindow("showMainApp");
}

void ZylScenarioSpreadSheet::chooseFicheParamSecuSlot(int id)
{
    // The same path as for a risk sheet, with the safety sheets' own load request.
    if (!leavePage())
        return;
    askMainWindow("loadFichesSecuSignal", id);
    askMainWindow("showMainApp");
}
