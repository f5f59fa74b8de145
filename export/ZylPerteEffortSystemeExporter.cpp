#include "ZylPerteEffortSystemeExporter.h"

#include "ZylPerteEffortManager.h"

ZylPerteEffortSystemeExporter::ZylPerteEffortSystemeExporter(QObject *parent) : ZylPerteEffortIndexExporter(parent) {}

// The store first gives every index row without values its default row.
ZylGrid ZylPerteEffortSystemeExporter::load() const
{
    return ZylPerteEffortManager::getPerteEffortSysteme();
}

// The store's texts as they are, without a grid in between.
QList<QStringList> ZylPerteEffortSystemeExporter::spreadsheetRows() const
{
    return ZylPerteEffortManager::getPerteEffortSystemeTexts();
}

QString ZylPerteEffortSystemeExporter::indexTitle() const
{
    return tr("Système");
}
