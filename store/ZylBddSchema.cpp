/*
 * Keeps one list of the QDjango models behind the store's tables and serves three needs from it:
 * registering the models, creating the tables a database lacks, and naming the tables. A model
 * added to the list takes part in all three. Creation compares table names only, so a table that
 * exists is left as it is, whatever its columns.
 */
#include "ZylBddSchema.h"

#include <QDjango.h>
#include <QSqlDatabase>

#include "ZylBddAnalyseRights.h"
#include "ZylBddCartoCell.h"
#include "ZylBddCartoHheader.h"
#include "ZylBddCartoSpan.h"
#include "ZylBddCartoVheader.h"
#include "ZylBddCibleImpact.h"
#include "ZylBddEchelleCriticite.h"
#include "ZylBddEchelleEffort.h"
#include "ZylBddEchelleGravite.h"
#include "ZylBddEchelleImportance.h"
#include "ZylBddEchellePerte.h"
#include "ZylBddEchelleVraisemblance.h"
#include "ZylBddFicheParamSecu.h"
#include "ZylBddFicheReducRisques.h"
#include "ZylBddPerteEffortDanger.h"
#include "ZylBddPerteEffortGravite.h"
#include "ZylBddPerteEffortSysteme.h"
#include "ZylBddRefAccessibilite.h"
#include "ZylBddRisqueScenarioAsso.h"
#include "ZylBddScenariosHheader.h"
#include "ZylBddSecuScenarioAsso.h"

namespace {
QList<QDjangoMetaModel> models()
{
    // The order here is also the order of creation. A link model such as ZylBddSecuScenarioAsso
    // comes after the scenario and sheet entry models its foreign keys point to, since a server
    // may refuse a reference to a table that does not exist yet. Registering a class again gives
    // back its known metadata, so this list can be built repeatedly.
    return {
        QDjango::registerModel<ZylBddUser>(),
        QDjango::registerModel<ZylBddAnalyse>(),
        QDjango::registerModel<ZylBddIndexDanger>(),
        QDjango::registerModel<ZylBddIndexSysteme>(),
        QDjango::registerModel<ZylBddScenario>(),
        QDjango::registerModel<ZylBddCartoCell>(),
        QDjango::registerModel<ZylBddCartoHheader>(),
        QDjango::registerModel<ZylBddCartoSpan>(),
        QDjango::registerModel<ZylBddCartoVheader>(),
        QDjango::registerModel<ZylBddCibleImpact>(),
        QDjango::registerModel<ZylBddEchelleGravite>(),
        QDjango::registerModel<ZylBddEchelleImportance>(),
        QDjango::registerModel<ZylBddEchelleEffort>(),
        QDjango::registerModel<ZylBddEchellePerte>(),
        QDjango::registerModel<ZylBddRefAccessibilite>(),
        QDjango::registerModel<ZylBddEchelleCriticite>(),
        QDjango::registerModel<ZylBddEchelleVraisemblance>(),
        QDjango::registerModel<ZylBddAnalyseRights>(),
        QDjango::registerModel<ZylBddPerteEffortDanger>(),
        QDjango::registerModel<ZylBddPerteEffortSysteme>(),
        QDjango::registerModel<ZylBddPerteEffortGravite>(),
        QDjango::registerModel<ZylBddScenariosHheader>(),
        QDjango::registerModel<ZylBddGestionFicheParamSecu>(),
        QDjango::registerModel<ZylBddGestionFicheReducRisque>(),
        QDjango::registerModel<ZylBddFicheParamSecu>(),
        QDjango::registerModel<ZylBddFicheReducRisques>(),
        QDjango::registerModel<ZylBddSecuScenarioAsso>(),
        QDjango::registerModel<ZylBddRisqueScenarioAsso>(),
    };
}
}

void ZylBddSchema::registerModels()
{
    // Only the side effect of models() is wanted here; the list it returns is dropped.
    static bool done = false;
    if (!done) {
        done = true;
        models();
    }
}

bool ZylBddSchema::createMissingTables()
{
    // Servers differ in the case they report table names in, so both sides are compared in lower
    // case.
    const QStringList existing = QDjango::database().tables();
    QStringList lower;
    for (const QString &name : existing)
        lower.append(name.toLower());
    bool ok = true;
    // models() registers as it goes, so registerModels() need not have run before. A failed
    // creation does not end the loop: the remaining tables are still tried, and the result is
    // false at the end.
    for (const QDjangoMetaModel &model : models()) {
        if (!lower.contains(model.table().toLower()) && !model.createTable())
            ok = false;
    }
    return ok;
}

QStringList ZylBddSchema::tableNames()
{
    QStringList names;
    for (const QDjangoMetaModel &model : models())
        names.append(model.table());
    return names;
}
