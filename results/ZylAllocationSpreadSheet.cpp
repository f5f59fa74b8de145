#include "ZylAllocationSpreadSheet.h"

ZylAllocationSpreadSheet::ZylAllocationSpreadSheet(QWidget *parent)
    : ZylNotAvailablePage(parent, HideSelf)
{
}

// Nothing to load yet.
void ZylAllocationSpreadSheet::compute()
{
}
