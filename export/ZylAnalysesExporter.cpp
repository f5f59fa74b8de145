/*
 * Supplies the base exporter with the analyses list from ZylBddAnalyseManager, as a grid or as
 * plain texts, together with the translated column titles.
 */
#include "ZylAnalysesExporter.h"

#include "ZylBddAnalyseManager.h"

ZylAnalysesExporter::ZylAnalysesExporter(QObject *parent) : ZylScaleExporter(parent) {}

ZylGrid ZylAnalysesExporter::load() const
{
    return ZylBddAnalyseManager::getAnalysesList();
}

QList<QStringList> ZylAnalysesExporter::spreadsheetRows() const
{
    return ZylBddAnalyseManager::getAnalysesListTexts();
}

QStringList ZylAnalysesExporter::titles() const
{
    return {tr("Date de création"), tr("Dernière modification"), tr("Description"), tr("Détails")};
}
