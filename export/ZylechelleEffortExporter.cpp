/*
 * Fetches the effort grid from its manager on each load and gives the four column titles,
 * translated at each call.
 */
#include "ZylechelleEffortExporter.h"

#include "ZylEchelleEffortManager.h"

ZylechelleEffortExporter::ZylechelleEffortExporter(QObject *parent) : ZylClassScaleExporter(parent) {}

ZylGrid ZylechelleEffortExporter::load() const
{
    return ZylEchelleEffortManager::getEchelleEffort();
}

QStringList ZylechelleEffortExporter::titles() const
{
    return {tr("Index"), tr("Classe"), tr("Sous-index"), tr("Intitulé des Efforts")};
}
