import QtQuick 2.4
import "qrc:/Charts/zylcharts/qml"

// A chart that tells its chart object where the pointer is, so the point or
// bar under it shows its tooltip.
ZylCharts {
    id: chartItem
    property alias hoverArea: hover

    MouseArea {
        id: hover
        objectName: "hoverArea"
        anchors.fill: parent
        hoverEnabled: true
        // Clicks go on to the chart's own export menu.
        acceptedButtons: Qt.NoButton
        onPositionChanged: {
            if (chartItem.chart)
                chartItem.chart.detectCollision(mouse.x, mouse.y);
        }
    }
}
