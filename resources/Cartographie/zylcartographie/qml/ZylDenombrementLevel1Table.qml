import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/Tables/zyltables/qml"

// Counts per generic danger or per function, phase or system.
ZylBaseTable {
    id: table
    itemDelegate: ZylDenombrementDelegate { table: table }
    TableViewColumn { role: "col_1"; title: "Index"; width: table.viewport.width / 4; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("SD1"); width: table.viewport.width / 4; movable: false }
    TableViewColumn { role: "col_3"; title: qsTr("SD2"); width: table.viewport.width / 4; movable: false }
    TableViewColumn { role: "col_4"; title: qsTr("SD10"); width: table.viewport.width / 4; movable: false }
}
