import QtQuick 2.8
import QtGraphicalEffects 1.0

// An icon drawn in one colour. The software renderer has no shader effects:
// there the icon is shown as drawn.
Item {
    id: root
    property alias source: image.source
    property color color: "white"
    property alias fillMode: image.fillMode
    property alias status: image.status
    readonly property bool tintable: GraphicsInfo.api !== GraphicsInfo.Software

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.max(1, Math.ceil(root.width))
        sourceSize.height: Math.max(1, Math.ceil(root.height))
        smooth: true
        visible: !root.tintable
    }
    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.color
        visible: root.tintable
    }
}
