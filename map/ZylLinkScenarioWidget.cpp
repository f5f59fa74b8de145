#include "ZylLinkScenarioWidget.h"

ZylLinkScenarioWidget::ZylLinkScenarioWidget(int column, int row, QWidget *mapPage)
    : ZylCartoNotAvailableDialog(column, row, mapPage)
{
}
