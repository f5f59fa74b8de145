/*
 * Builds the action-title page from the general one, giving it the base, the texts and two
 * factories. The model factory runs only when no live model exists for the file, and gives the
 * model no parent because the pages share its ownership.
 */
#include "ZylBddintituleActionTreeSheet.h"

#include "ZylBddintituleActionTreeModel.h"
#include "ZylBddintituleActionTreeView.h"

ZylBddintituleActionTreeSheet::ZylBddintituleActionTreeSheet(QWidget *parent)
    : ZylBddTreeSheet(ZylPageHost::IntituleActionBase,
                      {tr("Base de données des Actions de Maîtrise des Risques"),
                       tr("Retour aux scénarios"), tr("Retourner en arrière"),
                       QStringLiteral(":/Components/images/qmlcomponents/images/icon-bdd-systeme-white.png")},
                      parent, [] { return new ZylBddintituleActionTreeModel; },
                      [](QWidget *page) { return new ZylBddintituleActionTreeView(page); })
{
}
