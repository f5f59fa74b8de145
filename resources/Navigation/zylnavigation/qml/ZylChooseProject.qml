import QtQuick 2.4
import com.zyl.nav 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The project chooser shown after login.
Rectangle {
    id: root
    objectName: "chooser"
    color: "#141414"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ListModel {
        id: tileModel
        ListElement { idNav: "add_project"; colorDelegate: "#D24726"; columnsDelegate: 1; rowsDelegate: 1; imageDelegate: "icon-add-project.png" }
        ListElement { idNav: "choose_project"; colorDelegate: "#008A00"; columnsDelegate: 1; rowsDelegate: 1; imageDelegate: "icon-load.png" }
        ListElement { idNav: "import_serialize_project"; colorDelegate: "#F58D00"; columnsDelegate: 1; rowsDelegate: 1; imageDelegate: "icon-import-analyse.png" }
        ListElement { idNav: "connect_bdd"; colorDelegate: "#094AB2"; columnsDelegate: 1; rowsDelegate: 1; imageDelegate: "icon-bdd-connect.png" }
        ListElement { idNav: "utilisateur"; colorDelegate: "#91009B"; columnsDelegate: 2; rowsDelegate: 1; imageDelegate: "icon-user.png" }
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: root.dp(25)
        anchors.top: parent.top
        anchors.topMargin: root.dp(15)
        text: qsTr("Choisir un projet")
        font.pixelSize: root.dp(ZYLSETTINGS.constants.titleFontSize)
        color: ZYLSETTINGS.constants.colors.white230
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
            sizeRowColumn: { "columns": 3, "rows": 2 }
            names: [qsTr("Créer une nouvelle analyse"), qsTr("Charger une analyse"), qsTr("Importer une analyse"),
                    qsTr("Connecter une autre base de données"), qsTr("Utilisateur")]
            delegate: ZylFlowListDelegate { flv: tilesView }
            onCurrentIndexChanged: {
                if (currentIndex < 0)
                    return;
                var idNav = tileModel.get(currentIndex).idNav;
                currentIndex = -1;
                ZylNavController.setProjectItem(idNav);
            }
        }
    }
}
