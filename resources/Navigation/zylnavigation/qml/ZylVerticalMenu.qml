import QtQuick 2.4
import com.zyl.nav 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The side menu of an open analysis; its marks follow the navigation.
Rectangle {
    id: root
    objectName: "verticalMenu"
    color: "#555555"
    z: 1000
    readonly property alias menu: sideBarMenu

    Connections {
        target: ZylNavController
        function onDashboard_acceuil_setted() { sideBarMenu.mark("acceuil") }
        function onDashboard_cartographie_setted() { sideBarMenu.mark("step_1") }
        function onDashboard_echelles_setted() { sideBarMenu.mark("step_2") }
        function onDashboard_scenarios_setted() { sideBarMenu.mark("step_3") }
        function onDashboard_resultats_setted() {
            sideBarMenu.resultsEnabled = true;
            sideBarMenu.mark("step_4");
        }
        function onDashboard_utilisateur_setted() { sideBarMenu.mark("utilisateur") }
        function onDesactivateResultatsButton() {
            sideBarMenu.mark("step_3");
            sideBarMenu.resultsEnabled = false;
        }
    }

    ZylSideBarScrollView {
        anchors.fill: parent
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        ZylSideBarMenu {
            id: sideBarMenu
            width: root.width - 8
        }
    }
}
