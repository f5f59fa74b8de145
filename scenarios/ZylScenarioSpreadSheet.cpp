#include "ZylScenarioSpreadSheet.h"

ZylScenarioSpreadSheet::ZylScenarioSpreadSheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}

// Nothing to load yet.
void ZylScenarioSpreadSheet::populateFromBdd()
{
}
