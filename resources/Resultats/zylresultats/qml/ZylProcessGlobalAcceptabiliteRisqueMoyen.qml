import QtQuick 2.4
import com.zyl.analyseGlobaleModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS

// Lower half of the acceptability page: the mean risks on the matrix colours, the pie of
// the summed mean risk per class, its legend.
Item {
    id: root
    property var matrixModel: null
    property var meanRisks: []
    property var legendModel: null
    property alias pie: pie

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylProcessAcceptabiliteRisqueTable {
        id: table
        objectName: "risqueTable"
        x: root.dp(10)
        y: root.dp(10)
        width: root.width / 2 - root.dp(30)
        height: root.height - y
        listModelColor: root.matrixModel
        listModelShow: root.meanRisks
    }
    ZylGlobalPie {
        id: pie
        objectName: "risquePie"
        anchors.left: table.right
        anchors.top: parent.top
        anchors.right: legend.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.dp(10)
        chartAnimationDuration: 400
        caption: qsTr("Risques Moyens par Criticités")
        captionBottomMargin: -root.dp(20)
        Component.onCompleted: chartData = JSON.parse(JSON.stringify(ZylAnalyseGlobaleModel.formattedResultsacceptabiliteRMChart))
    }
    ZylClassLegendTable {
        id: legend
        objectName: "legendRisque"
        anchors.right: parent.right
        anchors.rightMargin: root.dp(20)
        y: root.dp(10)
        model: root.legendModel
    }
}
