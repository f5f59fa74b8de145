#include "ZylAssociatedScenarioWidget.h"

ZylAssociatedScenarioWidget::ZylAssociatedScenarioWidget(int column, int row, QWidget *mapPage)
    : ZylCartoNotAvailableDialog(column, row, mapPage)
{
}
