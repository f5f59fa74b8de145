import QtQuick 2.4

// A box with a coloured bar on its left; its children go right of the bar.
Rectangle {
    id: root
    property color colorBar: "#43B51F"
    property alias content: area.data
    default property alias contentData: area.data

    color: "white"
    Rectangle {
        width: 5
        height: parent.height
        color: root.colorBar
    }
    Item {
        id: area
        anchors.fill: parent
        anchors.leftMargin: 5
    }
}
