import QtQuick 2.4
import com.zyl.analyseGlobaleModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS

// Upper half of the acceptability page: the matrix, the pie of its cells per class, its legend.
Item {
    id: root
    property var matrixModel: null
    property var legendModel: null
    property alias pie: pie

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylProcessAcceptabiliteCriticiteTable {
        id: table
        objectName: "criticiteTable"
        x: root.dp(10)
        y: root.dp(10)
        width: root.width / 2 - root.dp(30)
        height: root.height - y
        listModel: root.matrixModel
    }
    ZylGlobalPie {
        id: pie
        objectName: "criticitePie"
        anchors.left: table.right
        anchors.top: parent.top
        anchors.right: legend.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.dp(10)
        chartAnimationDuration: 700
        caption: qsTr("Criticités")
        captionBottomMargin: -root.dp(20)
        Component.onCompleted: chartData = JSON.parse(JSON.stringify(ZylAnalyseGlobaleModel.formattedResultsacceptabiliteChart))
    }
    ZylClassLegendTable {
        id: legend
        objectName: "legendCriticite"
        anchors.right: parent.right
        anchors.rightMargin: root.dp(20)
        y: root.dp(10)
        model: root.legendModel
    }
}
