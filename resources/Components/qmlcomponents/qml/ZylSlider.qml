import QtQuick 2.4
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "qrc:/settings.js" as ZYLSETTINGS

Slider {
    id: root
    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    minimumValue: 0
    maximumValue: 100
    stepSize: 1
    updateValueWhileDragging: false

    style: SliderStyle {
        groove: Rectangle {
            implicitWidth: root.dp(200)
            implicitHeight: root.dp(6)
            radius: height / 2
            color: control.hovered ? ZYLSETTINGS.constants.colors.white230 : ZYLSETTINGS.constants.colors.white200
            Rectangle {
                height: parent.height
                radius: parent.radius
                color: ZYLSETTINGS.constants.colors.brightBlue
                // At both ends the fill reaches the handle's far edge.
                width: control.value <= control.minimumValue || control.value >= control.maximumValue
                       ? styleData.handlePosition + root.dp(8) : styleData.handlePosition
            }
        }
        handle: Rectangle {
            implicitWidth: root.dp(16)
            implicitHeight: root.dp(16)
            radius: width / 2
            color: "white"
            border.width: 1
            border.color: ZYLSETTINGS.constants.colors.brightBlue
            ZylTooltip {
                anchors.bottom: parent.top
                anchors.bottomMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.dp(30)
                height: root.dp(28)
                style: "down"
                multiLinesMode: false
                text: Math.round(control.value)
                visible: control.hovered || control.pressed
            }
        }
    }
}
