import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A flickable flow of tiles laid out on a grid of sizeRowColumn cells.
Flickable {
    id: root
    property alias model: repeater.model
    property alias delegate: repeater.delegate
    property alias flow: flowItem.flow
    readonly property alias count: repeater.count
    property int currentIndex: -1
    readonly property Item currentItem: currentIndex >= 0 && currentIndex < repeater.count ? repeater.itemAt(currentIndex) : null
    property var sizeRowColumn: ({ "columns": 3, "rows": 3 })
    property var names: []
    readonly property real spacing: dp(10)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function itemAt(index) { return repeater.itemAt(index); }

    anchors.fill: parent
    clip: true
    contentWidth: width
    contentHeight: flowItem.height
    boundsBehavior: Flickable.StopAtBounds

    Flow {
        id: flowItem
        width: root.width
        spacing: root.spacing
        move: Transition {
            NumberAnimation { properties: "x,y"; duration: 400; easing.type: Easing.OutBounce }
        }
        populate: Transition {
            NumberAnimation { properties: "x,y"; from: 0; duration: 1500; easing.type: Easing.OutBounce }
        }
        Repeater {
            id: repeater
        }
    }
}
