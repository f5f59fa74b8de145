#include "ZylPerteEffortSystemeExporter.h"

#include "ZylPerteEffortManager.h"

ZylPerteEffortSystemeExporter::ZylPerteEffortSystemeExporter(QObject *parent) : ZylPerteEffortIndexExporter(parent) {}

// The store first gives every index row without values its default row.
ZylGrid ZylPerteEffortSystemeExporter::load() const
{
    return ZylPerteEffortManager::getPerteEffortSysteme();
}

QString ZylPerteEffortSystemeExporter::indexTitle() const
{
    return tr("Système");
}
