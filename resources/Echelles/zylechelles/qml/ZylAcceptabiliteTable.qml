import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.accessibiliteModel 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

// The acceptability matrix: likelihood V5 to V1 down, gravity G1 to G5 across.
// Other pages and the export renderer reuse it through its properties and may
// replace its model and cell delegate.
Item {
    id: root
    property string nameAxeY: qsTr("Vraisemblance")
    property string nameAxeX: qsTr("Gravité")
    property string nameRow0: qsTr("V5")
    property string nameRow1: qsTr("V4")
    property string nameRow2: qsTr("V3")
    property string nameRow3: qsTr("V2")
    property string nameRow4: qsTr("V1")
    property string nameCol0: qsTr("G1")
    property string nameCol1: qsTr("G2")
    property string nameCol2: qsTr("G3")
    property string nameCol3: qsTr("G4")
    property string nameCol4: qsTr("G5")
    property alias tableView: table
    property alias matrix: matrix
    readonly property real axisSize: dp(45)
    readonly property real cellHeight: (table.height - 1) / 5

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    anchors.fill: typeof noAnchor === "undefined" ? parent : undefined

    ZylAccessibiliteModel { id: matrix }

    Text {
        objectName: "axisX"
        x: root.axisSize * 2
        width: parent.width - x
        height: root.axisSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.nameAxeX
        color: ZYLSETTINGS.constants.colors.grey50
        font.pixelSize: root.dp(18)
        font.bold: true
    }
    ZylTurnedTitle {
        objectName: "axisY"
        y: table.y
        width: root.axisSize
        height: table.height
        text: root.nameAxeY
        size: 18
    }
    Column {
        x: root.axisSize
        y: table.y
        Repeater {
            model: [root.nameRow0, root.nameRow1, root.nameRow2, root.nameRow3, root.nameRow4]
            ZylTurnedTitle {
                width: root.axisSize
                height: root.cellHeight
                text: modelData
            }
        }
    }
    Row {
        x: table.x
        y: root.axisSize
        Repeater {
            model: [root.nameCol0, root.nameCol1, root.nameCol2, root.nameCol3, root.nameCol4]
            Text {
                width: table.width / 4.99 - 0.2
                height: root.axisSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                color: ZYLSETTINGS.constants.colors.grey50
                font.pixelSize: root.dp(16)
                font.bold: true
            }
        }
    }
    ZylTableView {
        id: table
        objectName: "matrixTable"
        x: root.axisSize * 2
        y: root.axisSize * 2
        width: parent.width - x
        height: parent.height - y
        model: matrix
        headerVisible: false
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        onUndoSignal: model.undo()
        onRedoSignal: model.redo()
        rowDelegate: Item { height: root.cellHeight }
        itemDelegate: ZylAccessibiliteDelegate { model: table.model }
        TableViewColumn { role: "col_1"; title: "id"; width: 0; visible: false; resizable: false; movable: false }
        TableViewColumn { role: "col_2"; width: table.width / 4.99; movable: false; resizable: false }
        TableViewColumn { role: "col_3"; width: table.width / 4.99; movable: false; resizable: false }
        TableViewColumn { role: "col_4"; width: table.width / 4.99; movable: false; resizable: false }
        TableViewColumn { role: "col_5"; width: table.width / 4.99; movable: false; resizable: false }
        TableViewColumn { role: "col_6"; width: table.width / 4.99; movable: false; resizable: false }
    }
}
