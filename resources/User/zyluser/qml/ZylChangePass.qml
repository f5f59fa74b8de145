import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.auth 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

Rectangle {
    id: root
    objectName: "changePassPage"
    color: "#141414"
    readonly property int minimumLength: 4

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function showHint(text) {
        hint.text = text;
        hint.shown = true;
    }
    function changePass() {
        hint.shown = false;
        if (newPassword.text.length < minimumLength) {
            showHint(qsTr("Nombre minimum de caractères: ") + minimumLength);
        } else if (!ZylAuthController.checkCurrentUserPass(oldPassword.text)) {
            showHint(qsTr("Ancien mot de passe incorrect"));
        } else if (!ZylAuthController.changeCurrentUserPass(newPassword.text)) {
            showHint(qsTr("Le mot de passe n'a pas pu être enregistré dans la base de données."));
        } else {
            oldPassword.text = "";
            newPassword.text = "";
            showHint(qsTr("Le mot de passe a été changé"));
        }
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Changer mon mot de passe")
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
                    id: oldPassword
                    objectName: "oldPasswordField"
                    width: parent.width
                    height: root.dp(30)
                    echoMode: TextInput.Password
                    placeholderText: qsTr(" Entrer l'ancien mot de passe")
                    focus: true
                    onTextChanged: hint.shown = false
                }
                ZylTextField {
                    id: newPassword
                    objectName: "newPasswordField"
                    width: parent.width
                    height: root.dp(30)
                    echoMode: TextInput.Password
                    placeholderText: qsTr(" Entrer le nouveau mot de passe")
                    onTextChanged: hint.shown = false
                    onAccepted: root.changePass()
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
                    onClicked: root.changePass()
                }
            }
        }
    }
}
