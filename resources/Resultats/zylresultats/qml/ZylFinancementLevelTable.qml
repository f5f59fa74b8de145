import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

// The legend of a level pie: the levels 0 to 3 on their colours, then the total.
ZylTableView {
    id: root
    readonly property var levelColors: ["#D3D800", "#009ED4", "#B81A5D", "#F18700"]

    width: dp(100)
    height: dp(100)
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
            color: styleData.column === 1 && styleData.row >= 0 && styleData.row < 4
                   ? root.levelColors[styleData.row] : ZYLSETTINGS.constants.colors.white245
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
