/*
 * Lists the sheets linked to the scenario of the selected row and reports the one the user
 * double-clicks. The constructor fills the list and shows the dialog itself, so the caller only
 * creates it and connects to its signals. The kind chosen at creation decides the heading, the
 * sheets read and the signal sent.
 */
#include "ZylCartoFicheVisualisor.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddSheetLinks.h"
#include "ZylSheetsLog.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

ZylCartoFicheVisualisor::ZylCartoFicheVisualisor(ZylBaseTableWidget *table, int kind, QWidget *parent)
    : QDialog(parent)
    , m_scenarioTable(table)
    , m_kind(kind)
{
    // Closing deletes the dialog, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    m_table = new QTableWidget(this);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setColumnCount(3);
    // The hidden column holds the entry id that chooseFicheSlot reads back.
    m_table->setColumnHidden(0, true);
    setMinimumSize(800, 300);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    m_table->setHorizontalHeaderItem(1, new QTableWidgetItem(kind != 0 ? tr("Fiches Sécurité associées")
                                                                       : tr("Fiches Risque associées")));
    m_table->horizontalHeader()->resizeSection(1, 380);
    m_table->horizontalHeader()->resizeSection(2, 380);
    m_table->setHorizontalHeaderItem(2, new QTableWidgetItem(QStringLiteral("Description")));
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &ZylCartoFicheVisualisor::chooseFicheSlot);
    populate();
    m_table->resizeRowsToContents();
    raise();
    show();
}

QSize ZylCartoFicheVisualisor::sizeHint() const
{
    return QSize(250, 120);
}

void ZylCartoFicheVisualisor::populate()
{
    if (!m_scenarioTable)
        return;
    // The selection may leave out the key column, so only its top row is used and the scenario id
    // is read from column 0.
    const QTableWidgetItem *cell = m_scenarioTable->itemOrCreate(m_scenarioTable->selectedRange().top(), 0);
    bool isId = false;
    const int scenario = cell ? cell->text().toInt(&isId) : -1;
    QVector<ZylLinkedSheet> sheets;
    // Without a numeric id nothing is read and the list stays empty. A failed read is logged and
    // the dialog still opens.
    if (isId && !ZylBddSheetLinks::linked(m_kind, scenario, &sheets))
        qCWarning(lcSheets) << "the sheets linked to scenario" << scenario << "could not be read";
    m_table->setRowCount(sheets.size());
    auto put = [this](int r, int c, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_table->setItem(r, c, item);
    };
    for (int r = 0; r < sheets.size(); ++r) {
        put(r, 0, QString::number(sheets.at(r).entryId));
        put(r, 1, sheets.at(r).name);
        if (sheets.at(r).hasDetail)
            put(r, 2, sheets.at(r).description);
    }
}

void ZylCartoFicheVisualisor::chooseFicheSlot(int row, int)
{
    const QTableWidgetItem *cell = m_table->item(row, 0);
    // A row without an id cell sends nothing and leaves the dialog open.
    if (!cell)
        return;
    const int id = cell->text().toInt();
    // The signal goes out before close(), so receivers run while the dialog still exists.
    if (m_kind != 0)
        emit chooseFicheSecuSignal(id);
    else
        emit chooseFicheRisqueSignal(id);
    close();
}
