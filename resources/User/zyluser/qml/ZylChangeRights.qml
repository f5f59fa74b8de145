import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.analyseRightsModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

Rectangle {
    id: root
    objectName: "changeRightsPage"
    color: "#141414"
    property alias table: table

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylanalyseRightsModel { id: analyses }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Modifier les droits d'accès des analyses")
        modelButton: [{ "idButtonDelegate": "utilisateur",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setDashboardItem(button)

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
        ZylChangeRightsTable {
            id: table
            objectName: "analysesTable"
            anchors.fill: parent
            model: analyses
            onDoubleClicked: if (row >= 0) ZylNavController.setAnalyseToChangeRights(analyses.getCellText(0, row))
        }
    }
}
