import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS
import "js/ZylTooltipInstanciator.js" as Tooltip

Rectangle {
    id: root
    property string text: ""
    property url imageSource: ""
    property string tooltipText: ""
    property string tooltipPosition: "up"
    signal clicked()

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    color: ZYLSETTINGS.constants.colors.white200
    implicitWidth: dp(100)
    implicitHeight: dp(30)
    opacity: enabled ? 1 : 0.2
    activeFocusOnTab: true
    border.width: activeFocus ? 1 : 0
    border.color: ZYLSETTINGS.constants.colors.brightBlue

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Image {
        anchors.centerIn: parent
        width: root.dp(20)
        height: width
        visible: root.imageSource != ""
        source: root.imageSource
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }
    Text {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 10)
        text: root.text
        visible: text !== ""
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        color: ZYLSETTINGS.constants.colors.grey50
        elide: Text.ElideRight
    }
    Rectangle {
        id: veil
        anchors.fill: parent
        radius: root.radius
        color: "black"
        opacity: mouse.containsMouse ? 0.2 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
        onEntered: if (root.tooltipText !== "") Tooltip.show(root, root.tooltipText, root.tooltipPosition)
        onExited: Tooltip.close()
    }
    Component.onDestruction: Tooltip.close()
}
