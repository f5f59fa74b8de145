#include "ZylCartoSpreadsheet.h"

#include "ZylAssociatedScenarioWidget.h"
#include "ZylBaseTableWidget.h"
#include "ZylContentScale.h"
#include "ZylLinkScenarioWidget.h"
#include "ZylPageHost.h"
#include "ZylPageLeave.h"
#include "ZylPageWindow.h"
#include "ZylSupressAssociatedScenarioWidget.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QToolBar>

// The map page's actions, menus and tool bar, and the windows they open:
// indexes, reference bases, scales, counts and the scenario dialogs.

namespace {

const char *const kIndexPage = "qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml";
const char *const kNewScenarioPage = "qrc:/Cartographie/zylcartographie/qml/ZylHierarchicalAddScenario.qml";
const char *const kImagePrefix = ":/Components/images/qmlcomponents/images/";

QIcon icon(const char *name)
{
    return QIcon(QLatin1String(kImagePrefix) + QLatin1String(name));
}

} // namespace

// ---------------------------------------------------------------- actions, menus, tool bar

void ZylCartoSpreadsheet::createActions()
{
    ZylSpreadSheet::createActions();
    backAction->setText(tr("&Revenir à la page Cartographie des SD"));
    // The user's save says when the map is not saved.
    disconnect(saveAction, &QAction::triggered, this, &ZylSpreadSheet::saveToBdd);
    connect(saveAction, &QAction::triggered, this, &ZylCartoSpreadsheet::saveByUserSlot);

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
    openIndexWindow(false);
}

// One index window at a time: its lists are written when it closes, so an
// older window would write back lists older than the map's.
void ZylCartoSpreadsheet::openIndexWindow(bool byItself)
{
    if (!closeIndexWindow())
        return; // the user stays with what that window could not write
    refreshIndexes();
    std::unique_ptr<QQuickView> page = ZylPageWindow::newView(QUrl(QLatin1String(kIndexPage)));
    QQuickView *view = page.get();
    QWidget *container = QWidget::createWindowContainer(page.release(), this, Qt::Window);
    // The main window's navigation is not in this window: the page's back
    // button closes it.
    QQuickItem *root = view->rootObject();
    if (root && root->metaObject()->indexOfSignal("closeRequested()") >= 0) {
        root->setProperty("ownWindow", true);
        connect(root, SIGNAL(closeRequested()), container, SLOT(close()));
    }
    container->setMinimumSize(800, 600);
    container->setAttribute(Qt::WA_DeleteOnClose);
    // Opened by a rename, it leaves the keyboard on the map, where the user types.
    if (byItself)
        container->setAttribute(Qt::WA_ShowWithoutActivating);
    else
        container->setWindowModality(Qt::WindowModal);
    ZylPageLeave::guardWindow(container, view);
    m_indexWindow = container;
    showWindow(container);
}

// Every write of the index lists from the map (a map save included) closes
// the window first: the lists it holds are written before, not over, the
// map's.
bool ZylCartoSpreadsheet::closeIndexWindow()
{
    if (!m_indexWindow)
        return true;
    if (m_indexWindow->isVisible() && !m_indexWindow->close())
        return false;
    // Now rather than at the next turn of the event loop: its models save
    // again as they go when their last save failed.
    delete m_indexWindow.data();
    return true;
}

void ZylCartoSpreadsheet::openTreePage(int base)
{
    // The window that holds the pages makes them: the map does not link them.
    ZylPageHost *host = ZylPageHost::instance();
    if (QWidget *page = host ? host->newTreeWindow(ZylPageHost::TreeBase(base), this) : nullptr)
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

bool ZylCartoSpreadsheet::linkCell(int *row, int *column)
{
    return linkTarget(row, column) && storeLinesFirst(row, column);
}

void ZylCartoSpreadsheet::showScenarioChooserSlot()
{
    int row = -1;
    int column = -1;
    if (!linkCell(&row, &column))
        return;
    auto *dialog = new ZylLinkScenarioWidget(column, row, this);
    connect(dialog, &ZylLinkScenarioWidget::recalculateLinkSignal, this, &ZylCartoSpreadsheet::recalculateLinkSlot);
    connect(dialog, &ZylLinkScenarioWidget::scenariosTied, this, &ZylCartoSpreadsheet::learnScenariosTied);
    dialog->populateFromBdd();
    runModal(dialog);
}

void ZylCartoSpreadsheet::showScenarioSupressorSlot()
{
    int row = -1;
    int column = -1;
    if (!linkCell(&row, &column))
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
    if (!linkCell(&row, &column))
        return;
    auto *dialog = new ZylAssociatedScenarioWidget(column, row, this);
    dialog->populateFromBdd();
    runModal(dialog);
}

void ZylCartoSpreadsheet::hierarchicalEditorSlot()
{
    int row = -1;
    int column = -1;
    if (!linkCell(&row, &column))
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
    // The store ties the new scenario to the cell by its lines, wherever
    // another session's save has put them by then.
    const ZylCartoCellLines lines = cellLines(row, column);
    context->setContextProperty(QStringLiteral("associationCartoRowLine"), lines.row);
    context->setContextProperty(QStringLiteral("associationCartoColumnLine"), lines.column);
    context->setContextProperty(QStringLiteral("associationCartoName"), cellName(row, column));
    editor->setSource(QUrl(QLatin1String(kNewScenarioPage)));
    QQuickItem *root = editor->rootObject();
    if (root && root->metaObject()->indexOfSignal("close()") >= 0) {
        // Sent once the scenario is written: the cell shows it, where it is now.
        connect(root, SIGNAL(close()), this, SLOT(recalculateAssociationSlot()));
        connect(root, SIGNAL(close()), editor, SLOT(close()));
    }
    // The page's own save may store the cell's lines anew (an undone
    // deletion): the editor's cell follows them; or remove them: the editor
    // then says so.
    if (QObject *od = root ? root->property("od").value<QObject *>() : nullptr) {
        // The scenario it writes is the page's own, and no other tie it then counts.
        connect(od, SIGNAL(scenarioWritten(int)), this, SLOT(learnScenarioWritten(int)));
        connect(this, &ZylCartoSpreadsheet::linesRenamed, od,
                [od](const QHash<qint64, qint64> &rows, const QHash<qint64, qint64> &columns) {
                    const qint64 row = od->property("assoCartoRowLine").toLongLong();
                    const qint64 column = od->property("assoCartoColumnLine").toLongLong();
                    if (!rows.contains(row) && !columns.contains(column))
                        return;
                    od->setProperty("assoCartoRowLine", rows.value(row, row));
                    od->setProperty("assoCartoColumnLine", columns.value(column, column));
                    od->setProperty("assoCartoRemovedHere", false);
                });
        connect(this, &ZylCartoSpreadsheet::linesRemoved, od,
                [od](const QSet<qint64> &rows, const QSet<qint64> &columns) {
                    if (rows.contains(od->property("assoCartoRowLine").toLongLong())
                        || columns.contains(od->property("assoCartoColumnLine").toLongLong()))
                        od->setProperty("assoCartoRemovedHere", true);
                });
    }
    QPointer<QQuickWidget> shown = editor;
    showWindow(editor);
    if (shown)
        shown->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"), scale);
}
