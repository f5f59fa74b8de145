/*
 * Fixes the general tree view to the action-title base and its drag rules.
 */
#include "ZylBddintituleActionTreeView.h"

ZylBddintituleActionTreeView::ZylBddintituleActionTreeView(QWidget *parent)
    : ZylBddTreeView(ZylPageHost::IntituleActionBase, parent)
{
}
