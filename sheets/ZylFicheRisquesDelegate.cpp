/*
 * Binds the shared management-grid delegate to the risk-reduction layout, adding no behaviour.
 */
#include "ZylFicheRisquesDelegate.h"

#include "ZylGestionFichesLayout.h"

ZylFicheRisquesDelegate::ZylFicheRisquesDelegate(QTableWidget *grid, QObject *parent)
    : ZylGestionFichesDelegate(ZylGestionFichesLayout::reducRisque(), grid, parent)
{
}
