import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/settings.js" as ZYLSETTINGS

// A rate of a sheet form: its label and a slider stopping on 0, 25, 50, 75 and 100 %.
Item {
    id: root
    property alias label: caption.text
    property alias value: slider.value
    property alias slider: slider
    property real labelWidth: width / 2 - dp(10)
    signal edited(int value)

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    Text {
        id: caption
        width: root.labelWidth
        height: root.height
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
        // A long label in a narrow window gets smaller rather than leaving its box.
        fontSizeMode: Text.Fit
        minimumPixelSize: root.dp(8)
        color: ZYLSETTINGS.constants.colors.grey80
        wrapMode: Text.WordWrap
    }
    ZylSlider {
        id: slider
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.width / 2 - root.dp(10)
        stepSize: 25
        value: 0
        onValueChanged: root.edited(Math.round(value))
    }
}
