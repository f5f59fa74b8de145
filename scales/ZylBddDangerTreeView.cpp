/*
 * Ties the shared tree view to the danger base through its key.
 */
#include "ZylBddDangerTreeView.h"

ZylBddDangerTreeView::ZylBddDangerTreeView(QWidget *parent)
    : ZylBddTreeView(ZylPageHost::DangerBase, parent)
{
}
