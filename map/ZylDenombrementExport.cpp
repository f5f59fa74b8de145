/*
 * Ties an exporter to its own copy of the grid and passes on its end signal.
 */
#include "ZylDenombrementExport.h"

#include "ZylExport.h"
#include "ZylExportFactory.h"

ZylDenombrementExport::ZylDenombrementExport(int type, const ZylGrid &grid, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
{
    // The exporter gets the address of the member copy, so the caller's grid need not last. For a
    // null exporter, exportTo and isPending both return false.
    m_exporter = ZylExportFactory::create(type, &m_grid);
    if (m_exporter) {
        m_exporter->setParent(this);
        connect(m_exporter, &ZylExport::exportFinished, this, &ZylDenombrementExport::finished);
    }
}

bool ZylDenombrementExport::exportTo(const QString &path)
{
    return m_exporter && m_exporter->exportTo(path);
}

bool ZylDenombrementExport::isPending() const
{
    return m_exporter && m_exporter->isPending();
}

void ZylDenombrementExport::discard(ZylDenombrementExport *job)
{
    ZylExport::discardJob(job, &ZylDenombrementExport::finished);
}
