import QtQuick 2.4
import QtQuick.Controls 1.4

// The impact targets: name and index letter.
ZylScaleTable {
    id: table
    objectName: "ciblesTable"
    itemDelegate: ZylCiblesDelegate { model: table.scale }
    TableViewColumn { role: "col_1"; title: "ID"; width: 0; visible: false; resizable: false; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("Cibles d'Impact"); width: (table.viewport.width - 1) / 2; movable: false }
    TableViewColumn { role: "col_3"; title: qsTr("Index"); width: (table.viewport.width - 1) / 2; movable: false }
}
