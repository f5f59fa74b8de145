/*
 * Hands the base class the acceptability layout, then loads at once, so callers need no separate
 * load.
 */
#include "ZylAccessibiliteModel.h"

#include "ZylBddAcceptabiliteManager.h"

ZylAccessibiliteModel::ZylAccessibiliteModel(QObject *parent)
    : ZylScaleTableModel(ZylBddAcceptabiliteManager::layout(), tr("la page du référentiel d'acceptabilité"), 13, parent)
{
    load();
}
