import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Echelles/zylechelles/qml"

// The mean risk G x V of each matrix cell on the cell's class colour.
Item {
    id: root
    property var listModelColor: null
    property var listModelShow: []
    property alias matrixTable: table
    clip: true

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylAcceptabiliteTable {
        id: table
        objectName: "risqueMatrix"
        anchors.fill: parent
    }
    Component {
        id: cell
        Rectangle {
            readonly property string shown: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
            objectName: "risqueCell_" + styleData.row + "_" + styleData.column
            color: shown === "1" ? "#00FF00" : shown === "2" ? "#FFFF00" : shown === "3" ? "#FF0000" : "white"
            Text {
                objectName: "risqueText"
                anchors.centerIn: parent
                text: {
                    var row = root.listModelShow[styleData.row];
                    return row !== undefined && row[styleData.column] !== undefined ? String(row[styleData.column]) : "";
                }
                textFormat: Text.PlainText
                color: "black"
                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
            }
            Rectangle {
                x: -1
                y: -1
                width: parent.width + 1
                height: parent.height + 1
                color: "transparent"
                border.color: ZYLSETTINGS.constants.colors.white200
            }
        }
    }
    Component.onCompleted: {
        table.tableView.alternatingRowColors = false; // its filler rows would count below zero
        table.tableView.itemDelegate = cell;
        table.tableView.model = root.listModelColor;
    }
}
