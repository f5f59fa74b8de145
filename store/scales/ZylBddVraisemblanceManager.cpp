/*
 * Seeds five likelihood levels for the current analysis, then loads and saves them as a grid
 * through ZylScaleTable. Seven columns are read, but only frequence, recurrence and tOccurence are
 * written back; the level, its name and t keep the values given at creation. Loading and saving
 * share layout(), so a change to its columns alters the grid for both.
 */
#include "ZylBddVraisemblanceManager.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddechellevraisemblance");
}

bool ZylBddVraisemblanceManager::createDefaultVraisemblance()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // Having no current analysis is not an error: nothing is inserted and the caller sees success.
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    const QStringList names = {tr("Impossible à improbable"), tr("Très peu probable"), tr("Peu probable"),
                               QStringLiteral("Probable"), tr("Très probable à certain")};
    // These texts refer to the thresholds by the labels T1 to T4, the same form that the t column
    // receives below.
    const QStringList frequencies = {tr("Moins d'une fois par T1"), tr("Entre 1 fois par T1 et 1 fois par T2"),
                                     tr("Entre 1 fois par T2 et 1 fois par T3"),
                                     tr("Entre 1 fois par T3 et 1 fois par T4"), tr("Plus d'une fois par T4")};
    const QStringList fields = {QStringLiteral("niveau"),     QStringLiteral("name"), QStringLiteral("frequence"),
                                QStringLiteral("recurrence"), QStringLiteral("t"),    QStringLiteral("tOccurence")};
    const QString empty = QStringLiteral("");
    // Rows go in from V1 up to V5, the reverse of the acceptability matrix. For i = 2 the row is
    // V3, with the third name and frequency and T3 in t. One failed insert turns the result false
    // without stopping the loop.
    for (int i = 0; i < 5; ++i)
        ok &= ZylScaleTable::insert(kTable, fields,
                              {QStringLiteral("V%1").arg(i + 1), names.at(i), frequencies.at(i), empty,
                               QStringLiteral("T%1").arg(i + 1), empty},
                              idAnalyse);
    return ok;
}

const ZylScaleTable::Layout &ZylBddVraisemblanceManager::layout()
{
    // The last list gives the grid column of each written field, in the same order: frequence 3,
    // recurrence 4, tOccurence 6. It jumps over 5 because t is read but not saved. Adding or
    // moving a column in the first list shifts these numbers, and they must be changed with it, or
    // a field would be saved from its neighbour's cell.
    static const ZylScaleTable::Layout kLayout{kTable,
                                               {{QStringLiteral("id"), ZylScaleTable::Integer},
                                                {QStringLiteral("niveau"), ZylScaleTable::Text},
                                                {QStringLiteral("name"), ZylScaleTable::Text},
                                                {QStringLiteral("frequence"), ZylScaleTable::Text},
                                                {QStringLiteral("recurrence"), ZylScaleTable::Text},
                                                {QStringLiteral("t"), ZylScaleTable::Text},
                                                {QStringLiteral("tOccurence"), ZylScaleTable::Text}},
                                               {{QStringLiteral("frequence"), ZylScaleTable::Text},
                                                {QStringLiteral("recurrence"), ZylScaleTable::Text},
                                                {QStringLiteral("tOccurence"), ZylScaleTable::Text}},
                                               {3, 4, 6}};
    return kLayout;
}

ZylGrid ZylBddVraisemblanceManager::getVraisemblance(int idAnalyse)
{
    return ZylScaleTable::load(kTable, layout().columns, idAnalyse);
}

ZylGrid ZylBddVraisemblanceManager::getVraisemblance()
{
    return getVraisemblance(ZylBddSql::currentAnalyseId());
}

bool ZylBddVraisemblanceManager::saveVraisemblance(const ZylGrid &grid)
{
    // Takes both lists from the layout, so the grid must have the columns that getVraisemblance
    // gives.
    return ZylScaleTable::save(kTable, grid, layout().fields, layout().gridColumns);
}
