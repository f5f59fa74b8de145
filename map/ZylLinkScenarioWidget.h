#pragma once

#include "ZylCartoNotAvailableDialog.h"

// Links existing scenarios to a map cell; not yet available.
class ZylLinkScenarioWidget : public ZylCartoNotAvailableDialog
{
    Q_OBJECT
public:
    ZylLinkScenarioWidget(int column, int row, QWidget *mapPage);

signals:
    void recalculateLinkSignal();
    void newLinkSignal(int row, int column);
};
