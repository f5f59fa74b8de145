import QtQuick 2.4
import QtQuick.Dialogs 1.2
import com.zyl.project 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// Chooses a project file, takes its password and imports it.
ZylPopupFixedWindow {
    id: root
    objectName: "readSerialisedFileDialogue"
    // The file to import as the field holds it: chosen, or typed as a path.
    readonly property string fileUrl: pathField.text.trim()
    property alias passwordField: passwordField
    property alias errorText: errorText
    property alias okButton: okButton
    property alias fileDialog: fileDialog

    title: qsTr("Importer un fichier")
    widthContent: 540
    heightContent: 250

    // The chooser gives a file:// address; the field shows its path.
    function localPath(url) {
        var text = url.toString();
        if (text.indexOf("file://") !== 0)
            return text;
        var path = decodeURIComponent(text.substring(7));
        return /^\/[A-Za-z]:/.test(path) ? path.substring(1) : path;
    }
    function chooseFile(url) {
        pathField.text = localPath(url);
        errorText.visible = false;
    }
    // Stays open with the reason when the import did not happen.
    function importFile() {
        if (fileUrl === "") {
            errorText.text = qsTr("Aucun fichier choisi : sélectionnez d'abord le fichier à importer.");
            errorText.visible = true;
            return;
        }
        if (ZylProjectController.readSerializedFile(fileUrl, passwordField.text)) {
            root.destroy();
        } else {
            errorText.text = ZylProjectController.readSerializedFileError();
            errorText.visible = true;
        }
    }

    FileDialog {
        id: fileDialog
        objectName: "importFileDialog"
        title: qsTr("Sélectionner un fichier à importer")
        selectExisting: true
        selectMultiple: false
        nameFilters: [".quorvane (*.quorvane)"]
        onAccepted: root.chooseFile(fileUrl.toString())
    }

    Column {
        anchors.fill: parent
        anchors.margins: 15
        spacing: 12
        Row {
            spacing: 10
            width: parent.width
            ZylTextField {
                id: pathField
                objectName: "pathField"
                width: parent.width - 80
                height: 25
                placeholderText: qsTr("Chemin du fichier")
                onTextChanged: errorText.visible = false
                onAccepted: root.importFile()
            }
            ZylButton {
                objectName: "browseButton"
                width: 70
                height: 25
                imageSource: "qrc:/Components/images/qmlcomponents/images/icon-serialiation.png"
                tooltipText: qsTr("Sélectionner un fichier à importer")
                onClicked: fileDialog.open()
            }
        }
        Text {
            width: parent.width
            text: qsTr("Entrer si nécessaire le mot de passe lié à ce fichier d'analyse:")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: ZYLSETTINGS.constants.colors.grey80
        }
        ZylTextField {
            id: passwordField
            objectName: "passwordField"
            width: parent.width
            height: 30
            echoMode: TextInput.Password
            placeholderText: qsTr("Entrer un mot de passe")
            onAccepted: root.importFile()
        }
        Text {
            id: errorText
            objectName: "errorText"
            width: parent.width
            visible: false
            text: qsTr("Le mot de passe est incorrect")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: "red"
        }
        ZylButton {
            id: okButton
            objectName: "okButton"
            width: 70
            height: 25
            anchors.right: parent.right
            // Dimmed until a file is chosen, yet it answers a click with what is missing.
            opacity: root.fileUrl !== "" ? 1 : 0.4
            imageSource: "qrc:/Tables/images/zyltables/images/button-ok.png"
            tooltipText: qsTr("Importer")
            onClicked: root.importFile()
        }
    }
}
