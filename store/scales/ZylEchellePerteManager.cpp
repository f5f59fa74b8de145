/*
 * Binds the shared class scale to the loss table, giving only the prefix and the default texts.
 * Reads without an id go to the current analysis.
 */
#include "ZylEchellePerteManager.h"

#include "ZylBddSql.h"
#include "ZylClassScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddechelleperte");
}

bool ZylEchellePerteManager::createDefaultEchellePerte()
{
    // Each list needs four entries, one per class from P0 to P3, as they are read by position.
    return ZylClassScaleTable::createDefaults(
        kTable, QStringLiteral("P"), {QStringLiteral("Nul"), tr("Faible"), tr("Modéré"), tr("Important")},
        {tr("Aucune perte"), tr("Très faible à faible perte"), tr("Perte modérée"), tr("Perte importante à très importante")});
}

const ZylScaleTable::Layout &ZylEchellePerteManager::layout()
{
    // ZylClassScaleTable builds a new layout at each call; this one copy lets a reference be
    // returned.
    static const ZylScaleTable::Layout kLayout = ZylClassScaleTable::layout(kTable);
    return kLayout;
}

ZylGrid ZylEchellePerteManager::getEchellePerte(int idAnalyse)
{
    return ZylClassScaleTable::load(kTable, idAnalyse);
}

ZylGrid ZylEchellePerteManager::getEchellePerte()
{
    return getEchellePerte(ZylBddSql::currentAnalyseId());
}

bool ZylEchellePerteManager::saveEchellePerte(const ZylGrid &grid)
{
    return ZylClassScaleTable::save(kTable, grid);
}
