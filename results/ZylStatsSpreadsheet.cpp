#include "ZylStatsSpreadsheet.h"

ZylStatsSpreadsheet::ZylStatsSpreadsheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}

// Nothing to load yet.
void ZylStatsSpreadsheet::populateStatsDanger()
{
}
