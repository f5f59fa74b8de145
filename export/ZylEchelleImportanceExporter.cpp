/*
 * Supplies the importance scale's rows, exactly as its manager returns them, and the two
 * translated titles that head the columns.
 */
#include "ZylEchelleImportanceExporter.h"

#include "ZylBddEchelleImportanceManager.h"

ZylEchelleImportanceExporter::ZylEchelleImportanceExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylEchelleImportanceExporter::load() const
{
    return ZylBddEchelleImportanceManager::getEchelleImportance();
}

QStringList ZylEchelleImportanceExporter::titles() const
{
    return {tr("Importance"), tr("Valeur")};
}
