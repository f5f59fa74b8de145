/*
 * Builds the shared management grid from the safety-parameter layout, a matching top table and two
 * delegates.
 */
#include "ZylGestionFichesSecuTable.h"

#include "ZylGestionFichesSecuDelegate.h"
#include "ZylGestionFichesLayout.h"
#include "ZylTopSecuTable.h"

ZylGestionFichesSecuTable::ZylGestionFichesSecuTable(QWidget *parent)
    : ZylGestionFichesTable(ZylGestionFichesLayout::paramSecu(), parent)
{
    auto *top = new ZylTopSecuTable(this);
    // Both delegates have this grid as parent and are deleted with it.
    build(top, new ZylGestionFichesSecuDelegate(this, this), new ZylGestionFichesSecuDelegate(this, this));
}
