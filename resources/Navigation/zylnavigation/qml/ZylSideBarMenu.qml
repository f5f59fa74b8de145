import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.nav 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The sections of the side menu; one entry or entry-less section is marked at a time.
Column {
    id: root
    width: 250
    property bool resultsEnabled: false
    readonly property string images: "qrc:/Components/images/qmlcomponents/images/"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function entry(name) {
        var sections = [analyse, charger, sauvegarde, options];
        for (var s = 0; s < sections.length; ++s) {
            var model = sections[s].model;
            for (var i = 0; i < model.count; ++i) {
                if (model.get(i).name === name)
                    return sections[s].itemAt(i);
            }
        }
        return null;
    }
    function mark(name) {
        if (name === "acceuil") {
            acceuil.isMainMenuChecked = true;
        } else if (name === "gestionProjet") {
            gestionProjet.isMainMenuChecked = true;
        } else {
            var item = entry(name);
            if (item)
                item.checked = true;
        }
    }
    function isMarked(name) {
        if (name === "acceuil")
            return acceuil.isMainMenuChecked;
        if (name === "gestionProjet")
            return gestionProjet.isMainMenuChecked;
        var item = entry(name);
        return item ? item.checked : false;
    }

    ExclusiveGroup { id: menuGroup }

    Component {
        id: itemDelegate
        ZylSideItem {
            objectName: "entry_" + name
            width: root.width
            text: title
            source: root.images + icon
            exclusiveGroup: menuGroup
            enabled: name !== "step_4" || root.resultsEnabled
            // "Calculer" marks nothing: success marks "Résultats", failure leaves the mark where it was.
            checkable: name !== "step_4_calcul"
            onClicked: ZylNavController.setSideMenuItem(name)
        }
    }

    ZylSidebarSubmenu {
        id: acceuil
        width: root.width
        sectionText: qsTr("Accueil")
        sectionTextId: "acceuil"
        source: root.images + "icon-acceuil.png"
        exclusiveGroupMainMenu: menuGroup
        isMainMenuChecked: true
        onClickedOnMainSubMenu: ZylNavController.setSideMenuItem(value)
    }
    ZylSidebarSubmenu {
        id: analyse
        width: root.width
        sectionText: qsTr("Analyse")
        sectionTextId: "analyse"
        source: root.images + "icon-analyse.png"
        exclusiveGroupMainMenu: menuGroup
        delegate: itemDelegate
        model: ListModel {
            ListElement { name: "step_1"; title: qsTr("Cartographie des SD"); icon: "icon-risk-mapping.png" }
            ListElement { name: "step_2"; title: qsTr("Echelles"); icon: "icon-scales.png" }
            ListElement { name: "step_3"; title: qsTr("Scénarios"); icon: "icon-scenarios.png" }
            ListElement { name: "step_4_calcul"; title: qsTr("Calculer"); icon: "icon-calculer.png" }
            ListElement { name: "step_4"; title: qsTr("Résultats"); icon: "icon-resultat.png" }
        }
    }
    ZylSidebarSubmenu {
        id: charger
        width: root.width
        sectionText: qsTr("Charger")
        sectionTextId: "charger"
        source: root.images + "icon-load.png"
        exclusiveGroupMainMenu: menuGroup
        delegate: itemDelegate
        model: ListModel {
            ListElement { name: "load_analyse"; title: qsTr("Charger un projet"); icon: "icon-load-analyse.png" }
            ListElement { name: "import_analyse"; title: qsTr("Importer un projet"); icon: "icon-import-analyse.png" }
        }
    }
    ZylSidebarSubmenu {
        id: sauvegarde
        width: root.width
        sectionText: qsTr("Sauvegarde")
        sectionTextId: "sauvegarde"
        source: root.images + "icon-sauvegarde.png"
        exclusiveGroupMainMenu: menuGroup
        delegate: itemDelegate
        model: ListModel {
            ListElement { name: "serialisation"; title: qsTr("Exporter un projet"); icon: "icon-serialiation.png" }
        }
    }
    ZylSidebarSubmenu {
        id: gestionProjet
        width: root.width
        sectionText: qsTr("Gestion des projets")
        sectionTextId: "gestionProjet"
        source: root.images + "icon-add-project.png"
        exclusiveGroupMainMenu: menuGroup
        onClickedOnMainSubMenu: ZylNavController.setSideMenuItem(value)
    }
    ZylSidebarSubmenu {
        id: options
        width: root.width
        sectionText: qsTr("Options")
        sectionTextId: "options"
        source: root.images + "icon-options.png"
        exclusiveGroupMainMenu: menuGroup
        delegate: itemDelegate
        model: ListModel {
            ListElement { name: "utilisateur"; title: qsTr("Utilisateur"); icon: "icon-user.png" }
            ListElement { name: "bdd_connect"; title: qsTr("Connecter une BDD"); icon: "icon-user.png" }
            ListElement { name: "log_out"; title: qsTr("Deconnecter"); icon: "icon-log-out.png" }
        }
    }
}
