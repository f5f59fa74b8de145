/*
 * Binds the general table model to the criticity layout and loads it on construction.
 */
#include "ZylCriticiteModel.h"

#include "ZylCriticiteManager.h"

ZylCriticiteModel::ZylCriticiteModel(QObject *parent)
    : ZylScaleTableModel(ZylCriticiteManager::layout(), tr("l'échelle de criticité"), 4, parent)
{
    load();
}
