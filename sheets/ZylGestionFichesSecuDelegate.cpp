/*
 * Ties the shared management delegate to the safety-parameter layout, adding nothing else.
 */
#include "ZylGestionFichesSecuDelegate.h"

#include "ZylGestionFichesLayout.h"

ZylGestionFichesSecuDelegate::ZylGestionFichesSecuDelegate(QTableWidget *grid, QObject *parent)
    : ZylGestionFichesDelegate(ZylGestionFichesLayout::paramSecu(), grid, parent)
{
}
