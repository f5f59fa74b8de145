import QtQuick 2.4
import QtQuick.Controls 1.3
import com.zyl.analyseDangersModel 1.0
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common
import "qrc:/settings.js" as ZYLSETTINGS

// Kiviat diagrams of the initial and residual risks per generic danger: the
// smallest, mean and largest risk of each over the three acceptability zones.
Rectangle {
    id: root
    objectName: "kiviatCategorie"
    property string title1: qsTr("Cartographie des Risques Initiaux par Dangers")
    property string title2: qsTr("Cartographie des Risques Résiduels par Dangers")
    // Deep copies of the model's maps, taken once when the page is made.
    property var dataChart1: null
    property var dataChart2: null
    property alias leftChart: left
    property alias rightChart: right
    property alias legend: legendList

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    // The initial and residual maps, read once: the derived pages read their own model.
    function readChart1() { return ZylAnalyseDangersModel.formattedResultsKiviatInitChart }
    function readChart2() { return ZylAnalyseDangersModel.formattedResultsKiviatResChart }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    border.color: "#666"

    ZylHoverChart {
        id: left
        objectName: "kiviatInit"
        x: root.dp(10)
        y: root.dp(50)
        width: root.width / 2 - root.dp(20)
        height: root.height - y - root.dp(10)
        chartType: Common.ChartType.RADARFILLWITHPAINTBACKGROUND
        chartAnimationDuration: 1000
        chartAnimationEasing: Easing.InOutQuad
        chartData: root.dataChart1
    }
    ZylHoverChart {
        id: right
        objectName: "kiviatRes"
        x: left.x + left.width + root.dp(10)
        y: left.y
        width: root.width - x - root.dp(20)
        height: left.height
        chartType: Common.ChartType.RADARFILLWITHPAINTBACKGROUND
        chartAnimationDuration: 1000
        chartAnimationEasing: Easing.InOutQuad
        chartData: root.dataChart2
    }

    Text {
        anchors.top: parent.top
        anchors.topMargin: root.dp(10)
        x: left.x
        width: left.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.title1
        color: "black"
        font.pixelSize: root.dp(18)
    }
    Text {
        anchors.top: parent.top
        anchors.topMargin: root.dp(10)
        x: right.x
        width: right.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.title2
        color: "black"
        font.pixelSize: root.dp(18)
    }

    ListModel {
        id: legendRows
        ListElement { colorDelegate: "#CCFFFF"; textDelegate: qsTr("Rmin"); rectangleDelegateEnabled: true; lineWidthDelegate: 0 }
        ListElement { colorDelegate: "#969696"; textDelegate: qsTr("Rmoy"); rectangleDelegateEnabled: true; lineWidthDelegate: 0 }
        ListElement { colorDelegate: "#0063C6"; textDelegate: qsTr("Rmax"); rectangleDelegateEnabled: true; lineWidthDelegate: 0 }
        ListElement { colorDelegate: "#00FF00"; textDelegate: qsTr("Risque acceptable"); rectangleDelegateEnabled: true; lineWidthDelegate: 0 }
        ListElement { colorDelegate: "#FFFF00"; textDelegate: qsTr("Risque tolérable"); rectangleDelegateEnabled: true; lineWidthDelegate: 0 }
        ListElement { colorDelegate: "#FF0000"; textDelegate: qsTr("Risque inacceptable"); rectangleDelegateEnabled: true; lineWidthDelegate: 0 }
    }
    ZylLegende {
        id: legendList
        objectName: "kiviatLegend"
        anchors.horizontalCenter: parent.horizontalCenter
        y: left.y
        z: 1
        // Wide enough for its longest text.
        width: root.dp(140)
        model: legendRows
    }

    Component.onCompleted: {
        dataChart1 = JSON.parse(JSON.stringify(readChart1()));
        dataChart2 = JSON.parse(JSON.stringify(readChart2()));
    }
}
