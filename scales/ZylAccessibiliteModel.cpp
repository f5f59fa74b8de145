#include "ZylAccessibiliteModel.h"

#include "ZylBddAcceptabiliteManager.h"

ZylAccessibiliteModel::ZylAccessibiliteModel(QObject *parent)
    : ZylScaleTableModel(ZylBddAcceptabiliteManager::layout(), tr("la grille d'acceptabilité"), 13, parent)
{
    load();
}
