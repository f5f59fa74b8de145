import QtQuick 2.4
import com.zyl.resultsExporter 1.0
import com.zyl.nav 1.0
import com.zyl.utilsqml 1.0
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// Frames a result page: a header with its export and back buttons over the page.
Item {
    id: root
    objectName: "containerResultats"
    property string resultatsType: ""
    property string qmlSourceFile: ""
    property alias resultsLoader: loader
    // The exporter that renders the pages; tests put their own in its place.
    property var exporter: resultsExporter
    property var chooser: null
    property var chooserComponent: Component { ZylFileTypeChooser { hasCsvExcel: false } }

    // Result type -> exporter slot; "combos" pages pass their two choices too.
    readonly property var exportSlots: ({
        "analyseGlobale1": { "slot": "analyseGlobale1Export" },
        "analyseGlobale3": { "slot": "analyseGlobale3Export" },
        "analyseGlobale4": { "slot": "analyseGlobale4Export" },
        "analyseGlobale5": { "slot": "analyseGlobale5Export" },
        "analyseDanger1": { "slot": "analyseDanger1Export" },
        "analyseDanger2": { "slot": "analyseDanger2Export" },
        "analyseDanger3": { "slot": "analyseDanger3Export" },
        "analyseDanger4": { "slot": "analyseDanger4Export" },
        "analyseFct1": { "slot": "analyseFct1Export" },
        "analyseFct2": { "slot": "analyseFct2Export" },
        "analyseFct3": { "slot": "analyseFct3Export" },
        "analyseFct4": { "slot": "analyseFct4Export" },
        "analyseCibleImpact1": { "slot": "analyseCibleImpact1Export" },
        "analyseCibleImpact2": { "slot": "analyseCibleImpact2Export" },
        "analyseCibleImpact3": { "slot": "analyseCibleImpact3Export" },
        "analyseCibleImpact4": { "slot": "analyseCibleImpact4Export" },
        "analyseFinancement1": { "slot": "analyseFinancement1Export", "combos": true },
        "analyseFinancement2": { "slot": "analyseFinancement2Export" },
        "analyseFinancement3": { "slot": "analyseFinancement3Export" },
        "analyseFinancement4": { "slot": "analyseFinancement4Export", "combos": true },
        "analyseFinancement5": { "slot": "analyseFinancement5Export", "combos": true },
        "analyseFinancement5bis": { "slot": "analyseFinancement5bisExport", "combos": true }
    })

    anchors.fill: parent

    function headerClicked(button) {
        if (button === "export")
            openChooser();
        else
            ZylNavController.setSideMenuItem(button);
    }

    function openChooser() {
        closeChooser();
        var host = root.parent && root.parent.parent ? root.parent.parent : root;
        chooser = chooserComponent.createObject(host);
        chooser.objectName = "resultsExportChooser";
        chooser.clicked.connect(function(url) { root.exportTo(url); });
    }

    function closeChooser() {
        if (chooser)
            chooser.destroy();
        chooser = null;
    }

    function comboValue(combo) {
        return (typeof combo === "object" && combo !== null) ? combo.currentIndex : Number(combo);
    }

    function warnNotWritten() {
        Modal.show(root, qsTr("Attention"), qsTr("Le graphique n'a pas pu être exporté."));
    }

    // Hands the chosen file to the exporter slot of this result type; false
    // when nothing will be exported, and then the page says so. The page is
    // rendered after the slot returns: a failure then comes by exportFinished.
    function exportTo(url) {
        closeChooser();
        var entry = exportSlots[resultatsType];
        if (!entry)
            return false;
        var path = utils.convertUrlToNativeFilePath(url);
        if (path === "") {
            Modal.show(root, qsTr("Information"), qsTr("Le fichier choisi n'est pas un fichier local : rien n'a été exporté."));
            return false;
        }
        var args = [path];
        if (entry.combos) {
            var page = loader.item;
            args.push(page ? comboValue(page.combobox1) : 0);
            args.push(page ? comboValue(page.combobox2) : 0);
        }
        var started = exporter[entry.slot].apply(exporter, args) === true;
        if (!started)
            warnNotWritten();
        return started;
    }

    ZylresultsExporter { id: resultsExporter }
    Connections {
        target: root.exporter
        ignoreUnknownSignals: true
        function onExportFinished(written, path) {
            if (!written)
                root.warnNotWritten();
        }
    }
    ZylUtilsQml { id: utils }

    ZylResultsHeader {
        id: header
        modelButton: ListModel {
            ListElement {
                idButtonDelegate: "export"
                imageDelegate: "qrc:/Components/images/qmlcomponents/images/icon-exporter.png"
                enabledDelegate: true
            }
            ListElement {
                idButtonDelegate: "step_4"
                imageDelegate: "qrc:/Components/images/qmlcomponents/images/icon-nav.png"
                enabledDelegate: true
            }
        }
        onClickedOnDelegate: root.headerClicked(button)
    }

    Loader {
        id: loader
        objectName: "resultsLoader"
        anchors.top: header.bottom
        anchors.topMargin: -1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: root.qmlSourceFile
    }
}
