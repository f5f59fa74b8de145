#include "ZylEchelleEffortModel.h"

#include "ZylEchelleEffortManager.h"

ZylEchelleEffortModel::ZylEchelleEffortModel(QObject *parent)
    : ZylScaleTableModel(&ZylEchelleEffortManager::getEchelleEffort, &ZylEchelleEffortManager::saveEchelleEffort, 5, parent)
{
    load();
}
