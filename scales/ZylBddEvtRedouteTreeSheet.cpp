/*
 * Sets up the shared tree page for the feared events base. The lambdas let the base class create
 * the matching model and view without knowing their types; only the view is given a parent here.
 */
#include "ZylBddEvtRedouteTreeSheet.h"

#include "ZylBddEvtRedouteTreeModel.h"
#include "ZylBddEvtRedouteTreeView.h"

ZylBddEvtRedouteTreeSheet::ZylBddEvtRedouteTreeSheet(QWidget *parent)
    : ZylBddTreeSheet(ZylPageHost::EvtRedouteBase,
                      {tr("Base de données ER/EC/EA"),
                       tr("Retour à la page Cartographie des SD"), tr("Retour aux scénarios"),
                       QStringLiteral(":/Components/images/qmlcomponents/images/icon-bdd-systeme-white.png")},
                      parent, [] { return new ZylBddEvtRedouteTreeModel; },
                      [](QWidget *page) { return new ZylBddEvtRedouteTreeView(page); })
{
}
