/*
 * Supplies the system index rows and their two column titles to the scale exporter, which it
 * extends.
 */
#include "ZylIndexSystemeExporter.h"

#include "ZylBddIndexSystemeManager.h"

ZylIndexSystemeExporter::ZylIndexSystemeExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylIndexSystemeExporter::load() const
{
    return ZylBddIndexSystemeManager::getIndexSysteme();
}

QStringList ZylIndexSystemeExporter::titles() const
{
    return {tr("Classe"), tr("Index")};
}
