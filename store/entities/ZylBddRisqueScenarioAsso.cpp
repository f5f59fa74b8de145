/*
 * Links one scenario to one risk reduction sheet as a join row, with both ends held as foreign
 * keys in the base class.
 */
#include "ZylBddRisqueScenarioAsso.h"

#include "ZylBddSchema.h"


ZylBddRisqueScenarioAsso::ZylBddRisqueScenarioAsso(QObject *parent)
    : QDjangoModel(parent)
{
    ZylBddSchema::registerModels(); // placeholders need the mapper to know the classes
    // Building this placeholder also builds the scenario's own ZylBddAnalyse placeholder and draws
    // a uuid, so creating many links has a cost.
    setForeignKey("scenario", new ZylBddScenario(this));
    setForeignKey("fiche", new ZylBddGestionFicheReducRisque(this));
}

ZylBddScenario *ZylBddRisqueScenarioAsso::scenario() const
{
    return qobject_cast<ZylBddScenario *>(foreignKey("scenario"));
}

void ZylBddRisqueScenarioAsso::setScenario(ZylBddScenario *scenario)
{
    setForeignKey("scenario", scenario);
}

ZylBddGestionFicheReducRisque *ZylBddRisqueScenarioAsso::fiche() const
{
    return qobject_cast<ZylBddGestionFicheReducRisque *>(foreignKey("fiche"));
}

void ZylBddRisqueScenarioAsso::setFiche(ZylBddGestionFicheReducRisque *fiche)
{
    // Save both ends before the link.
    setForeignKey("fiche", fiche);
}
