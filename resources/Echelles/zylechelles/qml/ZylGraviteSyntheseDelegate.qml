import QtQuick 2.7
import "qrc:/settings.js" as ZYLSETTINGS

// One line of the gravity summary.
Rectangle {
    id: root
    property string label: ""
    property string value: ""
    property int row: 0
    property var widths: []
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    objectName: "syntheseLine_" + row
    height: Math.max(dp(35), labelText.contentHeight + dp(12))
    color: row % 2 ? ZYLSETTINGS.constants.colors.alternateRowColor1 : ZYLSETTINGS.constants.colors.alternateRowColor0
    Row {
        anchors.fill: parent
        Text {
            id: labelText
            width: root.widths[0]
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: root.dp(10)
            rightPadding: root.dp(10)
            text: root.label
            wrapMode: Text.WordWrap
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
        Text {
            objectName: "syntheseValue"
            width: root.widths[1]
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: root.dp(10)
            text: root.value
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
    }
}
