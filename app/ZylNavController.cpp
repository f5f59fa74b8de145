/*
 * Looks up a place name in one of three static tables and emits the signal-pointer found there; a
 * name with no row is dropped silently. Side menu and project names go straight from lookup to
 * signal. Dashboard names pass two more steps: a test that the open analysis still exists, which
 * can divert to the list of analyses, and a recomputation of the allocation sheet before its page
 * is announced. The constructor also relays three signals of the main window, so the window must
 * already be in ZylMainWindowHolder when the controller is built.
 */
#include "ZylNavController.h"

#include "ZylAllocationSpreadSheet.h"
#include "ZylMainWindow.h"
#include "ZylMainWindowHolder.h"
#include "ZylOtherSessionPrompt.h"

#include <algorithm>
#include <iterator>

namespace {

using NavSignal = void (ZylNavController::*)();

// One row of a navigation table. Both members are constants fixed at compile time, so a row owns
// nothing and needs no cleanup.
struct NavEntry
{
    const char *name;
    // Only a signal without arguments fits this type, which is why
    // analyse_to_change_rights_changed(int) has no row and is emitted directly.
    NavSignal signal;
};

// A row added here counts as showing the analysis, and is tested for a deleted one, unless its
// signal is also listed in withoutAnalyse. For example "versioning" is tested while "change_pass"
// is not.
const NavEntry dashboardItems[] = {
    {"acceuil", &ZylNavController::dashboard_acceuil_setted},
    {"cartographie", &ZylNavController::dashboard_cartographie_setted},
    {"echelles", &ZylNavController::dashboard_echelles_setted},
    {"scenarios", &ZylNavController::dashboard_scenarios_setted},
    {"resultats", &ZylNavController::dashboard_resultats_setted},
    {"tab_scenarios", &ZylNavController::dashboard_tableau_scenarios_setted},
    {"tab_cartographie", &ZylNavController::dashboard_tableau_cartographie_setted},
    {"fiches", &ZylNavController::dashboard_fiches_setted},
    {"index", &ZylNavController::dashboard_index_setted},
    {"danger", &ZylNavController::dashboard_bdd_danger_setted},
    {"systeme", &ZylNavController::dashboard_bdd_systeme_setted},
    {"evt_redoute", &ZylNavController::dashboard_bdd_evenement_redoute_setted},
    {"intitule_actions", &ZylNavController::dashboard_bdd_intitule_actions_setted},
    {"cibles_impact", &ZylNavController::dashboard_cibles_impact_setted},
    {"echelle_gravite", &ZylNavController::dashboard_echelle_gravite_setted},
    {"criticite", &ZylNavController::dashboard_echelle_criticite_setted},
    {"ref_acceptabilite", &ZylNavController::dashboard_reference_acceptabilite_setted},
    {"echelle_vraisemblance", &ZylNavController::dashboard_echelle_vraisemblance_setted},
    {"plan_actions", &ZylNavController::dashboard_plan_actions_setted},
    {"catalogue_para_secu", &ZylNavController::dashboard_catalogue_parametres_securite_setted},
    {"analyse_globale", &ZylNavController::dashboard_analyse_globale_setted},
    {"analyse_danger", &ZylNavController::dashboard_analyse_danger_setted},
    {"analyse_fct", &ZylNavController::dashboard_analyse_fonction_setted},
    {"analyse_cible", &ZylNavController::dashboard_analyse_cible_setted},
    {"scenarios_majeurs", &ZylNavController::dashboard_scenarios_majeurs_setted},
    {"stats_complem", &ZylNavController::dashboard_stats_complementaires_setted},
    {"financement", &ZylNavController::dashboard_financement_setted},
    {"alloc_securite", &ZylNavController::dashboard_alloc_securite_setted},
    {"financement_resultats", &ZylNavController::dashboard_resultats_financement_setted},
    {"utilisateur", &ZylNavController::dashboard_utilisateur_setted},
    {"add_user", &ZylNavController::dashboard_add_user_setted},
    {"change_language", &ZylNavController::dashboard_change_language_setted},
    {"del_current_user", &ZylNavController::dashboard_del_current_user_setted},
    {"change_pass", &ZylNavController::dashboard_change_pass_setted},
    {"versioning", &ZylNavController::dashboard_versioning_setted},
    {"change_rights", &ZylNavController::dashboard_change_rights_setted},
    {"perte_effort", &ZylNavController::dashboard_perte_effort_setted},
    {"results_carto", &ZylNavController::dashboard_results_carto_setted},
    {"add_project", &ZylNavController::project_add_setted},
    {"delete_project", &ZylNavController::project_delete_setted},
    {"modify_project", &ZylNavController::project_modify_setted},
};

// The tables are separate name spaces: "utilisateur" is in all three and gives
// sideMenu_utilisateur_setted here, but dashboard_utilisateur_setted or project_utilisateur_setted
// through the others. Moving a name between tables therefore changes what its page receives.
const NavEntry sideMenuItems[] = {
    {"acceuil", &ZylNavController::sideMenu_acceuil_setted},
    {"gestionProjet", &ZylNavController::sideMenu_gestion_projet_setted},
    {"step_1", &ZylNavController::sideMenu_step_1_setted},
    {"step_2", &ZylNavController::sideMenu_step_2_setted},
    {"step_3", &ZylNavController::sideMenu_step_3_setted},
    {"step_4_calcul", &ZylNavController::sideMenu_step_4_calcul_setted},
    {"step_4", &ZylNavController::sideMenu_step_4_setted},
    {"load_analyse", &ZylNavController::sideMenu_load_analyse_setted},
    {"import_analyse", &ZylNavController::sideMenu_import_analyse_setted},
    {"serialisation", &ZylNavController::sideMenu_serialisation_setted},
    {"save_bdd", &ZylNavController::sideMenu_save_bdd_setted},
    {"export_excel", &ZylNavController::sideMenu_export_excel_setted},
    {"bdd_connect", &ZylNavController::sideMenu_bdd_connect_setted},
    {"utilisateur", &ZylNavController::sideMenu_utilisateur_setted},
    {"log_out", &ZylNavController::sideMenu_log_out_setted},
};

// Two rows share their signal with another table: "add_project" emits the same one as in
// dashboardItems, and "import_serialize_project" the same one as "import_analyse" of the side
// menu. A receiver cannot tell which table the request came through.
const NavEntry projectItems[] = {
    {"choice_analyse", &ZylNavController::project_choice_analyse_setted},
    {"add_project", &ZylNavController::project_add_setted},
    {"delete_analyse_retour", &ZylNavController::project_delete_analyse_retour},
    {"choose_project", &ZylNavController::project_choose_setted},
    {"connect_bdd", &ZylNavController::project_connect_bdd_setted},
    {"utilisateur", &ZylNavController::project_utilisateur_setted},
    {"import_serialize_project", &ZylNavController::sideMenu_import_analyse_setted},
};

// The places of the dashboard that show no analysis: the user's own pages
// and the list of analyses.
const NavSignal withoutAnalyse[] = {
    &ZylNavController::dashboard_utilisateur_setted,   &ZylNavController::dashboard_add_user_setted,
    &ZylNavController::dashboard_change_language_setted, &ZylNavController::dashboard_del_current_user_setted,
    &ZylNavController::dashboard_change_pass_setted,    &ZylNavController::dashboard_change_rights_setted,
    &ZylNavController::project_add_setted,              &ZylNavController::project_delete_setted,
    &ZylNavController::project_modify_setted,
};

// Works by exclusion: a signal absent from the list is taken to show the analysis, so a forgotten
// entry costs a needless test rather than an empty page.
bool showsTheAnalyse(NavSignal signal)
{
    return std::find(std::begin(withoutAnalyse), std::end(withoutAnalyse), signal) == std::end(withoutAnalyse);
}

// Exact, case-sensitive lookup; the first matching row decides.
template<size_t N>
NavSignal find(const NavEntry (&table)[N], const QString &name)
{
    // The array is passed by reference, so its length is deduced and a new row needs no count to
    // be updated.
    for (const NavEntry &entry : table) {
        // Whole names are compared, not prefixes: "step_4" does not stop at the "step_4_calcul"
        // row placed before it.
        if (name == QString::fromUtf8(entry.name))
            return entry.signal;
    }
    // Callers must test for this null before emitting, since calling through a null member pointer
    // is undefined behaviour.
    return nullptr;
}

} // namespace

