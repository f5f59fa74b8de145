/*
 * Fixes the general tree model to the action-title base, which decides its drag format.
 */
#include "ZylBddintituleActionTreeModel.h"

ZylBddintituleActionTreeModel::ZylBddintituleActionTreeModel(QObject *parent)
    : ZylBddTreeModel(ZylPageHost::IntituleActionBase, parent)
{
}
