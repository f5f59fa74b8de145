#pragma once

#include "ZylDiagramItems.h"
#include "ZylDiagramWindow.h"

#include <memory>

class QMouseEvent;
class ZylScenarioDiagramLayout;

// The window of the scenario diagram: a snapshot of the scenario table when it
// opened. A click on a node raises the chain through it; the raised part opens
// in a selection window of its own.
class ZylScenariosDiagram : public ZylDiagramWindow
{
    Q_OBJECT
public:
    // The parent gives the window its minimum size (50 less each way).
    ZylScenariosDiagram(const ZylTextTable &table, QWidget *parent);
    ~ZylScenariosDiagram() override;

    ZylScenarioDiagramLayout *diagramLayout() const { return m_layout.get(); }
    QAction *clearSelectionAction() const { return m_clearAction; }
    QAction *openSelectionAction() const { return m_openSelectionAction; }

public slots:
    void itemClicked(QMouseEvent *evt);
    void opacity1();
    void openSelection();

private:
    QAction *m_clearAction = nullptr;
    QAction *m_openSelectionAction = nullptr;
    std::unique_ptr<ZylScenarioDiagramLayout> m_layout;
};
