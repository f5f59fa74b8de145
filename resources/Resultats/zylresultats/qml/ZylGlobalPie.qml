import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Charts/zylcharts/qml"
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as ZylCommonCharts

// A class pie of the global analysis with its caption under it.
ZylCharts {
    id: pie
    property string caption: ""
    property alias captionItem: captionText
    property real captionBottomMargin: dp(30)

    chartType: ZylCommonCharts.ChartType.PIE
    chartAnimated: true
    chartAnimationEasing: Easing.Linear

    Text {
        id: captionText
        objectName: "pieCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: pie.captionBottomMargin
        width: parent.width - 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: pie.caption
        color: "black"
        font.pixelSize: pie.dp(14)
    }
}
