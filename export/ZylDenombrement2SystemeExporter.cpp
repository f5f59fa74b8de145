/*
 * Gives each output five titles in grid order from column 0; the SD names are translatable on the
 * page only.
 */
#include "ZylDenombrement2SystemeExporter.h"

QStringList ZylDenombrement2SystemeExporter::spreadsheetTitles() const
{
    return {tr("Index"), tr("Sous-système"), QStringLiteral("SD1"), QStringLiteral("SD2"), QStringLiteral("SD10")};
}

QStringList ZylDenombrement2SystemeExporter::htmlTitles() const
{
    return {tr("Index"), tr("Sous-système"), tr("SD1"), tr("SD2"), tr("SD10")};
}
