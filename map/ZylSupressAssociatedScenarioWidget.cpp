#include "ZylSupressAssociatedScenarioWidget.h"

ZylSupressAssociatedScenarioWidget::ZylSupressAssociatedScenarioWidget(int column, int row, QWidget *mapPage)
    : ZylCartoNotAvailableDialog(column, row, mapPage)
{
}
