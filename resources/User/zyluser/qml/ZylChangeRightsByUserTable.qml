import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Tables/View/zyltables/qml"

ZylTableView {
    id: view
    readonly property real half: Math.max(0, (viewport.width - 1) / 2)

    frameVisible: false
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    itemDelegate: ZylChangeRightsByUserDelegate { table: view; tableModel: view.model }
    rowDelegate: Rectangle {
        height: 30
        color: styleData.row !== undefined && styleData.row === view.currentRow ? ZYLSETTINGS.constants.colors.brightBlue : "white"
    }
    headerDelegate: Rectangle {
        height: view.dp(40)
        color: ZYLSETTINGS.constants.colors.white180
        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: styleData.value
            textFormat: Text.PlainText
            color: ZYLSETTINGS.constants.colors.grey50
            font.pixelSize: view.dp(14)
            elide: Text.ElideRight
        }
    }
    onClicked: view.currentRow = row

    TableViewColumn { role: "col_1"; title: qsTr("ID"); width: 0; visible: false; resizable: false; movable: false }
    TableViewColumn { role: "col_2"; title: qsTr("Utilisateur"); width: view.half; movable: false }
    TableViewColumn { role: "col_3"; title: qsTr("Lecture seule"); width: 0; visible: false; movable: false }
    TableViewColumn { role: "col_4"; title: qsTr("Lecture et écriture"); width: view.half; movable: false }
}
