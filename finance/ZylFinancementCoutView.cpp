#include "ZylFinancementCoutView.h"

ZylFinancementCoutView::ZylFinancementCoutView(QWidget *parent)
    : ZylNotAvailablePage(parent, HideSelf)
{
}
