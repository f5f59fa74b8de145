/*
 * Supplies the table, the scenario lookup and the marker refresh shared by the link dialogs. A
 * derived class reads its sheets for scenarioId, shows them with showSheets, and calls
 * rebuildMarkers once a link has changed.
 */
#include "ZylFicheWidget.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddSheetLinks.h"
#include "ZylSheetLinkRows.h"
#include "ZylSheetsLog.h"

#include <QHeaderView>
#include <QVBoxLayout>

ZylFicheWidget::ZylFicheWidget(ZylBaseTableWidget *scenarioTable, int column, int row, int kind, QWidget *parent)
    : QDialog(parent)
    , m_column(column)
    , m_row(row)
    , m_scenarioTable(scenarioTable)
    , m_kind(kind)
{
    // Closing destroys the dialog, so it must be created with new and not used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(800, 300);
    m_table = new ZylBaseTableWidget(this);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to come before the header items, which QTableWidget ignores for columns that don't
    // exist.
    m_table->setColumnCount(3);
    m_table->setColumnHidden(0, true);
    m_table->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Fiche")));
    m_table->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("Description")));
    m_table->horizontalHeader()->resizeSection(1, 370);
    m_table->horizontalHeader()->resizeSection(2, 370);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
}

void ZylFicheWidget::populate()
{
}

void ZylFicheWidget::cellDoubleClickedSlot(int, int)
{
}

int ZylFicheWidget::scenarioId() const
{
    // The QPointer turns null if the scenario table is destroyed first.
    QTableWidgetItem *cell = m_scenarioTable ? m_scenarioTable->itemOrCreate(m_row, 0) : nullptr;
    bool isId = false;
    const int id = cell ? cell->text().toInt(&isId) : -1;
    // toInt gives 0 on failure, which could pass for an id: "12" returns 12, while "" or "abc"
    // returns -1.
    return isId ? id : -1;
}

void ZylFicheWidget::showSheets(const QVector<ZylLinkedSheet> &sheets)
{
    m_table->setRowCount(sheets.size());
    auto put = [this](int r, int c, const QString &text) {
        auto *cell = new QTableWidgetItem(text);
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_table->setItem(r, c, cell);
    };
    for (int r = 0; r < sheets.size(); ++r) {
        const ZylLinkedSheet &sheet = sheets.at(r);
        put(r, 0, QString::number(sheet.entryId));
        put(r, 1, sheet.name);
        if (sheet.hasDetail)
            put(r, 2, sheet.description);
    }
    m_table->resizeRowsToContents();
}

void ZylFicheWidget::rebuildMarkers()
{
    // Null when the table is gone or does not implement the marker interface; there is then
    // nothing to update.
    auto *rows = dynamic_cast<ZylSheetLinkRows *>(m_scenarioTable.data());
    if (!rows)
        return;
    QVector<ZylLinkedSheet> sheets;
    if (!ZylBddSheetLinks::linked(m_kind, scenarioId(), &sheets)) {
        qCWarning(lcSheets) << "the links of scenario" << scenarioId() << "could not be read";
        // A count of -1 keeps a failed read apart from 0, a scenario without links.
        rows->setSheetMarkers(m_row, m_kind, -1, {}, {});
        return;
    }
    QVector<int> ids;
    for (const ZylLinkedSheet &sheet : qAsConst(sheets))
        ids << sheet.entryId;
    rows->setSheetMarkers(m_row, m_kind, sheets.size(), ZylBddSheetLinks::markerEntries(m_kind, sheets), ids);
}
