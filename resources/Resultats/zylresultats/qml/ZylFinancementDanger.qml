import QtQuick 2.4
import com.zyl.analysefinancementmodel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as ZylCommonCharts
import "ZylResultsPages.js" as Pages

// The global financing: effort against loss per danger, system, consequence
// or impact target, their loss and effort radar and their ratio radar, in
// the chosen sensitivity case.
Rectangle {
    id: root
    objectName: "financementDanger"
    property alias combobox1: combobox1
    property alias combobox2: combobox2
    property alias chart1: chart1
    property alias chart2: chart2
    property alias chart3: chart3

    // Dangers, systems and consequences; impact targets only when some target
    // has an index code (the pass then also fills the impact charts' records).
    readonly property var keyKinds: {
        var kinds = [qsTr("Dangers"), qsTr("Systèmes"), qsTr("Conséquences")];
        if (ZylAnalyseFinancementModel.cibleImpactCompute())
            kinds.push(qsTr("Impacts"));
        return kinds;
    }
    readonly property var cases: ["PBrut,EBrut", "PMax,Emin", "PMin,Emax"]
    property bool ready: false

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    // A starting index given by the exporter (as text) or a test; 0 when absent or out of range.
    function startIndex(value, count) {
        var index = Number(value);
        return (isNaN(index) || index < 0 || index >= count) ? 0 : Math.floor(index);
    }
    function farmerLine(kind, typeSecator) {
        switch (kind) {
        case 1: return ZylAnalyseFinancementModel.formattedResultsFarmerLineSystemeChart(typeSecator);
        case 2: return ZylAnalyseFinancementModel.formattedResultsFarmerLineConsequenceChart(typeSecator);
        case 3: return ZylAnalyseFinancementModel.formattedResultsFarmerLineImpactChart(typeSecator);
        default: return ZylAnalyseFinancementModel.formattedResultsFarmerLineDangerChart(typeSecator);
        }
    }
    function radarLine(kind, typeSecator) {
        switch (kind) {
        case 1: return ZylAnalyseFinancementModel.formattedResultsRadarLineSystemeChart(typeSecator);
        case 2: return ZylAnalyseFinancementModel.formattedResultsRadarLineConsequenceChart(typeSecator);
        case 3: return ZylAnalyseFinancementModel.formattedResultsRadarLineImpactChart(typeSecator);
        default: return ZylAnalyseFinancementModel.formattedResultsRadarLineDangerChart(typeSecator);
        }
    }
    function ratioRadar(kind) {
        switch (kind) {
        case 1: return ZylAnalyseFinancementModel.formattedResultsRadarEPLineSystemeChart();
        case 2: return ZylAnalyseFinancementModel.formattedResultsRadarEPLineConsequenceChart();
        case 3: return ZylAnalyseFinancementModel.formattedResultsRadarEPLineImpactChart();
        default: return ZylAnalyseFinancementModel.formattedResultsRadarEPLineDangerChart();
        }
    }
    function show(chart, data) {
        chart.chartData = Pages.copy(data);
        chart.redraw();
    }
    function showCaseCharts() {
        show(chart1, farmerLine(combobox1.currentIndex, combobox2.currentIndex));
        show(chart2, radarLine(combobox1.currentIndex, combobox2.currentIndex));
    }
    function showAll() {
        showCaseCharts();
        show(chart3, ratioRadar(combobox1.currentIndex));
    }
    function keyKindChanged() {
        // The impact targets are spread again; a pass that finds none leaves the charts.
        if (combobox1.currentIndex === 3 && !ZylAnalyseFinancementModel.cibleImpactCompute())
            return;
        showAll();
    }

    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined
    color: ZYLSETTINGS.constants.colors.white245
    border.color: "#666"

    ZylCombobox {
        id: combobox1
        objectName: "combobox1"
        x: root.dp(20)
        y: root.dp(15)
        width: root.dp(150)
        height: root.dp(40)
        model: root.keyKinds
        currentIndex: root.startIndex(typeof index1OnStart === "undefined" ? 0 : index1OnStart, root.keyKinds.length)
        onCurrentIndexChanged: if (root.ready) root.keyKindChanged()
    }
    ZylCombobox {
        id: combobox2
        objectName: "combobox2"
        anchors.left: combobox1.right
        anchors.leftMargin: root.dp(20)
        y: combobox1.y
        width: combobox1.width
        height: combobox1.height
        model: root.cases
        currentIndex: root.startIndex(typeof index2OnStart === "undefined" ? 0 : index2OnStart, root.cases.length)
        onCurrentIndexChanged: if (root.ready) root.showCaseCharts()
    }

    Text {
        objectName: "title1"
        y: root.dp(80)
        anchors.horizontalCenter: chart1.horizontalCenter
        width: chart1.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Effort(E) / Risques(P)")
        color: "black"
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
    }
    ZylHoverChart {
        id: chart1
        objectName: "chart1"
        x: 0
        y: root.dp(100)
        width: root.width / 2
        height: root.height - y
        chartType: ZylCommonCharts.ChartType.FARMERLINE
        chartAnimationEasing: Easing.InOutElastic
        chartAnimationDuration: 1000
    }

    Text {
        id: title2
        objectName: "title2"
        y: root.dp(10)
        anchors.horizontalCenter: chart2.horizontalCenter
        width: chart2.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Coûts des Pertes (P) et des effort(E)")
        color: "black"
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
    }
    ZylHoverChart {
        id: chart2
        objectName: "chart2"
        x: root.width / 2
        // Below its title, whose lines would cover the label straight up.
        y: title2.y + title2.height + root.dp(4)
        width: root.width / 2
        // The ratio radar's title sits below, clear of this radar's labels.
        height: root.height / 2 - root.dp(35) - y
        chartType: ZylCommonCharts.ChartType.RADARTINYLINEFIN1
        chartAnimationEasing: Easing.InOutElastic
        chartAnimationDuration: 1000
    }
    ZylLegende {
        objectName: "legend2"
        anchors.right: parent.right
        anchors.rightMargin: root.dp(30)
        y: root.dp(30)
        // Wide enough for "Données initiales" in full.
        width: root.dp(130)
        model: ListModel {
            ListElement { rectangleDelegateEnabled: false; colorDelegate: "#FF0000"; textDelegate: qsTr("Pertes"); lineWidthDelegate: 2 }
            ListElement { rectangleDelegateEnabled: false; colorDelegate: "#0000FF"; textDelegate: qsTr("Efforts"); lineWidthDelegate: 2 }
        }
    }

    Text {
        objectName: "title3"
        anchors.bottom: chart3.top
        anchors.bottomMargin: root.dp(5)
        anchors.horizontalCenter: chart3.horizontalCenter
        width: chart3.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Efforts (E) / Risques (R)")
        color: "black"
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
    }
    ZylHoverChart {
        id: chart3
        objectName: "chart3"
        x: root.width / 2
        y: chart2.y + chart2.height + root.dp(25)
        width: root.width / 2
        height: root.height - y
        chartType: ZylCommonCharts.ChartType.RADARTINYLINEFIN1
        chartAnimationEasing: Easing.InOutElastic
        chartAnimationDuration: 1000
    }
    ZylLegende {
        objectName: "legend3"
        anchors.right: parent.right
        anchors.rightMargin: root.dp(30)
        y: chart3.y + root.dp(20)
        // Wide enough for "Données initiales" in full.
        width: root.dp(130)
        model: ListModel {
            ListElement { rectangleDelegateEnabled: false; colorDelegate: "#00b050"; textDelegate: qsTr("Données initiales"); lineWidthDelegate: 2 }
            ListElement { rectangleDelegateEnabled: false; colorDelegate: "#0000FF"; textDelegate: qsTr("Sensibilité 1"); lineWidthDelegate: 2 }
            ListElement { rectangleDelegateEnabled: false; colorDelegate: "#FF00FF"; textDelegate: qsTr("Sensibilité 2"); lineWidthDelegate: 2 }
        }
    }

    // The boxes take their starting indexes before the charts exist: draw once all is made.
    Component.onCompleted: {
        ready = true;
        showAll();
    }
}
