#include "ZylCartoResultsSpreadsheet.h"

ZylCartoResultsSpreadsheet::ZylCartoResultsSpreadsheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}

// Nothing to load yet.
void ZylCartoResultsSpreadsheet::populateFromBdd(ZylCartoResultsSpreadsheet::TypeData typeOfRes)
{
}
