import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.project 1.0
import com.zyl.analyseCibleImpactModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The tiled dashboard; each state names its tiles.
Rectangle {
    id: root
    objectName: "dashboard"
    color: "#141414"
    state: "resultats"

    property string title: ""
    property var sizeRowColumn: ({ "columns": 3, "rows": 3 })
    property var names: []
    readonly property alias tiles: tileModel
    readonly property alias flowView: tilesView

    // States whose tile switches the dashboard itself before navigating.
    readonly property var selfStates: ["cartographie", "echelles", "scenarios", "resultats", "utilisateur"]

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function tile(idNav, color, columns, rows, image) {
        return { "idNav": idNav, "colorDelegate": color, "columnsDelegate": columns,
                 "rowsDelegate": rows, "imageDelegate": image, "delegateEnabled": true };
    }
    function fill(newTitle, columns, rows, captions, list) {
        title = newTitle;
        names = captions;
        sizeRowColumn = { "columns": columns, "rows": rows };
        tileModel.clear();
        for (var i = 0; i < list.length; ++i)
            tileModel.append(list[i]);
    }
    function tileClicked(index) {
        if (index < 0 || index >= tileModel.count)
            return;
        var idNav = tileModel.get(index).idNav;
        if (selfStates.indexOf(idNav) >= 0)
            root.state = idNav;
        ZylNavController.setDashboardItem(idNav);
        tilesView.currentIndex = -1;
    }

    function showAcceuil() {
        fill(qsTr("Accueil projet: ") + ZylProjectController.getAnalyseTitle(), 3, 3,
             [qsTr("1- Cartographie des Situations Dangereuses"), qsTr("Utilisateur"),
              qsTr("2- Echelles d'Evaluation et de Décision"), qsTr("3- Scénarios et Maîtrise des Risques")],
             [tile("cartographie", "#F58D00", 2, 2, "icon-risk-mapping.png"),
              tile("utilisateur", "#91009B", 1, 2, "icon-user.png"),
              tile("echelles", "#3C5B9B", 2, 1, "icon-scales.png"),
              tile("scenarios", "#008641", 1, 1, "icon-scenarios.png")]);
    }
    function showGestionProjet() {
        fill(qsTr("Gestion des projets"), 4, 2,
             [qsTr("Créer une nouvelle analyse"), qsTr("Gestion des versions"),
              qsTr("Supprimer une analyse"), qsTr("Modifier les intitulés d'analyse")],
             [tile("add_project", "#3C5B9B", 3, 1, "icon-add-project.png"),
              tile("versioning", "#F0A30A", 1, 1, "icon-add-project.png"),
              tile("delete_project", "#4F7359", 2, 1, "icon-garbage.png"),
              tile("modify_project", "#D32C2C", 2, 1, "icon-crayon.png")]);
    }
    function showCartographie() {
        fill(qsTr("Cartographie des Situations Dangereuses"), 4, 2,
             [qsTr("Tableau de la Cartographie des Situations Dangereuses"), qsTr("Index"),
              qsTr("Base des Dangers"), qsTr("Base Système"), qsTr("Base des ER/EC/EA"),
              qsTr("Base des Actions de Maîtrise"), qsTr("Echelles"), qsTr("Scénarios"),
              qsTr("Tableau des Scénarios")],
             [tile("tab_cartographie", "#E2804F", 4, 1, "icon-tableau.png"),
              tile("index", "#91009B", 1, 1, "icon-index.png"),
              tile("danger", "#4F7359", 1, 1, "icon-bdd-danger.png"),
              tile("systeme", "#D32C2C", 2, 1, "icon-bdd-systeme.png")]);
    }
    function showEchelles() {
        fill(qsTr("Echelles d'Evaluation et de Décision"), 4, 3,
             [qsTr("Echelle de Gravité"), qsTr("Echelle de Vraisemblance"), qsTr("Echelle de Criticité"),
              qsTr("Référentiel d'Acceptabilité"), qsTr("Cibles d'Impact"), qsTr("Financement")],
             [tile("echelle_gravite", "#F58D00", 1, 2, "icon-echelle-gravite.png"),
              tile("echelle_vraisemblance", "#FFC808", 1, 2, "icon-vraisemblance.png"),
              tile("criticite", "#D32C2C", 1, 2, "icon-criticite.png"),
              tile("ref_acceptabilite", "#91009B", 1, 2, "icon-echelle-acceptabilite.png"),
              tile("cibles_impact", "#43B51F", 2, 1, "icon-echelle-impact.png"),
              tile("financement", "#3C5B9B", 2, 1, "icon-risk-mapping.png")]);
    }
    function showScenarios() {
        fill(qsTr("Scénarios"), 4, 4,
             [qsTr("Tableau des Scénarios"), qsTr("Plan d’Action de Réduction du Risque Initial"),
              qsTr("Catalogue des Paramètres de Sécurité"), qsTr("Base des ER/EC/EA"),
              qsTr("Base des Actions de Maîtrise")],
             [tile("tab_scenarios", "#D32C2C", 2, 2, "icon-tableau.png"),
              tile("plan_actions", "#F0A30A", 2, 2, "icon-intitule-actions.png"),
              tile("catalogue_para_secu", "#666666", 3, 1, "icon-catalogue-para-secu.png"),
              tile("evt_redoute", "#008641", 1, 1, "icon-evenement-redoute.png"),
              tile("intitule_actions", "#A95260", 4, 1, "icon-intitule-actions.png")]);
    }
    function showResultats() {
        fill(qsTr("Résultats et Valorisation"), 3, 3,
             [qsTr("Analyse Globale"), qsTr("Analyse par Dangers"), qsTr("Analyse Système"),
              qsTr("Analyse par Cibles d'Impact"), qsTr("Cartographie des Risques par Situations Dangereuses"),
              qsTr("Scénarios Majeurs"), qsTr("Statistiques Complémentaires"), qsTr("Allocations de Sécurité"),
              qsTr("Financement du Risque")],
             [tile("analyse_globale", "#00ABA9", 1, 1, "icon-analyse-globale.png"),
              tile("analyse_danger", "#FA6800", 1, 1, "icon-analyse_danger.png"),
              tile("analyse_fct", "#4390DF", 1, 1, "icon-analyse-fonctions.png"),
              tile("analyse_cible", "#128023", 1, 1, "icon-analyse-cible.png"),
              tile("results_carto", "#AA00FF", 1, 1, "icon-risk-mapping.png"),
              tile("scenarios_majeurs", "#666666", 1, 1, "icon-scenarios.png"),
              tile("stats_complem", "#9A1616", 1, 1, "icon-stats-complementaires.png"),
              tile("alloc_securite", "#F0A30A", 1, 1, "icon-allocation-securite.png"),
              tile("financement_resultats", "#5133AB", 1, 1, "icon-financement.png")]);
        // The impact-target analysis is offered only when it can be computed.
        var cible = tileModel.get(3);
        var rebuilt = tile(cible.idNav, cible.colorDelegate, cible.columnsDelegate, cible.rowsDelegate, cible.imageDelegate);
        rebuilt.delegateEnabled = ZylAnalyseCibleImpactModel.checkIfcomputeIsEnable();
        tileModel.remove(3);
        tileModel.insert(3, rebuilt);
    }
    function showUtilisateur() {
        fill(qsTr("Utilisateur"), 3, 3,
             [qsTr("Ajouter un utilisateur"), qsTr("Supprimer mon compte"), qsTr("Language"),
              qsTr("Changer mon mot de passe"), qsTr("Modifier les droits d'accès")],
             [tile("add_user", "#008A00", 1, 2, "icon-add-user.png"),
              tile("del_current_user", "#8C0095", 1, 2, "icon-del-user.png"),
              tile("change_language", "#F58D00", 1, 2, "language.png"),
              tile("change_pass", "#094AB2", 2, 1, "icon-change-pass.png"),
              tile("change_rights", "#D24726", 1, 1, "icon-change-rights.png")]);
    }

    states: [
        State { name: "acceuil"; StateChangeScript { script: root.showAcceuil() } },
        State { name: "gestionProjet"; StateChangeScript { script: root.showGestionProjet() } },
        State { name: "cartographie"; StateChangeScript { script: root.showCartographie() } },
        State { name: "echelles"; StateChangeScript { script: root.showEchelles() } },
        State { name: "scenarios"; StateChangeScript { script: root.showScenarios() } },
        State { name: "resultats"; StateChangeScript { script: root.showResultats() } },
        State { name: "utilisateur"; StateChangeScript { script: root.showUtilisateur() } }
    ]

    Connections {
        target: ZylNavController
        function onSideMenu_acceuil_setted() { root.state = "acceuil" }
        function onSideMenu_step_1_setted() { root.state = "cartographie" }
        function onSideMenu_step_2_setted() { root.state = "echelles" }
        function onSideMenu_step_3_setted() { root.state = "scenarios" }
        function onSideMenu_step_4_setted() { root.state = "resultats" }
        function onSideMenu_utilisateur_setted() { root.state = "utilisateur" }
        function onSideMenu_gestion_projet_setted() { root.state = "gestionProjet" }
    }

    ListModel { id: tileModel }

    Text {
        id: titleText
        objectName: "dashboardTitle"
        anchors.left: parent.left
        anchors.leftMargin: root.dp(25)
        anchors.right: parent.right
        anchors.rightMargin: root.dp(25)
        anchors.top: parent.top
        anchors.topMargin: root.dp(15)
        text: root.title
        textFormat: Text.PlainText // holds the analysis title
        font.pixelSize: root.dp(ZYLSETTINGS.constants.titleFontSize)
        color: ZYLSETTINGS.constants.colors.white230
        elide: Text.ElideRight
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: root.dp(55)
        anchors.leftMargin: root.dp(15)
        anchors.rightMargin: root.dp(5)
        anchors.bottomMargin: root.dp(5)
        ZylFlowListView {
            id: tilesView
            objectName: "tiles"
            model: tileModel
            sizeRowColumn: root.sizeRowColumn
            names: root.names
            delegate: ZylFlowListDelegate { flv: tilesView }
            onCurrentIndexChanged: if (currentIndex >= 0) root.tileClicked(currentIndex)
        }
    }
}
