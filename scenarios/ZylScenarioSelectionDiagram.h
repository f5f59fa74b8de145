#pragma once

#include "ZylDiagramSelection.h"
#include "ZylDiagramWindow.h"

#include <memory>

class ZylScenarioDiagramLayout;
class ZylScenarioSelectionLayout;

// The window of a selection diagram: what a scenario diagram had raised when
// its "open the selection" action ran, drawn on its own, with zoom, fit,
// printing and image export but no clicks.
class ZylScenarioSelectionDiagram : public ZylDiagramWindow
{
    Q_OBJECT
public:
    // Reads the layout's table once, here, and keeps a copy.
    ZylScenarioSelectionDiagram(ZylScenarioDiagramLayout *layout, const ZylDiagramSelection &selection,
                                QWidget *parent);
    ~ZylScenarioSelectionDiagram() override;

    ZylScenarioSelectionLayout *selectionLayout() const { return m_layout.get(); }

private:
    std::unique_ptr<ZylScenarioSelectionLayout> m_layout;
};
