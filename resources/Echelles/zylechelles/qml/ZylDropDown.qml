import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A group with a header that opens and closes its body (250 ms).
Column {
    id: root
    property string header: ""
    property bool opened: false
    property real bodyHeight: 0
    default property alias bodyData: body.data
    width: parent ? parent.width : 0

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    Rectangle {
        objectName: "dropDownHeader"
        width: parent.width
        height: root.dp(40)
        color: ZYLSETTINGS.constants.colors.darkBlue
        Text {
            anchors.left: parent.left
            anchors.leftMargin: root.dp(15)
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.header
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: root.dp(ZYLSETTINGS.constants.subTitleFontSize)
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: root.dp(15)
            anchors.verticalCenter: parent.verticalCenter
            text: root.opened ? "\u25B2" : "\u25BC"
            color: "white"
            font.pixelSize: root.dp(12)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.opened = !root.opened
        }
    }
    Item {
        id: body
        objectName: "dropDownBody"
        width: parent.width
        height: root.opened ? root.bodyHeight : 0
        opacity: root.opened ? 1 : 0
        visible: height > 0
        clip: true
        Behavior on height { NumberAnimation { duration: 250 } }
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
