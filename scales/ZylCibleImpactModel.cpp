/*
 * Binds the general table model to the impact-target layout and loads it on construction.
 */
#include "ZylCibleImpactModel.h"

#include "ZylBddCibleImpactManager.h"

ZylCibleImpactModel::ZylCibleImpactModel(QObject *parent)
    : ZylScaleTableModel(ZylBddCibleImpactManager::layout(), tr("la liste des cibles d'impact"), 3, parent)
{
    load();
}
