import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Charts/zylcharts/qml"
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as ZylCommonCharts

// A cost radar with its title over it and its legend of three lines: the
// minimum, nominal and maximum series.
Item {
    id: root
    property string title: ""
    // The texts of the minimum, nominal and maximum series.
    property var legendTexts: ["", "", ""]
    property alias chart: chart
    property alias legendModel: legendModel

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function show(data) {
        chart.chartData = data;
        chart.redraw();
    }

    Text {
        id: titleText
        objectName: "radarTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - root.dp(20)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.title
        color: "black"
        font.pixelSize: root.dp(14)
    }
    ListModel { id: legendModel }
    ZylLegende {
        id: legend
        objectName: "radarLegend"
        anchors.left: parent.left
        anchors.leftMargin: root.dp(10)
        anchors.top: titleText.bottom
        anchors.topMargin: root.dp(5)
        width: root.dp(130)
        model: legendModel
    }
    ZylCharts {
        id: chart
        objectName: "radar"
        anchors.top: titleText.bottom
        anchors.topMargin: root.dp(5)
        anchors.left: legend.right
        anchors.right: parent.right
        anchors.rightMargin: root.dp(10)
        anchors.bottom: parent.bottom
        chartType: ZylCommonCharts.ChartType.RADARTINYLINEFIN2
        chartAnimationDuration: 0
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onPositionChanged: {
                if (chart.chart && chart.chart.detectCollision)
                    chart.chart.detectCollision(mouse.x, mouse.y);
            }
        }
    }

    Component.onCompleted: {
        var colors = ["#15B65E", "#F90505", "#4C4CFD"];
        for (var i = 0; i < colors.length; ++i)
            legendModel.append({ "rectangleDelegateEnabled": false, "colorDelegate": colors[i],
                                 "textDelegate": root.legendTexts[i], "lineWidthDelegate": 2 });
    }
}
