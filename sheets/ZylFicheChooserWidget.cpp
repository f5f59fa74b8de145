/*
 * Fills the list of offered sheets and, once confirmed, links the selected ones to the scenario.
 * The base constructor runs first, as the button box goes into the layout it set up. The caller
 * runs populate() after construction, and validateSlot() later takes the entry ids back from the
 * table.
 */
#include "ZylFicheChooserWidget.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddSheetLinks.h"
#include "ZylBddSql.h"
#include "ZylSheetsLog.h"
#include "ZylSheetsPrompts.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

ZylFicheChooserWidget::ZylFicheChooserWidget(ZylBaseTableWidget *table, int column, int row, int kind,
                                             QWidget *parent)
    : ZylFicheWidget(table, column, row, kind, parent)
{
    m_buttons = new QDialogButtonBox(this);
    m_buttons->setMinimumHeight(30);
    m_buttons->addButton(tr("Valider"), QDialogButtonBox::AcceptRole);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ZylFicheChooserWidget::validateSlot);
    layout()->addWidget(m_buttons);
}

void ZylFicheChooserWidget::populate()
{
    QVector<ZylLinkedSheet> sheets;
    if (!ZylBddSheetLinks::offered(m_kind, ZylBddSql::currentAnalyseId(), scenarioId(), &sheets))
        qCWarning(lcSheets) << "the sheets to offer could not be read";
    // Cleared first, so that a second call does not append to the rows of the first.
    m_offered.clear();
    for (const ZylLinkedSheet &sheet : sheets)
        m_offered << QStringList{QString::number(sheet.entryId), sheet.name, sheet.description};
    showSheets(sheets);
}

void ZylFicheChooserWidget::validateSlot()
{
    const QList<int> rows = m_table->selectedRows();
    if (rows.isEmpty())
        return;
    QList<int> entries;
    // The entry id is the number shown in column 0; a row without a cell there is skipped.
    for (int r : rows)
        if (const QTableWidgetItem *cell = m_table->item(r, 0))
            entries << cell->text().toInt();
    if (!ZylBddSheetLinks::link(m_kind, scenarioId(), entries))
        ZylSheetsPrompts::warn(this, tr("Les fiches n'ont pas pu être associées au scénario : "
                                        "la base de données a refusé l'écriture. Aucune fiche n'a été associée."));
    // The row shows what the store holds, whichever way the links went.
    rebuildMarkers();
    // Reached after a refused write too; only an empty selection leaves the list open.
    close();
}
