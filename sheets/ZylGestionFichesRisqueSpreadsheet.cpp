/*
 * Sets up the shared management page with the risk-reduction layout, grid, title and back text;
 * loading, editing and saving stay in the base class.
 */
#include "ZylGestionFichesRisqueSpreadsheet.h"

#include "ZylFicheRisquesDelegate.h"
#include "ZylGestionFichesRisqueTable.h"
#include "ZylGestionFichesLayout.h"

ZylGestionFichesRisqueSpreadsheet::ZylGestionFichesRisqueSpreadsheet(QWidget *parent)
    : ZylGestionFichesSpreadsheet(ZylGestionFichesLayout::reducRisque(), parent)
{
    build(new ZylGestionFichesRisqueTable(this), tr("Gestion des fiches du plan d'Action de Réduction des Risques Initiaux"),
          QStringLiteral(":/Components/images/qmlcomponents/images/icon-intitule-action-white.png"), QStringLiteral("&Revenir à la page Scénarios"));
}

QAbstractItemDelegate *ZylGestionFichesRisqueSpreadsheet::makeExportDelegate(QObject *parent) const
{
    // The delegate reads the page's own grid, while parent owns it.
    return new ZylFicheRisquesDelegate(table, parent);
}
