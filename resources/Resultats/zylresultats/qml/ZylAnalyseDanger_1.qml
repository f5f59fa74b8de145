import QtQuick 2.4
import QtQuick.Controls 1.3
import com.zyl.analyseDangersModel 1.0
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common
import "qrc:/settings.js" as ZYLSETTINGS

// Hazardous situations identified and scenarios analysed per generic danger:
// a radar, the table of the counts and their bar chart. The counts come from
// one read of the count chart, which the table and the bar chart show again.
Rectangle {
    id: root
    objectName: "analyseCategorie1"
    property string title: qsTr("Nombre de Situations Dangereuses identifiées et de Scénarios analysés par Dangers")
    property var dataChart2: null
    property var dataChart1: null
    property string titreTableau: qsTr("Danger")
    property int rowsTableau: 0
    property alias modelTable: rows
    property alias tableV: table
    property string legendeColumn3: qsTr("NSD")
    property string legendeColumn4: "NSC"
    property alias radarChart: radar
    property alias barChart: bar

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    // The three reads, count chart first: the table and the bar chart show what it counted.
    function readChart() { return ZylAnalyseDangersModel.formattedResultsNbDangerScenariosChart }
    function readBar() { return ZylAnalyseDangersModel.formattedResultsNbDangerScenariosBar }
    function readLegend() { return ZylAnalyseDangersModel.formattedResultsNbDangerScenariosLegend }

    function fillTable(columns) {
        rows.clear();
        var names = columns[0] || [];
        rowsTableau = names.length;
        for (var i = 0; i < names.length; ++i) {
            var row = {};
            for (var c = 0; c < 4; ++c) {
                var column = columns[c] || [];
                row["col_" + (c + 1)] = i < column.length ? String(column[i]) : "";
            }
            rows.append(row);
        }
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    border.color: "#666"

    Text {
        id: titleText
        anchors.top: parent.top
        anchors.topMargin: root.dp(10)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.dp(20)
        anchors.rightMargin: root.dp(20)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.title
        color: "black"
        font.pixelSize: root.dp(18)
    }

    ZylHoverChart {
        id: radar
        objectName: "radarChart"
        anchors.left: parent.left
        anchors.right: table.left
        anchors.top: parent.top
        anchors.topMargin: root.dp(40)
        anchors.bottom: parent.bottom
        chartType: Common.ChartType.RADARTINYLINE
        chartAnimationDuration: 2000
        chartAnimationEasing: Easing.InOutElastic
        chartData: root.dataChart2
    }

    ListModel { id: rows }

    ZylCategoryTable {
        id: table
        objectName: "categoryTable"
        anchors.right: parent.right
        anchors.rightMargin: root.dp(20)
        anchors.top: parent.top
        anchors.topMargin: root.dp(50)
        width: root.dp(430)
        // A long list scrolls rather than covering the bar chart.
        height: Math.min(root.rowsTableau * root.dp(20) + root.dp(30), (root.height - root.dp(50)) * 0.55)
        model: rows
        titles: [root.titreTableau, qsTr("Index"), root.legendeColumn3, root.legendeColumn4]
        columnWidths: [250, 80, 50, 50]
        cellColors: [colors.white245, colors.white245, "#FF00FF", "#FF3232"]
    }

    ZylHoverChart {
        id: bar
        objectName: "barChart"
        anchors.top: table.bottom
        anchors.topMargin: root.dp(10)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.dp(20)
        anchors.left: table.left
        anchors.leftMargin: -root.dp(15)
        anchors.right: table.right
        chartType: Common.ChartType.BAR
        chartAnimationDuration: 2000
        chartAnimationEasing: Easing.InOutElastic
        chartData: root.dataChart1
    }

    Component.onCompleted: {
        dataChart2 = JSON.parse(JSON.stringify(readChart()));
        dataChart1 = JSON.parse(JSON.stringify(readBar()));
        fillTable(readLegend());
    }
}
