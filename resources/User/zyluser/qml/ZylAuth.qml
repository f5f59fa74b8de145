import QtQuick 2.4
import com.zyl.auth 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// The login page.
Rectangle {
    id: root
    objectName: "loginPage"
    color: "#141414"

    // The user list is read once, when the page is made.
    readonly property var users: ZylAuthController.getUsersName()

    function login() {
        hint.shown = false;
        if (ZylAuthController.checkPass(userBox.currentText, password.text))
            ZylAuthController.auth_authentificationVerified();
        else
            hint.shown = true;
    }

    Rectangle {
        id: panel
        width: 300
        height: 270
        anchors.centerIn: parent
        color: ZYLSETTINGS.constants.colors.white245
        border.color: ZYLSETTINGS.constants.colors.white220

        Image {
            id: logo
            x: 1
            y: 1
            width: parent.width - 2
            height: 60
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width * 2
            source: "qrc:/Components/images/qmlcomponents/images/icon-quorvane.jpg"
        }
        Column {
            anchors.top: logo.bottom
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 60
            spacing: 12
            ZylCombobox {
                id: userBox
                objectName: "userBox"
                width: parent.width
                height: 25
                model: root.users
            }
            ZylTextField {
                id: password
                objectName: "passwordField"
                width: parent.width
                height: 25
                echoMode: TextInput.Password
                placeholderText: qsTr("Mot de Passe")
                focus: true
                onAccepted: root.login()
                onTextChanged: hint.shown = false
            }
            ZylButton {
                objectName: "okButton"
                width: 70
                height: 25
                anchors.horizontalCenter: parent.horizontalCenter
                imageSource: "qrc:/Tables/images/zyltables/images/button-ok.png"
                onClicked: root.login()
            }
            Text {
                id: hint
                objectName: "hint"
                property bool shown: false
                width: parent.width
                height: 18
                text: qsTr("Mot de passe invalide")
                color: "red"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                opacity: shown ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }
        }
        Text {
            objectName: "aboutLink"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("A propos de Quorvane VNX")
            color: ZYLSETTINGS.constants.colors.brightBlue
            font.underline: aboutMouse.containsMouse
            MouseArea {
                id: aboutMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    about.source = "";
                    about.source = "qrc:/Navigation/zylnavigation/qml/ZylAbout.qml";
                }
            }
        }
        Loader { id: about }
    }
    Component.onCompleted: password.forceActiveFocus()
}
