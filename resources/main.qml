import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.project 1.0
import com.zyl.auth 1.0
import com.zyl.analyseCibleImpactModel 1.0
import com.zyl.pageLeave 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// The root page: login and full-screen pages, then the side menu and the
// page of the open analysis.
Rectangle {
    id: main
    objectName: "main"
    width: 800
    height: 600
    color: "#141414"

    signal deleteCompte()

    readonly property string loginPage: "qrc:/User/zyluser/qml/ZylAuth.qml"
    readonly property string chooserPage: "qrc:/Navigation/zylnavigation/qml/ZylChooseProject.qml"
    readonly property string dashboardPage: "qrc:/Navigation/zylnavigation/qml/ZylWin8Dashboard.qml"
    readonly property string verticalMenuPage: "qrc:/Navigation/zylnavigation/qml/ZylVerticalMenu.qml"
    readonly property string userPages: "qrc:/User/zyluser/qml/"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    function isEmpty(loader) {
        return loader.source.toString() === "";
    }
    function holds(loader, path) {
        return loader.source.toString() === path;
    }
    // Whether the page of the loader may go. A page that saves when it is
    // left saves now; when its save failed the user may keep it. Every change
    // of page asks here first.
    function mayLeave(loader) {
        return !loader.item || ZylPageLeave.leave(loader.item);
    }
    function mayLeaveAll() {
        return mayLeave(mainDash) && mayLeave(analyseChoice);
    }
    // Shows the page in the loader once the page there may go; false when it stays.
    function load(loader, path, properties) {
        if (!mayLeave(loader))
            return false;
        if (properties === undefined)
            loader.source = path;
        else
            loader.setSource(path, properties);
        return true;
    }
    function showDashboard(state) {
        return load(mainDash, dashboardPage, { "state": state });
    }
    function loadUnlessShown(path) {
        if (!holds(mainDash, path))
            load(mainDash, path);
    }
    // Before an analysis is open a user page takes the whole window.
    function showUserPage(file, properties) {
        var path = userPages + file;
        if (isEmpty(mainDash)) {
            load(analyseChoice, path, properties || {});
        } else if (!holds(mainDash, path) || properties !== undefined) {
            load(mainDash, path, properties || {});
        }
    }
    function message(title, content) {
        return Modal.show(main, title, content);
    }
    function createObject(path, parentItem) {
        var component = Qt.createComponent(path);
        if (component.status !== Component.Ready) {
            console.warn(component.errorString());
            return null;
        }
        return component.createObject(parentItem);
    }
    function backToLogin() {
        mainDash.source = "";
        sideMenu.source = "";
        analyseChoice.source = loginPage;
    }
    function leaveToLogin() {
        if (mayLeaveAll())
            backToLogin();
    }
    // Each analysis opens with a side menu as new: "Accueil" marked and no
    // results offered before its own compute.
    function freshSideMenu() {
        sideMenu.source = "";
        sideMenu.source = verticalMenuPage;
    }
    // The analysis has changed already: its dashboard comes whatever was shown.
    function openAnalysis() {
        freshSideMenu();
        mainDash.setSource(dashboardPage, { "state": "acceuil" });
    }

    onDeleteCompte: {
        if (ZylAuthController.deleteCurrentUser())
            backToLogin();
        else
            message(qsTr("Attention"), ZylAuthController.lastError());
    }

    Loader {
        id: mainDash
        objectName: "mainDash"
        anchors.left: sideMenu.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onLoaded: fadeIn.restart()
        NumberAnimation {
            id: fadeIn
            target: mainDash
            property: "opacity"
            from: 0.5
            to: 1
            duration: 300
        }
    }
    Loader {
        id: sideMenu
        objectName: "sideMenu"
        z: 1
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: main.dp(250)
    }
    Loader {
        id: analyseChoice
        objectName: "analyseChoice"
        z: 2
        anchors.fill: parent
        source: main.loginPage
    }

    Connections {
        target: ZylNavController
        function onDashboard_acceuil_setted() { main.showDashboard("acceuil") }
        function onDashboard_cartographie_setted() { main.showDashboard("cartographie") }
        function onDashboard_echelles_setted() { main.showDashboard("echelles") }
        function onDashboard_scenarios_setted() { main.showDashboard("scenarios") }
        function onDashboard_resultats_setted() { main.showDashboard("resultats") }
        function onDashboard_tableau_cartographie_setted() { ZylProjectController.setCurrentTableCartographie() }
        function onDashboard_tableau_scenarios_setted() { ZylProjectController.setCurrentTableScenarios() }
        function onDashboard_plan_actions_setted() { ZylProjectController.setCurrentTableFichesRisques() }
        function onDashboard_catalogue_parametres_securite_setted() { ZylProjectController.setCurrentTableFichesSecu() }
        function onDashboard_bdd_danger_setted() { ZylProjectController.setBddDanger() }
        function onDashboard_bdd_systeme_setted() { ZylProjectController.setBddSysteme() }
        function onDashboard_bdd_evenement_redoute_setted() { ZylProjectController.setBddEvenementRedoute() }
        function onDashboard_bdd_intitule_actions_setted() { ZylProjectController.setIntituleActionsSetted() }
        function onDashboard_scenarios_majeurs_setted() { ZylProjectController.setScenariosMajeurs() }
        function onDashboard_results_carto_setted() { ZylProjectController.setResultsCarto() }
        function onDashboard_stats_complementaires_setted() { ZylProjectController.setResultsStatsComplementaires() }
        function onDashboard_index_setted() { main.load(mainDash, "qrc:/Cartographie/zylcartographie/qml/ZylIndex.qml") }
        function onDashboard_cibles_impact_setted() { main.load(mainDash, "qrc:/Echelles/zylechelles/qml/ZylCiblesImpact.qml") }
        function onDashboard_echelle_gravite_setted() { main.load(mainDash, "qrc:/Echelles/zylechelles/qml/ZylGravite.qml") }
        function onDashboard_reference_acceptabilite_setted() { main.load(mainDash, "qrc:/Echelles/zylechelles/qml/ZylAcceptabilite.qml") }
        function onDashboard_echelle_vraisemblance_setted() { main.load(mainDash, "qrc:/Echelles/zylechelles/qml/ZylVraisemblance.qml") }
        function onDashboard_echelle_criticite_setted() { main.load(mainDash, "qrc:/Echelles/zylechelles/qml/ZylCriticite.qml") }
        function onDashboard_financement_setted() { main.loadUnlessShown("qrc:/Echelles/zylechelles/qml/ZylFinancement.qml") }
        function onDashboard_perte_effort_setted() { main.loadUnlessShown("qrc:/Echelles/zylechelles/qml/ZylPerteEffort.qml") }
        function onDashboard_analyse_globale_setted() { main.load(mainDash, "qrc:/Resultats/zylresultats/qml/ZylAnalyseGlobale.qml") }
        function onDashboard_analyse_danger_setted() { main.load(mainDash, "qrc:/Resultats/zylresultats/qml/ZylAnalyseDangerGenerique.qml") }
        function onDashboard_analyse_fonction_setted() { main.load(mainDash, "qrc:/Resultats/zylresultats/qml/ZylAnalyseFct.qml") }
        function onDashboard_analyse_cible_setted() {
            if (!main.mayLeave(mainDash))
                return;
            ZylAnalyseCibleImpactModel.compute();
            mainDash.source = "qrc:/Resultats/zylresultats/qml/ZylAnalyseCible.qml";
        }
        function onDashboard_alloc_securite_setted() { main.load(mainDash, "qrc:/Resultats/zylresultats/qml/ZylAllocation.qml") }
        function onDashboard_resultats_financement_setted() { main.load(mainDash, "qrc:/Resultats/zylresultats/qml/ZylFinancement.qml") }
        function onDashboard_versioning_setted() { main.load(mainDash, main.userPages + "ZylVersioning.qml") }
        function onDashboard_add_user_setted() { main.showUserPage("ZylAddUser.qml") }
        function onDashboard_change_pass_setted() { main.showUserPage("ZylChangePass.qml") }
        function onDashboard_change_rights_setted() { main.showUserPage("ZylChangeRights.qml") }
        function onAnalyse_to_change_rights_changed(id) { main.showUserPage("ZylChangeRightsByUser.qml", { "idAnalyse": id }) }
        function onDashboard_utilisateur_setted() {
            if (main.isEmpty(mainDash))
                main.load(analyseChoice, main.userPages + "ZylUserProject.qml");
            else if (!main.holds(mainDash, main.dashboardPage))
                main.showDashboard("utilisateur");
        }
        function onDashboard_change_language_setted() { main.createObject(main.userPages + "ZylChangeLanguage.qml", main) }
        function onDashboard_del_current_user_setted() {
            var modal = main.message(qsTr("Attention"), qsTr("Etes-vous sur de vouloir supprimer mon compte ?"));
            modal.okClicked.connect(main.deleteCompte);
        }
        function onSideMenu_acceuil_setted() { ZylNavController.setDashboardItem("acceuil") }
        function onSideMenu_gestion_projet_setted() { main.showDashboard("gestionProjet") }
        function onSideMenu_step_1_setted() { ZylNavController.setDashboardItem("cartographie") }
        function onSideMenu_step_2_setted() { ZylNavController.setDashboardItem("echelles") }
        function onSideMenu_step_3_setted() { ZylNavController.setDashboardItem("scenarios") }
        // A failure is told by the controller's message; the side menu keeps
        // its mark and no results are offered. The compute reads the store:
        // the page shown is written first, as when it is left.
        function onSideMenu_step_4_calcul_setted() {
            if (!main.mayLeave(mainDash))
                return;
            if (ZylProjectController.compute())
                ZylNavController.setDashboardItem("resultats");
            else if (sideMenu.item)
                sideMenu.item.menu.resultsEnabled = false;
        }
        function onSideMenu_step_4_setted() { ZylNavController.setDashboardItem("resultats") }
        function onSideMenu_utilisateur_setted() { ZylNavController.setDashboardItem("utilisateur") }
        function onSideMenu_load_analyse_setted() { main.load(mainDash, main.userPages + "ZylLoadAnalyse.qml") }
        function onSideMenu_import_analyse_setted() {
            if (main.isEmpty(mainDash)) {
                main.createObject(main.userPages + "ZylReadSerialisedFileDialogue.qml", analyseChoice);
            } else if (main.showDashboard("acceuil")) {
                main.createObject(main.userPages + "ZylReadSerialisedFileDialogue.qml", main);
            }
        }
        function onSideMenu_serialisation_setted() { main.load(mainDash, main.userPages + "ZylSerialize.qml") }
        function onSideMenu_bdd_connect_setted() { main.load(mainDash, main.userPages + "ZylConnectBdd.qml") }
        function onSideMenu_log_out_setted() { main.leaveToLogin() }
        function onProject_add_setted() {
            if (main.isEmpty(mainDash)) {
                main.load(analyseChoice, main.userPages + "ZylCreateProject.qml");
            } else if (main.mayLeaveAll()) {
                mainDash.source = main.userPages + "ZylCreateProject.qml";
                analyseChoice.source = "";
            }
        }
        function onProject_choose_setted() { main.load(analyseChoice, main.userPages + "ZylLoadAnalyse.qml") }
        function onProject_connect_bdd_setted() { main.load(analyseChoice, main.userPages + "ZylConnectBdd.qml") }
        function onProject_utilisateur_setted() { main.load(analyseChoice, main.userPages + "ZylUserProject.qml") }
        function onProject_choice_analyse_setted() {
            if (!main.mayLeaveAll())
                return;
            if (main.isEmpty(mainDash)) {
                analyseChoice.source = main.chooserPage;
                mainDash.source = "";
            } else {
                mainDash.setSource(main.dashboardPage, { "state": "gestionProjet" });
                analyseChoice.source = "";
            }
        }
        function onProject_delete_analyse_retour() {
            if (main.mayLeaveAll()) {
                mainDash.setSource(main.dashboardPage, { "state": "gestionProjet" });
                analyseChoice.source = "";
            }
        }
        function onProject_delete_setted() {
            if (main.mayLeaveAll()) {
                mainDash.source = main.userPages + "ZylDeleteAnalyse.qml";
                analyseChoice.source = "";
            }
        }
        function onProject_modify_setted() {
            if (main.mayLeaveAll()) {
                mainDash.source = main.userPages + "ZylModifyAnalyse.qml";
                analyseChoice.source = "";
            }
        }
    }

    Connections {
        target: ZylAuthController
        function onAuth_authentificationVerified() { main.load(analyseChoice, main.chooserPage) }
    }

    Connections {
        target: ZylProjectController
        function onProject_created() {
            main.openAnalysis();
            analyseChoice.source = "";
        }
        function onProject_choosed() {
            var fromInside = main.isEmpty(analyseChoice);
            main.openAnalysis();
            if (fromInside)
                main.message(qsTr("Information"), qsTr("L'analyse a été chargée."));
            else
                analyseChoice.source = "";
        }
        function onProject_connect_another_bdd_done(remembered) {
            if (!main.isEmpty(mainDash)) {
                mainDash.source = "";
                sideMenu.source = "";
            }
            // A database where this user is unknown asks for a login first.
            analyseChoice.source = ZylProjectController.isLoginRequired() ? main.loginPage : main.chooserPage;
            // Which database it is, and what the user must know of it, come with the news.
            var notice = ZylProjectController.connectionNotice();
            var said = "\n" + qsTr("L'application travaille maintenant dans %1.").arg(ZylProjectController.connectionInUse())
                       + (notice === "" ? "" : "\n\n" + notice);
            if (remembered)
                main.message(notice === "" ? qsTr("Information") : qsTr("Attention"),
                             qsTr("L'application est maintenant connectée à une nouvelle base de données.") + said);
            else
                main.message(qsTr("Attention"), qsTr("Connexion établie, mais elle n'a pas pu être enregistrée : elle ne sera pas proposée au prochain démarrage.") + said);
        }
        // The database in use could not be kept: back to the login of the
        // local file, and no page of the analysis that was open there.
        function onProject_connect_another_bdd_lost() {
            main.backToLogin();
            var cause = ZylProjectController.connectionError();
            main.message(qsTr("Attention"), qsTr("L'application n'est pas parvenue à se connecter à cette base de données")
                         + (cause === "" ? "" : "\n" + cause) + "\n\n"
                         + qsTr("L'application travaille à nouveau dans %1, sur cet ordinateur : personne n'y est connecté, connectez-vous de nouveau.")
                               .arg(ZylProjectController.connectionInUse()));
        }
        function onProject_read_serialized_file_done() {
            main.freshSideMenu();
            analyseChoice.source = "";
            main.showDashboard("acceuil");
            main.message(qsTr("Information"), qsTr("L'analyse a été chargée avec succès."));
        }
        function onProject_failed(message) { main.message(qsTr("Attention"), message) }
        function onProject_serialized_done(file) { main.message(qsTr("Information"), qsTr("L'analyse a été exportée avec succès dans le fichier « %1 ».").arg(file)) }
        function onProject_fiche_secu_setted(id) { main.load(mainDash, "qrc:/Fiches/zylscenarios/qml/zylfiches/ZylFicheParamSecu.qml", { "idFiche": id }) }
        function onProject_fiche_risques_setted(id) { main.load(mainDash, "qrc:/Fiches/zylscenarios/qml/zylfiches/ZylFicheReducRisque.qml", { "idFiche": id }) }
    }
}