// The connections are attempted once, here. With no main window in the holder the controller still
// answers its slots, but the window's own page requests never reach it.
ZylNavController::ZylNavController(QObject *parent)
    : QObject(parent)
{
    if (ZylMainWindow *window = ZylMainWindowHolder::instance()->mainWindow()) {
        // Connected signal to signal, so these two requests do not go through setDashboardItem()
        // or its test for a deleted analysis.
        connect(window, &ZylMainWindow::loadScenarioPageSignal, this, &ZylNavController::dashboard_scenarios_setted);
        connect(window, &ZylMainWindow::loadCartoPageSignal, this, &ZylNavController::dashboard_cartographie_setted);
        // The home page a widget page goes back to does not name an analysis that is gone.
        connect(window, &ZylMainWindow::mainAppShown, this, [this] {
            // The test returning true is what sends the user to the list; otherwise nothing is
            // emitted, as the window is already showing its home page.
            if (ZylOtherSessionPrompt::tellIfAnalyseGoneOnRead(tr("la page d'accueil")))
                emit sideMenu_load_analyse_setted();
        });
    }
}

// The order matters: lookup, test of the analysis, preparation, then signal. An unknown name
// leaves before the test, so it can neither raise a message nor change page.
void ZylNavController::setDashboardItem(const QString &name)
{
    const NavSignal signal = find(dashboardItems, name);
    if (!signal)
        return;
    // Another session deleted the open analysis, or replaced it by an
    // import: no page shows it empty; said once, then the list of analyses.
    if (showsTheAnalyse(signal)
        && ZylOtherSessionPrompt::tellIfAnalyseGoneOnRead(signal == &ZylNavController::dashboard_acceuil_setted
                                                              ? tr("la page d'accueil")
                                                              : tr("la page demandée"))) {
        // Replaces the requested signal instead of preceding it: asking for "plan_actions" with
        // the analysis gone emits this one alone.
        emit sideMenu_load_analyse_setted();
        return;
    }
    // Must come before the emit below: slots connected directly run inside the emit, and would
    // read the sheet's former values if it were computed afterwards.
    if (signal == &ZylNavController::dashboard_alloc_securite_setted)
        prepareAllocation();
    // Since emit expands to nothing, this is a plain call through the member pointer; the
    // parentheses are required because ->* binds less tightly than the call.
    emit(this->*signal)();
}

// No test of the analysis is made here, whatever the name; "step_1" is emitted even when another
// session has deleted it.
void ZylNavController::setSideMenuItem(const QString &name)
{
    if (const NavSignal signal = find(sideMenuItems, name))
        emit(this->*signal)();
}

// Like the side menu, a bare lookup: "choose_project" emits project_choose_setted and an unknown
// name does nothing.
void ZylNavController::setProjectItem(const QString &name)
{
    if (const NavSignal signal = find(projectItems, name))
        emit(this->*signal)();
}

// Passes the id on unchanged and unchecked; the receiver decides whether it names an analysis.
void ZylNavController::setAnalyseToChangeRights(int id)
{
    emit analyse_to_change_rights_changed(id);
}

// The allocation chart page reads fresh values from the sheet.
void ZylNavController::prepareAllocation()
{
    // Without a main window the computation is skipped, yet setDashboardItem() still emits the
    // page's signal.
    if (ZylMainWindow *window = ZylMainWindowHolder::instance()->mainWindow())
        window->allocationSpreadSheet()->compute();
}
