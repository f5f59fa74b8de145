#include "ZylAccessibiliteModel.h"

#include "ZylBddAcceptabiliteManager.h"

ZylAccessibiliteModel::ZylAccessibiliteModel(QObject *parent)
    : ZylScaleTableModel(&ZylBddAcceptabiliteManager::getAcceptabilite, &ZylBddAcceptabiliteManager::saveAcceptabilite, 13, parent)
{
    load();
}
