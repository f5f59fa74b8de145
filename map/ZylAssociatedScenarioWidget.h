#pragma once

#include "ZylCartoNotAvailableDialog.h"

// Lists the scenarios linked to a map cell; not yet available.
class ZylAssociatedScenarioWidget : public ZylCartoNotAvailableDialog
{
    Q_OBJECT
public:
    ZylAssociatedScenarioWidget(int column, int row, QWidget *mapPage);

};
