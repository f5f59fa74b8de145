import QtQuick 2.4
import com.zyl.project 1.0
import com.zyl.nav 1.0
import com.zyl.resultsExporter 1.0
import com.zyl.utilsqml 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// The safety allocation per system, with its export and the button that
// raises the allocation sheet.
Rectangle {
    id: root
    objectName: "allocation"
    property alias chartPage: chartPage
    // The exporter that renders the chart page; tests put their own in its place.
    property var exporter: resultsExporter
    property var chooser: null
    // The exporter writes pictures and PDF only.
    property var chooserComponent: Component { ZylFileTypeChooser { hasCsvExcel: false } }

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function headerClicked(button) {
        if (button === "export")
            openChooser();
        else
            ZylNavController.setSideMenuItem(button);
    }
    function openChooser() {
        closeChooser();
        chooser = chooserComponent.createObject(root);
        chooser.objectName = "allocationExportChooser";
        chooser.clicked.connect(function(url) { root.exportTo(url); });
    }
    function closeChooser() {
        if (chooser)
            chooser.destroy();
        chooser = null;
    }
    function warnNotWritten() {
        Modal.show(root, qsTr("Attention"), qsTr("Le graphique n'a pas pu être exporté."));
    }
    // Renders the chart page of the chosen system to the file; the message
    // comes once the file is written (exportFinished).
    function exportTo(url) {
        closeChooser();
        var path = utils.convertUrlToNativeFilePath(url);
        if (path === "") {
            Modal.show(root, qsTr("Information"), qsTr("Le fichier choisi n'est pas un fichier local : rien n'a été exporté."));
            return false;
        }
        var started = exporter.allocSecuriteExport(path, String(chartPage.modelType)) === true;
        if (!started)
            warnNotWritten();
        return started;
    }

    color: "#141414"
    anchors.fill: parent

    ZylresultsExporter { id: resultsExporter }
    Connections {
        target: root.exporter
        ignoreUnknownSignals: true
        function onExportFinished(written, path) {
            if (written)
                Modal.show(root, qsTr("Information"), qsTr("Le graphique a été exporté avec succès"));
            else
                root.warnNotWritten();
        }
    }
    ZylUtilsQml { id: utils }

    ZylInternalWindow {
        id: window
        anchors.fill: parent
        anchors.topMargin: root.dp(15)
        anchors.leftMargin: root.dp(20)
        anchors.rightMargin: root.dp(20)
        anchors.bottomMargin: root.dp(20)
        titleInternalWindow: qsTr("Allocations de Sécurité")
        modelButton: [{ "idButtonDelegate": "export",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-exporter.png",
                        "tooltipDelegate": qsTr("Exporter"), "enabledDelegate": true },
                      { "idButtonDelegate": "step_4",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": "", "enabledDelegate": true }]
        onClickedOnDelegate: root.headerClicked(button)

        ZylAllocationChart {
            id: chartPage
            anchors.fill: parent
        }
    }

    // In line with the title bar's buttons, which sit in the middle of its dp(40).
    ZylButton {
        objectName: "tableButton"
        anchors.verticalCenter: window.top
        anchors.verticalCenterOffset: root.dp(20)
        anchors.right: parent.right
        anchors.rightMargin: root.dp(100)
        width: root.dp(25)
        height: root.dp(25)
        imageSource: "qrc:/Components/images/qmlcomponents/images/icon-tableau.png"
        tooltipText: qsTr("Tableau des allocations quantitatives de sécurité")
        tooltipPosition: "down"
        onClicked: ZylProjectController.openResultAllocations()
    }
}
