import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.nav 1.0
import com.zyl.auth 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

Rectangle {
    id: root
    objectName: "addUserPage"
    color: "#141414"
    readonly property int minimumLength: 4

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function showHint(text) {
        hint.text = text;
        hint.shown = true;
    }
    function addUser() {
        hint.shown = false;
        if (password.text !== confirmation.text) {
            showHint(qsTr("Le mot de passe de confirmation est différent."));
        } else if (password.text.length < minimumLength) {
            showHint(qsTr("Nombre minimum de caractères: ") + minimumLength);
        } else if (!ZylAuthController.isValidUserName(userName.text)) {
            showHint(qsTr("Le nom d'utilisateur ne peut pas être vide."));
        } else if (ZylAuthController.userExist(userName.text)) {
            showHint(qsTr("Cet utilisateur existe déja"));
        } else if (superUser.checked && !ZylAuthController.mayCreateSuperUser()) {
            showHint(qsTr("Seul un super-utilisateur peut créer un super-utilisateur."));
        } else if (!ZylAuthController.addUser(userName.text, password.text, superUser.checked)) {
            showHint(qsTr("L'utilisateur n'a pas pu être enregistré dans la base de données."));
        } else {
            userName.text = "";
            password.text = "";
            confirmation.text = "";
            showHint(qsTr("L'utilisateur a été créé"));
        }
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Ajouter un utilisateur")
        modelButton: [{ "idButtonDelegate": "utilisateur",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setDashboardItem(button)

        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            Column {
                anchors.centerIn: parent
                width: root.dp(320)
                spacing: root.dp(12)
                ZylTextField {
                    id: userName
                    objectName: "userNameField"
                    width: parent.width
                    height: root.dp(30)
                    placeholderText: qsTr(" Entrer le nom d'utilisateur")
                    focus: true
                    onTextChanged: hint.shown = false
                }
                ZylTextField {
                    id: password
                    objectName: "passwordField"
                    width: parent.width
                    height: root.dp(30)
                    echoMode: TextInput.Password
                    placeholderText: qsTr(" Entrer le mot de passe")
                    onTextChanged: hint.shown = false
                }
                ZylTextField {
                    id: confirmation
                    objectName: "confirmationField"
                    width: parent.width
                    height: root.dp(30)
                    echoMode: TextInput.Password
                    placeholderText: qsTr(" Confirmer le mot de passe")
                    onTextChanged: hint.shown = false
                    onAccepted: root.addUser()
                }
                Row {
                    spacing: root.dp(10)
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Super-utilisateur")
                        color: ZYLSETTINGS.constants.colors.grey50
                        font.pixelSize: root.dp(13)
                    }
                    CheckBox {
                        id: superUser
                        objectName: "superUserBox"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: false
                    }
                }
                Text {
                    id: hint
                    objectName: "hint"
                    property bool shown: false
                    width: parent.width
                    height: shown ? implicitHeight : 0
                    clip: true
                    color: ZYLSETTINGS.constants.colors.grey50
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: root.dp(13)
                    Behavior on height { NumberAnimation { duration: 300 } }
                }
                ZylButton {
                    objectName: "okButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.dp(70)
                    height: root.dp(25)
                    imageSource: "qrc:/Tables/images/zyltables/images/button-ok.png"
                    onClicked: root.addUser()
                }
            }
        }
    }
}
