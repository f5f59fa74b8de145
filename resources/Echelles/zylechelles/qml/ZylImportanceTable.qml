import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.echelleImportanceModel 1.0

// The importance scale, read only; its model never writes.
ZylScaleTable {
    id: table
    objectName: "importanceTable"
    property alias importance: importance
    ZylEchelleImportanceModel { id: importance }
    scale: importance
    itemDelegate: ZylCiblesReadOnlyDelegate { model: table.scale }
    TableViewColumn { role: "col_1"; title: "ID"; width: 0; visible: false; resizable: false; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("Importance"); width: (table.viewport.width - 1) / 2; movable: false }
    TableViewColumn { role: "col_3"; title: qsTr("Valeur"); width: (table.viewport.width - 1) / 2; movable: false }
}
