/*
 * Ties the shared tree model to the feared events base by key.
 */
#include "ZylBddEvtRedouteTreeModel.h"

ZylBddEvtRedouteTreeModel::ZylBddEvtRedouteTreeModel(QObject *parent)
    : ZylBddTreeModel(ZylPageHost::EvtRedouteBase, parent)
{
}
