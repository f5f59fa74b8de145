import QtQuick 2.4
import QtQuick.Controls 1.3
import com.zyl.analyseDangersModel 1.0
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common
import "qrc:/Charts/zylcharts/qml/"
import "qrc:/settings.js" as ZYLSETTINGS

// Farmer diagrams of the initial and residual risks: every generic danger at
// its mean gravity and likelihood over the zones of the acceptability matrix.
// The pages per system and per impact target derive from it and give their
// own titles and data.
Rectangle {
    id: root
    objectName: "farmerCategorie"
    property string title1: qsTr("Cartographie des Risques Initiaux par Dangers")
    property string title2: qsTr("Cartographie des Risques Résiduels par Dangers")
    // Deep copies of the model's maps, taken once when the page is made.
    property var dataChart1: null
    property var dataChart2: null
    property alias leftChart: left
    property alias rightChart: right

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    // The initial and residual maps, read once: the derived pages read their own model.
    function readChart1() { return ZylAnalyseDangersModel.formattedResultsInitFarmer }
    function readChart2() { return ZylAnalyseDangersModel.formattedResultsResFarmer }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    border.color: "#666"

    ZylHoverChart {
        id: left
        objectName: "farmerInit"
        x: root.dp(10)
        y: root.dp(50)
        width: root.width / 2 - root.dp(20)
        height: root.height - y - root.dp(10)
        chartType: Common.ChartType.FARMER
        chartAnimationDuration: 1000
        chartAnimationEasing: Easing.InOutQuad
        chartData: root.dataChart1
    }
    ZylHoverChart {
        id: right
        objectName: "farmerRes"
        x: left.x + left.width + root.dp(10)
        y: left.y
        width: root.width - x - root.dp(20)
        height: left.height
        chartType: Common.ChartType.FARMER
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

    Component.onCompleted: {
        dataChart1 = JSON.parse(JSON.stringify(readChart1()));
        dataChart2 = JSON.parse(JSON.stringify(readChart2()));
    }
}
