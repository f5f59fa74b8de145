/*
 * Draws the scenario table as a diagram and lets the user raise the chain through one node. The
 * constructor builds the menus, then has the layout fill the view. A click goes from the view to
 * itemClicked, which asks the layout to highlight the node and enables the action that opens the
 * selection. Clearing restores the opacity and disables that action again, so the action is
 * enabled only after a node has been picked.
 */
#include "ZylScenariosDiagram.h"

#include "ZylCustomGraphicView.h"
#include "ZylScenarioDiagramLayout.h"
#include "ZylScenarioSelectionDiagram.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

ZylScenariosDiagram::ZylScenariosDiagram(const ZylTextTable &table, QWidget *parent)
    : ZylDiagramWindow(parent)
{
    // A parent of 1200 by 800 gives a minimum of 1150 by 750. The parent's size is read once,
    // here.
    if (parent)
        setMinimumSize(parent->width() - 50, parent->height() - 50);
    connect(m_view, &ZylCustomGraphicView::mouseClickedSignal, this, &ZylScenariosDiagram::itemClicked);

    m_clearAction = new QAction(QIcon(QStringLiteral(":/Components/images/qmlcomponents/images/icon-diagram.png")),
                                tr("Tout enlever de la sélection"), this);
    m_clearAction->setStatusTip(tr("Tout enlever de la sélection"));
    m_openSelectionAction = new QAction(tr("Ouvrir la sélection dans une nouvelle vue"), this);
    m_openSelectionAction->setStatusTip(tr("Ouvrir la sélection dans une nouvelle vue"));
    m_openSelectionAction->setEnabled(false);

    auto *menus = new QMenuBar(this);
    auto *exportMenu = new QMenu(tr("Exporter"), this);
    exportMenu->addAction(m_printAction);
    exportMenu->addAction(m_imageAction);
    menus->addMenu(exportMenu);
    auto *selectionMenu = new QMenu(tr("Selection"), this);
    selectionMenu->addAction(m_openSelectionAction);
    menus->addMenu(selectionMenu);
    buildFrame(menus, {m_clearAction});

    connect(m_clearAction, &QAction::triggered, this, &ZylScenariosDiagram::opacity1);
    connect(m_openSelectionAction, &QAction::triggered, this, &ZylScenariosDiagram::openSelection);

    // itemClicked uses m_layout without a test. The click is connected earlier, but mouse events
    // arrive only once the event loop runs, after this constructor is done.
    m_layout = std::make_unique<ZylScenarioDiagramLayout>(table, m_view);
    m_layout->buildAll();
    frameScene();
    startFitTimer();
}

// The selection windows copied what they read: the layout may go first.
ZylScenariosDiagram::~ZylScenariosDiagram() = default;

// The whole node answers: its texts lie above it and would take the click,
// so the topmost node under the pointer is looked for beneath them. Headers
// and links on their own are no node.
void ZylScenariosDiagram::itemClicked(QMouseEvent *evt)
{
    const QList<QGraphicsItem *> &nodes = m_layout->nodes();
    // The view lists the items under the pointer from the topmost down, so the first match is the
    // uppermost node. A click that meets no node leaves the current highlight and the action as
    // they are.
    for (QGraphicsItem *item : m_view->items(evt->pos())) {
        if (!nodes.contains(item))
            continue;
        m_layout->highlight(item);
        m_openSelectionAction->setEnabled(true);
        return;
    }
}

void ZylScenariosDiagram::opacity1()
{
    for (QGraphicsItem *item : m_scene->items())
        item->setOpacity(1.0);
    m_openSelectionAction->setEnabled(false);
}

void ZylScenariosDiagram::openSelection()
{
    // The window is a child of this one and is destroyed with it, at a point when m_layout is
    // already gone.
    auto *window = new ZylScenarioSelectionDiagram(m_layout.get(), m_layout->collectSelection(), this);
    window->show();
}
