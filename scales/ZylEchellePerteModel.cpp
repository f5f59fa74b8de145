#include "ZylEchellePerteModel.h"

#include "ZylEchellePerteManager.h"

ZylEchellePerteModel::ZylEchellePerteModel(QObject *parent)
    : ZylScaleTableModel(ZylEchellePerteManager::layout(), tr("l'échelle des pertes"), 8, parent)
{
    load();
}
