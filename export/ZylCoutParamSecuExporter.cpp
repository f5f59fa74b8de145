/*
 * Gives both outputs the same five translated titles, matching the grid from column 1, where
 * firstColumn() starts.
 */
#include "ZylCoutParamSecuExporter.h"

QStringList ZylCoutParamSecuExporter::spreadsheetTitles() const
{
    return {tr("Paramètre"), tr("Coût total"), tr("Nombre"), tr("Poids"), tr("Coût unitaire")};
}

QStringList ZylCoutParamSecuExporter::htmlTitles() const
{
    return {tr("Paramètre"), tr("Coût total"), tr("Nombre"), tr("Poids"), tr("Coût unitaire")};
}
