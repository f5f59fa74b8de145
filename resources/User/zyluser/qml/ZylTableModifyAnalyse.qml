import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

// The analysis list with editable titles.
ZylTableView {
    id: view
    readonly property real quarter: Math.max(0, (viewport.width - 1) / 4)
    // An edit left the title empty: the cell shows the former one again.
    signal titleRefused()

    frameVisible: false
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    itemDelegate: ZylTableAnalyseReadWriteDelegate { table: view; tableModel: view.model }
    rowDelegate: Rectangle { height: view.dp(50); color: "white" }
    headerDelegate: Rectangle {
        height: view.dp(40)
        color: ZYLSETTINGS.constants.colors.white180
        Text {
            anchors.fill: parent
            anchors.leftMargin: view.dp(10)
            verticalAlignment: Text.AlignVCenter
            text: styleData.value
            textFormat: Text.PlainText
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: view.dp(14)
            elide: Text.ElideRight
        }
    }

    TableViewColumn { role: "col_1"; title: qsTr("ID"); width: 0; visible: false; resizable: false; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("Date de création"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
    TableViewColumn { role: "col_3"; title: qsTr("Dernière modification"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
    TableViewColumn { role: "col_4"; title: qsTr("Description"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
    TableViewColumn { role: "col_5"; title: qsTr("Détails"); width: view.quarter; movable: false; elideMode: Text.ElideNone }
}
