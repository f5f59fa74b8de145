#include "ZylVraisemblanceModel.h"

#include "ZylBddVraisemblanceManager.h"

ZylVraisemblanceModel::ZylVraisemblanceModel(QObject *parent)
    : ZylScaleTableModel(&ZylBddVraisemblanceManager::getVraisemblance, &ZylBddVraisemblanceManager::saveVraisemblance, 9, parent)
{
    load();
}
