import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "js/ZylTooltipInstanciator.js" as Tooltip

// A header button of an internal window; reads its entry from a ListModel or a JS list.
Rectangle {
    id: root
    property var entry: (typeof modelData === "object" && modelData !== null) ? modelData : model
    property var window: null
    readonly property string idButton: entry.idButtonDelegate
    readonly property string tooltip: entry.tooltipDelegate !== undefined ? entry.tooltipDelegate : ""

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    objectName: "headerButton_" + idButton
    width: dp(25)
    height: dp(25)
    color: ZYLSETTINGS.constants.colors.white200
    enabled: entry.enabledDelegate !== false
    opacity: enabled ? 1 : 0.2

    Image {
        anchors.centerIn: parent
        width: root.dp(12)
        height: width
        source: root.entry.imageDelegate
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: mouse.containsMouse ? 0.2 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            Tooltip.close();
            if (root.window)
                root.window.clickedOnDelegate(root.idButton);
        }
        onEntered: if (root.tooltip !== "") Tooltip.show(root, root.tooltip, "up")
        onExited: Tooltip.close()
    }
    Component.onDestruction: Tooltip.close()
}
