/*
 * Binds the likelihood layout to the shared scale model and loads it.
 */
#include "ZylVraisemblanceModel.h"

#include "ZylBddVraisemblanceManager.h"

ZylVraisemblanceModel::ZylVraisemblanceModel(QObject *parent)
    : ZylScaleTableModel(ZylBddVraisemblanceManager::layout(), tr("l'échelle de vraisemblance"), 9, parent)
{
    load();
}
