#include "ZylExportFactory.h"

#include "ZylCoutParamSecuExporter.h"
#include "ZylDenombrement1Exporter.h"
#include "ZylDenombrement2DangerExporter.h"
#include "ZylDenombrement2SystemeExporter.h"
#include "ZylFicheParamSecuExporter.h"
#include "ZylFicheRisqueExporter.h"
#include "ZylPerteEffortGraviteExporter.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

namespace {

// Types whose exporters are not yet available: 1 to 11 (scales, indexes,
// loss and effort per danger and per system), 13 (acceptability matrix), 15
// (analyses list).
ZylExport *notYetAvailable(int type)
{
    qCInfo(lcExport) << "the exporter of table type" << type << "is not yet available";
    return nullptr;
}

} // namespace

ZylExport *ZylExportFactory::create(int type, QVector<QVector<ZylCell>> *grid)
{
    switch (type) {
    case 1: // ZylIndexDangerExporter
    case 2: // ZylIndexSystemeExporter
    case 3: // ZylCiblesImpactExporter
    case 4: // ZylEchelleCriticiteExporter
    case 5: // ZylechelleEffortExporter
    case 6: // ZylEchelleGraviteExporter
    case 7: // ZylEchelleImportanceExporter
    case 8: // ZylEchellePerteExporter
    case 9: // ZylEchelleVraisemblanceExporter
    case 10: // ZylPerteEffortDangerExporter
    case 11: // ZylPerteEffortSystemeExporter
    case 13: // ZylReferentielAcceptabiliteExporter
    case 15: // ZylAnalysesExporter
        return notYetAvailable(type);
    case 12:
        return new ZylPerteEffortGraviteExporter;
    case 18:
        return new ZylDenombrement1Exporter(grid);
    case 19:
        return new ZylDenombrement2SystemeExporter(grid);
    case 20:
        return new ZylDenombrement2DangerExporter(grid);
    case 21:
    case 22:
        return new ZylCoutParamSecuExporter(grid);
    default: // 14 has no exporter; 16 and 17 come through createFicheExporter
        return nullptr;
    }
}

ZylExport *ZylExportFactory::createFicheExporter(int type, int id)
{
    switch (type) {
    case 16:
        return new ZylFicheRisqueExporter(id);
    case 17:
        return new ZylFicheParamSecuExporter(id);
    default:
        return nullptr;
    }
}
