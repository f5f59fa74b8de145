import QtQuick 2.4
import QtQuick.Dialogs 1.2
import "qrc:/settings.js" as ZYLSETTINGS

// Asks for an export format and a file; the page destroys it after the export.
ZylPopupFixedWindow {
    id: root
    property bool hasCsvExcel: true
    signal clicked(string type)

    title: qsTr("Exporter")
    widthContent: 300
    heightContent: 250

    function openDialog(filter) {
        fileDialog.nameFilters = [filter];
        fileDialog.open();
    }

    FileDialog {
        id: fileDialog
        objectName: "exportFileDialog"
        title: qsTr("Fichier d'export")
        selectMultiple: false
        selectExisting: false
        onAccepted: root.clicked(fileUrl.toString())
    }

    Column {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 12
        Row {
            spacing: 10
            height: 25
            Text { width: 60; text: qsTr("Image"); font.pixelSize: 14; color: ZYLSETTINGS.constants.colors.grey80; anchors.verticalCenter: parent.verticalCenter }
            ZylCombobox {
                id: imageType
                objectName: "imageType"
                width: 100
                model: [".png", ".jpg", ".svg", ".bmp", ".tiff", ".ps"]
            }
            ZylButton {
                objectName: "imageButton"
                width: 25; height: 25
                imageSource: "qrc:/Components/images/qmlcomponents/images/icon-exporter.png"
                tooltipText: qsTr("Exporter au format ") + imageType.currentText
                onClicked: root.openDialog(imageType.currentText + "(*" + imageType.currentText + ")")
            }
        }
        Row {
            spacing: 10
            height: 25
            Text { width: 170; text: qsTr("PDF"); font.pixelSize: 14; color: ZYLSETTINGS.constants.colors.grey80; anchors.verticalCenter: parent.verticalCenter }
            ZylButton {
                objectName: "pdfButton"
                width: 25; height: 25
                imageSource: "qrc:/Components/images/qmlcomponents/images/icon-exporter.png"
                tooltipText: qsTr("Exporter en PDF")
                onClicked: root.openDialog(".pdf (*.pdf)")
            }
        }
        Row {
            spacing: 10
            height: 25
            Text { width: 60; text: qsTr("Excel"); font.pixelSize: 14; color: ZYLSETTINGS.constants.colors.grey80; anchors.verticalCenter: parent.verticalCenter }
            ZylCombobox {
                id: excelType
                objectName: "excelType"
                width: 100
                enabled: root.hasCsvExcel
                model: [".xls", ".xlsx"]
            }
            ZylButton {
                objectName: "excelButton"
                width: 25; height: 25
                enabled: root.hasCsvExcel
                imageSource: "qrc:/Components/images/qmlcomponents/images/icon-exporter.png"
                tooltipText: qsTr("Exporter au format ") + excelType.currentText
                onClicked: root.openDialog(excelType.currentText + "(*" + excelType.currentText + ")")
            }
        }
        Row {
            spacing: 10
            height: 25
            Text { width: 170; text: qsTr("CSV"); font.pixelSize: 14; color: ZYLSETTINGS.constants.colors.grey80; anchors.verticalCenter: parent.verticalCenter }
            ZylButton {
                objectName: "csvButton"
                width: 25; height: 25
                enabled: root.hasCsvExcel
                imageSource: "qrc:/Components/images/qmlcomponents/images/icon-exporter.png"
                tooltipText: qsTr("Exporter en CSV")
                onClicked: root.openDialog(".csv (*.csv)")
            }
        }
    }
}
