/*
 * Sets up the shared tree page for the system base, passing its labels and icon along with
 * factories for the model and view. The key here must match the one those two classes pass to
 * their own bases.
 */
#include "ZylBddSystemeTreeSheet.h"

#include "ZylBddSystemeTreeModel.h"
#include "ZylBddSystemeTreeView.h"

ZylBddSystemeTreeSheet::ZylBddSystemeTreeSheet(QWidget *parent)
    : ZylBddTreeSheet(ZylPageHost::SystemeBase,
                      {tr("Base de données Système"),
                       tr("Retour à la page Cartographie des SD"), tr("Retourner en arrière"),
                       QStringLiteral(":/Components/images/qmlcomponents/images/icon-bdd-systeme-white.png")},
                      parent, [] { return new ZylBddSystemeTreeModel; },
                      [](QWidget *page) { return new ZylBddSystemeTreeView(page); })
{
}
