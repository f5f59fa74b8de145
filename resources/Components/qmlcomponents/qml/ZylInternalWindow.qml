import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// The frame of a page: a title bar with its buttons over a content area.
Rectangle {
    id: root
    property string titleInternalWindow: ""
    property alias contentInternalWindow: area.data
    default property alias contentData: area.data
    property var modelButton: []
    signal clickedOnDelegate(string button)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    color: "transparent"
    border.color: ZYLSETTINGS.constants.colors.grey120

    Rectangle {
        id: header
        width: parent.width
        height: root.dp(40)
        color: ZYLSETTINGS.constants.colors.grey80
        Text {
            anchors.left: parent.left
            anchors.leftMargin: root.dp(20)
            anchors.right: buttons.left
            anchors.rightMargin: root.dp(10)
            anchors.verticalCenter: parent.verticalCenter
            text: root.titleInternalWindow
            font.pixelSize: root.dp(18)
            color: ZYLSETTINGS.constants.colors.white230
            elide: Text.ElideRight
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: root.dp(10)
            anchors.verticalCenter: parent.verticalCenter
            layoutDirection: Qt.RightToLeft
            spacing: root.dp(10)
            Repeater {
                model: root.modelButton
                delegate: ZylListButtonDelegate { window: root }
            }
        }
    }
    Item {
        id: area
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        clip: true
    }
}
