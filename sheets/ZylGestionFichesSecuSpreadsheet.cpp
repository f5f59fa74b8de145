#include "ZylGestionFichesSecuSpreadsheet.h"

ZylGestionFichesSecuSpreadsheet::ZylGestionFichesSecuSpreadsheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}

// Nothing to load yet.
void ZylGestionFichesSecuSpreadsheet::populateFromBdd()
{
}
