/*
 * Binds the C++ controllers and models to the names QML pages import, each class under its own URI
 * at version 1.0. Two small templates decide the lifetime: a singleton is built once and shared by
 * the whole engine, while a creatable type gives a fresh object for each element a page declares.
 * Registering builds none of these objects, so ZylStartup::run can call it before the database is
 * opened, but it must be done before an engine loads a page that imports one of the names.
 */
#include "ZylQmlRegistration.h"

#include "ZylAuthController.h"
#include "ZylNavController.h"
#include "ZylProjectController.h"
#include "ZylUtilsQml.h"

#include "ZylPageLeave.h"

#include "ZylAnalyseRightsModel.h"
#include "ZylDeleteAnalyseModel.h"
#include "ZylLoadAnalyseModel.h"
#include "ZylModifyIntituleAnalyseModel.h"
#include "ZylRightUsersModel.h"
#include "ZylVersionningModel.h"

#include "ZylAccessibiliteModel.h"
#include "ZylCibleImpactModel.h"
#include "ZylCriticiteModel.h"
#include "ZylEchelleEffortModel.h"
#include "ZylEchelleImportanceModel.h"
#include "ZylEchellePerteModel.h"
#include "ZylGraviteModel.h"
#include "ZylIndexDangerModel.h"
#include "ZylIndexSystemeModel.h"
#include "ZylPerteEffortModel.h"
#include "ZylVraisemblanceModel.h"

#include "AnalyseGlobaleModel.h"
#include "ZylAnalyseAllocation.h"
#include "ZylAnalyseCibleImpactModel.h"
#include "ZylAnalyseDangersModel.h"
#include "ZylAnalyseFinancement2Model.h"
#include "ZylAnalyseFinancement3Model.h"
#include "ZylAnalyseFinancement4Model.h"
#include "ZylAnalyseFinancement5Model.h"
#include "ZylAnalyseFinancementModel.h"
#include "ZylAnalyseFonctionModel.h"
#include "ZylDenombrementController.h"
#include "ZylFicheRisquesController.h"
#include "ZylFicheSecuriteController.h"
#include "ZylFinancementCoutController.h"
#include "ZylOD.h"
#include "ZylResultsExporter.h"
#include "ZylScenarioHierarchicalController.h"

#include <QtQml>

namespace {

// One instance per QML engine, owned by that engine.
template<typename T>
QObject *provide(QQmlEngine *, QJSEngine *)
{
    // The null parent leaves the engine as sole owner; a parent would try to delete the object
    // too. T therefore needs a constructor that accepts a QObject pointer.
    return new T(nullptr);
}

// The engine calls provide when a page first uses the name, not during registration, so a
// constructor that reads stored data does so at that later moment.
template<typename T>
void singleton(const char *uri, const char *name)
{
    qmlRegisterSingletonType<T>(uri, 1, 0, name, &provide<T>);
}

// T must be default constructible, because QML makes the object itself. Its state lives only as
// long as the element that declares it, so nothing kept in it passes from one page to the next.
template<typename T>
void creatable(const char *uri, const char *name)
{
    qmlRegisterType<T>(uri, 1, 0, name);
}

} // namespace

