import QtQuick 2.4

// A connector's blue end, centred on its line.
Rectangle {
    property real centreY: 0
    y: centreY - height / 2
    width: 10
    height: 10
    radius: 5
    color: "#428BCA"
}
