/*
 * Fills the dialog with the sheets linked to its scenario and removes the one that is
 * double-clicked. The id that showSheets puts in hidden column 0 is read back to find the link.
 */
#include "ZylFicheSupressorWidget.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddSheetLinks.h"
#include "ZylSheetsLog.h"
#include "ZylSheetsPrompts.h"

ZylFicheSupressorWidget::ZylFicheSupressorWidget(ZylBaseTableWidget *table, int column, int row, int kind,
                                                 QWidget *parent)
    : ZylFicheWidget(table, column, row, kind, parent)
{
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The base constructor connects nothing, so without this line a double-click would have no
    // effect.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &ZylFicheSupressorWidget::cellDoubleClickedSlot);
}

void ZylFicheSupressorWidget::populate()
{
    QVector<ZylLinkedSheet> sheets;
    if (!ZylBddSheetLinks::linked(m_kind, scenarioId(), &sheets))
        qCWarning(lcSheets) << "the linked sheets could not be read";
    showSheets(sheets);
}

void ZylFicheSupressorWidget::cellDoubleClickedSlot(int row, int)
{
    const QTableWidgetItem *id = m_table->item(row, 0);
    // Without an id item there is no link to identify.
    if (!id)
        return;
    const QTableWidgetItem *name = m_table->item(row, 1);
    const QString question = tr("Retirer du scénario le lien vers la fiche « %1 » ?").arg(name ? name->text() : QString());
    if (!ZylSheetsPrompts::confirm(this, question))
        return;
    if (!ZylBddSheetLinks::unlink(m_kind, scenarioId(), id->text().toInt()))
        ZylSheetsPrompts::warn(this, tr("Le lien n'a pas pu être retiré : la base de données a refusé l'écriture."));
    // Runs after a refused removal too: the markers are read from the store, so they go on showing
    // a link that is still there. It must precede close(), which ends the dialog's life.
    rebuildMarkers();
    close();
}
