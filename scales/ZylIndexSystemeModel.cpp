#include "ZylIndexSystemeModel.h"

#include "ZylBddIndexSystemeManager.h"

ZylIndexSystemeModel::ZylIndexSystemeModel(QObject *parent)
    : ZylIndexModel(&ZylBddIndexSystemeManager::getIndexSysteme, &ZylBddIndexSystemeManager::saveIndexSysteme,
                    2, parent)
{
    load();
}
