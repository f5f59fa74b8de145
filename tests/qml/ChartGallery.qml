import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Charts/zylcharts/qml"
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Charts

// Every chart type of the chart library on data shaped as the models shape it.
Rectangle {
    id: root
    anchors.fill: parent
    color: "white"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    readonly property var dangers: ["INC", "EXP", "TOX", "PRE", "THE", "ELE"]
    function radarSet(data, colour, dashed) {
        var set = { "data": data, "fillColor": colour, "strokeColor": dashed === "true" ? colour : "rgba(180,180,180,1)",
                    "pointStrokeColor": "rgba(180,180,180,1)", "highlightPointStrokeColor": "rgba(180,180,180,1)" };
        if (dashed !== undefined)
            set.strokeDashed = dashed;
        return set;
    }
    function fill(value) { return dangers.map(function() { return value; }); }
    function counts() {
        return { "labels": dangers, "datasets": [radarSet([4, 7, 2, 5, 3, 6], "#FF00FF"), radarSet([6, 11, 3, 8, 3, 9], "#FF3232")] };
    }
    function kiviat() {
        return { "labels": dangers, "datasets": [
            radarSet(fill(25), "#ff3232", "false"), radarSet(fill(12), "#FFFF00", "false"), radarSet(fill(6), "#00FF00", "false"),
            radarSet(["15.000", "20.000", "9.000", "16.000", "8.000", "12.000"], "#0063C6", "false"),
            radarSet(["7.333", "11.500", "6.000", "9.250", "5.000", "8.000"], "#969696", "false"),
            radarSet(["2.000", "6.000", "4.000", "3.000", "2.000", "4.000"], "#CCFFFF", "false"),
            radarSet(fill(12), "", "true"), radarSet(fill(6), "", "true")] };
    }
    function decision() {
        return { "labels": dangers, "datasets": [radarSet([30, 52, 18, 41, 12, 27], "rgba(255,50,50,0.5)", "false"),
                                                 radarSet([12, 20, 9, 22, 6, 10], "rgba(0,138,0,0.5)", "false")] };
    }
    function farmer() {
        var matrix = [[2, 2, 3, 3, 3], [1, 2, 2, 3, 3], [1, 2, 2, 3, 3], [1, 1, 2, 2, 3], [1, 1, 1, 1, 2]];
        var limit = function(g, cls) {
            for (var v = 1; v <= 5; ++v)
                if (matrix[5 - v][g - 1] === cls)
                    return v - 1;
            return 5;
        };
        var green = { "x": [], "y": [] }, red = { "x": [0], "y": [0] };
        for (var g = 1; g <= 5; ++g) {
            green.x.push(g - 1, g); green.y.push(5 - limit(g, 2), 5 - limit(g, 2));
            red.x.push(g - 1, g); red.y.push(5 - limit(g, 3), 5 - limit(g, 3));
        }
        green.x.push(5); green.y.push(5);
        return { "datasets": [{ "x": 2.5, "y": 1.5, "name": "INC" }, { "x": 3.2, "y": 2.7, "name": "EXP" },
                              { "x": 1.0, "y": 0.8, "name": "TOX", "completeName": "Toxique: rejet de chlore" },
                              { "x": 4.1, "y": 3.6, "name": "PRE" },
                              { "x": 0, "y": 0, "name": "NoDrawing" }, { "x": 5, "y": 5, "name": "NoDrawing" }],
                 "risks": [green, red], "risksFillColor": ["#3BDB33", "#FFFF00", "#FF3232"],
                 "verticalAxeNames": ["V1", "V2", "V3", "V4", "V5"], "horizontalAxeNames": ["G1", "G2", "G3", "G4", "G5"],
                 "verticalAxeName": "Vraisemblance", "horizontalAxeName": "Gravité" };
    }
    function farmerLine() {
        return { "datasets": [{ "x": 1.2, "y": 1.5, "name": "S1" }, { "x": 3.1, "y": 2.4, "name": "S2" },
                              { "x": 4.4, "y": 5.1, "name": "S3" }, { "x": 0, "y": 0, "name": "NoDrawing" },
                              { "x": 6, "y": 6, "name": "NoDrawing" }],
                 "risks": [], "risksFillColor": [], "verticalAxeNames": [], "horizontalAxeNames": [],
                 "verticalAxeName": "Financement", "horizontalAxeName": "Coût" };
    }
    function alloc() {
        return { "labels": ["S1", "S2", "S3", "S4", "S5", "S6"], "datasets": [
            { "fillColor": "#428BCA", "strokeColor": "#2A6496", "highlightFillColor": "#F58D00",
              "data": [0.5, 2.28e-5, 1e-3, 4.1e-2, 7.5e-4, 0.12] }] };
    }
    function bars() {
        return { "labels": dangers, "datasets": [
            { "fillColor": "#FF00FF", "strokeColor": "#FF00FF", "highlightFillColor": "#C000C0", "data": [4, 7, 2, 5, 3, 6] },
            { "fillColor": "#FF3232", "strokeColor": "#FF3232", "highlightFillColor": "#C02020", "data": [6, 11, 3, 8, 3, 9] }] };
    }

    readonly property var entries: [
        { "title": "BAR", "type": Charts.ChartType.BAR, "data": bars() },
        { "title": "PIE", "type": Charts.ChartType.PIE, "data": { "datasets": [
            { "value": 8, "color": "#00FF00", "name": "C1" }, { "value": 9, "color": "#FFFF00", "name": "C2" },
            { "value": 8, "color": "#FF0000", "name": "C3" }] } },
        { "title": "RADAR", "type": Charts.ChartType.RADAR, "data": counts() },
        { "title": "RADARFILL", "type": Charts.ChartType.RADARFILL, "data": decision() },
        { "title": "FARMER", "type": Charts.ChartType.FARMER, "data": farmer() },
        { "title": "ALLOC", "type": Charts.ChartType.ALLOC, "data": alloc() },
        { "title": "FARMERLINE", "type": Charts.ChartType.FARMERLINE, "data": farmerLine() },
        { "title": "RADARTINYLINE", "type": Charts.ChartType.RADARTINYLINE, "data": counts() },
        { "title": "RADARTINYLINEFIN1", "type": Charts.ChartType.RADARTINYLINEFIN1, "data": counts() },
        { "title": "RADARTINYLINEFIN2", "type": Charts.ChartType.RADARTINYLINEFIN2, "data": counts() },
        { "title": "RADARFILLWITHPAINTBACKGROUND", "type": Charts.ChartType.RADARFILLWITHPAINTBACKGROUND, "data": kiviat() }
    ]

    Grid {
        id: grid
        anchors.fill: parent
        anchors.margins: root.dp(6)
        columns: 4
        spacing: root.dp(6)
        Repeater {
            model: root.entries.length
            Rectangle {
                width: (grid.width - 3 * grid.spacing) / 4
                height: (grid.height - 2 * grid.spacing) / 3
                border.color: "#666"
                Text {
                    id: title
                    x: root.dp(6)
                    y: root.dp(4)
                    text: root.entries[index].title
                    font.pixelSize: root.dp(12)
                    font.bold: true
                }
                ZylCharts {
                    anchors.fill: parent
                    anchors.topMargin: title.height + root.dp(6)
                    anchors.margins: root.dp(4)
                    chartAnimated: false
                    chartType: root.entries[index].type
                    chartData: JSON.parse(JSON.stringify(root.entries[index].data))
                }
            }
        }
    }
}
