/*
 * Shows the system side of the index, loaded on construction.
 */
#include "ZylIndexSystemeModel.h"

#include "ZylBddIndexStore.h"

ZylIndexSystemeModel::ZylIndexSystemeModel(QObject *parent)
    : ZylIndexModel(ZylBddIndexStore::systeme(), tr("l'index système"), 2, parent)
{
    load();
}
