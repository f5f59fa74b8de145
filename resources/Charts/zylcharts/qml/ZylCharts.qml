import QtQuick 2.4
import QtQml 2.12
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import com.zyl.utilsqml 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal
import "../js/ZylCommonCharts.js" as Common
import "../js/ZylPieChart.js" as Pie
import "../js/ZylBarChart.js" as Bar
import "../js/ZylRadarChart.js" as Radar
import "../js/ZylFarmerChart.js" as Farmer
import "../js/ZylAllocChart.js" as Alloc

// Draws a chart data map with the chart kind of chartType: every animation
// step builds a fresh chart object from chartData and draws it at that progress.
Canvas {
    id: canvas
    property var chart
    property var chartData
    property int chartType: 0
    property bool chartAnimated: true
    property alias chartAnimationEasing: animation.easing.type
    property alias chartAnimationDuration: animation.duration
    property int chartAnimationProgress: 0
    readonly property bool animationAllowed: typeof disableAllAnimations === "undefined" && chartAnimated
    // Set while the paint handler itself completes the progress: the chart it
    // is drawing stays.
    property bool completingProgress: false
    // Pictures that the chart scripts keep from one animation step to the
    // next: the parts of a chart that the progress does not move.
    property var chartLayers: ({})

    // Its traces stay off until the category is enabled.
    LoggingCategory { id: traces; name: "quorvane.charts"; defaultLogLevel: LoggingCategory.Info }

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    function repaint() {
        if (animationAllowed) {
            animation.stop();
            chartAnimationProgress = 0;
            animation.start();
        } else {
            chartAnimationProgress = 100;
            requestPaint();
        }
    }

    function redraw() {
        if (width < 10 && height < 10)
            return;
        chart = null;
        repaint();
    }

    function radarOptions(labelSize, scaleSize) {
        return { "pointDot": true, "pointDotRadius": 1, "pointDotStrokeWidth": 3, "datasetStroke": true,
                 "datasetStrokeWidth": 1, "scaleOverlay": true, "tooltipFontSize": dp(12),
                 "pointLabelFontSize": dp(labelSize), "scaleFontSize": dp(scaleSize) };
    }

    function radarFillOptions() {
        return { "pointDot": true, "pointDotRadius": 1, "pointDotStrokeWidth": 2, "datasetStroke": true,
                 "datasetStrokeWidth": 0.5, "datasetFill": true, "scaleOverlay": true, "tooltipFontSize": dp(12),
                 "pointLabelFontSize": dp(14), "scaleFontSize": dp(11) };
    }

    function farmerOptions() {
        return { "tooltipFontSize": dp(14), "axeNameFontSize": dp(15), "axeNamesFontSize": dp(13),
                 "scaleFontSize": dp(12), "pointsFontSize": dp(14) };
    }

    // The chart object of chartType on the given context, or null for an unknown type.
    function buildChart(ctx) {
        var T = Common.ChartType;
        switch (chartType) {
        case T.BAR:
            return new Bar.BarChart(canvas, ctx).bar(chartData, { "tooltipFontSize": dp(12), "scaleFontSize": dp(13) });
        case T.PIE:
            return new Pie.PieChart(canvas, ctx).pie(chartData, { "tooltipFontSize": dp(11), "scaleFontSize": dp(13) });
        case T.RADAR:
            return new Radar.RadarChart(canvas, ctx).radar(chartData);
        case T.RADARTINYLINE:
            return new Radar.RadarChart(canvas, ctx).radar(chartData, radarOptions(14, 11));
        case T.RADARTINYLINEFIN1:
        case T.RADARTINYLINEFIN2:
            return new Radar.RadarChart(canvas, ctx).radar(chartData, radarOptions(11, 9));
        case T.RADARFILL:
            return new Radar.RadarChart(canvas, ctx).radar(chartData, radarFillOptions());
        case T.RADARFILLWITHPAINTBACKGROUND:
            var options = radarFillOptions();
            options.paintBackgroundWithFirstDataColor = true;
            options.scaleSteps = 5;
            options.scaleStepWidth = 5;
            options.scaleStartValue = 0;
            options.scaleOverride = true;
            return new Radar.RadarChart(canvas, ctx).radar(chartData, options);
        case T.FARMER:
            return new Farmer.FarmerChart(canvas, ctx).farmer(chartData, farmerOptions());
        case T.FARMERLINE:
            var line = farmerOptions();
            var points = chartData.datasets || [];
            var max = points.length > 0 ? points[points.length - 1] : { "x": 5, "y": 5 };
            line.filldangers = false;
            line.drawLineyx = true;
            line.lineyxWidth = 2;
            line.lineyxColor = "#FF7536";
            line.highlightedPointFillColor = "#C1C1C1";
            line.intraScaleStepValueX = max.x / 5;
            line.intraScaleStepValueY = max.y / 5;
            line.normalScaleStepValueX = max.x / 10;
            line.normalScaleStepValueY = max.y / 10;
            return new Farmer.FarmerChart(canvas, ctx).farmer(chartData, line);
        case T.ALLOC:
            return new Alloc.AllocChart(canvas, ctx).alloc(chartData, { "tooltipFontSize": dp(11), "scaleFontSize": dp(13) });
        }
        console.log(traces, "Aucun graph que je connaisse dans le code désolé");
        return null;
    }

    // The window-wide item that messages cover.
    function topItem() {
        var item = canvas;
        while (item.parent)
            item = item.parent;
        return item;
    }

    // Writes the picture as drawn; a file that cannot be written is said, never silent.
    function exportPicture(url) {
        var path = utils.convertUrlToNativeFilePath(url);
        if (path === "") {
            Modal.show(topItem(), qsTr("Information"),
                       qsTr("Le graphique n'a pas été exporté : le fichier choisi n'est pas un fichier local."));
            return false;
        }
        if (!canvas.save(path)) {
            Modal.show(topItem(), qsTr("Information"),
                       qsTr("Le graphique n'a pas pu être enregistré dans le fichier ") + path);
            return false;
        }
        return true;
    }

    function openExportMenu() {
        exportMenu.popup();
    }

    onPaint: {
        if (height < 10 && width < 10)
            return;
        var ctx = getContext("2d");
        if (!chart && chartData) {
            chart = buildChart(ctx);
            if (chart) {
                chart.init();
                if (animationAllowed) {
                    animation.start();
                } else if (chartAnimationProgress !== 100) {
                    completingProgress = true;
                    chartAnimationProgress = 100;
                    completingProgress = false;
                }
            }
        }
        if (chart)
            chart.draw(chartAnimationProgress / 100);
        else
            ctx.clearRect(0, 0, width, height);
    }

    onChartAnimationProgressChanged: {
        if (completingProgress)
            return;
        chart = undefined;
        requestPaint();
    }

    function sizeChanged() {
        if (height < 10)
            return;
        if (chart) {
            chart.init();
            repaint();
        }
    }
    onWidthChanged: sizeChanged()
    onHeightChanged: sizeChanged()

    PropertyAnimation {
        id: animation
        target: canvas
        property: "chartAnimationProgress"
        to: 100
        duration: 500
        easing.type: Easing.Linear
    }

    ZylUtilsQml { id: utils }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: canvas.openExportMenu()
    }

    Menu {
        id: exportMenu
        title: qsTr("Exporter")
        MenuItem {
            text: qsTr("Exporter le graphique")
            onTriggered: saveDialog.open()
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "chartExportDialog"
        title: qsTr("Exporter le graphique")
        nameFilters: ["Image files (*.jpg *.png)"]
        selectExisting: false
        selectMultiple: false
        onAccepted: canvas.exportPicture(utils.withFilterSuffix(fileUrl.toString(), nameFilters[0]))
    }
}
