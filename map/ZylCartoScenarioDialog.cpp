#include "ZylCartoScenarioDialog.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoSpreadsheet.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const int kColumns = 7;

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

ZylCartoScenarioDialog::ZylCartoScenarioDialog(int column, int row, QWidget *mapPage, QWidget *parent)
    : QDialog(parent)
    , column(column)
    , row(row)
    , cartoPage(qobject_cast<ZylCartoSpreadsheet *>(mapPage))
{
    setAttribute(Qt::WA_DeleteOnClose);
    tableWidget = new ZylBaseTableWidget(this);
    tableWidget->setColumnCount(kColumns);
    tableWidget->setHorizontalHeaderLabels({QString(), tr("Danger Générique"), tr("Fct/Ph/Ssyst"),
                                            tr("Situation Dangereuse"), tr("Cause Contact"), tr("Evénement Redouté"),
                                            tr("Cause Amorce")});
    tableWidget->setColumnHidden(0, true);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setDragEnabled(false);
    tableWidget->setAcceptDrops(false);
    tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    const int width = screen.width() * 3 / 4;
    setMinimumSize(width, screen.height() * 3 / 4);
    for (int c = 1; c < kColumns; ++c)
        tableWidget->setColumnWidth(c, (width - 50) / 6);

    layout = new QVBoxLayout(this);
    layout->addWidget(tableWidget);
    // The dialogs look scenarios up by the codes of the header bands as they stand.
    if (cartoPage)
        cartoPage->saveIndexes();
}

void ZylCartoScenarioDialog::fill(const QVector<ZylCartoTiedScenario> &scenarios, const QStringList &backgrounds)
{
    rowTexts.clear();
    rowTexts.reserve(scenarios.size());
    for (const ZylCartoTiedScenario &scenario : scenarios)
        rowTexts.append(QStringList{QString::number(scenario.id)} + scenario.texts);
    tableWidget->clearContents();
    tableWidget->setRowCount(rowTexts.size());
    QAbstractItemModel *model = tableWidget->model();
    const bool blocked = model->blockSignals(true);
    for (int r = 0; r < rowTexts.size(); ++r) {
        const QStringList &texts = rowTexts.at(r);
        const QBrush background = backgrounds.value(r).isEmpty() ? QBrush() : QBrush(QColor(backgrounds.at(r)));
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem *item = readOnlyItem(texts.value(c));
            if (background.style() != Qt::NoBrush)
                item->setBackground(background);
            tableWidget->setItem(r, c, item);
        }
    }
    model->blockSignals(blocked);
    if (!rowTexts.isEmpty())
        emit model->dataChanged(model->index(0, 0), model->index(rowTexts.size() - 1, kColumns - 1));
}

void ZylCartoScenarioDialog::showFailure(const QString &text)
{
    QMessageBox::warning(this, windowTitle(), text);
}
