/*
 * Binds the general index model to the danger index store and loads it on construction.
 */
#include "ZylIndexDangerModel.h"

#include "ZylBddIndexStore.h"

ZylIndexDangerModel::ZylIndexDangerModel(QObject *parent)
    : ZylIndexModel(ZylBddIndexStore::danger(), tr("la liste des index des dangers"), 1, parent)
{
    load();
}
