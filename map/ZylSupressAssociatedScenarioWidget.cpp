#include "ZylSupressAssociatedScenarioWidget.h"

#include "ZylBaseTableWidget.h"
#include "ZylCurrentSession.h"

ZylSupressAssociatedScenarioWidget::ZylSupressAssociatedScenarioWidget(int column, int row, QWidget *mapPage)
    : ZylCartoScenarioDialog(column, row, mapPage, nullptr)
{
    connect(tableWidget, &QTableWidget::cellDoubleClicked, this,
            &ZylSupressAssociatedScenarioWidget::cellDoubleClickedSlot);
}

void ZylSupressAssociatedScenarioWidget::populateFromBdd()
{
    setWindowTitle(tr("Supprimer un Scénario associé"));
    QVector<ZylCartoTiedScenario> tied;
    if (!ZylBddCartoTies::scenariosAt(ZylCurrentSession::currentAnalyseId().toInt(), row, column, &tied))
        tied.clear();
    fill(tied);
}

void ZylSupressAssociatedScenarioWidget::cellDoubleClickedSlot(int tableRow, int)
{
    bool isId = false;
    const int id = rowTexts.value(tableRow).value(0).toInt(&isId);
    if (!isId) {
        close();
        return;
    }
    if (!ZylBddCartoTies::untieScenario(id)) {
        showFailure(tr("Le scénario n'a pas pu être dissocié de la cellule."));
        return;
    }
    tableWidget->removeRow(tableRow);
    rowTexts.remove(tableRow);
    emit newLinkSignal(row, column);
    close();
}
