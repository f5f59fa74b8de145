import QtQuick 2.4
import com.zyl.analyseGlobaleModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "ZylResultsPages.js" as Pages

// Residual risks of the whole analysis: scenarios, cumulated mean risk and
// hazardous situations per residual class, each a pie with its legend.
Rectangle {
    id: root
    objectName: "risquesResiduelsGlobaux"
    property alias pie1: pie1
    property alias pie2: pie2
    property alias pie3: pie3

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    border.color: "#666"

    Text {
        anchors.top: parent.top
        anchors.topMargin: root.dp(10)
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Risques Résiduels Globaux")
        color: "black"
        font.pixelSize: root.dp(18)
    }

    ZylGlobalPie {
        id: pie1
        objectName: "pie1"
        x: root.dp(10)
        y: root.dp(50)
        width: root.width / 3 - root.dp(10)
        height: root.height - y - root.dp(20)
        chartAnimationDuration: 700
        captionBottomMargin: 30
        caption: qsTr("Scénarios par Criticités Résiduelles")
    }
    ZylGlobalPie {
        id: pie2
        objectName: "pie2"
        x: pie1.x + pie1.width
        y: pie1.y
        width: pie1.width
        height: pie1.height
        chartAnimationDuration: 500
        captionBottomMargin: 30
        caption: qsTr("Risques Moyens cumulés par Criticités Résiduelles")
    }
    ZylGlobalPie {
        id: pie3
        objectName: "pie3"
        x: pie2.x + pie2.width
        y: pie1.y
        width: pie1.width
        height: pie1.height
        chartAnimationDuration: 200
        captionBottomMargin: 30
        caption: qsTr("Situations Dangereuses par Criticités Résiduelles maximales")
    }

    ListModel { id: legend1Model }
    ListModel { id: legend2Model }
    ListModel { id: legend3Model }
    ZylClassLegendTable {
        objectName: "legend1"
        x: pie1.x + root.dp(20)
        y: root.dp(48)
        model: legend1Model
    }
    ZylClassLegendTable {
        objectName: "legend2"
        x: pie2.x + root.dp(12)
        y: root.dp(48)
        model: legend2Model
    }
    ZylClassLegendTable {
        objectName: "legend3"
        x: pie3.x + root.dp(12)
        y: root.dp(48)
        model: legend3Model
    }

    // The model is read once, when the page is made.
    Component.onCompleted: {
        pie1.chartData = JSON.parse(JSON.stringify(ZylAnalyseGlobaleModel.formattedResultNSC_CResChart));
        pie2.chartData = JSON.parse(JSON.stringify(ZylAnalyseGlobaleModel.formattedResultNSCRM_CResChart));
        pie3.chartData = JSON.parse(JSON.stringify(ZylAnalyseGlobaleModel.formattedResultNSCMAX_CResChart));
        Pages.fillLegend(legend1Model, ZylAnalyseGlobaleModel.formattedResultNSC_CResLegend, qsTr("Total"));
        Pages.fillLegend(legend2Model, ZylAnalyseGlobaleModel.formattedResultNSCRM_CResLegend, qsTr("Total"));
        Pages.fillLegend(legend3Model, ZylAnalyseGlobaleModel.formattedResultNSCMAX_CResLegend, qsTr("Total"));
    }
}
