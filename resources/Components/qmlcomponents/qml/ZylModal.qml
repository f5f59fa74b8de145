import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A message over its parent: it takes every click until it is answered.
Item {
    id: root
    objectName: "modal"
    property string title: "My Modal"
    property string content: "This is default content"
    property alias color: box.color
    property string okButtonText: "OK"
    property string cancelButtonText: qsTr("Annuler")
    signal okClicked()
    signal cancelClicked()
    signal closed()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: 100000

    function answerOk() { okClicked(); closed(); root.destroy(); }
    function answerCancel() { cancelClicked(); closed(); root.destroy(); }
    function answerClose() { closed(); root.destroy(); }

    // Escape closes the message as its close icon does, before any shortcut
    // of the window beneath.
    Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: answerClose()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.3
    }
    BorderImage {
        anchors.fill: box
        anchors.leftMargin: -4
        anchors.topMargin: -4
        anchors.rightMargin: -6
        anchors.bottomMargin: -6
        border { left: 10; top: 10; right: 10; bottom: 10 }
        source: "qrc:/Components/images/qmlcomponents/images/box-shadow.png"
    }
    Rectangle {
        id: box
        width: 520
        height: titleText.height + 15 + 15 + 1 + 20 + contentText.height + 20 + footer.height
        anchors.centerIn: parent
        color: "white"
        radius: 4
        border.width: 1
        border.color: ZYLSETTINGS.constants.colors.white180

        Text {
            id: titleText
            x: 20
            y: 15
            width: parent.width - 60
            text: root.title
            font.pointSize: 14
            color: ZYLSETTINGS.constants.colors.grey50
            elide: Text.ElideRight
        }
        ZylTintedImage {
            objectName: "closeIcon"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            width: 15
            height: 15
            source: "qrc:/Components/images/qmlcomponents/images/close_icon.png"
            color: closeMouse.containsMouse ? ZYLSETTINGS.constants.colors.darkRed : ZYLSETTINGS.constants.colors.grey50
            MouseArea {
                id: closeMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onPressed: root.answerClose()
            }
        }
        Rectangle {
            id: rule
            y: titleText.y + titleText.height + 15
            width: parent.width
            height: 1
            color: ZYLSETTINGS.constants.colors.white180
        }
        Text {
            id: contentText
            x: 20
            y: rule.y + 1 + 20
            width: parent.width - 40
            text: root.content
            textFormat: Text.PlainText // may quote user text or a driver's message
            font.pointSize: 11
            color: ZYLSETTINGS.constants.colors.grey50
            wrapMode: Text.WordWrap
        }
        Rectangle {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 60
            radius: 4
            color: "#eff0f2"
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                ZylButton {
                    objectName: "modalCancelButton"
                    width: 150
                    height: 30
                    text: root.cancelButtonText
                    onClicked: root.answerCancel()
                }
                ZylButton {
                    id: okButton
                    objectName: "modalOkButton"
                    width: 150
                    height: 30
                    text: root.okButtonText
                    focus: true
                    onClicked: root.answerOk()
                }
            }
        }
    }
    Component.onCompleted: okButton.forceActiveFocus()
}
