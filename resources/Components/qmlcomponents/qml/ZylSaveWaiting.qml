import QtQuick 2.4

// A short busy sign shown after an edit is written.
Item {
    id: root
    width: 15
    height: 15
    function start() {
        busy.visible = true;
        hideTimer.restart();
    }
    Image {
        id: busy
        anchors.centerIn: parent
        width: 15
        height: 15
        sourceSize.width: 15
        sourceSize.height: 15
        visible: false
        source: "qrc:/Components/images/qmlcomponents/images/icon-busy.png"
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: busy.visible
        }
    }
    Timer {
        id: hideTimer
        interval: 400
        onTriggered: busy.visible = false
    }
}
