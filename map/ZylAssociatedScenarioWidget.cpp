#include "ZylAssociatedScenarioWidget.h"

#include "ZylCurrentSession.h"

ZylAssociatedScenarioWidget::ZylAssociatedScenarioWidget(int column, int row, QWidget *mapPage)
    : ZylCartoScenarioDialog(column, row, mapPage, nullptr)
{
}

void ZylAssociatedScenarioWidget::populateFromBdd()
{
    setWindowTitle(tr("Scénarios associés"));
    QVector<ZylCartoTiedScenario> tied;
    if (!ZylBddCartoTies::scenariosAt(ZylCurrentSession::currentAnalyseId().toInt(), row, column, &tied))
        tied.clear();
    fill(tied);
}

void ZylAssociatedScenarioWidget::cellDoubleClickedSlot(int, int)
{
}
