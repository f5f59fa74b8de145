#include "ZylBddSystemeTreeSheet.h"

ZylBddSystemeTreeSheet::ZylBddSystemeTreeSheet(QWidget *parent)
    : ZylNotAvailablePage(parent)
{
}
