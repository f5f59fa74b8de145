#include "ZylExportFactory.h"

#include "ZylExport.h"

ZylExport *ZylExportFactory::create(int kind, QVector<QVector<ZylCell>> *grid)
{
    // Placeholder until the exporter family is built.
    Q_UNUSED(kind)
    Q_UNUSED(grid)
    return nullptr;
}

ZylExport *ZylExportFactory::createFicheExporter(int type, int id)
{
    // Placeholder until the exporter family is built: no sheet exporter yet.
    Q_UNUSED(type)
    Q_UNUSED(id)
    return nullptr;
}
