import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A dashboard tile; its size is counted in grid cells of its view.
// In a ListModel a role missing from an element reads as false once another
// element has it: give delegateEnabled to every element or to none.
Rectangle {
    id: root
    property var flv: null
    property var entry: (typeof modelData === "object" && modelData !== null) ? modelData : model
    readonly property int tileIndex: index
    signal clicked(int index)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    readonly property real unitWidth: flv ? Math.round(flv.width / flv.sizeRowColumn.columns - dp(10)) : 0
    readonly property real unitHeight: flv ? Math.round(flv.height / flv.sizeRowColumn.rows - dp(10)) : 0

    objectName: "tile_" + (entry.idNav !== undefined ? entry.idNav : index)
    color: entry.colorDelegate
    width: Math.max(0, entry.columnsDelegate * unitWidth + (entry.columnsDelegate - 1) * dp(10))
    height: Math.max(0, entry.rowsDelegate * unitHeight + (entry.rowsDelegate - 1) * dp(10))
    enabled: entry.delegateEnabled !== false
    opacity: enabled ? 1 : 0.3

    ZylTintedImage {
        anchors.centerIn: parent
        width: Math.min(root.height / 3, root.dp(70))
        height: width
        source: "qrc:/Components/images/qmlcomponents/images/" + root.entry.imageDelegate
        color: mouse.pressed ? "black" : mouse.containsMouse ? "#FFFFA9" : "white"
        Behavior on color { ColorAnimation { duration: 500 } }
    }
    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.dp(10)
        text: (root.flv && root.flv.names && root.tileIndex < root.flv.names.length ? root.flv.names[root.tileIndex] : "") || ""
        color: "white"
        font.pixelSize: root.dp(18)
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: mouse.containsMouse ? 0.2 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.flv)
                root.flv.currentIndex = root.tileIndex;
            root.clicked(root.tileIndex);
        }
    }
}
