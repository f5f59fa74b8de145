/*
 * Binds the shared index list logic to the systeme side: each method passes that side's
 * description to ZylBddIndexStore, which does the SQL. The current analysis is looked up here for
 * the defaults and the plain load, and inside the store for rebuild and save.
 */
#include "ZylBddIndexSystemeManager.h"

#include "ZylBddIndexStore.h"
#include "ZylBddSql.h"

bool ZylBddIndexSystemeManager::createDefaultIndexSysteme()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // With no analysis open there is nothing to fill, so this counts as success, whereas rebuild
    // and save return false in that case.
    if (idAnalyse < 0)
        return true;
    const ZylBddIndexStore::Side &side = ZylBddIndexStore::systeme();
    const bool first = ZylBddIndexStore::insertRow(side, idAnalyse, QStringLiteral("Fct/Ph/Ssyst 1"), QStringLiteral("FCT_1"), 0);
    const bool second = ZylBddIndexStore::insertRow(side, idAnalyse, QStringLiteral("Fct/Ph/Ssyst 2"), QStringLiteral("FCT_2"), 1);
    return first && second;
}

ZylGrid ZylBddIndexSystemeManager::getIndexSysteme()
{
    return ZylBddIndexStore::load(ZylBddIndexStore::systeme(), ZylBddSql::currentAnalyseId());
}

ZylGrid ZylBddIndexSystemeManager::getIndexSysteme(int idAnalyse)
{
    return ZylBddIndexStore::load(ZylBddIndexStore::systeme(), idAnalyse);
}

bool ZylBddIndexSystemeManager::updateFromCarto(const QStringList &texts)
{
    return ZylBddIndexStore::rebuild(ZylBddIndexStore::systeme(), texts);
}

bool ZylBddIndexSystemeManager::saveIndexSysteme(const ZylGrid &grid)
{
    return ZylBddIndexStore::save(ZylBddIndexStore::systeme(), grid);
}
