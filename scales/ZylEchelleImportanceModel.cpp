/*
 * Gives the general table model a reading function and a null pointer instead of a layout, then
 * loads it.
 */
#include "ZylEchelleImportanceModel.h"

#include "ZylBddEchelleImportanceManager.h"

ZylEchelleImportanceModel::ZylEchelleImportanceModel(QObject *parent)
    : ZylScaleTableModel(&ZylBddEchelleImportanceManager::getEchelleImportance, nullptr, 7, parent)
{
    load();
}
