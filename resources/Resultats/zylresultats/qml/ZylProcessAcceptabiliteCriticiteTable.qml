import QtQuick 2.4
import "qrc:/Echelles/zylechelles/qml"

// The acceptability matrix as it was read, on its class colours; an edit goes
// to the matrix component's own model, the values shown here stay as read.
Item {
    id: root
    property var listModel: null
    property alias matrixTable: table
    clip: true

    ZylAcceptabiliteTable {
        id: table
        objectName: "criticiteMatrix"
        anchors.fill: parent
    }
    Component {
        id: cell
        ZylAccessibiliteDelegate { model: table.matrix }
    }
    Component.onCompleted: {
        table.tableView.alternatingRowColors = false; // its filler rows would count below zero
        table.tableView.itemDelegate = cell;
        table.tableView.model = root.listModel;
    }
}
