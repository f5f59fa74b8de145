/*
 * Sets up the shared tree page for the danger base with its texts, its icon and two factories. The
 * model factory gives no parent, while the view factory parents the view to the page it receives.
 */
#include "ZylBddDangerTreeSheet.h"

#include "ZylBddDangerTreeModel.h"
#include "ZylBddDangerTreeView.h"

ZylBddDangerTreeSheet::ZylBddDangerTreeSheet(QWidget *parent)
    : ZylBddTreeSheet(ZylPageHost::DangerBase,
                      {tr("Base de données des Dangers"),
                       tr("Retour à la page Cartographie des SD"), tr("Retourner en arrière"),
                       QStringLiteral(":/Components/images/qmlcomponents/images/icon-bdd-danger-white.png")},
                      parent, [] { return new ZylBddDangerTreeModel; },
                      [](QWidget *page) { return new ZylBddDangerTreeView(page); })
{
}
