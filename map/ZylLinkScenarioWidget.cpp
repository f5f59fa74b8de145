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
}

void ZylLinkScenarioWidget::populateFromBdd()
{
    setWindowTitle(tr("Associer un Scénario existant"));
    QVector<ZylCartoTiedScenario> all;
    if (!ZylBddCartoTies::scenarios(ZylCurrentSession::currentAnalyseId().toInt(), &all))
        all.clear();
    QVector<ZylCartoTiedScenario> listed;
    QStringList backgrounds;
    for (const ZylCartoTiedScenario &scenario : all) {
        if (scenario.row == row && scenario.column == column)
            continue;
        listed.append(scenario);
        const bool elsewhere = scenario.column > 0 || scenario.row > 0;
        backgrounds << (elsewhere ? QStringLiteral("#BEFF94") : QStringLiteral("white"));
    }
    fill(listed, backgrounds);
}

QPair<QString, QString> ZylLinkScenarioWidget::getDangerSysteme(int row, int col)
{
    if (!cartoPage)
        return {};
    ZylBaseTableWidget *grid = cartoPage->cartoTable();
    // A cell inside a merged header speaks with the block's top-left cell.
    const QRect danger = grid->cellBlock(row, 0);
    const QRect system = grid->cellBlock(0, col);
    return {grid->cellText(danger.top(), danger.left()), grid->cellText(system.top(), system.left())};
}

void ZylLinkScenarioWidget::validateSlot()
{
    if (!cartoPage || cartoPage->cartoTable()->selectedRanges().isEmpty())
        return;
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt();
    const QPair<QString, QString> headers = getDangerSysteme(row, column);
    const QString dangerCode = ZylBddCartoTies::dangerCode(idAnalyse, headers.first);
    const QString systemCode = ZylBddCartoTies::systemCode(idAnalyse, headers.second);

    // Distinct selected rows, in order of first appearance.
    QVector<int> ids;
    QSet<int> seen;
    for (const QModelIndex &index : tableWidget->selectionModel()->selectedIndexes()) {
        if (seen.contains(index.row()))
            continue;
        seen.insert(index.row());
        ids.append(rowTexts.value(index.row()).value(0).toInt());
    }
    if (!ZylBddCartoTies::tie(idAnalyse, ids, row, column, dangerCode, systemCode)) {
        showFailure(tr("Les scénarios n'ont pas pu être associés à la cellule : rien n'a été modifié."));
        return;
    }
    emit recalculateLinkSignal();
    close();
}

void ZylLinkScenarioWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
}
