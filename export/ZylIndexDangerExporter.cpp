/*
 * Supplies the danger index rows and their two column titles to the scale exporter, which it
 * extends.
 */
#include "ZylIndexDangerExporter.h"

#include "ZylBddIndexDangerManager.h"

ZylIndexDangerExporter::ZylIndexDangerExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylIndexDangerExporter::load() const
{
    return ZylBddIndexDangerManager::getIndexDanger();
}

QStringList ZylIndexDangerExporter::titles() const
{
    return {tr("Classe"), tr("Index")};
}
