#include "ZylDenombrementExport.h"

#include "ZylExport.h"
#include "ZylExportFactory.h"

#include <QFileInfo>

ZylDenombrementExport::ZylDenombrementExport(int type, const ZylGrid &grid, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
{
    m_exporter = ZylExportFactory::create(type, &m_grid);
    if (m_exporter)
        m_exporter->setParent(this);
}

bool ZylDenombrementExport::exportTo(const QString &path)
{
    return m_exporter && m_exporter->exportTo(path);
}

bool ZylDenombrementExport::writesLater(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix != QLatin1String("xlsx") && suffix != QLatin1String("csv") && suffix != QLatin1String("xls");
}
