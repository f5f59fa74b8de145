import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// The user name, or a box for a right flag; a click writes the new flag.
Rectangle {
    id: cell
    property var table: null
    property var tableModel: null
    readonly property int gridColumn: styleData.role ? parseInt(styleData.role.substring(4)) - 1 : -1
    readonly property bool isFlag: styleData.role === "col_3" || styleData.role === "col_4"
    readonly property bool ticked: styleData.value === true || styleData.value === 1 || styleData.value === "1" || styleData.value === "true"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    clip: true
    color: table && styleData.row === table.currentRow ? ZYLSETTINGS.constants.colors.brightBlue : "white"

    Text {
        objectName: "cellText"
        anchors.fill: parent
        anchors.leftMargin: cell.dp(10)
        anchors.rightMargin: cell.dp(10)
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        visible: !cell.isFlag
        text: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
        textFormat: Text.PlainText
        color: "black"
        font.pixelSize: cell.dp(ZYLSETTINGS.constants.normalFontSize)
        elide: Text.ElideRight
    }
    Rectangle {
        id: box
        objectName: "flagBox"
        visible: cell.isFlag
        anchors.centerIn: parent
        width: cell.dp(17)
        height: cell.dp(17)
        radius: cell.dp(2)
        color: ZYLSETTINGS.constants.colors.white150
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: width
            color: "white"
            visible: cell.ticked
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (cell.table)
                    cell.table.currentRow = styleData.row;
                if (cell.tableModel)
                    cell.tableModel.setCellText(cell.gridColumn, styleData.row, !cell.ticked);
            }
        }
    }
}
