import QtQuick 2.4
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common
import "qrc:/Charts/zylcharts/js/ZylPieChart.js" as Pie
import "qrc:/Charts/zylcharts/js/ZylBarChart.js" as Bar
import "qrc:/Charts/zylcharts/js/ZylRadarChart.js" as Radar
import "qrc:/Charts/zylcharts/js/ZylFarmerChart.js" as Farmer
import "qrc:/Charts/zylcharts/js/ZylAllocChart.js" as Alloc

// Paints `frames` frames of one chart kind, each built, initialised and drawn
// at full progress as every animation step of the chart component does, or the
// same number of shapes on a bare canvas, without layout. Like the chart
// component, the canvas keeps the layers that charts draw once for all the
// steps; with `fresh` every frame starts without them, as a first step does.
Canvas {
    id: canvas
    width: 1920
    height: 1080
    property string kind: ""
    property bool bare: false
    property bool fresh: false
    property int frames: 0
    property var chartLayers: ({})
    property var datasets: ({})
    signal done()

    function run(what, withoutLayout, count, withoutLayers) {
        kind = what;
        bare = withoutLayout;
        fresh = withoutLayers;
        frames = count;
        requestPaint();
    }

    // Whether the chart of this kind kept a layer between its frames.
    function keptLayer(what) {
        return chartLayers[what] !== undefined;
    }

    function seeded(seed) {
        var state = seed;
        return function() { state = (state * 16807) % 2147483647; return state / 2147483647; };
    }
    function labels(count, prefix) {
        var list = [];
        for (var i = 0; i < count; ++i)
            list.push(prefix + (i + 1));
        return list;
    }
    function makeData() {
        var random = seeded(42);
        var colours = ["#FF00FF", "#FF3232", "#428BCA", "#008A00", "#F58D00", "#8C0095", "#094AB2", "#D24726"];
        var series = function(count, scale) {
            var values = [];
            for (var i = 0; i < count; ++i)
                values.push(Math.round(random() * scale * 1000) / 1000);
            return values;
        };
        var barSets = [];
        for (var b = 0; b < 3; ++b)
            barSets.push({ "fillColor": colours[b], "strokeColor": colours[b], "highlightFillColor": "#000", "data": series(200, 100) });
        var radarSets = [];
        for (var r = 0; r < 8; ++r)
            radarSets.push({ "fillColor": colours[r], "strokeColor": colours[r], "strokeDashed": "false",
                             "pointStrokeColor": "#B4B4B4", "highlightPointStrokeColor": "#000", "data": series(100, 25) });
        var points = [];
        for (var p = 0; p < 500; ++p)
            points.push({ "x": random() * 5, "y": random() * 5, "name": "P" + p });
        points.push({ "x": 0, "y": 0, "name": "NoDrawing" }, { "x": 5, "y": 5, "name": "NoDrawing" });
        var allocValues = [];
        for (var a = 0; a < 200; ++a)
            allocValues.push(Math.pow(10, -random() * 5));
        return {
            "bar": { "labels": labels(200, "D"), "datasets": barSets },
            "radar": { "labels": labels(100, "A"), "datasets": radarSets },
            "farmer": { "datasets": points,
                        "risks": [{ "x": [0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5], "y": [1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5] },
                                  { "x": [0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5], "y": [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3] }],
                        "risksFillColor": ["#3BDB33", "#FFFF00", "#FF3232"],
                        "verticalAxeNames": ["V1", "V2", "V3", "V4", "V5"], "horizontalAxeNames": ["G1", "G2", "G3", "G4", "G5"],
                        "verticalAxeName": "Vraisemblance", "horizontalAxeName": "Gravité" },
            "alloc": { "labels": labels(200, "S"), "datasets": [{ "fillColor": "#428BCA", "strokeColor": "#2A6496",
                                                                  "highlightFillColor": "#000", "data": allocValues }] },
            "pie": { "datasets": [{ "value": 8, "color": "#00FF00", "name": "C1" }, { "value": 9, "color": "#FFFF00", "name": "C2" },
                                  { "value": 8, "color": "#FF0000", "name": "C3" }] }
        };
    }

    // The options the chart component passes, at a display scale of 1.
    function build(ctx) {
        var data = JSON.parse(JSON.stringify(datasets[kind]));
        switch (kind) {
        case "bar": return new Bar.BarChart(canvas, ctx).bar(data, { "tooltipFontSize": 12.6, "scaleFontSize": 13.65 });
        case "radar": return new Radar.RadarChart(canvas, ctx).radar(data, { "pointDot": true, "pointDotRadius": 1,
            "pointDotStrokeWidth": 3, "scaleOverlay": true, "tooltipFontSize": 12.6, "pointLabelFontSize": 14.7, "scaleFontSize": 11.55 });
        case "farmer": return new Farmer.FarmerChart(canvas, ctx).farmer(data, { "tooltipFontSize": 14.7, "axeNameFontSize": 15.75,
            "axeNamesFontSize": 13.65, "scaleFontSize": 12.6, "pointsFontSize": 14.7 });
        case "alloc": return new Alloc.AllocChart(canvas, ctx).alloc(data, { "tooltipFontSize": 11.55, "scaleFontSize": 13.65 });
        case "pie": return new Pie.PieChart(canvas, ctx).pie(data, { "tooltipFontSize": 11.55, "scaleFontSize": 13.65 });
        }
        return null;
    }

    // The shapes of each chart from the same data, each filled and stroked,
    // placed by a fixed mapping: no scale, no text, no measuring.
    function drawBare(ctx) {
        ctx.clearRect(0, 0, width, height);
        var data = datasets[kind];
        var i, j;
        ctx.lineWidth = 1;
        ctx.strokeStyle = "#2A6496";
        if (kind === "bar" || kind === "alloc") {
            var sets = data.datasets;
            var count = data.labels.length * sets.length;
            var w = (width - 100) / count;
            for (j = 0; j < sets.length; ++j) {
                ctx.fillStyle = sets[j].fillColor;
                for (i = 0; i < sets[j].data.length; ++i) {
                    var value = kind === "bar" ? sets[j].data[i] / 100 : -Math.log(sets[j].data[i]) / Math.LN10 / 5;
                    ctx.beginPath();
                    ctx.rect(50 + (i * sets.length + j) * w, 1000 - value * 900, w - 1, value * 900);
                    ctx.fill();
                    ctx.stroke();
                }
            }
        } else if (kind === "radar") {
            for (var s = 0; s < data.datasets.length; ++s) {
                var values = data.datasets[s].data;
                var corners = [];
                for (i = 0; i < values.length; ++i) {
                    var angle = i * 2 * Math.PI / values.length;
                    var r = values[i] / 25 * 480;
                    corners.push([960 + r * Math.sin(angle), 540 - r * Math.cos(angle)]);
                }
                ctx.beginPath();
                for (i = 0; i < corners.length; ++i)
                    ctx.lineTo(corners[i][0], corners[i][1]);
                ctx.closePath();
                ctx.fillStyle = data.datasets[s].fillColor;
                ctx.fill();
                ctx.lineWidth = 2;
                ctx.strokeStyle = data.datasets[s].fillColor;
                ctx.stroke();
                ctx.lineWidth = 3;
                ctx.strokeStyle = "#B4B4B4";
                for (i = 0; i < corners.length; ++i) {
                    ctx.beginPath();
                    ctx.arc(corners[i][0], corners[i][1], 1, 0, 2 * Math.PI);
                    ctx.fill();
                    ctx.stroke();
                }
            }
        } else if (kind === "farmer") {
            ctx.fillStyle = "black";
            ctx.strokeStyle = "black";
            for (i = 0; i < data.datasets.length - 2; ++i) {
                ctx.beginPath();
                ctx.arc(100 + data.datasets[i].x * 340, 1000 - data.datasets[i].y * 180, 3, 0, 2 * Math.PI);
                ctx.fill();
                ctx.stroke();
            }
        } else if (kind === "pie") {
            var start = -Math.PI / 2;
            for (i = 0; i < 3; ++i) {
                var sweep = data.datasets[i].value / 25 * 2 * Math.PI;
                ctx.beginPath();
                ctx.arc(960, 540, 535, start, start + sweep);
                ctx.lineTo(960, 540);
                ctx.closePath();
                ctx.fillStyle = data.datasets[i].color;
                ctx.fill();
                ctx.lineWidth = 2;
                ctx.strokeStyle = "#fff";
                ctx.stroke();
                start += sweep;
            }
        }
    }

    onPaint: {
        if (frames <= 0)
            return;
        var ctx = getContext("2d");
        for (var f = 0; f < frames; ++f) {
            if (bare) {
                drawBare(ctx);
            } else {
                if (fresh)
                    chartLayers = {};
                var chart = build(ctx);
                chart.init();
                chart.draw(1);
            }
        }
        frames = 0;
        done();
    }

    Component.onCompleted: datasets = makeData()
}