void zylRegisterQmlTypes()
{
    creatable<ZylUtilsQml>("com.zyl.utilsqml", "ZylUtilsQml");
    singleton<ZylAuthController>("com.zyl.auth", "ZylAuthController");
    singleton<ZylNavController>("com.zyl.nav", "ZylNavController");
    // One shared instance means that project_failed and the other signals reach every page
    // connected to them, whichever page made the call, and that readSerializedFileError answers
    // for the last import of the whole engine.
    singleton<ZylProjectController>("com.zyl.project", "ZylProjectController");
    // The root page asks it before a page that saves when it is left goes.
    singleton<ZylPageLeave>("com.zyl.pageLeave", "ZylPageLeave");
    creatable<ZylLoadAnalyseModel>("com.zyl.loadAnalyseModel", "ZylLoadAnalyseModel");
    creatable<ZylIndexDangerModel>("com.zyl.indexDangerModel", "ZylIndexDangerModel");
    creatable<ZylIndexSystemeModel>("com.zyl.indexSystemeModel", "ZylIndexSystemeModel");
    // The QML name has a plural, "Cibles", that the class name lacks; pages must use the string,
    // not the class name.
    creatable<ZylCibleImpactModel>("com.zyl.ciblesImpactModel", "ZylCiblesImpactModel");
    creatable<ZylEchelleImportanceModel>("com.zyl.echelleImportanceModel", "ZylEchelleImportanceModel");
    creatable<ZylGraviteModel>("com.zyl.graviteModel", "ZylGraviteModel");
    creatable<ZylAccessibiliteModel>("com.zyl.accessibiliteModel", "ZylAccessibiliteModel");
    creatable<ZylVraisemblanceModel>("com.zyl.vraisemblanceModel", "ZylVraisemblanceModel");
    creatable<ZylCriticiteModel>("com.zyl.criticiteModel", "ZylCriticiteModel");
    // The QML name has a small "a" after "Zyl". QML names are case sensitive, so correcting it
    // here alone breaks the pages that use it.
    creatable<ZylAnalyseRightsModel>("com.zyl.analyseRightsModel", "ZylanalyseRightsModel");
    // Must stay creatable: this model writes unsaved rights back in its destructor, which depends
    // on the object going away with its page.
    creatable<ZylRightUsersModel>("com.zyl.rightUsersModel", "ZylRightUsersModel");
    creatable<ZylEchelleEffortModel>("com.zyl.echelleEffortModel", "ZylEchelleEffortModel");
    creatable<ZylEchellePerteModel>("com.zyl.echellePerteModel", "ZylEchellePerteModel");
    creatable<ZylPerteEffortModel>("com.zyl.perteEffortModel", "ZylPerteEffortModel");
    creatable<ZylDeleteAnalyseModel>("com.zyl.deleteAnalyseModel", "ZylDeleteAnalyseModel");
    creatable<ZylModifyIntituleAnalyseModel>("com.zyl.modifyIntituleAnalyseModel", "ZylModifyIntituleAnalyseModel");
    creatable<ZylDenombrementController>("com.zyl.denombrementController", "ZylDenombrementController");
    creatable<ZylVersionningModel>("com.zyl.versionningModel", "ZylVersionningModel");
    creatable<ZylOD>("com.zyl.od", "ZylOD");
    creatable<ZylScenarioHierarchicalController>("com.zyl.scenarioHierarchicalController",
                                                 "ZylScenarioHierarchicalController");
    creatable<ZylFicheRisquesController>("com.zyl.ficheRisquesController", "ZylFicheRisquesController");
    creatable<ZylFicheSecuriteController>("com.zyl.ficheSecuriteController", "ZylFicheSecuriteController");
    // Small "r" after "Zyl" in the QML name, again part of what pages have to write.
    creatable<ZylResultsExporter>("com.zyl.resultsExporter", "ZylresultsExporter");
    singleton<AnalyseGlobaleModel>("com.zyl.analyseGlobaleModel", "ZylAnalyseGlobaleModel");
    singleton<ZylAnalyseDangersModel>("com.zyl.analyseDangersModel", "ZylAnalyseDangersModel");
    singleton<ZylAnalyseFonctionModel>("com.zyl.analyseFonctionModel", "ZylAnalyseFonctionsModel");
    singleton<ZylAnalyseCibleImpactModel>("com.zyl.analyseCibleImpactModel", "ZylAnalyseCibleImpactModel");
    // The financing URIs are all lower case, unlike most others. This first model is shared by the
    // engine, while the numbered ones below are made anew for each element.
    singleton<ZylAnalyseFinancementModel>("com.zyl.analysefinancementmodel", "ZylAnalyseFinancementModel");
    creatable<ZylAnalyseFinancement2Model>("com.zyl.analysefinancement2model", "ZylAnalyseFinancement2Model");
    creatable<ZylAnalyseFinancement3Model>("com.zyl.analysefinancement3model", "ZylAnalyseFinancement3Model");
    creatable<ZylAnalyseFinancement4Model>("com.zyl.analysefinancement4model", "ZylAnalyseFinancement4Model");
    creatable<ZylAnalyseFinancement5Model>("com.zyl.analysefinancement5model", "ZylAnalyseFinancement5Model");
    creatable<ZylAnalyseAllocation>("com.zyl.analyseAllocationModel", "ZylAnalyseAllocationModel");
    creatable<ZylFinancementCoutController>("com.zyl.coutcontroller", "ZylFinancementCoutController");
}
