import QtQuick 2.4
import "qrc:/settings.js" as ZYLSETTINGS

// One legend line: a square, or a bar as high as the line it stands for, then its text.
Item {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    width: ListView.view ? ListView.view.width : dp(100)
    height: dp(20)

    Rectangle {
        objectName: "legendMark"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: root.dp(10)
        height: rectangleDelegateEnabled ? root.dp(10) : lineWidthDelegate
        color: colorDelegate
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: root.dp(15)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: textDelegate
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "black"
        font.pixelSize: root.dp(12)
    }
}
