import QtQuick 2.4
import QtQuick.Controls 1.3
import com.zyl.analyseDangersModel 1.0
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common
import "qrc:/Charts/zylcharts/qml/"
import "qrc:/Tables/View/zyltables/qml/"
import "qrc:/settings.js" as ZYLSETTINGS

// Decision diagram: the initial risk of every generic danger split by
// initial criticity class, as a cumulated radar, a table and grouped bars.
// The pages per system and per impact target derive from it and give their
// own title, data and table.
Rectangle {
    id: root
    objectName: "decisionCategorie"
    property string title: qsTr("Risques globaux par Dangers et par classes de Criticité Initiale")
    // Deep copies of the model's maps, taken once when the page is made.
    property var dataChart1: null
    property var dataChart2: null
    property string titreTableau: qsTr("Danger")
    property int rowsTableau: 0
    property alias modelTable: rows
    property alias tableV: table
    property alias radarChart: radar
    property alias barChart: bar

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    // What the page shows, read once: the derived pages read their own model.
    function readChart1() { return ZylAnalyseDangersModel.formattedResultsDiagDecisionInitChart }
    function readChart2() { return ZylAnalyseDangersModel.formattedResultsDiagDecisionInitBarChart }
    // The five table columns: names, codes, C1, C2, C3.
    function readLegend() { return ZylAnalyseDangersModel.formattedResultsDiagDecisionInitLegend }

    function fillTable(columns) {
        rows.clear();
        var names = columns[0] || [];
        rowsTableau = names.length;
        for (var i = 0; i < names.length; ++i) {
            var row = {};
            for (var c = 0; c < 5; ++c) {
                var column = columns[c] || [];
                row["col_" + (c + 1)] = i < column.length ? String(column[i]) : "";
            }
            rows.append(row);
        }
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    border.color: "#666"

    Text {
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
        titles: [root.titreTableau, qsTr("Index"), "C1", "C2", "C3"]
        columnWidths: [200, 80, 50, 50, 50]
        cellColors: [colors.white245, colors.white245, "#00FF00", "#FFFF00", "#FF3232"]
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
        chartAnimationDuration: 1000
        chartAnimationEasing: Easing.InOutElastic
        chartData: root.dataChart2
    }

    ZylHoverChart {
        id: radar
        objectName: "radarChart"
        anchors.left: parent.left
        anchors.right: table.left
        anchors.top: parent.top
        anchors.topMargin: root.dp(40)
        anchors.bottom: parent.bottom
        chartType: Common.ChartType.RADARFILL
        chartAnimationDuration: 2000
        chartAnimationEasing: Easing.InOutElastic
        chartData: root.dataChart1
    }

    Component.onCompleted: {
        dataChart1 = JSON.parse(JSON.stringify(readChart1()));
        dataChart2 = JSON.parse(JSON.stringify(readChart2()));
        fillTable(readLegend());
    }
}
