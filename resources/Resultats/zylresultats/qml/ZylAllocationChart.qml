import QtQuick 2.4
import com.zyl.analyseAllocationModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as ZylCommonCharts
import "qrc:/Resultats/zylresultats/js/ChartsData.js" as ChartsData
import "ZylResultsPages.js" as Pages

// The safety allocation of one system: its five values from gravity class 5
// down to 1, as a one-row table and as bars on a logarithmic scale.
Rectangle {
    id: root
    objectName: "allocationChart"
    // The index of the chosen system, which an export passes on.
    property int modelType: 0
    property alias model: allocationModel
    property alias combobox: combobox
    property alias chart: chart
    property alias tableModel: tableModel
    readonly property var systemes: allocationModel.getCurrentSystemes()
    readonly property var columns: ["G5", "G4", "G3", "G2", "G1"]
    property bool ready: false

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    // The exporter gives the index as text; out of range or absent is the first system.
    function startIndex() {
        var index = typeof modelTypeByCpp === "undefined" ? 0 : Number(modelTypeByCpp);
        return (isNaN(index) || index < 0 || index >= systemes.length) ? 0 : Math.floor(index);
    }
    function chosen() {
        var index = combobox.currentIndex;
        return index >= 0 && index < systemes.length ? systemes[index] : undefined;
    }
    function fillTable(code) {
        var texts = allocationModel.getAllocationPijPrime(code);
        tableModel.clear();
        var row = {};
        for (var c = 0; c < columns.length; ++c)
            row["col_" + (c + 1)] = texts[c] !== undefined ? String(texts[c]) : "";
        tableModel.append(row);
    }
    function showChart(code) {
        chart.chart = null;
        chart.chartData = Pages.copy(allocationModel.getBarChart(code));
        chart.redraw();
    }
    function showSysteme() {
        var code = chosen();
        if (code === undefined)
            return;
        fillTable(code);
        showChart(code);
        modelType = combobox.currentIndex;
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    color: ZYLSETTINGS.constants.colors.white245

    ZylAnalyseAllocationModel {
        id: allocationModel
        onAllocationRecomputeSignal: {
            var code = root.chosen();
            if (code === undefined)
                return;
            root.fillTable(code);
            chart.chartData = Pages.copy(allocationModel.getBarChart(code));
            chart.repaint();
        }
    }

    ZylCombobox {
        id: combobox
        objectName: "systemeCombobox"
        x: 0
        y: 0
        width: root.dp(150)
        height: root.dp(60)
        model: root.systemes
        currentIndex: root.startIndex()
        onCurrentIndexChanged: if (root.ready) root.showSysteme()
    }

    ListModel { id: tableModel }
    Item {
        id: table
        objectName: "allocationTable"
        anchors.left: combobox.right
        anchors.leftMargin: root.dp(10)
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.dp(60)
        readonly property real columnWidth: width / root.columns.length

        Row {
            id: header
            Repeater {
                model: root.columns
                Rectangle {
                    width: table.columnWidth
                    height: root.dp(30)
                    color: "#505050"
                    border.color: ZYLSETTINGS.constants.colors.white200
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        color: ZYLSETTINGS.constants.colors.white245
                        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                    }
                }
            }
        }
        Repeater {
            model: tableModel
            Row {
                y: header.height + index * root.dp(30)
                Repeater {
                    model: root.columns.length
                    Rectangle {
                        width: table.columnWidth
                        height: root.dp(30)
                        color: "white"
                        border.color: ZYLSETTINGS.constants.colors.white220
                        Text {
                            objectName: "allocationCell_" + index
                            anchors.centerIn: parent
                            width: parent.width - root.dp(4)
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: tableModel.get(0) ? tableModel.get(0)["col_" + (index + 1)] : ""
                            color: "black"
                            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                        }
                    }
                }
            }
        }
    }

    ZylHoverChart {
        id: chart
        objectName: "allocChart"
        anchors.top: combobox.bottom
        anchors.topMargin: root.dp(10)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.dp(10)
        chartType: ZylCommonCharts.ChartType.ALLOC
        chartAnimationDuration: 500
        chartData: ChartsData.ChartAllocData1
    }

    Component.onCompleted: {
        ready = true;
        showSysteme();
    }
}
