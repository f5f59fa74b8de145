import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

ScrollView {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    property real scrollbarWidth: dp(8)
    property color backgroundColor: "transparent"
    readonly property int wheelStep: 20
    signal scrollbarVValueChanged(int value, int step)
    signal scrollbarHValueChanged(int value, int step)

    frameVisible: false

    // Held in a property: the children of a scroll view become its content.
    property QtObject scrollRelay: Connections {
        target: root.flickableItem
        function onContentYChanged() { root.scrollbarVValueChanged(root.flickableItem.contentY, root.wheelStep) }
        function onContentXChanged() { root.scrollbarHValueChanged(root.flickableItem.contentX, root.wheelStep) }
    }

    style: ScrollViewStyle {
        transientScrollBars: false
        frame: Item {}
        corner: Item {}
        incrementControl: Item { implicitWidth: 0; implicitHeight: 0 }
        decrementControl: Item { implicitWidth: 0; implicitHeight: 0 }
        scrollBarBackground: Rectangle {
            implicitWidth: root.scrollbarWidth
            implicitHeight: root.scrollbarWidth
            color: "#555555"
        }
        handle: Item {
            implicitWidth: root.scrollbarWidth
            implicitHeight: 66
            Rectangle {
                anchors.fill: parent
                radius: Math.min(width, height) / 2
                color: ZYLSETTINGS.constants.colors.brightBlue
                opacity: styleData.pressed ? 1 : 0.8
                Behavior on opacity { NumberAnimation { duration: 500 } }
            }
        }
        minimumHandleLength: 66
        handleOverlap: 0
        scrollToClickedPosition: true
    }
}
