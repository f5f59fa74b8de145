/*
 * Builds the shared management grid from the risk-reduction layout, a matching top table and two
 * delegates.
 */
#include "ZylGestionFichesRisqueTable.h"

#include "ZylFicheRisquesDelegate.h"
#include "ZylGestionFichesLayout.h"
#include "ZylTopRisquesTable.h"

ZylGestionFichesRisqueTable::ZylGestionFichesRisqueTable(QWidget *parent)
    : ZylGestionFichesTable(ZylGestionFichesLayout::reducRisque(), parent)
{
    auto *top = new ZylTopRisquesTable(this);
    // Both delegates have this grid as parent and are deleted with it.
    build(top, new ZylFicheRisquesDelegate(this, this), new ZylFicheRisquesDelegate(this, this));
}
