#include "ZylPerteEffortDangerExporter.h"

#include "ZylPerteEffortManager.h"

ZylPerteEffortDangerExporter::ZylPerteEffortDangerExporter(QObject *parent) : ZylPerteEffortIndexExporter(parent) {}

// The store first gives every index row without values its default row.
ZylGrid ZylPerteEffortDangerExporter::load() const
{
    return ZylPerteEffortManager::getPerteEffortDanger();
}

// The store's texts as they are, without a grid in between.
QList<QStringList> ZylPerteEffortDangerExporter::spreadsheetRows() const
{
    return ZylPerteEffortManager::getPerteEffortDangerTexts();
}

QString ZylPerteEffortDangerExporter::indexTitle() const
{
    return tr("Danger");
}
