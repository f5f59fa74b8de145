/*
 * Ties one scenario to one sheet entry through two QDjango foreign keys, which the accessors cast
 * back to their model types.
 */
#include "ZylBddSecuScenarioAsso.h"


ZylBddSecuScenarioAsso::ZylBddSecuScenarioAsso(QObject *parent)
    : QDjangoModel(parent)
{
    // Both initial objects are children of this one, so they cannot outlive it.
    setForeignKey("scenario", new ZylBddScenario(this));
    setForeignKey("fiche", new ZylBddGestionFicheParamSecu(this));
}

ZylBddScenario *ZylBddSecuScenarioAsso::scenario() const
{
    return qobject_cast<ZylBddScenario *>(foreignKey("scenario"));
}

void ZylBddSecuScenarioAsso::setScenario(ZylBddScenario *scenario)
{
    setForeignKey("scenario", scenario);
}

ZylBddGestionFicheParamSecu *ZylBddSecuScenarioAsso::fiche() const
{
    return qobject_cast<ZylBddGestionFicheParamSecu *>(foreignKey("fiche"));
}

void ZylBddSecuScenarioAsso::setFiche(ZylBddGestionFicheParamSecu *fiche)
{
    setForeignKey("fiche", fiche);
}
