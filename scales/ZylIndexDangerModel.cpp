#include "ZylIndexDangerModel.h"

#include "ZylBddIndexDangerManager.h"

ZylIndexDangerModel::ZylIndexDangerModel(QObject *parent)
    : ZylIndexModel(&ZylBddIndexDangerManager::getIndexDanger, &ZylBddIndexDangerManager::saveIndexDanger,
                    1, parent)
{
    load();
}
