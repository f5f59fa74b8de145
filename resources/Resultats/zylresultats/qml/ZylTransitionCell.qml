import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A cell of a synthesis table: scenarios of initial level row + 1 and residual
// level column. Blue where the level went down, pink where it went up.
Item {
    id: root
    property real separatorWidth: 1
    property bool rightSeparator: false
    readonly property int initialLevel: styleData.row + 1
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    Rectangle {
        objectName: "transitionCell_" + styleData.row + "_" + styleData.column
        anchors.fill: parent
        anchors.topMargin: 0.5
        anchors.bottomMargin: 0.5
        color: styleData.column < root.initialLevel ? "#DBEEF3"
             : styleData.column > root.initialLevel ? "#FFCCCC" : ZYLSETTINGS.constants.colors.white245
        Rectangle {
            width: root.separatorWidth
            height: parent.height
            color: ZYLSETTINGS.constants.colors.white200
        }
        Rectangle {
            visible: root.rightSeparator && styleData.column < 5
            anchors.right: parent.right
            width: root.separatorWidth
            height: parent.height
            color: ZYLSETTINGS.constants.colors.white200
        }
        Text {
            anchors.centerIn: parent
            text: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
            textFormat: Text.PlainText
            color: "black"
            font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        }
    }
}
