/*
 * Seeds five impact targets for the current analysis, then loads and saves them as a grid through
 * ZylScaleTable. The layout names what is read (id, name, index) and the part of it that is
 * written back (name, index), so both directions agree on the grid's columns.
 */
#include "ZylBddCibleImpactManager.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddcibleimpact");
}

bool ZylBddCibleImpactManager::createDefaultCiblesImpact()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    const QStringList names = {tr("Technique"), tr("Financier"), tr("Humain"), tr("Management"), tr("Environments")};
    for (int i = 0; i < names.size(); ++i) {
        // The letter comes from the translated name, so it follows the language in use at
        // creation: "Technique" gives T. It goes into both index and realIndex, but only index is
        // in the layout, so a later edit of index leaves realIndex as seeded.
        const QString letter = names.at(i).left(1).toUpper();
        ok &= ZylScaleTable::insert(kTable,
                              {QStringLiteral("name"), QStringLiteral("index"), QStringLiteral("realIndex"),
                               QStringLiteral("position")},
                              {names.at(i), letter, letter, i}, idAnalyse);
    }
    return ok;
}

const ZylScaleTable::Layout &ZylBddCibleImpactManager::layout()
{
    // Each entry of the last list is the grid column of the field at the same place: name from 1,
    // index from 2. Column 0, the id, is read but is not among the fields written.
    static const ZylScaleTable::Layout kLayout{kTable,
                                               {{QStringLiteral("id"), ZylScaleTable::Integer},
                                                {QStringLiteral("name"), ZylScaleTable::Text},
                                                {QStringLiteral("index"), ZylScaleTable::Text}},
                                               {{QStringLiteral("name"), ZylScaleTable::Text},
                                                {QStringLiteral("index"), ZylScaleTable::Text}},
                                               {1, 2}};
    return kLayout;
}

ZylGrid ZylBddCibleImpactManager::getCiblesImpact(int idAnalyse)
{
    return ZylScaleTable::load(kTable, layout().columns, idAnalyse);
}

ZylGrid ZylBddCibleImpactManager::getCiblesImpact()
{
    return getCiblesImpact(ZylBddSql::currentAnalyseId());
}

bool ZylBddCibleImpactManager::saveCiblesImpact(const ZylGrid &grid)
{
    return ZylScaleTable::save(kTable, grid, layout().fields, layout().gridColumns);
}
