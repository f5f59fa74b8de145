/*
 * Makes the project-file records known to Qt's meta-type system, so that Qt can create, copy, save
 * and load them from a type name at run time. A single function goes through the record types;
 * most pass through one template, and two have registration functions of their own. It has to run
 * before anything streams one of these records inside a QVariant.
 */
#include "ZylSerialiserTypes.h"

#include <QMetaType>

#include "ZylAnalyseSerialiser.h"
#include "ZylBddConnectParamSerialiser.h"
#include "ZylBddConnectVectorSerialiser.h"
#include "ZylCartoCellSerialiser.h"
#include "ZylCellSerialiser.h"
#include "ZylCiblesImpactSerialiser.h"
#include "ZylEchelleCriticiteSerialiser.h"
#include "ZylEchelleEffortSerialiser.h"
#include "ZylEchelleGraviteSerialiser.h"
#include "ZylEchellePerteSerialiser.h"
#include "ZylEchelleVraisemblanceSerialiser.h"
#include "ZylFicheParamSecuSerialiser.h"
#include "ZylFicheReducRisqueSerialiser.h"
#include "ZylGestionFicheParamSecuSerialiser.h"
#include "ZylGestionReducRisqueSerialiser.h"
#include "ZylHeaderSerialiser.h"
#include "ZylHheaderScenarioSerialiser.h"
#include "ZylIndexSerialiser.h"
#include "ZylParamSecuAssoSerialiser.h"
#include "ZylPerteEffortDangerSerialiser.h"
#include "ZylPerteEffortGraviteSerialiser.h"
#include "ZylPerteEffortSystemeSerialiser.h"
#include "ZylRefAcceptabiliteSerialiser.h"
#include "ZylRisqueScenarioAssoSerialiser.h"
#include "ZylScenarioSerialiser.h"
#include "ZylSpansSerialiser.h"

namespace {
// Needs T to be default-constructible and copyable and to have both QDataStream operators, or the
// instantiation does not compile. Repeating a registration of the same type under the same name
// gives the same id back.
template <class T>
void registerRecord(const char *name)
{
    qRegisterMetaType<T>(name);
    // QVariant finds the stream operators through this registration; with the type alone
    // registered, saving or loading a variant that holds a T fails.
    qRegisterMetaTypeStreamOperators<T>(name);
}
}

void zylRegisterSerialiserTypes()
{
    // A QVariant writes a custom type to a stream under its registered name and looks that name up
    // when loading. Changing one of these strings would therefore make variants saved under the
    // former name unreadable.
    registerRecord<ZylCellSerialiser>("ZylCellSerialiser");
    registerRecord<ZylCartoCellSerialiser>("ZylCartoCellSerialiser");
    registerRecord<ZylCiblesImpactSerialiser>("ZylCiblesImpactSerialiser");
    registerRecord<ZylEchelleCriticiteSerialiser>("ZylEchelleCriticiteSerialiser");
    registerRecord<ZylEchelleEffortSerialiser>("ZylEchelleEffortSerialiser");
    registerRecord<ZylEchelleGraviteSerialiser>("ZylEchelleGraviteSerialiser");
    registerRecord<ZylEchellePerteSerialiser>("ZylEchellePerteSerialiser");
    registerRecord<ZylEchelleVraisemblanceSerialiser>("ZylEchelleVraisemblanceSerialiser");
    registerRecord<ZylHeaderSerialiser>("ZylHeaderSerialiser");
    registerRecord<ZylIndexSerialiser>("ZylIndexSerialiser");
    registerRecord<ZylPerteEffortDangerSerialiser>("ZylPerteEffortDangerSerialiser");
    registerRecord<ZylPerteEffortSystemeSerialiser>("ZylPerteEffortSystemeSerialiser");
    registerRecord<ZylPerteEffortGraviteSerialiser>("ZylPerteEffortGraviteSerialiser");
    registerRecord<ZylRefAcceptabiliteSerialiser>("ZylRefAcceptabiliteSerialiser");
    registerRecord<ZylScenarioSerialiser>("ZylScenarioSerialiser");
    registerRecord<ZylSpansSerialiser>("ZylSpansSerialiser");
    // These two types are registered by functions of their own, not by registerRecord().
    zylRegisterBddConnectParamType();
    zylRegisterBddConnectVectorType();
    registerRecord<ZylGestionFicheParamSecuSerialiser>("ZylGestionFicheParamSecuSerialiser");
    registerRecord<ZylGestionReducRisqueSerialiser>("ZylGestionReducRisqueSerialiser");
    registerRecord<ZylFicheReducRisqueSerialiser>("ZylFicheReducRisqueSerialiser");
    registerRecord<ZylFicheParamSecuSerialiser>("ZylFicheParamSecuSerialiser");
    registerRecord<ZylHheaderScenarioSerialiser>("ZylHheaderScenarioSerialiser");
    registerRecord<ZylParamSecuAssoSerialiser>("ZylParamSecuAssoSerialiser");
    registerRecord<ZylRisqueScenarioAssoSerialiser>("ZylRisqueScenarioAssoSerialiser");
    registerRecord<ZylAnalyseSerialiser>("ZylAnalyseSerialiser");
}
