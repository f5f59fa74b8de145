import QtQuick 2.4
import QtTest 1.1
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common
import "qrc:/Charts/zylcharts/js/ZylBarChart.js" as Bar
import "qrc:/Charts/zylcharts/js/ZylRadarChart.js" as Radar
import "qrc:/Charts/zylcharts/js/ZylFarmerChart.js" as Farmer
import "qrc:/Charts/zylcharts/js/ZylAllocChart.js" as Alloc
import "FakeCanvas.js" as Fake

// Scales and layouts of the chart kinds, measured on a recording context.
TestCase {
    name: "ChartScales"

    function bars(values) {
        return { "labels": values.map(function(v, i) { return "L" + i; }),
                 "datasets": [{ "fillColor": "#0000FF", "strokeColor": "#000000", "highlightFillColor": "#FF00FF",
                                "data": values }] };
    }
    function radarData(values) {
        return { "labels": values.map(function(v, i) { return "A" + i; }),
                 "datasets": [{ "fillColor": "#0063C6", "strokeColor": "#000", "strokeDashed": "false", "data": values }] };
    }

    function test_barScale_data() {
        return [
            { tag: "maximum 34", values: [3, 34, 12], steps: 4, labels: ["10", "20", "30", "40"] },
            { tag: "maximum 7", values: [7, 1, 0], steps: 7, labels: ["1", "2", "3", "4", "5", "6", "7"] },
            { tag: "maximum 0.5", values: [0.5, 0.2], steps: 5, labels: ["0.1", "0.2", "0.3", "0.4", "0.5"] },
            { tag: "numeric texts", values: ["34", "3"], steps: 4, labels: ["10", "20", "30", "40"] },
            // A count chart of zeros: one step with its line and label, nothing undefined.
            { tag: "all zero", values: [0, 0, 0], steps: 1, labels: ["1"] }
        ];
    }
    function test_barScale(data) {
        var ctx = Fake.context();
        var chart = new Bar.BarChart(Fake.canvas(600, 400), ctx).bar(bars(data.values));
        chart.init();
        compare(chart.scale.steps, data.steps);
        compare(chart.scaleLabels, data.labels);
        chart.draw(1);
        verify(Fake.allFinite(ctx));
        for (var i = 0; i < data.labels.length; ++i)
            verify(Fake.findText(ctx, data.labels[i]) !== null, data.labels[i]);
    }

    function test_barTopLineIsTheTopOfTheScale() {
        var chart = new Bar.BarChart(Fake.canvas(600, 400), Fake.context()).bar(bars([34]));
        chart.init();
        chart.draw(1);
        var bar = chart.bars[0];
        fuzzyCompare(chart.xAxisY - bar.top, 34 / 40 * 4 * chart.hop - 0.25, 0.01);
        chart.draw(0.5);
        fuzzyCompare(chart.xAxisY - chart.bars[0].top, 0.5 * 34 / 40 * 4 * chart.hop - 0.25, 0.01);
    }

    function test_barLabelsTurn_data() {
        return [
            { tag: "fit", widest: 40, rotation: 0 },
            { tag: "60 pixels", widest: 60, rotation: 45 },
            { tag: "80 pixels", widest: 80, rotation: 90 }
        ];
    }
    function test_barLabelsTurn(data) {
        var values = [];
        for (var i = 0; i < 12; ++i)
            values.push(i + 1);
        var widthOf = function(text) { return text.charAt(0) === "L" ? data.widest : text.length * 7; };
        var chart = new Bar.BarChart(Fake.canvas(600, 400), Fake.context(widthOf)).bar(bars(values));
        chart.init();
        compare(chart.rotation, data.rotation);
    }

    function test_radarScale_data() {
        return [
            { tag: "0 to 20", values: [0, 20, 5], steps: 2, min: 0, labels: ["10", "20"] },
            { tag: "2 to 7", values: [2, 7, 4], steps: 5, min: 2, labels: ["3", "4", "5", "6", "7"] },
            // Above the step the scale ends at the next whole step: 34 lies inside the web.
            { tag: "2 to 34", values: [2, 34, 10], steps: 4, min: 0, labels: ["10", "20", "30", "40"] },
            { tag: "all zero", values: [0, 0, 0], steps: 1, min: 0, labels: ["1"] },
            { tag: "all five", values: [5, 5, 5], steps: 1, min: 4, labels: ["5"] }
        ];
    }
    function test_radarScale(data) {
        var ctx = Fake.context();
        var chart = new Radar.RadarChart(Fake.canvas(500, 500), ctx).radar(radarData(data.values));
        chart.init();
        compare(chart.scale.steps, data.steps);
        compare(chart.scale.graphMin, data.min);
        compare(chart.scaleLabels, data.labels);
        for (var i = 0; i < data.values.length; ++i)
            verify(chart.valueDistance(data.values[i]) <= chart.radius + 1e-9);
        chart.draw(1);
        verify(Fake.allFinite(ctx));
    }

    function test_radarValueOnTheScale() {
        var chart = new Radar.RadarChart(Fake.canvas(500, 500), Fake.context()).radar(radarData([2, 7, 4]));
        chart.init();
        compare(chart.valueDistance(2), 0); // the lowest value sits at the centre
        fuzzyCompare(chart.valueDistance(7), chart.radius, 1e-9);
        var chart34 = new Radar.RadarChart(Fake.canvas(500, 500), Fake.context()).radar(radarData([2, 34]));
        chart34.init();
        fuzzyCompare(chart34.valueDistance(34), 34 / 40 * chart34.radius, 1e-9);
    }

    function test_radarWithoutDatasetsDrawsNothing() {
        var ctx = Fake.context();
        var chart = new Radar.RadarChart(Fake.canvas(400, 400), ctx).radar({ "labels": ["A"], "datasets": [] });
        chart.init();
        chart.draw(1);
        compare(ctx.texts.length, 0);
    }

    function test_radarAxisLabelsAlign() {
        var ctx = Fake.context();
        var chart = new Radar.RadarChart(Fake.canvas(500, 500), ctx).radar(radarData([1, 2, 3, 4]));
        chart.init();
        chart.draw(1);
        compare(Fake.findText(ctx, "A0").align, "center");
        compare(Fake.findText(ctx, "A1").align, "left");
        compare(Fake.findText(ctx, "A2").align, "center");
        compare(Fake.findText(ctx, "A3").align, "right");
    }

    // The label straight up and the outer ring's value label under it do not
    // overlap (a text takes about 0.6 of its size each side of its middle),
    // and the label stays on the canvas; the financing radars have the
    // smallest fonts.
    function test_radarTopLabelClearsTheRingLabel_data() {
        return [
            { tag: "financing", options: { "pointLabelFontSize": 11, "scaleFontSize": 9 } },
            { tag: "tiny line", options: { "pointLabelFontSize": 14, "scaleFontSize": 11 } },
            { tag: "defaults", options: {} }
        ];
    }
    function test_radarTopLabelClearsTheRingLabel(data) {
        var ctx = Fake.context();
        var chart = new Radar.RadarChart(Fake.canvas(400, 300), ctx).radar(radarData([30000, 12000, 8000]), data.options);
        chart.init();
        chart.draw(1);
        var label = chart.options.pointLabelFontSize;
        var scale = chart.options.scaleFontSize;
        var top = Fake.findText(ctx, "A0");
        var ring = Fake.findText(ctx, chart.scaleLabels[chart.scaleLabels.length - 1]);
        verify(ring.y - top.y >= 0.6 * (label + scale), ring.y - top.y);
        verify(top.y - 0.6 * label >= 0, top.y);
    }

    function farmerData(points) {
        var data = { "datasets": points.concat([{ "x": 0, "y": 0, "name": "NoDrawing" }, { "x": 5, "y": 5, "name": "NoDrawing" }]),
                     "risks": [{ "x": [5], "y": [5] }, { "x": [0], "y": [0] }],
                     "risksFillColor": ["#3BDB33", "#FFFF00", "#FF3232"],
                     "verticalAxeNames": ["V1", "V2", "V3", "V4", "V5"],
                     "horizontalAxeNames": ["G1", "G2", "G3", "G4", "G5"],
                     "verticalAxeName": "Vraisemblance", "horizontalAxeName": "Gravité" };
        return data;
    }

    function test_farmerScaleRunsFrom0To5InFineSteps() {
        var ctx = Fake.context();
        var chart = new Farmer.FarmerChart(Fake.canvas(800, 600), ctx).farmer(farmerData([{ "x": 2.5, "y": 1.5, "name": "D1" }]));
        chart.init();
        compare(chart.scaleY.steps, 25);
        compare(chart.scaleX.steps, 25);
        compare(chart.scaleY.labels[0], "0.2");
        compare(chart.scaleY.labels[24], "5.0");
        compare(chart.zx, 1);
        compare(chart.zy, 1);
        var thick = [];
        for (var j = 1; j <= 25; ++j) {
            var text = chart.scaleY.labels[j - 1];
            if (chart.thickY[text] === true)
                thick.push(text);
        }
        compare(thick, ["1.0", "2.0", "3.0", "4.0", "5.0"]);
        chart.draw(1);
        verify(Fake.allFinite(ctx));
        // Band names: vertical ones centred in their band, horizontal ones end a tenth of a unit right of it.
        fuzzyCompare(Fake.findText(ctx, "V1").y, chart.B - chart.uy / 2, 1e-9);
        fuzzyCompare(Fake.findText(ctx, "V5").y, chart.B - 4.5 * chart.uy, 1e-9);
        fuzzyCompare(Fake.findText(ctx, "G3").x, chart.P + 2.5 * chart.ux + 0.1 * chart.ux, 1e-9);
    }

    function test_farmerHiddenPointIsRoundedAndNeverDrawn() {
        var data = farmerData([{ "x": 4.6, "y": 0.4, "name": "NoDrawing" }, { "x": 1, "y": 1, "name": "D1" }]);
        var ctx = Fake.context();
        var chart = new Farmer.FarmerChart(Fake.canvas(800, 600), ctx).farmer(data);
        chart.init();
        compare(data.datasets[0].x, 5);
        compare(data.datasets[0].y, 0);
        chart.draw(1);
        compare(chart.dots.length, 1);
        compare(chart.dots[0].point.name, "D1");
        var hidden = chart.position(5, 0);
        chart.detectCollision(hidden.x, hidden.y);
        compare(chart.highlighted, -1);
    }

    function test_farmerWithoutRangeStaysFinite() {
        var ctx = Fake.context();
        var chart = new Farmer.FarmerChart(Fake.canvas(800, 600), ctx).farmer({ "datasets": [{ "x": 2, "y": 2, "name": "A" }] });
        chart.init();
        chart.draw(1);
        verify(Fake.allFinite(ctx));
    }

    // A cost plot: its upper bound has the largest loss across and the largest
    // effort up, and the fine steps are a fifth of each. With efforts up to
    // 19.6 and losses up to 11.3 the steps across are 2.4: eight of them stop
    // at 19.2, so the scale takes a ninth and the last point stays on the plot.
    function test_farmerLineReachesTheLargestValue_data() {
        return [{ tag: "steps across do not divide the range", x: 19.6, y: 11.3, stepsX: 9, topX: 21.6 },
                { tag: "steps across divide it", x: 6, y: 6, stepsX: 5, topX: 6 }];
    }
    function test_farmerLineReachesTheLargestValue(data) {
        var bound = { "x": Math.ceil(data.y), "y": Math.ceil(data.x), "name": "NoDrawing" };
        var chartData = { "datasets": [{ "x": 2.1, "y": 3.4, "name": "D1" }, { "x": data.x, "y": data.y, "name": "D2" },
                                       { "x": 0, "y": 0, "name": "NoDrawing" }, bound] };
        var ctx = Fake.context();
        var chart = new Farmer.FarmerChart(Fake.canvas(800, 600), ctx).farmer(chartData, {
            "filldangers": false, "drawLineyx": true,
            "intraScaleStepValueX": bound.x / 5, "intraScaleStepValueY": bound.y / 5,
            "normalScaleStepValueX": bound.x / 10, "normalScaleStepValueY": bound.y / 10 });
        chart.init();
        compare(chart.scaleX.steps, data.stepsX);
        fuzzyCompare(chart.scaleX.top, data.topX, 1e-9);
        chart.draw(1);
        var last = chart.position(data.x, data.y);
        verify(last.x <= chart.P + chart.scaleX.steps * chart.hopX + 1e-9);
        verify(Fake.allFinite(ctx));
    }

    // The last value label across, turned upright on the plot's right edge,
    // stays whole on the canvas: "1.0" here.
    function test_farmerLineLastLabelAcrossStaysOnTheCanvas() {
        var chartData = { "datasets": [{ "x": 0.4, "y": 0.7, "name": "D1" },
                                       { "x": 0, "y": 0, "name": "NoDrawing" }, { "x": 1, "y": 1, "name": "NoDrawing" }] };
        var ctx = Fake.context();
        var canvas = Fake.canvas(600, 500);
        var chart = new Farmer.FarmerChart(canvas, ctx).farmer(chartData, {
            "filldangers": false, "drawLineyx": true, "scaleFontSize": 12,
            "intraScaleStepValueX": 0.2, "intraScaleStepValueY": 0.2,
            "normalScaleStepValueX": 0.1, "normalScaleStepValueY": 0.1 });
        chart.init();
        compare(chart.scaleX.labels[chart.scaleX.steps - 1], "1.0");
        var lastX = chart.P + chart.scaleX.steps * chart.hopX;
        verify(lastX + 0.6 * chart.options.scaleFontSize <= canvas.width, lastX);
    }

    function allocData(values) {
        return { "labels": values.map(function(v, i) { return "S" + i; }),
                 "datasets": [{ "fillColor": "#0000FF", "strokeColor": "#000", "highlightFillColor": "#F0F", "data": values }] };
    }

    function test_allocDecades() {
        var ctx = Fake.context();
        var chart = new Alloc.AllocChart(Fake.canvas(800, 500), ctx).alloc(allocData([0.5, 2.28e-5, 1e-3]));
        chart.init();
        compare(chart.steps, 6);
        compare(chart.lineLabel(1), "1E-5");
        compare(chart.lineLabel(6), "1E+0");
        chart.draw(1);
        var bar = chart.bars[0];
        fuzzyCompare((bar.bottom - bar.top) / chart.hop, 0.301, 0.001);
        fuzzyCompare((chart.bars[2].bottom - chart.bars[2].top) / chart.hop, 3, 1e-9);
        fuzzyCompare(chart.bars[2].bottom, chart.axisY - 3 * chart.hop + 0.5, 1e-9);
        verify(Fake.findText(ctx, "1E-5") !== null);
        verify(Fake.findText(ctx, "1E-6") === null);
    }

    function test_allocBarsGrowFromTheTopLine_data() {
        return [{ tag: "start", progress: 0, length: 0 }, { tag: "half", progress: 0.5, length: 1.5 },
                { tag: "end", progress: 1, length: 3 }];
    }
    function test_allocBarsGrowFromTheTopLine(data) {
        var ctx = Fake.context();
        var chart = new Alloc.AllocChart(Fake.canvas(800, 500), ctx).alloc(allocData([1e-3]));
        chart.init();
        chart.draw(data.progress);
        verify(Fake.allFinite(ctx));
        fuzzyCompare((chart.bars[0].bottom - chart.bars[0].top) / chart.hop, data.length, 1e-9);
    }

    function test_allocValueOffTheScaleHasNoBar_data() {
        return [{ tag: "zero", value: 0, text: "0.000e+0" }, { tag: "above one", value: 2, text: "2.000e+0" },
                { tag: "negative", value: -0.1, text: "-1.000e-1" }];
    }
    function test_allocValueOffTheScaleHasNoBar(data) {
        var canvas = Fake.canvas(800, 500);
        var ctx = Fake.context();
        var chart = new Alloc.AllocChart(canvas, ctx).alloc(allocData([1e-2, data.value]));
        chart.init();
        compare(chart.steps, 3);
        chart.draw(1);
        verify(Fake.allFinite(ctx));
        var off = chart.bars[1];
        compare(off.drawn, false);
        chart.detectCollision((off.left + off.right) / 2, off.top + 10);
        compare(chart.tooltip.text, data.text);
        compare(canvas.repaints, 1);
        chart.detectCollision(1, 1);
        compare(chart.tooltip, null);
        compare(chart.highlighted, -1);
    }
}
