/*
 * Ties the shared tree view to the feared events base by key.
 */
#include "ZylBddEvtRedouteTreeView.h"

ZylBddEvtRedouteTreeView::ZylBddEvtRedouteTreeView(QWidget *parent)
    : ZylBddTreeView(ZylPageHost::EvtRedouteBase, parent)
{
}
