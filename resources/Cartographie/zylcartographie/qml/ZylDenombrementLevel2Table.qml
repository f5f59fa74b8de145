import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/Tables/zyltables/qml"

// Counts per specific danger or per sub-system, with the block's label.
ZylBaseTable {
    id: table
    property string secondTitle: ""
    itemDelegate: ZylDenombrementDelegate { table: table }
    TableViewColumn { role: "col_1"; title: "Index"; width: table.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_2"; title: table.secondTitle; width: table.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_3"; title: "SD1"; width: table.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_4"; title: "SD2"; width: table.viewport.width / 5; movable: false }
    TableViewColumn { role: "col_5"; title: "SD10"; width: table.viewport.width / 5; movable: false }
}
