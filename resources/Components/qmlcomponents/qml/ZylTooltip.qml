import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

Item {
    id: root
    property string text: ""
    property string style: "down"
    property color bgColor: ZYLSETTINGS.constants.colors.brightBlue
    property color textColor: "white"
    property int textLeftRightMargin: 20
    property int pointerSize: 10
    property int fontFixelSize: 12
    property bool multiLinesMode: true

    z: 10000
    width: label.paintedWidth + 20
    height: label.paintedHeight + 20

    Rectangle {
        id: pointer
        width: root.pointerSize
        height: root.pointerSize
        rotation: 45
        color: root.bgColor
        x: root.style === "left" ? -width / 2 : root.style === "right" ? root.width - width / 2 : (root.width - width) / 2
        y: root.style === "up" ? -height / 2 : root.style === "down" ? root.height - height / 2 : (root.height - height) / 2
    }
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.bgColor
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: root.multiLinesMode ? Math.max(0, root.parent ? root.parent.width - 2 * root.textLeftRightMargin : 200) : undefined
        text: root.text
        color: root.textColor
        font.pixelSize: root.fontFixelSize
        wrapMode: root.multiLinesMode ? Text.WordWrap : Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
