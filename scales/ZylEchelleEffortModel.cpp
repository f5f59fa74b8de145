/*
 * Binds the general table model to the effort layout and loads it on construction.
 */
#include "ZylEchelleEffortModel.h"

#include "ZylEchelleEffortManager.h"

ZylEchelleEffortModel::ZylEchelleEffortModel(QObject *parent)
    : ZylScaleTableModel(ZylEchelleEffortManager::layout(), tr("l'échelle d'effort"), 5, parent)
{
    load();
}
