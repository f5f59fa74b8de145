#include "ZylBddDangerTreeSheet.h"

ZylBddDangerTreeSheet::ZylBddDangerTreeSheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}
