#include "ZylGestionFichesRisqueSpreadsheet.h"

ZylGestionFichesRisqueSpreadsheet::ZylGestionFichesRisqueSpreadsheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}

// Nothing to load yet.
void ZylGestionFichesRisqueSpreadsheet::populateFromBdd()
{
}
