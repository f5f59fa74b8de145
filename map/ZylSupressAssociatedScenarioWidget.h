#pragma once

#include "ZylCartoScenarioDialog.h"

// "Supprimer un Scénario associé": the scenarios tied to the map cell; a
// double-click unties one and closes. Not modal: it may outlive a reload of
// the map, so it unties by scenario id and by its cell's lines, and recounts
// only its own cell, where the page shows it then.
class ZylSupressAssociatedScenarioWidget : public ZylCartoScenarioDialog
{
    Q_OBJECT
public:
    ZylSupressAssociatedScenarioWidget(int column, int row, QWidget *mapPage);

public slots:
    void populateFromBdd() override;

protected slots:
    void cellDoubleClickedSlot(int row, int column);

signals:
    void newLinkSignal(int row, int column);

private:
    void recountCell();
};
