import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

// The table of a page per danger or per system: one row per category, a
// column per title, each column's cells on its colour.
ZylTableView {
    id: root
    property var titles: []
    property var columnWidths: []
    property var cellColors: []
    readonly property var colors: ZYLSETTINGS.constants.colors

    function columnWidth(column) {
        return column < columnWidths.length ? dp(columnWidths[column]) : 0;
    }

    frameVisible: false
    headerVisible: true
    sortIndicatorVisible: true
    alternatingRowColors: true
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

    rowDelegate: Item { height: root.dp(20) }
    headerDelegate: Rectangle {
        height: root.dp(30)
        color: "black"
        Rectangle {
            visible: styleData.column === 0
            width: 1
            height: parent.height
            color: root.colors.white200
        }
        Rectangle {
            visible: styleData.column < root.titles.length - 1
            anchors.right: parent.right
            width: 0.5
            height: parent.height
            color: root.colors.white200
        }
        Text {
            anchors.fill: parent
            anchors.margins: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: styleData.value !== undefined ? String(styleData.value) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.colors.white245
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
    }
    itemDelegate: Item {
        Rectangle {
            objectName: "categoryCell_" + styleData.row + "_" + styleData.column
            x: -1
            y: -1
            width: parent.width + 1
            height: parent.height + 1
            border.color: root.colors.white220
            color: styleData.column < root.cellColors.length ? root.cellColors[styleData.column] : root.colors.white245
            Rectangle {
                visible: styleData.column === 0
                width: 1
                height: parent.height
                color: root.colors.white220
            }
            Text {
                anchors.fill: parent
                anchors.leftMargin: 2
                anchors.rightMargin: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 1
                color: "black"
                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
            }
        }
    }

    TableViewColumn { role: "col_1"; title: root.titles[0] || ""; width: root.columnWidth(0); movable: false }
    TableViewColumn { role: "col_2"; title: root.titles[1] || ""; width: root.columnWidth(1); movable: false }
    TableViewColumn { role: "col_3"; title: root.titles[2] || ""; width: root.columnWidth(2); movable: false }
    TableViewColumn { role: "col_4"; title: root.titles[3] || ""; width: root.columnWidth(3); movable: false }
    TableViewColumn {
        role: "col_5"
        title: root.titles[4] || ""
        width: root.columnWidth(4)
        visible: root.titles.length > 4
        movable: false
    }
}
