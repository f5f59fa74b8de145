/*
 * Binds the general table model to the loss layout and loads it on construction.
 */
#include "ZylEchellePerteModel.h"

#include "ZylEchellePerteManager.h"

ZylEchellePerteModel::ZylEchellePerteModel(QObject *parent)
    : ZylScaleTableModel(ZylEchellePerteManager::layout(), tr("l'échelle de perte"), 8, parent)
{
    load();
}
