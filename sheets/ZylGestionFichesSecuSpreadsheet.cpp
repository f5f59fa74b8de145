/*
 * Sets up the shared management page with the safety-parameter layout, grid, title and back text;
 * loading, editing and saving stay in the base class.
 */
#include "ZylGestionFichesSecuSpreadsheet.h"

#include "ZylGestionFichesSecuDelegate.h"
#include "ZylGestionFichesSecuTable.h"
#include "ZylGestionFichesLayout.h"

ZylGestionFichesSecuSpreadsheet::ZylGestionFichesSecuSpreadsheet(QWidget *parent)
    : ZylGestionFichesSpreadsheet(ZylGestionFichesLayout::paramSecu(), parent)
{
    build(new ZylGestionFichesSecuTable(this), tr("Gestion des fiches du catalogue des paramètres de sécurité"),
          QStringLiteral(":/Components/images/qmlcomponents/images/icon-catalogue-para-secu-white.png"), tr("&Revenir à la page Scénarios"));
}

QAbstractItemDelegate *ZylGestionFichesSecuSpreadsheet::makeExportDelegate(QObject *parent) const
{
    // The delegate is tied to the page's own grid, while parent owns it.
    return new ZylGestionFichesSecuDelegate(table, parent);
}
