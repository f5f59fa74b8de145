/*
 * Builds a window that draws a diagram of the selection, with a menu offering the print and image
 * actions.
 */
#include "ZylScenarioSelectionDiagram.h"

#include "ZylScenarioDiagramLayout.h"
#include "ZylScenarioSelectionLayout.h"

#include <QMenu>
#include <QMenuBar>

ZylScenarioSelectionDiagram::ZylScenarioSelectionDiagram(ZylScenarioDiagramLayout *layout,
                                                         const ZylDiagramSelection &selection, QWidget *parent)
    : ZylDiagramWindow(parent)
{
    setMinimumSize(800, 600);
    auto *menus = new QMenuBar(this);
    auto *exportMenu = new QMenu(tr("Exporter"), this);
    exportMenu->addAction(m_printAction);
    exportMenu->addAction(m_imageAction);
    menus->addMenu(exportMenu);
    buildFrame(menus, {});

    // The layout passed in only lends its table and is not kept; the window owns its own layout,
    // which must be built before the scene is framed.
    m_layout = std::make_unique<ZylScenarioSelectionLayout>(layout->table(), selection, m_view);
    m_layout->buildAll();
    frameScene();
    startFitTimer();
}

ZylScenarioSelectionDiagram::~ZylScenarioSelectionDiagram() = default;
