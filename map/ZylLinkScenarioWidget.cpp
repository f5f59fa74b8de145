/*
 * Lists the scenarios that can be tied to one map cell and ties the selected ones. The constructor
 * records the header texts of the cell, populateFromBdd fills the list, and validateSlot turns the
 * selection into scenario ids, stores the ties and signals the result.
 */
#include "ZylLinkScenarioWidget.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCurrentSession.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

ZylLinkScenarioWidget::ZylLinkScenarioWidget(int column, int row, QWidget *mapPage)
    : ZylCartoScenarioDialog(column, row, mapPage, mapPage)
{
    buttonBox = new QDialogButtonBox(this);
    buttonBox->setMinimumHeight(30);
    buttonBox->addButton(tr("Valider"), QDialogButtonBox::AcceptRole);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ZylLinkScenarioWidget::validateSlot);
    layout->addWidget(buttonBox);
    // Read once here, so later changes to the map's headers do not alter what validateSlot uses.
    headers = getDangerSysteme(row, column);
}

void ZylLinkScenarioWidget::populateFromBdd()
{
    setWindowTitle(tr("Associer un Scénario existant"));
    QVector<ZylCartoTiedScenario> all;
    // Receives the cell's stored position, x being the column and y the row.
    QPoint stored;
    tellRead(ZylBddCartoCellTies::scenarios(ZylCurrentSession::currentAnalyseId().toInt(), cell, &all, &stored),
             tr("Les scénarios de l'analyse n'ont pas pu être lus."));
    QVector<ZylCartoTiedScenario> listed;
    QStringList backgrounds;
    for (const ZylCartoTiedScenario &scenario : all) {
        // A scenario stored at this very cell is already tied to it and is left out.
        if (scenario.row == stored.y() && scenario.column == stored.x())
            continue;
        listed.append(scenario);
        // One coordinate above 0 is enough: row 4 with column 0 counts as tied elsewhere.
        const bool elsewhere = scenario.column > 0 || scenario.row > 0;
        backgrounds << (elsewhere ? QStringLiteral("#BEFF94") : QStringLiteral("white"));
    }
    fill(listed, backgrounds);
}

QPair<QString, QString> ZylLinkScenarioWidget::getDangerSysteme(int row, int col)
{
    // Without the page both texts stay empty.
    if (!cartoPage)
        return {};
    ZylBaseTableWidget *grid = cartoPage->cartoTable();
    // A cell inside a merged header speaks with the block's top-left cell.
    const QRect danger = grid->cellBlock(row, 0);
    const QRect system = grid->cellBlock(0, col);
    return {grid->cellText(danger.top(), danger.left()), grid->cellText(system.top(), system.left())};
}

// The cell is the one the dialog opened on, by its lines: neither the map's
// selection nor a reload of the map since changes it.
void ZylLinkScenarioWidget::validateSlot()
{
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    // Distinct selected rows, in order of first appearance.
    QVector<int> ids;
    // The selection has one index per selected cell, so a row selected across several columns
    // appears several times.
    QSet<int> seen;
    for (const QModelIndex &index : tableWidget->selectionModel()->selectedIndexes()) {
        if (seen.contains(index.row()))
            continue;
        seen.insert(index.row());
        ids.append(rowTexts.value(index.row()).value(0).toInt());
    }
    // An empty selection counts as done without calling tie; the signals are then sent with no ids
    // and the dialog closes.
    const ZylBddCartoCellTies::Outcome tied =
        ids.isEmpty() ? ZylBddCartoCellTies::Outcome::Done
                      : ZylBddCartoCellTies::tie(idAnalyse, ids, cell, ZylBddCartoTies::dangerCode(idAnalyse, headers.first),
                                                 ZylBddCartoTies::systemCode(idAnalyse, headers.second));
    // On failure the dialog stays open with its selection, and no signal is sent.
    if (!tellWritten(tied, tr("Les scénarios n'ont pas pu être associés à la cellule : rien n'a été modifié.")))
        return;
    emit scenariosTied(ids);
    emit recalculateLinkSignal();
    close();
}

void ZylLinkScenarioWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
}
