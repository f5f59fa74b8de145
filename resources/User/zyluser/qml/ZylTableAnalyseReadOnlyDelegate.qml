import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A read-only cell of the analysis lists; long titles make their row taller.
Rectangle {
    id: cell
    property var table: null
    readonly property bool grows: styleData.role === "col_4" || styleData.role === "col_5"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function reportHeight() {
        if (grows && table && table.requestRowHeight)
            table.requestRowHeight(styleData.row, label.paintedHeight + 20);
    }

    color: table && styleData.row === table.currentRow ? ZYLSETTINGS.constants.colors.brightBlue
           : styleData.row % 2 ? ZYLSETTINGS.constants.colors.alternateRowColor1
           : ZYLSETTINGS.constants.colors.alternateRowColor0

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: cell.dp(10)
        anchors.rightMargin: cell.dp(10)
        verticalAlignment: Text.AlignVCenter
        text: styleData.value !== undefined && styleData.value !== null ? styleData.value : ""
        color: "black"
        wrapMode: Text.WordWrap
        font.pixelSize: cell.dp(ZYLSETTINGS.constants.normalFontSize)
        onPaintedHeightChanged: cell.reportHeight()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
