#include "ZylCartoSpreadsheet.h"

ZylCartoSpreadsheet::ZylCartoSpreadsheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}

// Nothing to load yet.
void ZylCartoSpreadsheet::populateFromBdd()
{
}
