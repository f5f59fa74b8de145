import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

// A list-style table: a click makes a row current; the page reads its id column.
ZylTableView {
    id: root
    property real heightTableCell: ZYLSETTINGS.constants.heightTableCell
    property real heightHeaderTable: ZYLSETTINGS.constants.heightHeaderTable
    property real headerFontSize: ZYLSETTINGS.constants.headerFontSize
    // Rows that their cells asked to be taller, by row number.
    property var rowHeights: ({})

    function requestRowHeight(row, height) {
        if (row < 0 || height <= (rowHeights[row] || 0))
            return;
        var heights = {};
        for (var key in rowHeights)
            heights[key] = rowHeights[key];
        heights[row] = height;
        rowHeights = heights;
    }

    alternatingRowColors: true
    backgroundVisible: true
    frameVisible: false
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

    rowDelegate: Rectangle {
        clip: true
        height: Math.max(root.dp(root.heightTableCell), root.rowHeights[styleData.row] || 0)
        color: styleData.row !== undefined && styleData.row === root.currentRow ? ZYLSETTINGS.constants.colors.brightBlue : "white"
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
        }
    }
    headerDelegate: Rectangle {
        height: root.dp(root.heightHeaderTable)
        color: ZYLSETTINGS.constants.colors.white180
        Text {
            anchors.fill: parent
            anchors.leftMargin: root.dp(10)
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            text: styleData.value
            textFormat: Text.PlainText
            color: "black"
            font.pixelSize: root.dp(root.headerFontSize)
            elide: Text.ElideRight
        }
    }
    onClicked: root.currentRow = row
}
