import QtQuick 2.4
import QtTest 1.1
import "qrc:/Charts/zylcharts/qml"
import "qrc:/Charts/zylcharts/js/ZylCommonCharts.js" as Common

// With "disableAllAnimations" defined, as the results exporter defines it,
// the first paint already shows the complete chart.
Rectangle {
    id: scene
    width: 500
    height: 500
    color: "white"

    property var firstPaint: null

    ZylCharts {
        id: chart
        width: 400
        height: 400
        chartAnimated: true
        chartAnimationDuration: 5000
        chartType: Common.ChartType.PIE
        chartData: ({ "datasets": [{ "value": 1, "color": "#00FF00", "name": "C1" },
                                   { "value": 1, "color": "#FF0000", "name": "C3" }] })
        onPainted: if (scene.firstPaint === null) scene.firstPaint = { "progress": chartAnimationProgress, "built": !!chart.chart }
    }

    TestCase {
        name: "StillCharts"
        when: windowShown

        function test_firstPaintIsComplete() {
            verify(typeof disableAllAnimations !== "undefined");
            tryVerify(function() { return scene.firstPaint !== null; }, 3000);
            compare(scene.firstPaint.progress, 100);
            verify(scene.firstPaint.built);
            compare(chart.animationAllowed, false);
            waitForRendering(chart);
            var image = grabImage(chart);
            var c = chart.chart.centre;
            var r = chart.chart.radius;
            var left = image.pixel(Math.round(c.x - 0.85 * r), Math.round(c.y + 0.3 * r));
            verify(left.r > 0.9 && left.g < 0.1, "second half complete: " + left);
        }

        function test_repaintDrawsAtOnce() {
            chart.repaint();
            compare(chart.chartAnimationProgress, 100);
        }
    }
}
