import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A column of result tiles that open in place when clicked.
ZylSideBarScrollView {
    id: root
    property alias model: repeater.model
    property alias delegate: repeater.delegate
    property alias flow: flowItem.flow
    readonly property alias count: repeater.count
    property int currentIndex: -1
    readonly property Item currentItem: currentIndex >= 0 && currentIndex < repeater.count ? repeater.itemAt(currentIndex) : null
    property var sizeRowColumn: ({ "columns": 1, "rows": 1 })
    property var names: []
    property var heightsListe: []

    function itemAt(index) { return repeater.itemAt(index); }

    anchors.fill: parent
    Flow {
        id: flowItem
        width: root.viewport.width
        spacing: 10
        populate: Transition {
            NumberAnimation { properties: "x,y"; from: 0; duration: 500 }
        }
        Repeater {
            id: repeater
            onCountChanged: {
                var heights = [];
                for (var i = 0; i < count; ++i)
                    heights.push(root.heightsListe[i] !== undefined ? root.heightsListe[i] : root.dp(200));
                root.heightsListe = heights;
            }
        }
    }
}
