#include "ZylCibleImpactModel.h"

#include "ZylBddCibleImpactManager.h"

ZylCibleImpactModel::ZylCibleImpactModel(QObject *parent)
    : ZylScaleTableModel(&ZylBddCibleImpactManager::getCiblesImpact, &ZylBddCibleImpactManager::saveCiblesImpact, 3, parent)
{
    load();
}
