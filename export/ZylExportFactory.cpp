#include "ZylExportFactory.h"

#include "ZylExport.h"

ZylExport *ZylExportFactory::create(int kind, QVector<QVector<ZylCell>> *grid)
{
    // Placeholder until the exporter family is built.
    Q_UNUSED(kind)
    Q_UNUSED(grid)
    return nullptr;
}
