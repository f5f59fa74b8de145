import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/Tables/zyltables/qml"

// The list of analyses: id hidden, dates, title and details.
ZylBaseTable {
    id: view
    readonly property real quarter: Math.max(0, (viewport.width - 1) / 4)

    itemDelegate: ZylTableAnalyseReadOnlyDelegate { table: view }

    TableViewColumn { role: "col_1"; title: qsTr("ID"); width: 0; visible: false; resizable: false; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("Date de création"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
    TableViewColumn { role: "col_3"; title: qsTr("Dernière modification"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
    TableViewColumn { role: "col_4"; title: qsTr("Description"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
    TableViewColumn { role: "col_5"; title: qsTr("Détails"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
}
