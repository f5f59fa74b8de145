/*
 * Supplies the loss scale's rows and its four titles; the page layout with merged cells is
 * inherited from ZylClassScaleExporter.
 */
#include "ZylEchellePerteExporter.h"

#include "ZylEchellePerteManager.h"

ZylEchellePerteExporter::ZylEchellePerteExporter(QObject *parent) : ZylClassScaleExporter(parent) {}

ZylGrid ZylEchellePerteExporter::load() const
{
    return ZylEchellePerteManager::getEchellePerte();
}

QStringList ZylEchellePerteExporter::titles() const
{
    return {tr("Index"), tr("Classe"), tr("Sous-index"), tr("Intitulé des pertes")};
}
