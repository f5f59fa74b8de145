import QtQuick 2.4

// A connector of the scenario diagram, from its left end: a line, and when
// `gate` is set the "ET" image and a second line, then the arrow head.
Item {
    id: connector
    property real centreY: 0
    property real linesWidth: 20
    property real etWidth: 40
    property bool gate: true
    readonly property string images: "qrc:/Components/images/qmlcomponents/images/"

    y: centreY - height / 2
    height: etWidth
    width: (gate ? 2 * linesWidth + etWidth : linesWidth) + 10

    Rectangle {
        x: 0
        y: connector.height / 2
        width: connector.linesWidth
        height: 1
        color: "#1A1A1A"
    }
    Image {
        id: gateImage
        visible: connector.gate
        x: connector.linesWidth
        y: 0
        width: connector.etWidth
        height: connector.etWidth
        sourceSize.width: width
        sourceSize.height: height
        source: connector.images + "et.png"
        Text {
            anchors.centerIn: parent
            text: qsTr("ET")
            font.pixelSize: 10
            color: "#1A1A1A"
        }
    }
    Rectangle {
        visible: connector.gate
        x: connector.linesWidth + connector.etWidth
        y: connector.height / 2
        width: connector.linesWidth
        height: 1
        color: "#1A1A1A"
    }
    Image {
        x: connector.width - 10
        y: connector.height / 2 - 5
        width: 10
        height: 10
        sourceSize.width: 10
        sourceSize.height: 10
        rotation: -90
        source: connector.images + "triangle.png"
    }
}
