import QtQuick 2.4
import com.zyl.analysefinancement2model 1.0
import com.zyl.project 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "ZylResultsPages.js" as Pages

// The costs of the safety measures as four radars: total and unit cost of the
// actions and of the parameters, each between its minimum and its maximum.
// Making the page recomputes the costs; the button opens the cost view, and
// every computation made there redraws the radars.
Rectangle {
    id: root
    objectName: "financementCoutsGraphiques"
    property alias model: costModel
    property alias button: costButton
    property alias radar1: radar1
    property alias radar2: radar2
    property alias radar3: radar3
    property alias radar4: radar4

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function refresh() {
        radar1.show(Pages.copy(costModel.coutTotalReducRisqueRadarChart()));
        radar2.show(Pages.copy(costModel.coutUnitaireReducRisqueRadarChart()));
        radar3.show(Pages.copy(costModel.coutTotalParamSecuRadarChart()));
        radar4.show(Pages.copy(costModel.coutUnitaireParamSecuRadarChart()));
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    color: ZYLSETTINGS.constants.colors.white245
    border.color: "black"

    ZylAnalyseFinancement2Model {
        id: costModel
        onFinancement2RecomputeDone: root.refresh()
    }

    ZylButton {
        id: costButton
        objectName: "coutButton"
        x: root.dp(10)
        y: root.dp(10)
        width: root.dp(115)
        height: root.dp(45)
        z: 1
        color: ZYLSETTINGS.constants.colors.brightBlue
        text: qsTr("Post-traitement \nFinancement")
        onClicked: ZylProjectController.setFinancementCoutView()
    }

    Grid {
        id: grid
        anchors.top: costButton.bottom
        anchors.topMargin: root.dp(5)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.dp(5)
        columns: 2
        readonly property real cellWidth: width / 2
        readonly property real cellHeight: height / 2

        ZylFinancementRadar {
            id: radar1
            objectName: "radar1"
            width: grid.cellWidth
            height: grid.cellHeight
            title: qsTr("Coût Total des Actions de Réduction des Risques")
            legendTexts: [qsTr("Coût total min"), qsTr("Coût total"), qsTr("Coût total max")]
        }
        ZylFinancementRadar {
            id: radar2
            objectName: "radar2"
            width: grid.cellWidth
            height: grid.cellHeight
            title: qsTr("Coût Unitaire des Actions de Réduction des Risques")
            legendTexts: [qsTr("Coût unitaire min"), qsTr("Coût unitaire"), qsTr("Coût unitaire max")]
        }
        ZylFinancementRadar {
            id: radar3
            objectName: "radar3"
            width: grid.cellWidth
            height: grid.cellHeight
            title: qsTr("Coût Total des Paramètres de Sécurité")
            legendTexts: [qsTr("Coût total min"), qsTr("Coût total"), qsTr("Coût total max")]
        }
        ZylFinancementRadar {
            id: radar4
            objectName: "radar4"
            width: grid.cellWidth
            height: grid.cellHeight
            title: qsTr("Coût Unitaire des Paramètres de Sécurité")
            legendTexts: [qsTr("Coût unitaire min"), qsTr("Coût unitaire"), qsTr("Coût unitaire max")]
        }
    }

    // The model computed before this page was complete: draw its first result.
    Component.onCompleted: refresh()
}
