import QtQuick 2.4
import com.zyl.analysefinancement3model 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "ZylResultsPages.js" as Pages

// How all the scenarios spread over the loss levels and the effort levels.
Rectangle {
    id: root
    objectName: "financement3"
    property alias model: levelsModel
    property alias pie1: pie1
    property alias pie2: pie2

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    readonly property real slotWidth: width / 2 - dp(10)

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    color: ZYLSETTINGS.constants.colors.white245
    border.color: "#666"

    ZylAnalyseFinancement3Model { id: levelsModel }

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: root.dp(10)
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - root.dp(20)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: qsTr("Répartition globale des valeurs de pertes et d'efforts")
        color: "black"
        font.pixelSize: root.dp(18)
    }

    ZylGlobalPie {
        id: pie1
        objectName: "pie1"
        x: root.dp(10) + (root.slotWidth - width) / 2
        y: root.dp(50)
        // The circle is centred in its item: kept narrow enough that the caption under it keeps its room.
        width: Math.min(root.slotWidth, height - root.dp(100))
        height: root.height - y - root.dp(20)
        chartAnimationDuration: 300
        caption: qsTr("Répartition globale des valeurs de pertes")
    }
    ZylGlobalPie {
        id: pie2
        objectName: "pie2"
        x: root.dp(10) + root.slotWidth + (root.slotWidth - width) / 2
        y: pie1.y
        width: pie1.width
        height: pie1.height
        chartAnimationDuration: 800
        caption: qsTr("Répartition globale des valeurs d'efforts")
    }

    ListModel { id: legend1Model }
    ListModel { id: legend2Model }
    ZylFinancementLevelTable {
        objectName: "legend1"
        x: root.dp(30)
        y: root.dp(48)
        model: legend1Model
    }
    ZylFinancementLevelTable {
        objectName: "legend2"
        x: root.dp(22) + root.slotWidth
        y: root.dp(48)
        model: legend2Model
    }

    Component.onCompleted: {
        pie1.chartData = Pages.copy(levelsModel.vPertesGlobales());
        pie2.chartData = Pages.copy(levelsModel.vEffortsGlobales());
        Pages.fillLevelLegend(legend1Model, levelsModel.vPertesGlobalesLegend(), "p", qsTr("Total"));
        Pages.fillLevelLegend(legend2Model, levelsModel.vEffortsGlobalesLegend(), "e", qsTr("Total"));
    }
}
