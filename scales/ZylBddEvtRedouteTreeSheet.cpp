#include "ZylBddEvtRedouteTreeSheet.h"

ZylBddEvtRedouteTreeSheet::ZylBddEvtRedouteTreeSheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}
