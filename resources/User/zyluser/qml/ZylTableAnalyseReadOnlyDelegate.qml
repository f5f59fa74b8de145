import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A read-only cell of the analysis lists. Titles and details wrap and make
// their row taller, up to a few lines; beyond that they are elided at the
// end. User text is shown as typed, never as markup.
Rectangle {
    id: cell
    property var table: null
    readonly property bool grows: styleData.role === "col_4" || styleData.role === "col_5"
    readonly property int maximumLines: 4

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function reportHeight() {
        if (grows && table && table.requestRowHeight)
            table.requestRowHeight(styleData.row, label.paintedHeight + 20);
    }

    clip: true
    color: table && styleData.row === table.currentRow ? ZYLSETTINGS.constants.colors.brightBlue
           : styleData.row % 2 ? ZYLSETTINGS.constants.colors.alternateRowColor1
           : ZYLSETTINGS.constants.colors.alternateRowColor0

    Text {
        id: label
        objectName: "cellText"
        // No fixed height: the line limit, not the row, bounds the text, so
        // that the row can grow to it.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: cell.dp(10)
        anchors.rightMargin: cell.dp(10)
        text: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
        textFormat: Text.PlainText
        color: "black"
        wrapMode: cell.grows ? Text.Wrap : Text.NoWrap
        maximumLineCount: cell.grows ? cell.maximumLines : 1
        elide: Text.ElideRight
        font.pixelSize: cell.dp(ZYLSETTINGS.constants.normalFontSize)
        onPaintedHeightChanged: cell.reportHeight()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
