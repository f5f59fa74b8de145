import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import com.zyl.project 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// Asks for an optional password and the file, then exports the analysis.
ZylPopupFixedWindow {
    id: root
    objectName: "serializerDialogue"
    property var idRow
    property alias passwordBox: passwordBox
    property alias passwordField: passwordField
    property alias fileDialog: fileDialog

    title: qsTr("Exporter l'analyse")
    widthContent: 540
    heightContent: 200

    // Exports to the chosen file; an unticked box exports without a password.
    function exportTo(url) {
        ZylProjectController.serialize(parseInt(idRow), url, passwordBox.checked ? passwordField.text : "");
        root.destroy();
    }

    FileDialog {
        id: fileDialog
        objectName: "exportFileDialog"
        title: qsTr("Fichier d'exportation")
        selectExisting: false
        selectMultiple: false
        nameFilters: [".quorvane (*.quorvane)"]
        onAccepted: root.exportTo(fileUrl.toString())
    }

    Column {
        anchors.fill: parent
        anchors.margins: 15
        spacing: 15
        Row {
            spacing: 10
            Text {
                text: qsTr("Voulez-vous ajouter un mot de passe à cette analyse?")
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: ZYLSETTINGS.constants.colors.grey80
                anchors.verticalCenter: parent.verticalCenter
            }
            CheckBox {
                id: passwordBox
                objectName: "passwordBox"
                checked: false
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        ZylTextField {
            id: passwordField
            objectName: "passwordField"
            width: parent.width
            height: 30
            echoMode: TextInput.Password
            placeholderText: qsTr("Entrer un mot de passe")
            enabled: passwordBox.checked
            opacity: passwordBox.checked ? 1 : 0.2
        }
        ZylButton {
            objectName: "okButton"
            width: 70
            height: 25
            anchors.right: parent.right
            imageSource: "qrc:/Tables/images/zyltables/images/button-ok.png"
            tooltipText: qsTr("Exporter")
            onClicked: fileDialog.open()
        }
    }
}
