import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

Rectangle {
    id: root
    property string text: ""
    property url source: ""
    property color textColor: ZYLSETTINGS.constants.colors.white180

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    color: "transparent"

    ZylTintedImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: root.dp(15)
        anchors.verticalCenter: parent.verticalCenter
        width: root.dp(20)
        height: width
        visible: root.source != ""
        source: root.source
        color: root.textColor
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: root.dp(50)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.text.toUpperCase()
        font.bold: true
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        color: root.textColor
        elide: Text.ElideRight
    }
}
