#include "ZylScenariosMajeursSpreadSheet.h"

ZylScenariosMajeursSpreadSheet::ZylScenariosMajeursSpreadSheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}

// Nothing to load yet.
void ZylScenariosMajeursSpreadSheet::populate()
{
}
