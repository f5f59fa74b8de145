/*
 * Applies the shared index code of ZylBddIndexStore to its danger side, which each method passes
 * along. Loading takes the current analysis or a given one, while the default rows go to the
 * current one.
 */
#include "ZylBddIndexDangerManager.h"

#include "ZylBddIndexStore.h"
#include "ZylBddSql.h"

bool ZylBddIndexDangerManager::createDefaultIndexDanger()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // Without a current analysis there is nothing to fill, which counts as success.
    if (idAnalyse < 0)
        return true;
    const ZylBddIndexStore::Side &side = ZylBddIndexStore::danger();
    // Each result is kept in a variable, so the second row is tried even when the first fails;
    // success needs both.
    const bool first = ZylBddIndexStore::insertRow(side, idAnalyse, QStringLiteral("HS1"), QStringLiteral("HS1_1"), 0);
    const bool second = ZylBddIndexStore::insertRow(side, idAnalyse, QStringLiteral("HS2"), QStringLiteral("HS2_2"), 1);
    return first && second;
}

ZylGrid ZylBddIndexDangerManager::getIndexDanger()
{
    return ZylBddIndexStore::load(ZylBddIndexStore::danger(), ZylBddSql::currentAnalyseId());
}

ZylGrid ZylBddIndexDangerManager::getIndexDanger(int idAnalyse)
{
    return ZylBddIndexStore::load(ZylBddIndexStore::danger(), idAnalyse);
}

bool ZylBddIndexDangerManager::updateFromCarto(const QStringList &texts)
{
    return ZylBddIndexStore::rebuild(ZylBddIndexStore::danger(), texts);
}

bool ZylBddIndexDangerManager::saveIndexDanger(const ZylGrid &grid)
{
    return ZylBddIndexStore::save(ZylBddIndexStore::danger(), grid);
}
