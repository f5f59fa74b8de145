/*
 * Feeds the scale export with the rows that the impact target manager returns, under two
 * translated titles.
 */
#include "ZylCiblesImpactExporter.h"

#include "ZylBddCibleImpactManager.h"

ZylCiblesImpactExporter::ZylCiblesImpactExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylCiblesImpactExporter::load() const
{
    return ZylBddCibleImpactManager::getCiblesImpact();
}

QStringList ZylCiblesImpactExporter::titles() const
{
    return {tr("Cibles d'Impact"), tr("Index")};
}
