import QtQuick 2.4
import QtTest 1.1
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common
import "qrc:/Charts/zylcharts/js/ZylPieChart.js" as Pie
import "qrc:/Charts/zylcharts/js/ZylBarChart.js" as Bar
import "qrc:/Charts/zylcharts/js/ZylRadarChart.js" as Radar
import "qrc:/Charts/zylcharts/js/ZylFarmerChart.js" as Farmer
import "FakeCanvas.js" as Fake

// What the charts write: pie labels, tooltips, templates, merged options.
TestCase {
    name: "ChartTexts"

    function pieData(values) {
        var names = ["C1", "C2", "C3"];
        var colors = ["#00FF00", "#FFFF00", "#FF0000"];
        return { "datasets": values.map(function(v, i) { return { "value": v, "color": colors[i], "name": names[i] }; }) };
    }

    function test_pieLabels_data() {
        return [
            { tag: "8/9/8", values: [8, 9, 8], labels: ["C1: 32 %", "C2: 36 %", "C3: 32 %"], sweeps: [115.2, 129.6, 115.2] },
            { tag: "5/0/0", values: [5, 0, 0], labels: ["C1: 100 %", "C2: 0 %", "C3: 0 %"], sweeps: [360, 0, 0] },
            { tag: "halves up", values: [1, 7], labels: ["C1: 13 %", "C2: 88 %"], sweeps: [45, 315] }
        ];
    }
    function test_pieLabels(data) {
        var ctx = Fake.context();
        var chart = new Pie.PieChart(Fake.canvas(400, 400), ctx).pie(pieData(data.values));
        chart.init();
        chart.draw(1);
        compare(Fake.textsOf(ctx), data.labels);
        for (var i = 0; i < data.sweeps.length; ++i) {
            fuzzyCompare((chart.slices[i].end - chart.slices[i].start) * 180 / Math.PI, data.sweeps[i], 1e-9);
        }
        fuzzyCompare(chart.slices[0].start, -Math.PI / 2, 1e-12);
    }

    function test_pieLabelsSitHalfTheRadiusOut() {
        var ctx = Fake.context();
        var chart = new Pie.PieChart(Fake.canvas(400, 400), ctx).pie(pieData([5, 0, 0]));
        chart.init();
        chart.draw(1);
        var full = ctx.texts[0];
        var w = "C1: 100".length * 7;
        fuzzyCompare(full.x, 200 - w / 2, 1e-9);               // straight below the centre
        fuzzyCompare(full.y, 200 + chart.radius / 2 + 5, 1e-9);
        compare(ctx.texts[1].y, ctx.texts[2].y);               // the empty slices on top of each other
        fuzzyCompare(ctx.texts[1].y, 200 - chart.radius / 2 + 5, 1e-9);
    }

    function test_pieOfZeroTotalDrawsNothing() {
        var ctx = Fake.context();
        var chart = new Pie.PieChart(Fake.canvas(400, 400), ctx).pie(pieData([0, 0, 0]));
        chart.init();
        chart.draw(1);
        compare(ctx.texts.length, 0);
        compare(ctx.points.length, 0);
    }

    function test_tooltipText_data() {
        return [
            { tag: "bar count 0", kind: "bar", value: 0, text: "0.000" },
            { tag: "bar count 5", kind: "bar", value: 5, text: "5" },
            { tag: "bar decimal", kind: "bar", value: 2.5, text: "2.500" },
            { tag: "bar large", kind: "bar", value: 123456, text: "123500.000" },
            { tag: "radar Kiviat text", kind: "radar", value: "12.000", text: "12.00" },
            { tag: "radar mean", kind: "radar", value: "7.333", text: "7.33" },
            { tag: "radar count", kind: "radar", value: 5, text: "5" },
            { tag: "radar rounded first", kind: "radar", value: "7.336", text: "7.34" }
        ];
    }
    function test_tooltipText(data) {
        var chart = data.kind === "bar" ? new Bar.BarChart(Fake.canvas(400, 300), Fake.context()).bar({ "labels": [], "datasets": [] })
                                        : new Radar.RadarChart(Fake.canvas(400, 300), Fake.context()).radar({ "labels": [], "datasets": [] });
        compare(chart.tooltipText(data.value), data.text);
    }

    function test_hoverHighlightsThenClears() {
        var canvas = Fake.canvas(600, 400);
        var chart = new Bar.BarChart(canvas, Fake.context()).bar({ "labels": ["A", "B"], "datasets": [
            { "fillColor": "#00F", "strokeColor": "#000", "highlightFillColor": "#F0F", "data": [3, 7] }] });
        chart.init();
        chart.draw(1);
        var second = chart.bars[1];
        chart.detectCollision(second.left, second.bottom); // edges count
        compare(chart.highlighted, 1);
        compare(chart.tooltip.text, "7");
        compare(chart.tooltip.x, (second.left + second.right) / 2);
        chart.detectCollision(second.right + 1, second.top - 1);
        compare(chart.highlighted, -1);
        compare(chart.tooltip, null);
        compare(canvas.repaints, 2);
    }

    function test_farmerTooltipShortensLongNames() {
        var words = "Perte de confinement de la colonne de distillation avec feu de nappe et effets dominos";
        var data = { "datasets": [{ "x": 1, "y": 1, "name": "D1", "completeName": words },
                                  { "x": 0, "y": 0, "name": "NoDrawing" }, { "x": 5, "y": 5, "name": "NoDrawing" }],
                     "verticalAxeNames": ["V1", "V2", "V3", "V4", "V5"], "horizontalAxeNames": ["G1", "G2", "G3", "G4", "G5"] };
        var ctx = Fake.context();
        var chart = new Farmer.FarmerChart(Fake.canvas(800, 600), ctx).farmer(data);
        chart.init();
        chart.draw(1);
        chart.detectCollision(chart.dots[0].x + 2, chart.dots[0].y);
        var text = chart.tooltip.text;
        verify(text.length < words.length);
        verify(text.substring(text.length - 3) === "...", text);
        verify(words.indexOf(text.substring(0, text.length - 3)) === 0);
        verify(text.length * 7 < 300 + 21);
        compare(chart.tooltip.font, "bold " + 0.6 * 14 + "pt sans-serif");
        compare(Fake.findText(ctx, "D1").text, "D1"); // the dot label is never shortened
        var brief = chart.tooltipLayout("Court");
        compare(brief.text, "Court");
        compare(brief.font, "bold 14pt sans-serif");
    }

    function test_templateIsPlainReplacement() {
        compare(Common.fillTemplate("<%=value%>", "12"), "12");
        compare(Common.fillTemplate("<%=value%> %", "5"), "5 %");
        compare(Common.fillTemplate("x<%=value%>y<%=value%>", "1"), "x1y1");
        // A code-like template or value stays text.
        compare(Common.fillTemplate("<%=value%>');console.log('x", "1"), "1');console.log('x");
        compare(Common.fillTemplate("<%=value%>", "<%=value%>"), "<%=value%>");
    }

    function test_optionsReplaceDefaultsKeyByKey() {
        var merged = Common.mergeOptions({ "a": 1, "b": 2 }, { "b": 3, "c": 4 });
        compare(merged, { "a": 1, "b": 3, "c": 4 });
        var defaults = { "a": 1 };
        var copy = Common.mergeOptions(defaults);
        copy.a = 2;
        compare(defaults.a, 1);
        var pie = new Pie.PieChart(Fake.canvas(100, 100), Fake.context()).pie(null, { "tooltipFontSize": 20 });
        compare(pie.options.tooltipFontSize, 20);
        compare(pie.options.segmentStrokeColor, "#fff");
    }
}
