import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/Tables/zyltables/qml"

// Counts per specific danger or per sub-system, with the block's label.
ZylBaseTable {
    id: countTable
    property string secondTitle: ""
    // Inside the delegate a bare "table" names its own property, not this table.
    itemDelegate: ZylDenombrementDelegate { table: countTable }
    TableViewColumn { role: "col_1"; title: "Index"; width: countTable.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_2"; title: countTable.secondTitle; width: countTable.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_3"; title: "SD1"; width: countTable.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_4"; title: "SD2"; width: countTable.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_5"; title: "SD10"; width: countTable.viewport.width / 5; movable: false }
}
