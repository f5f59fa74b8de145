#pragma once

#include "ZylCartoNotAvailableDialog.h"

// Unlinks a scenario from a map cell; not yet available.
class ZylSupressAssociatedScenarioWidget : public ZylCartoNotAvailableDialog
{
    Q_OBJECT
public:
    ZylSupressAssociatedScenarioWidget(int column, int row, QWidget *mapPage);

signals:
    void newLinkSignal(int row, int column);
};
