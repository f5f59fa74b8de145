/*
 * Gives each output five titles in grid order from column 0; only the page passes the SD names
 * through tr().
 */
#include "ZylDenombrement2DangerExporter.h"

QStringList ZylDenombrement2DangerExporter::spreadsheetTitles() const
{
    return {tr("Index"), tr("Danger spécifique"), QStringLiteral("SD1"), QStringLiteral("SD2"), QStringLiteral("SD10")};
}

QStringList ZylDenombrement2DangerExporter::htmlTitles() const
{
    return {tr("Index"), tr("Danger Spécifique"), tr("SD1"), tr("SD2"), tr("SD10")};
}
