import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

// The table view of the QML pages. It never writes to its model: pages do.
TableView {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    property int scrollbarWidth: dp(10)
    readonly property int wheelScrollSpeed: 100
    signal scrollbarVValueChanged(int value, int step)
    signal scrollbarHValueChanged(int value, int step)
    signal undoSignal()
    signal redoSignal()

    frameVisible: false
    __wheelAreaScrollSpeed: wheelScrollSpeed

    // Cells hold user text: shown as typed (never as markup), on one line
    // elided at its end, and never painted outside their cell.
    itemDelegate: Item {
        clip: true
        Text {
            objectName: "cellText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 8
            anchors.rightMargin: 1
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: styleData.textAlignment
            text: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: styleData.textColor
        }
    }

    Connections {
        target: root.__verticalScrollBar
        function onValueChanged() { root.scrollbarVValueChanged(root.__verticalScrollBar.value, root.wheelScrollSpeed) }
    }
    Connections {
        target: root.__horizontalScrollBar
        function onValueChanged() { root.scrollbarHValueChanged(root.__horizontalScrollBar.value, root.__horizontalScrollBar.singleStep) }
    }

    Keys.onPressed: {
        if (event.modifiers === Qt.ControlModifier && event.key === Qt.Key_Z) {
            event.accepted = true;
            root.undoSignal();
        } else if (event.modifiers === Qt.ControlModifier && event.key === Qt.Key_Y) {
            event.accepted = true;
            root.redoSignal();
        }
    }

    style: TableViewStyle {
        backgroundColor: "transparent"
        transientScrollBars: false
        frame: Item {}
        corner: Item {}
        incrementControl: Item { implicitWidth: 0; implicitHeight: 0 }
        decrementControl: Item { implicitWidth: 0; implicitHeight: 0 }
        scrollBarBackground: Item {
            implicitWidth: root.scrollbarWidth
            implicitHeight: root.scrollbarWidth
        }
        handle: Rectangle {
            implicitWidth: root.scrollbarWidth
            implicitHeight: root.scrollbarWidth
            color: ZYLSETTINGS.constants.colors.brightBlue
        }
        minimumHandleLength: 66
        handleOverlap: 0
    }
}
