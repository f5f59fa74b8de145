import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A fixed-size window over its parent; the close icon, or Escape, destroys it.
Item {
    id: root
    property string title: "My Modal"
    property alias color: box.color
    property real heightContent: 200
    property real widthContent: 300
    property alias contentRect: area.data
    default property alias contentData: area.data

    anchors.fill: parent
    z: 100000

    // Escape closes the window as its close icon does, as it closes the
    // messages, before any shortcut of the window beneath; a field of the
    // window that has the keys passes it on.
    Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: root.destroy()
    Component.onCompleted: forceActiveFocus()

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
        width: root.widthContent
        height: root.heightContent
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
                onPressed: root.destroy()
            }
        }
        Rectangle {
            id: rule
            y: titleText.y + titleText.height + 15
            width: parent.width
            height: 1
            color: ZYLSETTINGS.constants.colors.white180
        }
        Item {
            id: area
            anchors.top: rule.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
        }
    }
}
