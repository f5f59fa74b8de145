import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.rightUsersModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The rights are written when the page is left, with its model.
Rectangle {
    id: root
    objectName: "changeRightsByUserPage"
    color: "#141414"
    property int idAnalyse: -1
    property alias table: table
    property alias rights: rights

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylRightUsersModel {
        id: rights
        idAnalyse: root.idAnalyse
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Partager l'analyse avec d'autres utilisateurs")
        modelButton: [{ "idButtonDelegate": "change_rights",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setDashboardItem(button)

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
        ZylChangeRightsByUserTable {
            id: table
            objectName: "rightsTable"
            anchors.fill: parent
            model: rights
        }
    }
}
