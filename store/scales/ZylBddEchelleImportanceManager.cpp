/*
 * Seeds four importance levels for the current analysis and reads them back as a grid; there is no
 * save here, so the labels keep the language they were created in.
 */
#include "ZylBddEchelleImportanceManager.h"

#include "ZylBddSql.h"
#include "ZylScaleTable.h"

namespace {
const QString kTable = QStringLiteral("zylbddechelleimportance");
}

bool ZylBddEchelleImportanceManager::createDefaultEchelleImportance()
{
    const int idAnalyse = ZylBddSql::currentAnalyseId();
    if (idAnalyse < 0)
        return true;
    bool ok = true;
    const QStringList labels = {tr("Pas d'impact"), tr("Impact faible"), tr("Impact modéré"), tr("Impact élevé")};
    // Value and position both equal the index, from 0 for the first label to 3 for the last.
    for (int i = 0; i < labels.size(); ++i)
        ok &= ZylScaleTable::insert(kTable, {QStringLiteral("importance"), QStringLiteral("value"), QStringLiteral("position")},
                              {labels.at(i), i, i}, idAnalyse);
    return ok;
}

// No record id in this grid: columns 0 and 1 both hold the label.
ZylGrid ZylBddEchelleImportanceManager::getEchelleImportance(int idAnalyse)
{
    // The label is asked for twice so that it is also in column 1, with the value in column 2.
    // Code that takes column 0 for a row id, as other scales allow, must not be given this grid.
    return ZylScaleTable::load(kTable,
                               {{QStringLiteral("importance"), ZylScaleTable::Text},
                                {QStringLiteral("importance"), ZylScaleTable::Text},
                                {QStringLiteral("value"), ZylScaleTable::Integer}},
                               idAnalyse);
}

ZylGrid ZylBddEchelleImportanceManager::getEchelleImportance()
{
    return getEchelleImportance(ZylBddSql::currentAnalyseId());
}
