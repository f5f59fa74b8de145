import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

// The legend of a class pie: C1, C2, C3 (and Total) with their values, the
// three classes on their colours.
ZylTableView {
    id: root
    readonly property var classColors: ["#00FF00", "#FFFF00", "#FF0000"]

    width: dp(100)
    height: dp(80)
    frameVisible: false
    headerVisible: false
    alternatingRowColors: false
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    rowDelegate: Item { height: root.dp(20) }
    itemDelegate: Item {
        Rectangle {
            objectName: "legendCell_" + styleData.row + "_" + styleData.column
            x: -1
            y: -1
            width: parent.width + 1
            height: parent.height + 1
            border.color: ZYLSETTINGS.constants.colors.white220
            color: styleData.column === 1 && styleData.row >= 0 && styleData.row < 3
                   ? root.classColors[styleData.row] : ZYLSETTINGS.constants.colors.white245
            Rectangle {
                visible: styleData.column === 0
                width: 1
                height: parent.height
                color: ZYLSETTINGS.constants.colors.white200
            }
            Rectangle {
                visible: styleData.row === 0
                width: parent.width
                height: 1
                color: ZYLSETTINGS.constants.colors.white200
            }
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "black"
                font.pixelSize: root.dp(12)
            }
        }
    }
    TableViewColumn { role: "col_1"; title: ""; width: root.dp(50); movable: false; resizable: false }
    TableViewColumn { role: "col_2"; title: ""; width: root.dp(50); movable: false; resizable: false }
}
