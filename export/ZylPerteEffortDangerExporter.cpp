#include "ZylPerteEffortDangerExporter.h"

#include "ZylPerteEffortManager.h"

ZylPerteEffortDangerExporter::ZylPerteEffortDangerExporter(QObject *parent) : ZylPerteEffortIndexExporter(parent) {}

// The store first gives every index row without values its default row.
ZylGrid ZylPerteEffortDangerExporter::load() const
{
    return ZylPerteEffortManager::getPerteEffortDanger();
}

QString ZylPerteEffortDangerExporter::indexTitle() const
{
    return tr("Danger");
}
