import QtQuick 2.4
import QtQuick.Controls 1.4
import "qrc:/settings.js" as ZYLSETTINGS

// An entry of a side-menu section; checking it unchecks the others of its group.
Rectangle {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    property string text: ""
    property url source: ""
    property bool checked: false
    // An entry that starts an action rather than opening a place takes no mark.
    property bool checkable: true
    property ExclusiveGroup exclusiveGroup: null
    property bool iconEnable: true
    property real leftMarginText: dp(50)
    property color defaultBgColor: ZYLSETTINGS.constants.colors.white180
    property real maxWidth: dp(220)
    signal clicked(bool checked)

    readonly property color foreground: checked ? ZYLSETTINGS.constants.colors.grey50
                                        : mouse.pressed ? ZYLSETTINGS.constants.colors.white180
                                        : mouse.containsMouse ? ZYLSETTINGS.constants.colors.white220
                                        : defaultBgColor

    onExclusiveGroupChanged: if (exclusiveGroup) exclusiveGroup.bindCheckable(root)

    width: dp(220)
    height: dp(40)
    color: checked ? "white" : ZYLSETTINGS.constants.colors.grey50
    opacity: enabled ? 1 : 0.5
    Behavior on color { ColorAnimation { duration: 200 } }

    ZylTintedImage {
        anchors.left: parent.left
        anchors.leftMargin: root.dp(15)
        anchors.verticalCenter: parent.verticalCenter
        width: root.dp(20)
        height: width
        visible: root.iconEnable && root.source != ""
        source: root.source
        color: root.foreground
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: root.leftMarginText
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.maxWidth, root.width) - root.leftMarginText - root.dp(5)
        text: root.text
        font.capitalization: Font.Capitalize
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        color: root.foreground
        elide: Text.ElideRight
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.checkable)
                root.checked = true;
            root.clicked(root.checked);
        }
    }
}
