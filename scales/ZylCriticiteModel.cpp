#include "ZylCriticiteModel.h"

#include "ZylCriticiteManager.h"

ZylCriticiteModel::ZylCriticiteModel(QObject *parent)
    : ZylScaleTableModel(&ZylCriticiteManager::getCriticite, &ZylCriticiteManager::saveCriticite, 4, parent)
{
    load();
}
