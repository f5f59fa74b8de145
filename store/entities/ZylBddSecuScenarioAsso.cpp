/*
 * Links one scenario to one safety parameter sheet as a join row, reaching both ends by name
 * through the base class.
 */
#include "ZylBddSecuScenarioAsso.h"

#include "ZylBddSchema.h"


ZylBddSecuScenarioAsso::ZylBddSecuScenarioAsso(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // Each placeholder is a child of the link, so deleting an unused link leaves nothing behind.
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
    // The cast yields null for a missing sheet or one of another class.
    return qobject_cast<ZylBddGestionFicheParamSecu *>(foreignKey("fiche"));
}

void ZylBddSecuScenarioAsso::setFiche(ZylBddGestionFicheParamSecu *fiche)
{
    // Replaces only this end; the scenario stays attached.
    setForeignKey("fiche", fiche);
}
