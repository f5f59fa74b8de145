import QtQuick 2.4
import QtTest 1.1
import "qrc:/Charts/zylcharts/qml"
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common

// The charts as drawn: pixels probed where the colour is fixed, away from text.
Rectangle {
    id: scene
    width: 900
    height: 700
    color: "white"

    Component {
        id: chartComponent
        ZylCharts {
            width: 400
            height: 400
            chartAnimated: false
        }
    }

    TestCase {
        name: "ChartPixels"
        when: windowShown

        function near(pixel, hex) {
            var c = Qt.lighter(hex, 1.0);
            return Math.abs(pixel.r - c.r) < 0.1 && Math.abs(pixel.g - c.g) < 0.1 && Math.abs(pixel.b - c.b) < 0.1;
        }
        function expectColour(image, x, y, hex, what) {
            var pixel = image.pixel(Math.round(x), Math.round(y));
            verify(near(pixel, hex), what + " at " + Math.round(x) + "," + Math.round(y) + ": " + pixel + " instead of " + hex);
        }
        function expectNotColour(image, x, y, hex, what) {
            var pixel = image.pixel(Math.round(x), Math.round(y));
            verify(!near(pixel, hex), what + " at " + Math.round(x) + "," + Math.round(y) + " is " + hex);
        }

        function drawn(type, data, properties) {
            var props = properties || {};
            props.chartType = type;
            props.chartData = data;
            var chart = createTemporaryObject(chartComponent, scene, props);
            verify(chart !== null);
            tryVerify(function() { return chart.chart !== undefined && chart.chart !== null; }, 3000);
            tryCompare(chart, "chartAnimationProgress", 100);
            tryVerify(function() { return !!chart.chart; }, 3000);
            wait(50);
            return chart;
        }

        function pie(values) {
            var names = ["C1", "C2", "C3"];
            var colors = ["#00FF00", "#FFFF00", "#FF0000"];
            return { "datasets": values.map(function(v, i) { return { "value": v, "color": colors[i], "name": names[i] }; }) };
        }

        function test_pieSlicesOnTheirBisectors() {
            var chart = drawn(Common.ChartType.PIE, pie([8, 9, 8]));
            var image = grabImage(chart);
            var c = chart.chart.centre;
            var r = chart.chart.radius;
            var colors = ["#00FF00", "#FFFF00", "#FF0000"];
            for (var i = 0; i < 3; ++i) {
                var slice = chart.chart.slices[i];
                var middle = (slice.start + slice.end) / 2;
                expectColour(image, c.x + 0.85 * r * Math.cos(middle), c.y + 0.85 * r * Math.sin(middle), colors[i], "slice " + i);
            }
            // C1 turns clockwise from twelve o'clock: just right of the top is green, just left is red.
            expectColour(image, c.x + 0.3 * r, c.y - 0.85 * r, "#00FF00", "after twelve");
            expectColour(image, c.x - 0.3 * r, c.y - 0.85 * r, "#FF0000", "before twelve");
        }

        function test_pieOfOneValueIsAFullDisc() {
            var chart = drawn(Common.ChartType.PIE, pie([5, 0, 0]));
            var image = grabImage(chart);
            var c = chart.chart.centre;
            var r = chart.chart.radius;
            for (var a = 20; a < 360; a += 45) {
                var angle = a * Math.PI / 180;
                expectColour(image, c.x + 0.85 * r * Math.cos(angle), c.y + 0.85 * r * Math.sin(angle), "#00FF00", "angle " + a);
            }
            expectNotColour(image, 2, 2, "#00FF00", "corner");
        }

        function test_barEndsAtItsValue() {
            var chart = drawn(Common.ChartType.BAR, { "labels": ["A", "B"], "datasets": [
                { "fillColor": "#0000FF", "strokeColor": "#0000FF", "highlightFillColor": "#FF00FF", "data": [34, 10] }] });
            var bar = chart.chart;
            compare(bar.scale.steps, 4);
            var image = grabImage(chart);
            var x = (bar.bars[0].left + bar.bars[0].right) / 2;
            var top = bar.xAxisY - 34 / 40 * 4 * bar.hop;
            expectColour(image, x, top + 3, "#0000FF", "inside the bar");
            expectColour(image, x, bar.xAxisY - 3, "#0000FF", "bar foot");
            expectNotColour(image, x, top - 3, "#0000FF", "above the bar");
        }

        function kiviat() {
            var labels = ["D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8"];
            var fill = function(v) { return labels.map(function() { return v; }); };
            var set = function(data, colour) {
                return { "data": data, "fillColor": colour, "strokeColor": "rgba(180,180,180,1)", "strokeDashed": "false",
                         "pointStrokeColor": "rgba(180,180,180,1)", "highlightPointStrokeColor": "rgba(180,180,180,1)" };
            };
            return { "labels": labels, "datasets": [set(fill(0), "#ff3232"), set(fill(12), "#FFFF00"), set(fill(6), "#00FF00"),
                                                    set(fill("3.000"), "#0063C6"), set(fill("2.000"), "#969696"),
                                                    set(fill("1.000"), "#CCFFFF")] };
        }

        function test_kiviatZonesBetweenRings() {
            var chart = drawn(Common.ChartType.RADARFILLWITHPAINTBACKGROUND, kiviat());
            var radar = chart.chart;
            compare(radar.scaleLabels, ["5", "10", "15", "20", "25"]);
            var image = grabImage(chart);
            // Between two axes the polygon edges lie cos(22.5 degrees) nearer the centre.
            var angle = 22.5 * Math.PI / 180;
            var shrink = Math.cos(angle);
            var probe = function(value, colour, what) {
                var d = radar.valueDistance(value) * shrink;
                expectColour(image, radar.centre.x + d * Math.sin(angle), radar.centre.y - d * Math.cos(angle), colour, what);
            };
            probe(22.5, "#ff3232", "unacceptable, between rings 20 and 25");
            probe(8.5, "#FFFF00", "tolerable, between rings 5 and 10");
            probe(4.5, "#00FF00", "acceptable, inside ring 5");
            probe(2.5, "#0063C6", "largest risk");
        }

        // The default matrix, likelihood 5 first.
        readonly property var matrix: [[2, 2, 3, 3, 3], [1, 2, 2, 3, 3], [1, 2, 2, 3, 3], [1, 1, 2, 2, 3], [1, 1, 1, 1, 2]]
        function classOf(g, v) { return matrix[5 - v][g - 1]; }
        // Highest likelihood below the first cell of a class in column g (5 when none).
        function limit(g, cls) {
            for (var v = 1; v <= 5; ++v)
                if (classOf(g, v) === cls)
                    return v - 1;
            return 5;
        }
        function farmerMap() {
            var green = { "x": [], "y": [] };
            var red = { "x": [0], "y": [0] };
            for (var g = 1; g <= 5; ++g) {
                var a = 5 - limit(g, 2);
                var b = 5 - limit(g, 3);
                green.x.push(g - 1, g);
                green.y.push(a, a);
                red.x.push(g - 1, g);
                red.y.push(b, b);
            }
            green.x.push(5);
            green.y.push(5);
            return { "datasets": [{ "x": 2.5, "y": 1.5, "name": "D1" }, { "x": 0, "y": 0, "name": "NoDrawing" },
                                  { "x": 5, "y": 5, "name": "NoDrawing" }],
                     "risks": [green, red], "risksFillColor": ["#3BDB33", "#FFFF00", "#FF3232"],
                     "verticalAxeNames": ["V1", "V2", "V3", "V4", "V5"], "horizontalAxeNames": ["G1", "G2", "G3", "G4", "G5"],
                     "verticalAxeName": "Vraisemblance", "horizontalAxeName": "Gravité" };
        }

        function test_farmerZonesFollowTheMatrix() {
            var chart = drawn(Common.ChartType.FARMER, farmerMap(), { "width": 700, "height": 600 });
            var farmer = chart.chart;
            var image = grabImage(chart);
            var colours = { "1": "#3BDB33", "2": "#FFFF00", "3": "#FF3232" };
            for (var g = 1; g <= 5; ++g) {
                for (var v = 1; v <= 5; ++v) {
                    if (g === 3 && v === 2)
                        continue; // the dot and its name
                    var at = farmer.position(g - 0.5, v - 0.5);
                    expectColour(image, at.x, at.y, colours[classOf(g, v)], "G" + g + " V" + v);
                }
            }
            var dot = farmer.position(2.5, 1.5);
            expectColour(image, dot.x, dot.y, "#000000", "dot");
        }

        // Forty named dots, many names over one another and over the grid.
        function crowdedFarmer() {
            var map = farmerMap();
            var points = [];
            for (var i = 0; i < 40; ++i)
                points.push({ "x": (i * 7 % 50) / 10, "y": (i * 13 % 50) / 10, "name": "Category " + i });
            map.datasets = points.concat(map.datasets.slice(1));
            return map;
        }
        function paintedAgain(chart) {
            var before = paints.count;
            paints.target = chart;
            chart.requestPaint();
            tryVerify(function() { return paints.count > before; }, 3000);
        }
        SignalSpy { id: paints; signalName: "painted" }

        // Thirty labels too wide for their groups: turned, over decade or value lines.
        function manyLabels(values) {
            var labels = [];
            var data = [];
            for (var i = 0; i < 30; ++i) {
                labels.push("Scenario " + i);
                data.push(values(i));
            }
            return { "labels": labels, "datasets": [
                { "fillColor": "#0000FF", "strokeColor": "#000080", "highlightFillColor": "#FF00FF", "data": data }] };
        }

        function test_keptLayerDrawsTheSame_data() {
            var T = Common.ChartType;
            return [{ tag: "FARMER", type: T.FARMER, layer: "farmer", data: crowdedFarmer() },
                    { tag: "FARMER, the pointer on another dot", type: T.FARMER, layer: "farmer", data: crowdedFarmer(),
                      pointer: true },
                    { tag: "FARMERLINE", type: T.FARMERLINE, layer: "farmer", data: crowdedFarmer() },
                    { tag: "FARMER, a size between pixels", type: T.FARMER, layer: "farmer", data: crowdedFarmer(),
                      width: 650.5, height: 550.5 },
                    { tag: "BAR", type: T.BAR, layer: "bar", data: manyLabels(function(i) { return i * 1.5; }) },
                    { tag: "ALLOC", type: T.ALLOC, layer: "alloc",
                      data: manyLabels(function(i) { return Math.pow(10, -i / 6); }) }];
        }
        // The chart as kept between the animation steps and the chart drawn in full.
        function test_keptLayerDrawsTheSame(data) {
            var chart = drawn(data.type, data.data, { "width": data.width || 700, "height": data.height || 600 });
            verify(chart.chartLayers[data.layer] !== undefined);
            paintedAgain(chart);
            if (data.layer === "farmer")
                compare(chart.chart.dots.length, 40); // hit-testing still knows every dot
            if (data.pointer) {
                // A layer kept while one dot was lit, then the pointer moves to another dot
                // (a lit dot hides under its own tooltip).
                var farmer = chart.chart;
                farmer.detectCollision(farmer.dots[5].x, farmer.dots[5].y);
                chart.chartLayers = {};
                paintedAgain(chart);
                farmer.detectCollision(farmer.dots[12].x, farmer.dots[12].y);
                paintedAgain(chart);
            }
            var kept = grabImage(chart);
            chart.chartLayers = null;
            paintedAgain(chart);
            var full = grabImage(chart);
            // Blending the layer as a whole may round a channel differently by a step or two.
            for (var y = 0; y < full.height; ++y) {
                for (var x = 0; x < full.width; ++x) {
                    var a = kept.pixel(x, y);
                    var b = full.pixel(x, y);
                    if (Math.abs(a.r - b.r) > 0.01 || Math.abs(a.g - b.g) > 0.01 || Math.abs(a.b - b.b) > 0.01)
                        fail("the picture from the kept layer differs at " + x + "," + y + ": " + a + " instead of " + b);
                }
            }
        }

        function test_allocBarEndsOnItsDecadeLine() {
            var chart = drawn(Common.ChartType.ALLOC, { "labels": ["S1", "S2"], "datasets": [
                { "fillColor": "#0000FF", "strokeColor": "#0000FF", "highlightFillColor": "#FF00FF", "data": [1e-3, 0.5] }] },
                { "width": 600, "height": 500 });
            var alloc = chart.chart;
            compare(alloc.steps, 4);
            var image = grabImage(chart);
            var x = (alloc.bars[0].left + alloc.bars[0].right) / 2;
            var thirdLine = alloc.axisY - 1 * alloc.hop; // lines count up from the lowest, "1E-3"
            expectColour(image, x, thirdLine - 3, "#0000FF", "bar end");
            expectNotColour(image, x, thirdLine + 4, "#0000FF", "below the third decade");
            expectColour(image, x, alloc.topLine + 4, "#0000FF", "bar top");
        }

        function test_firstStepDrawsNothingOfTheData() {
            var chart = createTemporaryObject(chartComponent, scene, {
                "chartAnimated": true, "chartAnimationDuration": 600000, "chartType": Common.ChartType.ALLOC,
                "chartData": { "labels": ["S1"], "datasets": [{ "fillColor": "#0000FF", "strokeColor": "#0000FF",
                                                                 "highlightFillColor": "#F0F", "data": [1e-3] }] } });
            tryVerify(function() { return chart.chart !== undefined && chart.chart !== null; }, 3000);
            wait(50);
            compare(chart.chartAnimationProgress, 0);
            var alloc = chart.chart;
            var image = grabImage(chart);
            var x = (alloc.bars[0].left + alloc.bars[0].right) / 2;
            expectNotColour(image, x, alloc.topLine + 6, "#0000FF", "no bar at the start");
            expectNotColour(image, x, alloc.axisY - alloc.hop - 3, "#0000FF", "no bar at the start");
        }

        function test_unknownTypeDrawsNothing() {
            var chart = createTemporaryObject(chartComponent, scene, { "chartType": 0, "chartData": pie([1, 2, 3]) });
            wait(200);
            verify(!chart.chart);
            var image = grabImage(chart);
            expectNotColour(image, 200, 200, "#00FF00", "centre");
        }

        function test_resizeReplaysTheAnimation() {
            var chart = createTemporaryObject(chartComponent, scene, {
                "chartAnimated": true, "chartAnimationDuration": 200, "chartType": Common.ChartType.PIE, "chartData": pie([1, 1, 1]) });
            tryCompare(chart, "chartAnimationProgress", 100, 3000);
            tryVerify(function() { return !!chart.chart; }, 3000);
            chart.width = 300;
            verify(chart.chartAnimationProgress < 100);
            tryCompare(chart, "chartAnimationProgress", 100, 3000);
            tryVerify(function() { return !!chart.chart; }, 3000);
            compare(chart.chart.radius, 145);
        }

        function test_smallCanvasPaintsNothing() {
            var tiny = createTemporaryObject(chartComponent, scene, { "width": 5, "height": 5, "chartType": Common.ChartType.PIE, "chartData": pie([1, 1, 1]) });
            var flat = createTemporaryObject(chartComponent, scene, { "width": 300, "height": 5, "chartType": Common.ChartType.PIE, "chartData": pie([1, 1, 1]) });
            tryVerify(function() { return !!flat.chart; }, 3000);
            wait(100);
            verify(!tiny.chart);
        }

        function findModal(item) {
            if (item.objectName === "modal")
                return item;
            for (var i = 0; i < item.children.length; ++i) {
                var found = findModal(item.children[i]);
                if (found)
                    return found;
            }
            return null;
        }

        function test_exportWritesThePicture() {
            var chart = drawn(Common.ChartType.PIE, pie([8, 9, 8]));
            var url = "file:///tmp/zyl-chart-export-" + Date.now() + ".png";
            verify(chart.exportPicture(url));
            var image = createTemporaryQmlObject('import QtQuick 2.4; Image { cache: false }', scene);
            image.source = url;
            tryCompare(image, "status", Image.Ready);
            compare(image.sourceSize.width, 400);
        }

        function test_exportFailureIsSaid_data() {
            return [{ tag: "not a local file", url: "http://example.com/chart.png" },
                    { tag: "unwritable folder", url: "file:///nonexistent-folder/chart.png" },
                    { tag: "unknown format", url: "file:///tmp/zyl-chart-export.unknown" }];
        }
        function test_exportFailureIsSaid(data) {
            var chart = drawn(Common.ChartType.PIE, pie([8, 9, 8]));
            verify(!chart.exportPicture(data.url));
            var top = chart.topItem();
            var modal = findModal(top);
            verify(modal !== null);
            verify(modal.content.length > 0);
            modal.answerClose();
        }
    }
}
