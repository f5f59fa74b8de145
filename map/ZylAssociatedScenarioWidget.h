#pragma once

#include "ZylCartoScenarioDialog.h"

// "Scénarios associés": the scenarios tied to the map cell, read only.
class ZylAssociatedScenarioWidget : public ZylCartoScenarioDialog
{
    Q_OBJECT
public:
    ZylAssociatedScenarioWidget(int column, int row, QWidget *mapPage);

public slots:
    void populateFromBdd() override;

protected slots:
    virtual void cellDoubleClickedSlot(int row, int column);
};
