#include "ZylSupressAssociatedScenarioWidget.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoSpreadsheet.h"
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
    listTied();
}

// Untied only from this cell: another session may have untied the scenario,
// or tied it elsewhere, since the list was read.
void ZylSupressAssociatedScenarioWidget::cellDoubleClickedSlot(int tableRow, int)
{
    bool isId = false;
    const int id = rowTexts.value(tableRow).value(0).toInt(&isId);
    if (!isId) {
        close();
        return;
    }
    const ZylBddCartoCellTies::Outcome untied =
        ZylBddCartoCellTies::untie(ZylCurrentSession::currentAnalyseId().toInt(), id, cell);
    if (untied == ZylBddCartoCellTies::Outcome::Elsewhere) {
        showFailure(tr("Le scénario n'est plus associé à la cellule %1 : une autre session l'a dissocié ou associé "
                       "ailleurs depuis que la liste a été lue. La liste montre ce qui est enregistré.")
                        .arg(cellName));
        populateFromBdd();
        recountCell();
        return;
    }
    if (!tellWritten(untied, tr("Le scénario n'a pas pu être dissocié de la cellule.")))
        return;
    tableWidget->removeRow(tableRow);
    rowTexts.remove(tableRow);
    recountCell();
    close();
}

// Not modal, the dialog may outlive a change of the map's lines, or the page.
void ZylSupressAssociatedScenarioWidget::recountCell()
{
    int shownRow = -1;
    int shownColumn = -1;
    if (cartoPage && cartoPage->cellPlace(cell, &shownRow, &shownColumn))
        emit newLinkSignal(shownRow, shownColumn);
}
