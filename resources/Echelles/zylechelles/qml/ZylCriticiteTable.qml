import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

// The three criticity classes: index, level, decisions and actions.
ZylTableView {
    id: table
    objectName: "criticiteTable"
    property var scale: null
    model: scale
    onUndoSignal: scale.undo()
    onRedoSignal: scale.redo()
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    rowDelegate: Item { height: Math.max(table.dp(40), Math.floor((table.viewport.height - 1) / 3)) }
    itemDelegate: ZylCriticiteDelegate { model: table.scale }
    TableViewColumn { role: "col_1"; title: "id"; width: 0; visible: false; resizable: false; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("Index"); width: table.dp(150); movable: false }
    TableViewColumn { role: "col_3"; title: qsTr("Niveau de Criticité"); width: table.dp(170); movable: false }
    TableViewColumn { role: "col_4"; title: qsTr("Intitulé des Décisions et des Actions"); width: Math.max(table.dp(100), table.viewport.width - table.dp(320) - 1); movable: false }
}
