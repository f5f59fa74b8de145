#include "ZylBddintituleActionTreeSheet.h"

ZylBddintituleActionTreeSheet::ZylBddintituleActionTreeSheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}
