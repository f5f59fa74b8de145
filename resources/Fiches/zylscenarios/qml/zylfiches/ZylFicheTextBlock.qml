import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/settings.js" as ZYLSETTINGS

// A label over a text area of a sheet form; every change goes to `edited`.
// The area takes the height the label leaves, so blocks never overlap.
Item {
    id: root
    property alias label: caption.text
    property alias text: area.text
    property alias area: area
    property int labelPixelSize: dp(ZYLSETTINGS.constants.normalFontSize)
    signal edited(string text)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    height: dp(100)
    Text {
        id: caption
        width: parent.width
        height: root.dp(20)
        font.pixelSize: root.labelPixelSize
        color: ZYLSETTINGS.constants.colors.grey80
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }
    ZylTextArea {
        id: area
        anchors.top: caption.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        onTextChanged: root.edited(text)
    }
}
