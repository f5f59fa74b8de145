import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A count cell: wrapped plain text on the alternating row colours.
Rectangle {
    id: cell
    property var table: null
    color: styleData.alternate ? ZYLSETTINGS.constants.colors.alternateRowColor1
                               : ZYLSETTINGS.constants.colors.alternateRowColor0
    Text {
        anchors.fill: parent
        anchors.margins: cell.table ? cell.table.dp(10) : 10
        verticalAlignment: Text.AlignVCenter
        text: styleData.value === undefined ? "" : styleData.value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#323232"
        font.pixelSize: cell.table ? cell.table.dp(ZYLSETTINGS.constants.normalFontSize) : 13
    }
}
