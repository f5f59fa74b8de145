import QtQuick 2.7
import "qrc:/settings.js" as ZYLSETTINGS

// The column titles of an open group, laid out by the given widths.
Rectangle {
    id: root
    property var titles: []
    property var widths: []
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    height: dp(32)
    color: ZYLSETTINGS.constants.colors.white200
    Row {
        anchors.fill: parent
        Repeater {
            model: root.titles
            Text {
                width: root.widths[index]
                height: root.height
                leftPadding: root.dp(10)
                verticalAlignment: Text.AlignVCenter
                text: modelData
                elide: Text.ElideRight
                color: ZYLSETTINGS.constants.colors.grey50
                font.bold: true
                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
            }
        }
    }
}
