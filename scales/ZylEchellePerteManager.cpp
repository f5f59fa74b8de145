/*
 * Creates, loads and saves the rows of one scale table, leaving the database work to
 * ZylScaleTable. Defaults and loading are tied to an analysis id. The column order of a grid is
 * the one getEchellePerte() lists, and saveEchellePerte() relies on it to find the titles, the
 * only field it passes on.
 */
#include "ZylEchellePerteManager.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddechelleperte");
}

// Class 0 has one line; classes 1 to 3 five lines each, the title on the first.
bool ZylEchellePerteManager::createDefaultEchellePerte()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    // With a negative id there is no analysis to fill: nothing is inserted and the call still
    // reports success.
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    const QStringList levels = {QStringLiteral("Nul"), tr("Faible"), tr("Modéré"), tr("Important")};
    const QStringList titles = {tr("Aucune perte"), tr("Très faible à faible perte"), tr("Perte modérée"), tr("Perte importante à très importante")};
    const QStringList fields = {QStringLiteral("classe"), QStringLiteral("level"), QStringLiteral("subIndex"),
                                QStringLiteral("titles")};
    // The subIndex is k * 10 + line: 0 for P0, then 10 to 14, 20 to 24 and 30 to 34, sixteen rows
    // in all. A failed insert clears ok, but the remaining rows are still tried.
    for (int k = 0; k < 4; ++k) {
        const int lines = k == 0 ? 1 : 5;
        for (int line = 0; line < lines; ++line)
            ok &= ZylScaleTable::insert(kTable, fields,
                                  {QStringLiteral("P%1").arg(k), levels.at(k), k * 10 + line,
                                   line == 0 ? QVariant(titles.at(k)) : QVariant(QVariant::String)},
                                  idAnalyse);
    }
    return ok;
}

ZylGrid ZylEchellePerteManager::getEchellePerte(int idAnalyse)
{
    return ZylScaleTable::load(kTable,
                               {{QStringLiteral("id"), ZylScaleTable::Integer},
                                {QStringLiteral("classe"), ZylScaleTable::Text},
                                {QStringLiteral("level"), ZylScaleTable::Text},
                                {QStringLiteral("subIndex"), ZylScaleTable::Integer},
                                {QStringLiteral("titles"), ZylScaleTable::Text}},
                               idAnalyse);
}

ZylGrid ZylEchellePerteManager::getEchellePerte()
{
    return getEchellePerte(ZylBddSql::currentAnalyseId());
}

bool ZylEchellePerteManager::saveEchellePerte(const ZylGrid &grid)
{
    // Index 4 is titles, after id, classe, level and subIndex.
    return ZylScaleTable::save(kTable, grid, {{QStringLiteral("titles"), ZylScaleTable::Raw}}, {4});
}
