import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// A title turned by -90 degrees, centred on its slot.
Item {
    id: root
    property alias text: label.text
    property real size: 16
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    Text {
        id: label
        anchors.centerIn: parent
        width: root.height
        rotation: -90
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: ZYLSETTINGS.constants.colors.grey50
        font.pixelSize: root.dp(root.size)
        font.bold: true
    }
}
