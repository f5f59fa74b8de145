import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

Rectangle {
    id: root
    property var flv: null
    property var entry: (typeof modelData === "object" && modelData !== null) ? modelData : model
    property alias loaderExpander: loader
    readonly property int tileIndex: index
    readonly property bool expanded: state === "expanded"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function expand() {
        if (expanded)
            return;
        state = "expanded";
        var heights = flv.heightsListe.slice();
        heights[tileIndex] = flv.height - dp(5);
        flv.heightsListe = heights;
        var source = entry.loaderSourceDelegate;
        if (typeof source === "string") {
            loader.source = source;
        } else if (source && source.length > 0) {
            loader.setSource("qrc:/Resultats/zylresultats/qml/ZylContainerResultats.qml",
                             { "resultatsType": source[0].resultatsType, "qmlSourceFile": source[0].qmlSourceFile });
        } else if (source && source.count > 0) {
            loader.setSource("qrc:/Resultats/zylresultats/qml/ZylContainerResultats.qml",
                             { "resultatsType": source.get(0).resultatsType, "qmlSourceFile": source.get(0).qmlSourceFile });
        }
    }

    color: entry.colorDelegate
    width: flv ? flv.viewport.width : 0
    height: flv && flv.heightsListe[tileIndex] !== undefined ? flv.heightsListe[tileIndex] : dp(200)

    Connections {
        target: root.flv
        function onCurrentIndexChanged() { if (root.flv.currentIndex === root.tileIndex) root.expand() }
    }

    Item {
        id: face
        anchors.fill: parent
        visible: !root.expanded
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
            text: root.flv && root.tileIndex < root.flv.names.length ? root.flv.names[root.tileIndex] : ""
            color: "white"
            font.pixelSize: root.dp(15)
            wrapMode: Text.WordWrap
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
            enabled: !root.expanded
            onClicked: if (root.flv) root.flv.currentIndex = root.tileIndex
        }
    }
    Loader {
        id: loader
        anchors.fill: parent
    }
}
