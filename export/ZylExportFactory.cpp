/*
 * Maps the table type numbers to exporter classes, in two functions because their inputs differ:
 * create passes on a grid, createFicheExporter the key of one entry. Each call builds a fresh
 * object that holds nothing in common with earlier ones, and the caller then drives it through the
 * ZylExport interface.
 */
#include "ZylExportFactory.h"

#include "ZylAnalysesExporter.h"
#include "ZylCiblesImpactExporter.h"
#include "ZylCoutParamSecuExporter.h"
#include "ZylDenombrement1Exporter.h"
#include "ZylDenombrement2DangerExporter.h"
#include "ZylDenombrement2SystemeExporter.h"
#include "ZylEchelleCriticiteExporter.h"
#include "ZylEchelleGraviteExporter.h"
#include "ZylEchelleImportanceExporter.h"
#include "ZylEchellePerteExporter.h"
#include "ZylEchelleVraisemblanceExporter.h"
#include "ZylFicheParamSecuExporter.h"
#include "ZylFicheRisqueExporter.h"
#include "ZylIndexDangerExporter.h"
#include "ZylIndexSystemeExporter.h"
#include "ZylPerteEffortDangerExporter.h"
#include "ZylPerteEffortGraviteExporter.h"
#include "ZylPerteEffortSystemeExporter.h"
#include "ZylReferentielAcceptabiliteExporter.h"
#include "ZylechelleEffortExporter.h"

ZylExport *ZylExportFactory::create(int type, QVector<QVector<ZylCell>> *grid)
{
    // The numbers are a contract with the callers, so a new table needs a number of its own rather
    // than a shift of these. A number not listed gives null, which the caller must test before
    // using the result.
    switch (type) {
    case 1:
        return new ZylIndexDangerExporter;
    case 2:
        return new ZylIndexSystemeExporter;
    case 3:
        return new ZylCiblesImpactExporter;
    case 4:
        return new ZylEchelleCriticiteExporter;
    case 5:
        return new ZylechelleEffortExporter;
    case 6:
        return new ZylEchelleGraviteExporter;
    case 7:
        return new ZylEchelleImportanceExporter;
    case 8:
        return new ZylEchellePerteExporter;
    case 9:
        return new ZylEchelleVraisemblanceExporter;
    case 10:
        return new ZylPerteEffortDangerExporter;
    case 11:
        return new ZylPerteEffortSystemeExporter;
    case 12:
        return new ZylPerteEffortGraviteExporter;
    case 13:
        return new ZylReferentielAcceptabiliteExporter;
    case 15:
        return new ZylAnalysesExporter;
    case 18:
        return new ZylDenombrement1Exporter(grid);
    case 19:
        return new ZylDenombrement2SystemeExporter(grid);
    case 20:
        return new ZylDenombrement2DangerExporter(grid);
    case 21:
    // Both types build the same exporter with the same argument; it is not told which of the two
    // was asked for.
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
        // The id is handed on unchecked: for type 17 a key without a sheet still yields an
        // exporter, and its page export then answers false.
        return new ZylFicheRisqueExporter(id);
    case 17:
        return new ZylFicheParamSecuExporter(id);
    default:
        return nullptr;
    }
}
