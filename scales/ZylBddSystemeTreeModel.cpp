/*
 * Ties the shared tree model to the system base through its key.
 */
#include "ZylBddSystemeTreeModel.h"

ZylBddSystemeTreeModel::ZylBddSystemeTreeModel(QObject *parent)
    : ZylBddTreeModel(ZylPageHost::SystemeBase, parent)
{
}
