/*
 * Ties the shared tree model to the danger base through its key.
 */
#include "ZylBddDangerTreeModel.h"

ZylBddDangerTreeModel::ZylBddDangerTreeModel(QObject *parent)
    : ZylBddTreeModel(ZylPageHost::DangerBase, parent)
{
}
