/*
 * Titles the scenario dialog and fills it through listTied; the double-click slot has an empty
 * body and so does nothing.
 */
#include "ZylAssociatedScenarioWidget.h"

#include "ZylCurrentSession.h"

ZylAssociatedScenarioWidget::ZylAssociatedScenarioWidget(int column, int row, QWidget *mapPage)
    : ZylCartoScenarioDialog(column, row, mapPage, nullptr)
{
}

void ZylAssociatedScenarioWidget::populateFromBdd()
{
    setWindowTitle(tr("Scénarios associés"));
    listTied();
}

void ZylAssociatedScenarioWidget::cellDoubleClickedSlot(int, int)
{
}
