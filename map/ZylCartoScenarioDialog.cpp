/*
 * Common base of dialogs that work on the scenarios of one map cell. The constructor pins the cell
 * down by its line ids, and the page's signals then keep those ids and the reason for a
 * disappearance up to date. A listing reads the store by these ids, reports the outcome, then
 * rebuilds the table and its row texts together. Write outcomes take the same reporting path,
 * except that a vanished cell also closes the dialog.
 */
#include "ZylCartoScenarioDialog.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylCurrentSession.h"

#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const int kColumns = 7;

// The read-only item of a row with the given background: items are cloned
// from it, sharing its flags and colour until their text is set.
QTableWidgetItem rowPrototype(const QString &background)
{
    QTableWidgetItem prototype;
    prototype.setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (!background.isEmpty())
        prototype.setBackground(QBrush(QColor(background)));
    return prototype;
}

} // namespace

ZylCartoScenarioDialog::ZylCartoScenarioDialog(int column, int row, QWidget *mapPage, QWidget *parent)
    : QDialog(parent)
    , column(column)
    , row(row)
    , cartoPage(qobject_cast<ZylCartoSpreadsheet *>(mapPage))
{
    // Without its page, a cell is known by its place.
    cell = cartoPage ? cartoPage->cellLines(row, column) : ZylCartoCellLines{-1 - qint64(row), -1 - qint64(column)};
    // Places are counted from one here: row 4, column 2 reads "5, 3".
    cellName = cartoPage ? cartoPage->cellName(row, column) : QStringLiteral("%1, %2").arg(row + 1).arg(column + 1);
    // The page's own save may store the cell's lines anew (an undone
    // deletion): the cell follows them.
    if (cartoPage) {
        connect(cartoPage, &ZylCartoSpreadsheet::linesRenamed, this, &ZylCartoScenarioDialog::followLines);
        connect(cartoPage, &ZylCartoSpreadsheet::linesRemoved, this, &ZylCartoScenarioDialog::learnRemoved);
    }
    setAttribute(Qt::WA_DeleteOnClose);
    tableWidget = new ZylBaseTableWidget(this);
    tableWidget->setColumnCount(kColumns);
    tableWidget->setHorizontalHeaderLabels({QString(), tr("Danger Générique"), tr("Fct/Ph/Ssyst"),
                                            tr("Situation Dangereuse"), tr("Cause Contact"), tr("Evénement Redouté"),
                                            tr("Cause Amorce")});
    // The id stays in the items and in rowTexts although the user doesn't see it.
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
    // On a screen 1920 wide, width is 1440 and each of the six visible columns gets 231 pixels.
    for (int c = 1; c < kColumns; ++c)
        tableWidget->setColumnWidth(c, (width - 50) / 6);

    layout = new QVBoxLayout(this);
    layout->addWidget(tableWidget);
    // The dialogs look scenarios up by the codes of the header bands as they stand.
    if (cartoPage)
        cartoPage->refreshIndexes();
}

void ZylCartoScenarioDialog::followLines(const QHash<qint64, qint64> &rows, const QHash<qint64, qint64> &columns)
{
    const ZylCartoCellLines before = cell;
    cell.row = rows.value(cell.row, cell.row);
    cell.column = columns.value(cell.column, cell.column);
    if (cell.row != before.row || cell.column != before.column)
        removedHere = false; // brought back and stored again
}

void ZylCartoScenarioDialog::learnRemoved(const QSet<qint64> &rows, const QSet<qint64> &columns)
{
    // Once set, the flag survives later saves that remove other lines; only followLines clears it.
    removedHere = removedHere || rows.contains(cell.row) || columns.contains(cell.column);
}

void ZylCartoScenarioDialog::fill(const QVector<ZylCartoTiedScenario> &scenarios, const QStringList &backgrounds)
{
    rowTexts.clear();
    rowTexts.reserve(scenarios.size());
    for (const ZylCartoTiedScenario &scenario : scenarios) {
        QStringList texts;
        texts.reserve(kColumns);
        texts << QString::number(scenario.id) << scenario.texts;
        rowTexts.append(texts);
    }
    tableWidget->clearContents();
    // The row count changes before signals are blocked, so the view still hears of added and
    // removed rows.
    tableWidget->setRowCount(rowTexts.size());
    QAbstractItemModel *model = tableWidget->model();
    // Each setItem would otherwise announce its own change; a single dataChanged after the loop
    // covers the whole table.
    const bool blocked = model->blockSignals(true);
    // Rows mostly share one of two backgrounds: one prototype each, not a colour per row.
    QHash<QString, QTableWidgetItem> prototypes;
    for (int r = 0; r < rowTexts.size(); ++r) {
        const QStringList &texts = rowTexts.at(r);
        // A list shorter than the rows, such as the default empty one, yields an empty string,
        // which leaves the row uncoloured.
        const QString background = backgrounds.value(r);
        auto prototype = prototypes.find(background);
        if (prototype == prototypes.end())
            prototype = prototypes.insert(background, rowPrototype(background));
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem *item = prototype->clone();
            item->setText(texts.value(c));
            // The table takes ownership of the clone.
            tableWidget->setItem(r, c, item);
        }
    }
    model->blockSignals(blocked);
    // With no rows the last index would be row -1, so nothing is announced.
    if (!rowTexts.isEmpty())
        emit model->dataChanged(model->index(0, 0), model->index(rowTexts.size() - 1, kColumns - 1));
}

void ZylCartoScenarioDialog::showFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a band's text, as typed
    box.exec();
}

void ZylCartoScenarioDialog::listTied()
{
    QVector<ZylCartoTiedScenario> tied;
    // The result is not tested: the table is refilled even after a failed read, so the previous
    // rows don't stay on show.
    tellRead(ZylBddCartoCellTies::scenariosAt(ZylCurrentSession::currentAnalyseId().toInt(), cell, &tied),
             tr("Les scénarios associés à la cellule %1 n'ont pas pu être lus.").arg(cellName));
    fill(tied);
}

QString ZylCartoScenarioDialog::cellGoneText() const
{
    // The store only reports that the cell is gone; this flag decides whose deletion the user is
    // told of.
    if (removedHere)
        return tr("La cellule %1 n'est plus dans la cartographie enregistrée : vous avez supprimé sa ligne ou sa "
                  "colonne sur la page de la cartographie et enregistré cette suppression.")
            .arg(cellName);
    return tr("La cellule %1 n'est plus dans la cartographie enregistrée : une autre session a supprimé sa ligne ou "
              "sa colonne depuis que la cartographie a été lue.")
        .arg(cellName);
}

bool ZylCartoScenarioDialog::tellRead(ZylBddCartoCellTies::Outcome outcome, const QString &failure)
{
    switch (outcome) {
    case ZylBddCartoCellTies::Outcome::Done:
        return true;
    case ZylBddCartoCellTies::Outcome::Gone:
        showFailure(cellGoneText());
        break;
    case ZylBddCartoCellTies::Outcome::Elsewhere:
    case ZylBddCartoCellTies::Outcome::Failed:
        showFailure(failure);
        break;
    }
    return false;
}

// Nothing is left to do on a cell that is gone.
bool ZylCartoScenarioDialog::tellWritten(ZylBddCartoCellTies::Outcome outcome, const QString &failure)
{
    if (outcome != ZylBddCartoCellTies::Outcome::Gone)
        return tellRead(outcome, failure);
    // The message comes before close(), which schedules the dialog's deletion.
    showFailure(cellGoneText() + QLatin1Char(' ') + tr("Rien n'a été modifié."));
    close();
    return false;
}
