/*
 * Binds the shared class scale to the effort table, with its code prefix and default texts. Rows,
 * columns and saving all come from ZylClassScaleTable, so a change there also reaches this scale.
 */
#include "ZylEchelleEffortManager.h"

#include "ZylBddSql.h"
#include "ZylClassScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddechelleeffort");
}

bool ZylEchelleEffortManager::createDefaultEchelleEffort()
{
    // Both lists go by class number: class 2 becomes E2 with the third level and title.
    return ZylClassScaleTable::createDefaults(
        kTable, QStringLiteral("E"), {QStringLiteral("Nul"), tr("Faible"), tr("Modéré"), tr("Important")},
        {tr("Effort nul"), tr("Très faible à faible effort"), tr("Effort modéré"), tr("Effort important à très important")});
}

const ZylScaleTable::Layout &ZylEchelleEffortManager::layout()
{
    static const ZylScaleTable::Layout kLayout = ZylClassScaleTable::layout(kTable);
    return kLayout;
}

ZylGrid ZylEchelleEffortManager::getEchelleEffort(int idAnalyse)
{
    return ZylClassScaleTable::load(kTable, idAnalyse);
}

ZylGrid ZylEchelleEffortManager::getEchelleEffort()
{
    return getEchelleEffort(ZylBddSql::currentAnalyseId());
}

bool ZylEchelleEffortManager::saveEchelleEffort(const ZylGrid &grid)
{
    return ZylClassScaleTable::save(kTable, grid);
}
