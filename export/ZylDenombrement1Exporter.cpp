/*
 * Titles the four columns; the SD names are literal in the spreadsheet but go through tr() for the
 * page.
 */
#include "ZylDenombrement1Exporter.h"

QStringList ZylDenombrement1Exporter::spreadsheetTitles() const
{
    return {tr("Index"), QStringLiteral("SD1"), QStringLiteral("SD2"), QStringLiteral("SD10")};
}

QStringList ZylDenombrement1Exporter::htmlTitles() const
{
    return {tr("Index"), tr("SD1"), tr("SD2"), tr("SD10")};
}
