import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/Tables/zyltables/qml"

// Counts per generic danger or per function, phase or system.
ZylBaseTable {
    id: countTable
    // Inside the delegate a bare "table" names its own property, not this table.
    itemDelegate: ZylDenombrementDelegate { table: countTable }
    TableViewColumn { role: "col_1"; title: "Index"; width: countTable.viewport.width / 4; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("SD1"); width: countTable.viewport.width / 4; movable: false }
    TableViewColumn { role: "col_3"; title: qsTr("SD2"); width: countTable.viewport.width / 4; movable: false }
    TableViewColumn { role: "col_4"; title: qsTr("SD10"); width: countTable.viewport.width / 4; movable: false }
}
