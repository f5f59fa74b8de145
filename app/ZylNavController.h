/*
 * Declares the slots that take a place name and the signals that answer them. The names themselves
 * live in tables in the source file, so a new place needs both a signal here and a row there. The
 * controller keeps no state of its own: each request is resolved from its name alone, apart from
 * what the main window and the session test report at that moment.
 */
#pragma once

#include <QObject>

// Turns the place names sent by the QML pages into navigation signals.
class ZylNavController : public QObject
{
    Q_OBJECT

public:
    // Build it after the main window has been given to its holder, as the window's signals are
    // connected only here.
    explicit ZylNavController(QObject *parent = nullptr);

public slots:
    // The one name slot that may answer with another signal than the one asked for:
    // sideMenu_load_analyse_setted when the open analysis is gone.
    void setDashboardItem(const QString &name);
    void setSideMenuItem(const QString &name);
    void setProjectItem(const QString &name);
    void setAnalyseToChangeRights(int id);

signals:
    // Signals reached by name must stay without parameters, or their address no longer fits the
    // tables.
    void dashboard_acceuil_setted();
    void dashboard_cartographie_setted();
    void dashboard_echelles_setted();
    // Also emitted when the main window itself asks for the scenarios page.
    void dashboard_scenarios_setted();
    void dashboard_resultats_setted();
    void dashboard_tableau_scenarios_setted();
    void dashboard_tableau_cartographie_setted();
    void dashboard_fiches_setted();
    void dashboard_index_setted();
    void dashboard_bdd_danger_setted();
    void dashboard_bdd_systeme_setted();
    void dashboard_bdd_evenement_redoute_setted();
    void dashboard_bdd_intitule_actions_setted();
    void dashboard_cibles_impact_setted();
    void dashboard_echelle_gravite_setted();
    void dashboard_echelle_criticite_setted();
    void dashboard_reference_acceptabilite_setted();
    void dashboard_echelle_vraisemblance_setted();
    void dashboard_plan_actions_setted();
    void dashboard_catalogue_parametres_securite_setted();
    void dashboard_analyse_globale_setted();
    void dashboard_analyse_danger_setted();
    void dashboard_analyse_fonction_setted();
    void dashboard_analyse_cible_setted();
    void dashboard_scenarios_majeurs_setted();
    void dashboard_stats_complementaires_setted();
    void dashboard_financement_setted();
    void dashboard_alloc_securite_setted();
    void dashboard_resultats_financement_setted();
    void dashboard_utilisateur_setted();
    void dashboard_add_user_setted();
    void dashboard_change_language_setted();
    void dashboard_del_current_user_setted();
    void dashboard_change_pass_setted();
    void dashboard_versioning_setted();
    void dashboard_change_rights_setted();
    void dashboard_perte_effort_setted();
    void dashboard_results_carto_setted();
    void project_add_setted();
    void project_delete_setted();
    void project_modify_setted();
    void sideMenu_acceuil_setted();
    void sideMenu_gestion_projet_setted();
    void sideMenu_step_1_setted();
    void sideMenu_step_2_setted();
    void sideMenu_step_3_setted();
    void sideMenu_step_4_calcul_setted();
    void sideMenu_step_4_setted();
    // Emitted for the side menu's own "load_analyse", and also as the fallback when a dashboard
    // page or the home page finds its analysis gone.
    void sideMenu_load_analyse_setted();
    void sideMenu_import_analyse_setted();
    void sideMenu_serialisation_setted();
    void sideMenu_save_bdd_setted();
    void sideMenu_export_excel_setted();
    void sideMenu_bdd_connect_setted();
    void sideMenu_utilisateur_setted();
    void sideMenu_log_out_setted();
    void project_choice_analyse_setted();
    void project_delete_analyse_retour();
    void project_choose_setted();
    void project_connect_bdd_setted();
    void project_utilisateur_setted();
    void desactivateResultatsButton();
    // Carries the id given to setAnalyseToChangeRights(), the only slot that emits it.
    void analyse_to_change_rights_changed(int id);

private:
    // Called for the allocation page alone, just before its signal.
    void prepareAllocation();
};
