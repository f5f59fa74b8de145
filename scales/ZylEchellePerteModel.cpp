#include "ZylEchellePerteModel.h"

#include "ZylEchellePerteManager.h"

ZylEchellePerteModel::ZylEchellePerteModel(QObject *parent)
    : ZylScaleTableModel(&ZylEchellePerteManager::getEchellePerte, &ZylEchellePerteManager::saveEchellePerte, 8, parent)
{
    load();
}
