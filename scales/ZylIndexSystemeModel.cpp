#include "ZylIndexSystemeModel.h"

#include "ZylBddIndexStore.h"

ZylIndexSystemeModel::ZylIndexSystemeModel(QObject *parent)
    : ZylIndexModel(ZylBddIndexStore::systeme(), tr("la liste des index des systèmes"), 2, parent)
{
    load();
}
