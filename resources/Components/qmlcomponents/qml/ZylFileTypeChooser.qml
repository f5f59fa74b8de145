import QtQuick 2.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1
import com.zyl.utilsqml 1.0
import "qrc:/settings.js" as ZYLSETTINGS

// Asks for an export format and a file, and emits clicked with the chosen
// file's URL, given the format's extension when the typed name has none; the
// page destroys it after the export. Without hasCsvExcel only pictures and
// PDF are offered.
ZylPopupFixedWindow {
    id: root
    property bool hasCsvExcel: true
    signal clicked(string type)

    readonly property string exportIcon: "qrc:/Components/images/qmlcomponents/images/icon-exporter.png"

    title: qsTr("Exporter")
    widthContent: 300
    heightContent: 250

    function openDialog(filter) {
        fileDialog.nameFilters = [filter];
        fileDialog.open();
    }
    function filterOf(suffix) {
        return suffix + "(*" + suffix + ")";
    }

    FileDialog {
        id: fileDialog
        objectName: "exportFileDialog"
        title: qsTr("Fichier d'export")
        selectMultiple: false
        selectExisting: false
        selectFolder: false
        nameFilters: [".csv ';'(*.csv)"]
        onAccepted: root.clicked(utils.withFilterSuffix(fileUrl.toString(), nameFilters[0]))
    }
    ZylUtilsQml { id: utils }

    contentRect: GridLayout {
        anchors.fill: parent
        anchors.margins: 10
        rows: 4
        flow: GridLayout.TopToBottom

        // Column 1: the kinds, as plain labels.
        Repeater {
            model: ["Image", "PDF", "Excel", "CSV"]
            Text {
                objectName: "label" + modelData
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: ZYLSETTINGS.constants.colors.grey80
                Layout.preferredWidth: 50
                Layout.maximumWidth: 80
            }
        }

        // Column 2: the choices.
        ZylCombobox {
            id: imageType
            objectName: "imageType"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 30
            model: [".png", ".jpg", ".svg", ".bmp", ".tiff", ".ps"]
        }
        ZylButton {
            objectName: "pdfButton"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 30
            imageSource: root.exportIcon
            tooltipText: qsTr("Exporter en PDF")
            onClicked: root.openDialog(".pdf (*.pdf)")
        }
        ZylCombobox {
            id: excelType
            objectName: "excelType"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 30
            enabled: root.hasCsvExcel
            model: [".xls", ".xlsx"]
        }
        ZylButton {
            objectName: "csvButton"
            Layout.preferredWidth: 150
            Layout.preferredHeight: 30
            enabled: root.hasCsvExcel
            imageSource: root.exportIcon
            tooltipText: "Exporter en CSV"
            onClicked: root.openDialog(".csv (*.csv)")
        }

        // Column 3: the buttons of the two drop-downs.
        ZylButton {
            objectName: "imageButton"
            Layout.preferredWidth: 50
            Layout.preferredHeight: 30
            imageSource: root.exportIcon
            tooltipText: qsTr("Exporter au format ") + imageType.currentText
            onClicked: root.openDialog(root.filterOf(imageType.currentText))
        }
        Item { Layout.preferredWidth: 50; Layout.preferredHeight: 30 }
        ZylButton {
            objectName: "excelButton"
            Layout.preferredWidth: 50
            Layout.preferredHeight: 30
            enabled: root.hasCsvExcel
            imageSource: root.exportIcon
            tooltipText: qsTr("Exporter au format ") + excelType.currentText
            onClicked: root.openDialog(root.filterOf(excelType.currentText))
        }
        Item { Layout.preferredWidth: 50; Layout.preferredHeight: 30 }
    }
}
